#pragma once
// Sound data: interleaved float PCM in -1..1, with a registry by name because
// content refers to sounds by name.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip {
public:
    // `samples` holds channels * frames values, frame after frame.
    AudioClip(std::string name, std::vector<float> samples, int channels, int sampleRate);
    // Silence of the given length; for content without sound files and for tests.
    static std::shared_ptr<AudioClip> Silent(std::string name, double seconds, int channels = 1,
                                             int sampleRate = 44100);

    const std::string& Name() const { return name_; }
    const std::vector<float>& Samples() const { return samples_; }
    int Channels() const { return channels_; }
    int SampleRate() const { return sampleRate_; }
    int64_t Frames() const { return static_cast<int64_t>(samples_.size()) / channels_; }
    // Seconds at pitch 1.
    double Length() const { return static_cast<double>(Frames()) / sampleRate_; }

private:
    std::string name_;
    std::vector<float> samples_;
    int channels_;
    int sampleRate_;
};

class AudioClips {
public:
    // Replaces a clip registered under the same name.
    static void Register(std::shared_ptr<AudioClip> clip);
    // nullptr when unknown; the caller knows which content entry to blame.
    static std::shared_ptr<AudioClip> Find(std::string_view name);
    static std::vector<std::string> Names();
    static void Clear();
};

}  // namespace engine
