/*
 * Checks the one-line text form of host events from both sides: valid events survive being written
 * and read, and malformed lines are refused with a helpful message. The first test sends a table
 * of events through a single writer and a single reader, because a frame's text can depend on the
 * frame before it. The second gives each bad line to a new reader and looks for a telling fragment
 * in the error.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/host/HostEvent.h"

using namespace engine;

namespace {

HostEvent Pointer(InputAction action, float x, float y) { return HostEvent::Input({action, {x, y}, {}, {}}); }

// Every kind of event comes back exactly as it was written, odd times and
// positions included, through one writer and one reader.
TEST(HostEventTest, EveryEventReadsBackExactlyAsWritten) {
    // Each event is paired with its exact text, or with null where only the round trip matters.
    // The order of rows counts: 0.016667 s is written as 16667 microseconds with fingerprint 3a,
    // and the next frame, having the same time, shortens it to "=" and gives just its own
    // fingerprint, 51.
    const std::vector<std::pair<HostEvent, const char*>> events = {
        {HostEvent::Frame(0.016667, 0x3a), "16667 3a"},
        {HostEvent::Frame(0.016667, 0x51), "= 51"},
        {HostEvent::Frame(1.0 / 60.0, 0), nullptr},          // a headless frame: not whole microseconds
        {HostEvent::Frame(1.0 / 60.0, 0xff), "= ff"},
        {HostEvent::Frame(0.1 + 1e-13, 7), nullptr},        // no decimal of microseconds reads back: seconds
        {Pointer(InputAction::PointerDown, 270, 480.5f), "down 270 480.5"},
        {Pointer(InputAction::PointerDrag, 1.0f / 3.0f, -0.0f), nullptr},
        {Pointer(InputAction::PointerUp, 1e-7f, 959.99994f), nullptr},
        {HostEvent::Input({InputAction::Swipe, {}, {0, -1}, {}}), "swipe 0 -1"},
        {HostEvent::Input({InputAction::KeyDown, {}, {}, Key::F12}), "key F12"},
        {HostEvent::Input({InputAction::Back, {}, {}, {}}), "back"},
        {HostEvent::Input({InputAction::FocusLost, {}, {}, {}}), "focus-lost"},
        {HostEvent::Input({InputAction::FocusGained, {}, {}, {}}), "focus-gained"},
        {HostEvent::Input({InputAction::Minimized, {}, {}, {}}), "minimized"},
        {HostEvent::Input({InputAction::Restored, {}, {}, {}}), "restored"},
        {HostEvent::Screen(1080, 1920, 240.5f), "screen 1080 1920 240.5"},
        {HostEvent::Away(12.5), "away 12500000"},
        {HostEvent::Of(HostEvent::Kind::Dump), "dump"},
        {HostEvent::Of(HostEvent::Kind::Mark), "mark"},
    };
    // Kept outside the loop so both remember the last frame time; a new reader for each line could
    // not resolve "= 51".
    HostEventText writer, reader;
    for (const auto& [event, text] : events) {
        const std::string line = writer.Write(event);
        if (text) {
            EXPECT_EQ(line, text);
        }
        HostEvent back;
        std::string error;
        // Stops at the first failure, since later "=" lines lean on the frames read before them.
        ASSERT_TRUE(reader.Read(line, back, error)) << line << ": " << error;
        EXPECT_EQ(back, event) << line;
    }
}

TEST(HostEventTest, ALineThatIsNoEventSaysWhatIsWrong) {
    // Each line is paired with a part of the message it must produce. For example, 20000000
    // microseconds is 20 s, over the 10 s limit, and "3A" fails because the fingerprint's digits
    // must be lower case.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"", "an empty line"},
        {"= 3a", "there is none"},
        {"16667", "MICROSECONDS FINGERPRINT"},
        {"16667 3g", "two hexadecimal digits"},
        {"16667 3A", "two hexadecimal digits"},
        {"20000000 00", "0 to 10 s"},
        {"-5 00", "unknown event"},
        {"down 1", "X Y"},
        {"down 1 nan", "two numbers of pixels"},
        {"move 1e40 0", "two numbers of pixels"},
        {"key F13", "unknown key 'F13'"},
        {"screen 0 960 96", "1 to 65536"},
        {"screen 540 960 -1", "1 to 65536"},
        {"away -1", "microseconds"},
        {"back now", "'back' takes the form 'back'"},
        {"jump 1 2", "unknown event 'jump'"},
    };
    for (const auto& [line, fragment] : cases) {
        // A new reader has seen no frame yet, which is what makes "= 3a" an error here.
        HostEventText reader;
        HostEvent event;
        std::string error;
        EXPECT_FALSE(reader.Read(line, event, error)) << line;
        EXPECT_NE(error.find(fragment), std::string::npos) << "'" << line << "': " << error;
    }
}

}  // namespace
