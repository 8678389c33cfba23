#pragma once
// The game's sound and haptic cues: which clip plays on which game event,
// the rising pitch of coins picked up in quick succession, a cooldown on
// vibration, and the music started with the scene. Class-wide operations;
// the scene's one instance keeps the coin run and the cooldown (without it
// neither a coin nor a vibration is played) and subscribes the cues to the
// game's events (GameEvents) while it is awake.

#include <limits>

#include "engine/core/Event.h"
#include "engine/core/SceneSingleton.h"

namespace Zandrel {
class ProjectInitSettings;
}

class GameAudioController : public engine::SceneSingleton<GameAudioController> {
public:
    static constexpr float VIBRATION_COOLDOWN = 0.05f;
    // How far to a side a sound of the board leans at the screen's edge.
    static constexpr float BOARD_PAN = 0.35f;

    float lastCoinPickupTime = 0;
    float coinPitch = 1;
    float lastVibrationTime = std::numeric_limits<float>::lowest();  // earliest game time of the next vibration

    // The "vibration" setting.
    static bool VibrationEnabled();
    static void SetVibrationEnabled(bool enabled);
    // The "volume" setting; writing it also has the audio service apply it at once.
    static float SoundVolume();
    static void SetSoundVolume(float volume);

    static void PlayPickingCoinAudio();
    static void PlayPickingKeyAudio();
    static void PlaySwipeAudio();
    static void PlayWinAudio();
    static void PlayButtonAudio();
    static void Vibrate();
    // The pan of a sound where the ball is: by where the screen shows it,
    // the middle 0, the edges +-BOARD_PAN; 0 without a ball or a camera.
    static float BallPan();

    // Points the volume of the audio service that `startup` makes at the
    // game's settings store. The host calls it before the services start.
    static void BindSettings(Zandrel::ProjectInitSettings& startup);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Subscriptions subscriptions;
};
