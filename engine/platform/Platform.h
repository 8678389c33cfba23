#pragma once
// What the game asks of the device: screen size, vibrator, browser, clock,
// keyboard, whether it is a phone, and where per-user files live. One current
// platform per process; the headless one until a host installs another.
//
// The clock is the host's, not the system's: it moves only when the host
// advances it (by each frame's time, and by the time the game was away), so
// a recorded session reads the same times when it is replayed.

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

    // Asks the device to vibrate, and keeps the request: the latest
    // RECORDS_KEPT of them, which state dumps report on every host.
    void Vibrate(int64_t milliseconds);
    static constexpr size_t RECORDS_KEPT = 256;
    const std::vector<int64_t>& Vibrations() const { return vibrations_; }
    // Every vibration since the platform was made.
    size_t VibrationCount() const { return vibrationCount_; }

    // Seconds since 1970-01-01 UTC on the host's clock.
    double UnixTime() const { return unixTime_; }
    void SetUnixTime(double seconds) { unixTime_ = seconds; }
    void AdvanceClock(double seconds) { unixTime_ += seconds; }
    virtual bool IsMobile() const = 0;
    // Directory for this user's files of the game; empty when the platform has none.
    virtual std::string UserDataDirectory() const = 0;
    // The user's languages, best first, as the system writes them ("de_DE",
    // "pt-BR", ...); empty when the system says nothing.
    virtual std::vector<std::string> PreferredLocales() const { return {}; }
    // The user asked the system for less motion (a browser's prefers-reduced-motion).
    virtual bool PrefersReducedMotion() const { return false; }

protected:
    // Gets only links that passed IsOpenableURL.
    virtual void LaunchURL(const std::string& url) = 0;
    // The device's own vibrator; nothing where there is none.
    virtual void VibrateDevice(int64_t /*milliseconds*/) {}
    void ForgetVibrations() { vibrations_.clear(); }
    // Keeps only the latest RECORDS_KEPT, so a long run stays small.
    template <class T>
    static void Keep(std::vector<T>& records, T record) {
        if (records.size() >= RECORDS_KEPT) records.erase(records.begin());
        records.push_back(std::move(record));
    }

private:
    int width_ = 540;
    int height_ = 960;
    std::vector<Key> keysDown_;
    double unixTime_ = 0;
    std::vector<int64_t> vibrations_;
    size_t vibrationCount_ = 0;
};

// The system's clock, in seconds since 1970-01-01 UTC, to whole
// microseconds: where a desktop or browser host starts its clock.
double SystemUnixTime();

// The per-user data directory of a desktop: $XDG_DATA_HOME/<app>, else
// $HOME/.local/share/<app>; empty when neither variable is set.
std::string DesktopUserDataDirectory(std::string_view appName);

// Runs a program (posix_spawn, no shell; argv[0] is looked up on PATH) and
// waits: its exit code, -1 if it could not run.
int RunProgram(const std::vector<std::string>& argv);

}  // namespace engine
