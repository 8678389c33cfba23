/*
 * Holds the one current platform and the parts of Platform that work the same on every host.
 * CurrentSlot owns the shared pointer: Current reads it, SetCurrent replaces it, and both
 * SetCurrent and SetScreenSize pass the size on to Screen. Links are checked and vibrations
 * recorded here before they reach the host's LaunchURL and VibrateDevice.
 */
#include "engine/platform/Platform.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/platform/HeadlessPlatform.h"

namespace engine {
namespace {

// Made on first use and never left null, since SetCurrent swaps nullptr for a headless platform;
// Current relies on that to dereference it unchecked.
std::shared_ptr<Platform>& CurrentSlot() {
    static std::shared_ptr<Platform> current = std::make_shared<HeadlessPlatform>();
    return current;
}

// Lowers only `text`, so `prefix` must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

}  // namespace

Platform& Platform::Current() { return *CurrentSlot(); }

void Platform::SetCurrent(std::shared_ptr<Platform> platform) {
    if (!platform) platform = std::make_shared<HeadlessPlatform>();
    CurrentSlot() = std::move(platform);
    // Must follow the assignment, because Current() has to be the new platform here.
    Screen::SetSize(Current().ScreenWidth(), Current().ScreenHeight());
}

// Each side is taken only when positive: (0, 800) keeps the old width and sets the height to 800.
void Platform::SetScreenSize(int width, int height) {
    if (width > 0) width_ = width;
    if (height > 0) height_ = height;
    if (CurrentSlot().get() == this) Screen::SetSize(width_, height_);
}

bool Platform::GetKeyDown(Key key) const {
    return std::find(keysDown_.begin(), keysDown_.end(), key) != keysDown_.end();
}

void Platform::PressKey(Key key) {
    if (!GetKeyDown(key)) keysDown_.push_back(key);
}

void Platform::Vibrate(int64_t milliseconds) {
    Keep(vibrations_, milliseconds);
    ++vibrationCount_;
    VibrateDevice(milliseconds);
}

double SystemUnixTime() {
    using namespace std::chrono;
    const auto micros = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    return static_cast<double>(micros) / 1e6;
}

bool Platform::IsOpenableURL(std::string_view url) {
    size_t rest;
    if (StartsWithNoCase(url, "https://")) {
        rest = 8;
    } else if (StartsWithNoCase(url, "http://")) {
        rest = 7;
    } else {
        return false;
    }
    if (url.size() == rest) return false;  // no host
    // A link never holds raw blanks or control characters; one that does is
    // either damaged or an attempt to smuggle in a second argument.
    return std::none_of(url.begin(), url.end(), [](char c) {
        // Where char is signed, bytes from 0x80 up would be negative and count as blanks without
        // this cast.
        auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
}

// True means the link went to LaunchURL, not that a browser opened.
bool Platform::OpenURL(std::string_view url) {
    if (!IsOpenableURL(url)) {
        // Shown with control characters masked so the log line stays one line.
        std::string shown(url.substr(0, 200));
        for (char& c : shown)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
        Log::Warning("[Platform]: refused to open link '" + shown + "': only http and https links are opened");
        return false;
    }
    LaunchURL(std::string(url));
    return true;
}

}  // namespace engine
