#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/sdl/AudioDevice.h"

namespace {

using engine::sdl::AudioDevice;

// SDL's silent driver: a device that opens on any machine.
class AudioDeviceTest : public testing::Test {
protected:
    void SetUp() override { SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy"); }
    void TearDown() override { SDL_SetHint(SDL_HINT_AUDIODRIVER, nullptr); }
    engine::SoftMixer mixer;
};

TEST_F(AudioDeviceTest, ADeviceMadeToWaitOpensAtTheFirstOpenOnly) {
    AudioDevice audio(mixer, AudioDevice::Start::Later);
    EXPECT_FALSE(audio.IsOpen());
    audio.Open();
    ASSERT_TRUE(audio.IsOpen());
    EXPECT_FALSE(audio.IsPaused());
    audio.Open();  // nothing more
    EXPECT_TRUE(audio.IsOpen());
}

TEST_F(AudioDeviceTest, APauseBeforeTheDeviceOpensHoldsOnceItIsOpen) {
    // The window went away before its first frame: no sound until it is back.
    AudioDevice audio(mixer, AudioDevice::Start::Later);
    audio.SetPaused(true);
    audio.Open();
    ASSERT_TRUE(audio.IsOpen());
    EXPECT_TRUE(audio.IsPaused());
    audio.SetPaused(false);
    EXPECT_FALSE(audio.IsPaused());
}

}  // namespace
