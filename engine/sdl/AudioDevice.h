#pragma once
// The SDL audio device, pulling stereo float frames from a SoftMixer. With
// no device (none present, no driver) it logs one warning and stays silent;
// the mixer keeps its voices either way.

#include <cstdint>
#include <string>

#include "engine/audio/SoftMixer.h"

namespace engine::sdl {

class AudioDevice {
public:
    // Opens the device now, or with `Later` at the first Open(): a window
    // can show its first frame before the sound system answers. `Never`
    // leaves the mixer to a host that plays it another way (a page's own
    // audio output); Open() then does nothing.
    enum class Start { Now, Later, Never };
    explicit AudioDevice(SoftMixer& mixer, Start start = Start::Now);
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    // Once; later calls do nothing.
    void Open();
    bool IsOpen() const { return device_ != 0; }
    // What the device does, as SDL reports it (false when it is not open).
    bool IsPaused() const;
    // Paused while the window is away; the voices hold their place. Kept
    // for a device not yet open.
    void SetPaused(bool paused);

private:
    void OpenDevice(std::string& error);
    static void Callback(void* self, uint8_t* stream, int bytes);

    SoftMixer& mixer_;
    uint32_t device_ = 0;  // SDL_AudioDeviceID
    bool subsystem_ = false;
    bool tried_ = false;
    bool paused_ = false;
};

}  // namespace engine::sdl
