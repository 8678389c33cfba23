#pragma once
// What a host hands its engine, as plain values: device input, the screen,
// time spent away and the frames with their times. The desktop and the
// browser make them from their own events, a replay reads them from the
// lines of a recording, and both feed them through HostDriver, so a replay
// takes the path a player's input took. One event is one line of text:
//
//     16667 3a        a frame of 16667 microseconds; 3a: its fingerprint
//     = 51            a frame as long as the frame before
//     down 270 480.5  the pointer goes down, moves (`move`) or lifts (`up`)
//                     at these pixels, y up
//     swipe 0 1       an arrow key's swipe, a unit direction, y up
//     key F           a key the engine names went down
//     back            the back action
//     focus-lost  focus-gained  minimized  restored
//     screen 1080 1920 96   the screen's size in pixels and its dots per inch
//     away 12500000   the game was away this many microseconds
//     dump            the host took a state dump
//     mark            the player marked the place (where a recording was asked for)
//
// Times are whole microseconds where the frame's time is one; any other
// time is written in seconds after an `s` (`s0.016666666666666666`). Every
// number reads back to exactly the value written.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/InputEvent.h"

namespace engine {

struct HostEvent {
    enum class Kind { Frame, Input, Screen, Away, Dump, Mark };

    Kind kind = Kind::Frame;
    double seconds = 0;       // Frame: its time; Away: the time away
    uint8_t fingerprint = 0;  // Frame: of the state it left (StateFingerprint's low byte)
    InputEvent input;         // Input
    int width = 0, height = 0;  // Screen, pixels
    float dpi = 0;              // Screen

    static HostEvent Frame(double seconds, uint8_t fingerprint = 0) {
        HostEvent e;
        e.seconds = seconds;
        e.fingerprint = fingerprint;
        return e;
    }
    static HostEvent Input(const InputEvent& input) {
        HostEvent e;
        e.kind = Kind::Input;
        e.input = input;
        return e;
    }
    static HostEvent Screen(int width, int height, float dpi) {
        HostEvent e;
        e.kind = Kind::Screen;
        e.width = width;
        e.height = height;
        e.dpi = dpi;
        return e;
    }
    static HostEvent Away(double seconds) {
        HostEvent e;
        e.kind = Kind::Away;
        e.seconds = seconds;
        return e;
    }
    static HostEvent Of(Kind kind) {
        HostEvent e;
        e.kind = kind;
        return e;
    }

    bool operator==(const HostEvent&) const = default;
};

// Input a recording keeps: what reaches the game. Host actions (quit,
// screenshot, a resize before it is measured) are not among them.
bool IsRecordedInput(InputAction action);

// Events to lines and back. A frame as long as the one before is written
// `=`, so the writer and the reader each remember the last frame's time:
// use one of each per recording, in its order.
class HostEventText {
public:
    static constexpr double MAX_FRAME_SECONDS = 10;

    // One line, without its end.
    std::string Write(const HostEvent& event);
    // False with `error` saying what is wrong when the line is no event.
    bool Read(std::string_view line, HostEvent& event, std::string& error);

private:
    std::optional<double> lastFrame_;
};

}  // namespace engine
