#pragma once
// What the game asks of the device: screen size, vibrator, browser, clock,
// keyboard, whether it is a phone, and where per-user files live. One current
// platform per process; the headless one until a host installs another.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Key.h"

namespace engine {

class Platform {
public:
    Platform() = default;
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;
    virtual ~Platform() = default;

    // The installed platform; a HeadlessPlatform until SetCurrent is called.
    static Platform& Current();
    // Installs `platform` (nullptr puts a fresh headless one back) and brings
    // engine::Screen to its screen size.
    static void SetCurrent(std::shared_ptr<Platform> platform);

    // Screen size in pixels. Hosts call SetScreenSize on resize; while this is
    // the current platform engine::Screen follows it.
    int ScreenWidth() const { return width_; }
    int ScreenHeight() const { return height_; }
    void SetScreenSize(int width, int height);

    // Keys that went down this frame. The host adds them as its input arrives
    // and clears them once the frame has run.
    const std::vector<Key>& KeysDown() const { return keysDown_; }
    bool GetKeyDown(Key key) const;
    void PressKey(Key key);
    void ClearKeysDown() { keysDown_.clear(); }

    // Opens an http or https link in the device's browser. Anything else
    // (other schemes, spaces or control characters) is refused with a warning
    // line and false. The link is handed over as one argument, never through a shell.
    bool OpenURL(std::string_view url);
    static bool IsOpenableURL(std::string_view url);

    virtual void Vibrate(int64_t milliseconds) = 0;
    // Seconds since 1970-01-01 UTC.
    virtual double UnixTime() const = 0;
    virtual bool IsMobile() const = 0;
    // Directory for this user's files of the game; empty when the platform has none.
    virtual std::string UserDataDirectory() const = 0;

protected:
    // Gets only links that passed IsOpenableURL.
    virtual void LaunchURL(const std::string& url) = 0;

private:
    int width_ = 540;
    int height_ = 960;
    std::vector<Key> keysDown_;
};

// The per-user data directory of a desktop: $XDG_DATA_HOME/<app>, else
// $HOME/.local/share/<app>; empty when neither variable is set.
std::string DesktopUserDataDirectory(std::string_view appName);

// Runs a program (posix_spawn, no shell; argv[0] is looked up on PATH) and
// waits: its exit code, -1 if it could not run.
int RunProgram(const std::vector<std::string>& argv);

}  // namespace engine
