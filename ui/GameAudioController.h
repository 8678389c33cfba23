#pragma once
// The game's sound and haptic cues: which clip plays on which game event,
// the rising pitch of coins picked up in quick succession, a cooldown on
// vibration, and the music started with the scene. Class-wide operations;
// the scene's object subscribes them to the game's cues (GameEvents) while
// it is awake.

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class GameAudioController : public engine::Component {
public:
    static constexpr float VIBRATION_COOLDOWN = 0.05f;

    static float lastCoinPickupTime;
    static float coinPitch;
    static float lastVibrationTime;  // earliest game time of the next vibration

    // The "vibration" setting.
    static bool VibrationEnabled();
    static void SetVibrationEnabled(bool enabled);
    // The "volume" setting; writing it goes through the audio service.
    static float SoundVolume();
    static void SetSoundVolume(float volume);

    static void PlayPickingCoinAudio();
    static void PlayPickingKeyAudio();
    static void PlaySwipeAudio();
    static void PlayWinAudio();
    static void PlayButtonAudio();
    static void Vibrate();

    // Points the audio service's volume and the settings column's vibration
    // switch at the game's settings store. The host calls it once before the
    // services start.
    static void BindSettings();

    // A new scene's clock starts again at 0: the cooldown starts afresh too.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Subscriptions subscriptions;
};
