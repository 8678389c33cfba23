#pragma once
// The audio service: music and one-shot effects through a pool of audio
// sources on one scene object, at the player's volume. One instance for the
// whole run, on the start-up object (a later one stays idle and is dropped),
// reached through class-wide operations; with none they play nothing.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SceneSingleton.h"
#include "framework/BoundSetting.h"
#include "framework/audio/AudioSettings.h"

namespace Zandrel {

class AudioController : public engine::SceneSingleton<AudioController, engine::SingletonRule::FirstStays> {
public:
    enum class AudioType { Music = 0, Sound = 1 };

    static constexpr int AUDIO_SOURCES_AMOUNT = 4;

    // A sound or track the service started; scripted runs report them.
    struct PlayedAudio {
        std::string clip;
        float volume = 0;
        float pitch = 1;
        AudioType type = AudioType::Sound;
    };
    static constexpr size_t PLAYED_AUDIO_KEPT = 256;

    void Init(std::shared_ptr<const Zandrel::AudioSettings> settings, engine::SceneObject* targetObject);

    // The instance's settings; nullptr when there is no instance or it has none.
    static const Zandrel::AudioSettings* AudioSettings();

    // `pan` places the sound between the sides: -1 left, 0 the middle, 1 right.
    static void PlaySound(const AudioClipRef& clip, float volumePercentage = 1, float pitch = 1, float pan = 0);
    static void PlayMusic(const AudioClipRef& clip, float volumePercentage = 1);
    static void PlayRandomMusic();
    static float GetVolume();
    static void SetVolume(float volume);
    static bool IsAudioModuleEnabled();
    static bool IsVibrationModuleEnabled();


    // Sounds and tracks started since the last call, oldest first (at most
    // PLAYED_AUDIO_KEPT), and the tracks playing now.
    static std::vector<PlayedAudio> TakePlayedAudio();
    static std::vector<std::string> PlayingMusic();
    static size_t SourcesCount();

    // The "volume" setting lives in the game's settings store, above this
    // layer; the start-up module binds it (AudioControllerInitModule::volume).
    // Unbound, it is kept in memory from 1.
    BoundSetting<float> volume{1};
    int lastSourceID = 0;
    engine::ObjectRef targetObject;
    std::shared_ptr<const Zandrel::AudioSettings> audioSettings;
    std::vector<engine::Ref<engine::AudioSource>> audioSources;
    std::vector<engine::Ref<engine::AudioSource>> activeSounds;
    std::vector<engine::Ref<engine::AudioSource>> activeMusic;
    std::vector<engine::Ref<engine::AudioSource>> customSources;

private:
    engine::AudioSource* CreateAudioSource();
    engine::AudioSource* GetAudioSource();
    void Play(const AudioClipRef& clip, float volumePercentage, float pitch, AudioType type, float pan = 0);
    static void SetSourceDefaultSettings(engine::AudioSource& source, AudioType type);

    std::vector<PlayedAudio> played;  // the latest PLAYED_AUDIO_KEPT
};

}  // namespace Zandrel
