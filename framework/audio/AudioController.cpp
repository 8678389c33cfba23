/*
 * Turns play requests into work for a growing pool of engine sources. A request enters through a
 * static call that checks the settings and goes on to Play, which takes an idle source from
 * audioSources or adds one, resets it, starts it and logs it. Play also notes the source in
 * activeSounds or activeMusic, the lists SetVolume and PlayingMusic later walk. Init has to come
 * first: without its settings the play calls return silently, and without its target object no
 * source can be made.
 */
#include "framework/audio/AudioController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Zandrel {

namespace {

template <class T>
void AddOnce(std::vector<engine::Ref<T>>& list, T* item) {
    // Sources are reused, so the same one comes here many times; a second entry would make
    // PlayingMusic name its clip twice.
    if (std::find(list.begin(), list.end(), engine::Ref<T>(item)) == list.end()) list.emplace_back(item);
}

}  // namespace

void AudioController::Init(std::shared_ptr<const Zandrel::AudioSettings> settings,
                           engine::SceneObject* target) {
    // Refused before anything is stored, so a second controller adds no sources to its object.
    if (instance && instance != this) {
        engine::Log::Info("[Audio Controller]: Module already exists!");
        return;
    }
    targetObject = target;
    audioSettings = std::move(settings);
    if (!audioSettings) {
        engine::Log::Error(
            "[AudioController]: Audio Settings is NULL! Please assign audio settings scriptable on Audio Controller "
            "script.");
        return;
    }
    // With these in place, four overlapping sounds need no new component; a fifth makes
    // GetAudioSource add one, which then stays in the pool.
    for (int i = 0; i < AUDIO_SOURCES_AMOUNT; ++i) CreateAudioSource();
}

const AudioSettings* AudioController::AudioSettings() {
    return instance ? instance->audioSettings.get() : nullptr;
}

engine::AudioSource* AudioController::CreateAudioSource() {
    engine::SceneObject* target = targetObject.Get();
    if (!target) return nullptr;
    ++lastSourceID;
    engine::AudioSource* source = target->AddComponent<engine::AudioSource>();
    SetSourceDefaultSettings(*source, AudioType::Sound);
    audioSources.emplace_back(source);
    return source;
}

engine::AudioSource* AudioController::GetAudioSource() {
    // A reference whose source has been destroyed gives null and is passed over; it is not removed
    // from the list.
    for (const auto& ref : audioSources)
        if (engine::AudioSource* source = ref.Get(); source && !source->IsPlaying()) return source;
    return CreateAudioSource();
}

// A reused source still carries the loop, pitch and pan of its last clip, so all of them are put
// back before each play. The volume set here is the plain setting, which Play then scales.
void AudioController::SetSourceDefaultSettings(engine::AudioSource& source, AudioType type) {
    source.SetLoop(type == AudioType::Music);
    source.SetClip(nullptr);
    source.SetVolume(GetVolume());
    source.SetPitch(1);
    source.SetSpatialBlend(0);
    source.SetPanStereo(0);
    source.SetMute(false);
    source.SetPlayOnAwake(false);
    source.SetOutputGroup({});
}

void AudioController::Play(const AudioClipRef& clip, float volumePercentage, float pitch, AudioType type, float pan) {
    if (!clip) {
        engine::Log::Error("[AudioController]: Audio clip is null");
        return;
    }
    engine::AudioSource* source = GetAudioSource();
    if (!source) return;  // the object carrying the sources is gone
    SetSourceDefaultSettings(*source, type);
    source->SetClip(clip);
    // The player's setting and the request multiply: a setting of 0.5 with volumePercentage 0.4
    // plays at 0.2.
    source->SetVolume(GetVolume() * volumePercentage);
    source->SetPitch(pitch);
    source->SetPanStereo(pan);
    source->Play();
    AddOnce(type == AudioType::Music ? activeMusic : activeSounds, source);

    // The oldest entry goes before the new one is added, so the log never passes
    // PLAYED_AUDIO_KEPT: the 257th sound pushes out the first.
    if (played.size() >= PLAYED_AUDIO_KEPT) played.erase(played.begin());
    played.push_back({clip->Name(), source->Volume(), source->Pitch(), type});
}

// Missing settings were reported once by Init; playing then stays silent.
void AudioController::PlaySound(const AudioClipRef& clip, float volumePercentage, float pitch, float pan) {
    // Settings can only come from an instance, so once they are found the instance is used below
    // without a check of its own.
    const Zandrel::AudioSettings* settings = AudioSettings();
    if (!settings || !settings->isAudioEnabled) return;
    instance->Play(clip, volumePercentage, pitch, AudioType::Sound, pan);
}

void AudioController::PlayMusic(const AudioClipRef& clip, float volumePercentage) {
    const Zandrel::AudioSettings* settings = AudioSettings();
    if (!settings || !settings->isMusicEnabled) return;
    instance->Play(clip, volumePercentage, 1, AudioType::Music);
}

void AudioController::PlayRandomMusic() {
    const Zandrel::AudioSettings* settings = AudioSettings();
    if (!settings || settings->musicAudioClips.empty()) return;
    const auto& tracks = settings->musicAudioClips;
    // The size is passed as the upper bound, so this relies on Range leaving it out: three tracks
    // must give 0, 1 or 2. Whether music is enabled is left to PlayMusic.
    PlayMusic(tracks[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(tracks.size())))], 1);
}

float AudioController::GetVolume() { return instance ? instance->volume.Get() : 1.0f; }

void AudioController::SetVolume(float volume) {
    if (!instance) return;
    instance->volume.Set(volume);
    for (auto* list : {&instance->activeSounds, &instance->activeMusic, &instance->customSources})
        for (const auto& ref : *list)
            if (engine::AudioSource* source = ref.Get()) source->SetVolume(volume);
}

namespace {
// One switch of the instance's settings; off, with a log line, when there are none.
bool SettingsSwitch(bool AudioSettings::*flag) {
    if (const AudioSettings* settings = AudioController::AudioSettings()) return settings->*flag;
    engine::Log::Info("[Audio Controller]: Audio settings are missing");
    return false;
}
}  // namespace

bool AudioController::IsAudioModuleEnabled() {
    return SettingsSwitch(&AudioSettings::isAudioEnabled);
}

bool AudioController::IsVibrationModuleEnabled() {
    return SettingsSwitch(&AudioSettings::isVibrationEnabled);
}

std::vector<AudioController::PlayedAudio> AudioController::TakePlayedAudio() {
    std::vector<PlayedAudio> out;
    // The swap empties the log, so each entry is handed out once.
    if (instance) out.swap(instance->played);
    return out;
}

std::vector<std::string> AudioController::PlayingMusic() {
    std::vector<std::string> names;
    if (!instance) return names;
    // The list also keeps sources that have stopped or been destroyed, so each is asked whether it
    // plays now.
    for (const auto& ref : instance->activeMusic)
        if (engine::AudioSource* source = ref.Get(); source && source->IsPlaying() && source->Clip())
            names.push_back(source->Clip()->Name());
    return names;
}

size_t AudioController::SourcesCount() {
    if (!instance) return 0;
    return static_cast<size_t>(std::count_if(instance->audioSources.begin(), instance->audioSources.end(),
                                             [](const auto& ref) { return ref.IsValid(); }));
}

}  // namespace Zandrel
