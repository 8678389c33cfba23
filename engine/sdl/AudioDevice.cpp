#include "engine/sdl/AudioDevice.h"

#include <SDL.h>

#include <cstdio>
#include <string>

#include "engine/core/Log.h"

#if defined(__unix__)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace engine::sdl {
namespace {

// Without a sound card the ALSA library writes a screenful of its own
// diagnostics to stderr; the one warning line below says all of it.
class QuietStderr {
public:
#if defined(__unix__)
    QuietStderr() {
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        int null = open("/dev/null", O_WRONLY);
        if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
        if (null >= 0) close(null);
    }
    ~QuietStderr() {
        std::fflush(stderr);
        if (saved_ >= 0) {
            dup2(saved_, STDERR_FILENO);
            close(saved_);
        }
    }

private:
    int saved_ = -1;
#endif
};

}  // namespace

AudioDevice::AudioDevice(SoftMixer& mixer, Start start) : mixer_(mixer), tried_(start == Start::Never) {
    if (start == Start::Now) Open();
}

void AudioDevice::Open() {
    if (tried_) return;
    tried_ = true;
    std::string error;
    {
        QuietStderr quiet;
        OpenDevice(error);
    }
    if (!device_) Log::Warning("[Audio]: no audio device (" + error + "), playing silently");
}

void AudioDevice::OpenDevice(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return;
    }
    subsystem_ = true;
    SDL_AudioSpec want{};
    want.freq = mixer_.OutputRate();
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 512;  // about 10 ms: short enough for taps to feel immediate
    want.callback = &AudioDevice::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // SDL converts if the hardware wants another format; the mixer stays simple.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        error = SDL_GetError();
        return;
    }
    SDL_PauseAudioDevice(device_, paused_ ? 1 : 0);
}

AudioDevice::~AudioDevice() {
    if (device_) SDL_CloseAudioDevice(device_);
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioDevice::IsPaused() const { return device_ && SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_PAUSED; }

void AudioDevice::SetPaused(bool paused) {
    paused_ = paused;
    if (device_) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

void AudioDevice::Callback(void* self, Uint8* stream, int bytes) {
    auto* device = static_cast<AudioDevice*>(self);
    device->mixer_.Mix(reinterpret_cast<float*>(stream), static_cast<size_t>(bytes) / (2 * sizeof(float)));
}

}  // namespace engine::sdl
