#pragma once
// The SDL audio device, pulling stereo float frames from a SoftMixer. With
// no device (none present, no driver) it logs one warning and stays silent;
// the mixer keeps its voices either way.

#include <SDL.h>

#include <string>

#include "engine/audio/SoftMixer.h"

namespace engine::sdl {

class AudioDevice {
public:
    explicit AudioDevice(SoftMixer& mixer);
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    bool IsOpen() const { return device_ != 0; }
    // Paused while the window is away; the voices hold their place.
    void SetPaused(bool paused);

private:
    void Open(std::string& error);
    static void Callback(void* self, Uint8* stream, int bytes);

    SoftMixer& mixer_;
    SDL_AudioDeviceID device_ = 0;
    bool subsystem_ = false;
};

}  // namespace engine::sdl
