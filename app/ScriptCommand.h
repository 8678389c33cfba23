#pragma once
// The commands of a headless play script, parsed up front so a bad line is
// reported before anything runs.

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Math.h"
#include "game/level/LevelRoll.h"

namespace app {

enum class ScriptOp { Swipe, Drag, Tap, Key, Frames, Wait, UntilIdle, Dump, Screenshot, Quit, Expect, Focus, Restart, Kill };

// How `expect` compares the dump's field with its value.
enum class ExpectTest { Equals, Differs, Holds };

struct ScriptCommand {
    ScriptOp op = ScriptOp::Frames;
    int line = 0;             // 1-based line in the script
    std::string name;       // tap: object name; key: key name; swipe: direction; screenshot: the file
    engine::Vec2 from, to;  // drag: screen pixels, y up; swipe: `to` is the offset from the middle
    int frames = 0;         // frames: count; drag and swipe: frames the drag is spread over
    double seconds = 0;     // wait
    // expect: the dump's field `name` (a dotted path), the test and the value
    // (JSON text, or "$" and another field's path).
    ExpectTest test = ExpectTest::Equals;
    std::string value;
    bool hasFocus = false;  // focus
};

struct ScriptError {
    int line = 0;
    std::string message;
};

using ParsedScript = std::variant<std::vector<ScriptCommand>, ScriptError>;

// Frames a drag is spread over, and the length of a `swipe`.
inline constexpr int kDefaultDragFrames = 6;
inline constexpr float kSwipeLengthPixels = 120.0f;

// A swipe of kSwipeLengthPixels that rolls the ball in `direction`.
engine::Vec2 SwipeOffset(RollDirection direction);

ParsedScript ParseScript(std::string_view text);

}  // namespace app
