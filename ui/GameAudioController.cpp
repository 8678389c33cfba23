/*
 * Plays the game's sounds and vibrations in answer to game events, and reads and stores the volume
 * and vibration settings. Awake subscribes static handlers, which look up the current instance
 * when they need its timing state. The sounds go through PlayGameSound, which applies the stored
 * volume, and those tied to the ball are panned by its place on the screen. Coins close together
 * form a run of rising pitch, while vibrations are held apart by a cooldown.
 */
#include "ui/GameAudioController.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "framework/audio/AudioController.h"
#include "framework/audio/Vibration.h"
#include "framework/audio/AudioControllerInitModule.h"
#include "framework/startup/ProjectInitSettings.h"
#include "game/GameEvents.h"
#include "game/CameraController.h"
#include "game/GameSettingsPrefs.h"
#include "game/LevelController.h"
#include "game/PlayerController.h"

using Zandrel::AudioController;
using Zandrel::GameSettingsPrefs;

namespace {

// The names the settings are stored under; with a changed name, values already stored would no
// longer be found.
constexpr const char* VOLUME_KEY = "volume";
constexpr const char* VIBRATION_KEY = "vibration";

constexpr float COIN_SILENT_GAP = 0.05f;  // closer coins are not heard
constexpr float COIN_RUN_GAP = 0.15f;     // closer coins climb in pitch
constexpr float COIN_PITCH_STEP = 0.05f;
// Game time is a sum of float frame steps; a rule written for an exact gap
// must not flip on the rounding of those steps.
constexpr float TIME_TOLERANCE = 1e-4f;

float GameTime() { return static_cast<float>(engine::Time::TimeSinceStart()); }

using SoundField = Zandrel::AudioClipRef Zandrel::Sounds::*;

// The clip at the sound volume; nothing when that is 0 or no sounds are loaded.
void PlayGameSound(SoundField field, float pitch = 1, float pan = 0) {
    // An exact comparison is enough, as switching the sound off stores exactly 0.
    const float volume = GameAudioController::SoundVolume();
    if (volume == 0) return;
    const Zandrel::AudioSettings* settings = AudioController::AudioSettings();
    if (!settings) return;
    // The clip is passed as a member pointer and looked up only here, so callers can name it
    // before any settings are loaded.
    AudioController::PlaySound(settings->sounds.*field, volume, pitch, pan);
}

}  // namespace

bool GameAudioController::VibrationEnabled() { return GameSettingsPrefs::Get<bool>(VIBRATION_KEY); }

void GameAudioController::SetVibrationEnabled(bool enabled) { GameSettingsPrefs::Set(VIBRATION_KEY, enabled); }

float GameAudioController::SoundVolume() { return GameSettingsPrefs::Get<float>(VOLUME_KEY); }

// Stores the volume and also applies it, since storing alone would not reach the AudioController.
void GameAudioController::SetSoundVolume(float volume) {
    GameSettingsPrefs::Set(VOLUME_KEY, volume);
    AudioController::SetVolume(volume);
}

void GameAudioController::PlayPickingCoinAudio() {
    GameAudioController* self = instance;
    // A silent coin does not take part in the run of rising pitches.
    if (!self || SoundVolume() == 0) return;
    const float now = GameTime();
    const float elapsed = now - self->lastCoinPickupTime;
    // A skipped coin leaves the time untouched, so gaps are measured from the last coin let
    // through. With coins at 0, 0.03 and 0.06 s, the second is dropped and the third, 0.06 s after
    // the first, climbs from pitch 1 to 1.05. A coin 0.2 s later starts again at 1.
    if (elapsed < COIN_SILENT_GAP - TIME_TOLERANCE) return;
    if (elapsed <= COIN_RUN_GAP + TIME_TOLERANCE)
        self->coinPitch += COIN_PITCH_STEP;
    else
        self->coinPitch = 1;
    self->lastCoinPickupTime = now;
    PlayGameSound(&Zandrel::Sounds::coinAudioClip, self->coinPitch, BallPan());
}

void GameAudioController::PlayPickingKeyAudio() { PlayGameSound(&Zandrel::Sounds::keyAudioClip, 1, BallPan()); }

void GameAudioController::PlaySwipeAudio() { PlayGameSound(&Zandrel::Sounds::swipeAudioClip, 1, BallPan()); }

void GameAudioController::PlayWinAudio() { PlayGameSound(&Zandrel::Sounds::winAudioClip, 1, BallPan()); }

float GameAudioController::BallPan() {
    const PlayerController* ball = LevelController::Ball();
    const engine::Camera* camera = CameraController::MainCamera();
    const float width = static_cast<float>(engine::Screen::Width());
    // Without a ball, a camera or a screen width the sound stays in the centre; the width test
    // also prevents a division by zero.
    if (!ball || !camera || width <= 0) return 0;
    const float x = camera->WorldToScreenPoint(ball->transform().Position()).x;
    // Maps the screen's width to -1..1: x = 270 on a width of 1080 gives -0.5, which BOARD_PAN
    // then scales. The clamp holds a ball beyond the edge at that edge's pan.
    return std::clamp(2.0f * x / width - 1.0f, -1.0f, 1.0f) * BOARD_PAN;
}

// Keeps the default pitch and centre pan, as a button has no place on the board.
void GameAudioController::PlayButtonAudio() { PlayGameSound(&Zandrel::Sounds::buttonSound); }

void GameAudioController::Vibrate() {
    GameAudioController* self = instance;
    if (!self || !VibrationEnabled()) return;
    const float now = GameTime();
    // lastVibrationTime holds the end of the cooldown, not the moment of the vibration, so a time
    // still ahead of now means it is too early.
    if (self->lastVibrationTime > now + TIME_TOLERANCE) return;
    const Zandrel::AudioSettings* settings = AudioController::AudioSettings();
    if (!settings) return;  // no lengths to vibrate for
    Zandrel::Vibration::Vibrate(settings->vibrations.shortVibration);
    // Set only after a vibration was asked for; the early returns above do not start a cooldown.
    self->lastVibrationTime = now + VIBRATION_COOLDOWN;
}

void GameAudioController::BindSettings(Zandrel::ProjectInitSettings& startup) {
    // Only the audio module has a volume to bind, so the cast passes over the others. The setter
    // given here just stores the value and, unlike SetSoundVolume, does not call the
    // AudioController.
    for (const auto& module : startup.initModules)
        if (auto* audio = dynamic_cast<Zandrel::AudioControllerInitModule*>(module.get()))
            audio->volume.Bind(&SoundVolume, [](float volume) { GameSettingsPrefs::Set(VOLUME_KEY, volume); });
}

void GameAudioController::Awake() {
    // The subscriptions are gathered in one member, so OnDestroy can end them all at once.
    GameEvents::Listen(subscriptions, &GameEvents::onSwipe, &PlaySwipeAudio);
    GameEvents::Listen(subscriptions, &GameEvents::onCoinCollected, &PlayPickingCoinAudio);
    GameEvents::Listen(subscriptions, &GameEvents::onKeyCollected, &PlayPickingKeyAudio);
    GameEvents::Listen(subscriptions, &GameEvents::onCoinTouched, &Vibrate);
    GameEvents::Listen(subscriptions, &GameEvents::onWin, &PlayWinAudio);
}

void GameAudioController::OnDestroy() { subscriptions.Clear(); }

void GameAudioController::Start() {
    // The starting frame's length (Start may run inside a fixed step, where
    // the frame time reads as the fixed step).
    lastCoinPickupTime = engine::Time::UnscaledDeltaTime() * engine::Time::TimeScale();
    // A first coin that falls within the run gap adds its step to this value instead of setting
    // it, so it must be defined before play.
    coinPitch = 1;
    AudioController::PlayRandomMusic();
}
