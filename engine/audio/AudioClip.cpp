#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <map>

namespace engine {
namespace {
std::map<std::string, std::shared_ptr<AudioClip>, std::less<>>& Registry() {
    static std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips;
    return clips;
}
}  // namespace

AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels, int sampleRate)
    : name_(std::move(name)), samples_(std::move(samples)), channels_(channels), sampleRate_(sampleRate) {
    assert(channels_ > 0 && "an audio clip needs at least one channel");
    assert(sampleRate_ > 0 && "an audio clip needs a positive sample rate");
    channels_ = std::max(channels_, 1);
    sampleRate_ = std::max(sampleRate_, 1);
    samples_.resize(samples_.size() - samples_.size() % static_cast<size_t>(channels_));  // whole frames only
}

std::shared_ptr<AudioClip> AudioClip::Silent(std::string name, double seconds, int channels, int sampleRate) {
    auto frames = static_cast<size_t>(std::llround(std::max(seconds, 0.0) * sampleRate));
    return std::make_shared<AudioClip>(std::move(name), std::vector<float>(frames * channels, 0.0f), channels,
                                       sampleRate);
}

void AudioClips::Register(std::shared_ptr<AudioClip> clip) {
    if (!clip) return;
    std::string name = clip->Name();
    Registry()[std::move(name)] = std::move(clip);
}

std::shared_ptr<AudioClip> AudioClips::Find(std::string_view name) {
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : it->second;
}

std::vector<std::string> AudioClips::Names() {
    std::vector<std::string> names;
    for (auto& [n, c] : Registry()) names.push_back(n);
    return names;
}

void AudioClips::Clear() { Registry().clear(); }

}  // namespace engine
