/*
 * Turns the text of a play script into a list of commands, or into the first error with its line
 * number. ParseScript cuts each line's comment, splits the rest into words and hands words and
 * line to ParseLine, which picks the command by its first word and fills one ScriptCommand. An
 * `expect` goes on to ParseExpect, which takes the value from the line itself, as the words have
 * lost its spacing. In these helpers an empty string means success and any other is the message.
 * No game is touched here, so whether a key or a dump field exists shows only when the script
 * runs.
 */
#include "app/ScriptCommand.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "engine/core/NumberText.h"

namespace app {
namespace {

std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> words;
    std::istringstream in{std::string(line)};
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// A screen position: any finite number would not do, as a float must hold it.
bool ParsePixel(const std::string& s, double& out) {
    // Both bounds must hold, so a NaN is refused as well: every comparison with it is false.
    constexpr double kFarthest = 1e6;
    return engine::ParseNumber(s, out) && out >= -kFarthest && out <= kFarthest;
}

// The text after the first `skip` words of the line, without the blanks around it.
std::string Rest(std::string_view line, size_t skip) {
    size_t at = 0;
    // Each round finds the start of word i and, unless it is the wanted one, moves on to the blank
    // after it. With `expect a.b not 5` and a skip of 3 it passes three words and stops at the 5.
    // A line with too few words gives "".
    for (size_t i = 0; i <= skip; ++i) {
        at = line.find_first_not_of(" \t\r", at);
        if (at == std::string_view::npos) return "";
        if (i == skip) break;
        at = line.find_first_of(" \t\r", at);
    }
    const size_t end = line.find_last_not_of(" \t\r");
    return std::string(line.substr(at, end + 1 - at));
}

// A field of the dump: names and array positions joined by dots.
bool IsFieldPath(std::string_view path) {
    // An empty name between dots could match nothing sensible, so "a..b", ".a" and "a." are
    // refused, and so is a lone "$", whose path is empty.
    if (path.empty() || path.front() == '.' || path.back() == '.') return false;
    return path.find("..") == std::string_view::npos;
}

// `expect FIELD [not|has] VALUE`
std::string ParseExpect(const std::vector<std::string>& w, std::string_view line, ScriptCommand& cmd) {
    const char* usage = "'expect' takes a field, 'not' or 'has' if wanted, and a value";
    if (w.size() < 3) return usage;
    cmd.op = ScriptOp::Expect;
    cmd.name = w[1];
    if (!IsFieldPath(cmd.name)) return "bad field '" + cmd.name + "'";
    // The value starts at word 2, or at word 3 after a test word. A bare `not` or `has` in that
    // place is always read as the test, so `expect a not` lacks its value and gets the usage
    // message.
    size_t valueWord = 2;
    if (w[2] == "not" || w[2] == "has") {
        cmd.test = w[2] == "not" ? ExpectTest::Differs : ExpectTest::Holds;
        valueWord = 3;
        if (w.size() < 4) return usage;
    }
    // Taken from the line, so blanks inside a JSON string or object survive as written.
    cmd.value = Rest(line, valueWord);
    if (cmd.value.front() == '$') {
        if (!IsFieldPath(std::string_view(cmd.value).substr(1))) return "bad field '" + cmd.value + "'";
    } else if (!nlohmann::json::accept(cmd.value)) {
        // Text has to be quoted as JSON: "given" with its quotes passes, the bare word does not.
        // Checking here is what lets Expect parse the value later without handling an error.
        return "bad value '" + cmd.value + "' (JSON, or $ and a field)";
    }
    return "";
}

// Parses one non-empty line; returns an error message or "".
std::string ParseLine(const std::vector<std::string>& w, std::string_view line, ScriptCommand& cmd) {
    const std::string& op = w[0];
    const size_t args = w.size() - 1;
    // Gives "" when the command has exactly n arguments, else the message, such as "'swipe' takes
    // 1 argument".
    auto arity = [&](size_t n) { return args == n ? std::string() : "'" + op + "' takes " + std::to_string(n) +
                                                                        (n == 1 ? " argument" : " arguments"); };
    if (op == "swipe") {
        if (auto e = arity(1); !e.empty()) return e;
        cmd.op = ScriptOp::Swipe;
        cmd.name = w[1];
        cmd.frames = kDefaultDragFrames;
        const std::optional<RollDirection> direction = ParseDirection(w[1]);
        if (!direction) return "bad direction '" + w[1] + "' (left, right, up or down)";
        cmd.to = SwipeOffset(*direction);
        return "";
    }
    if (op == "drag") {
        if (args != 4 && args != 5) return "'drag' takes X0 Y0 X1 Y1 [FRAMES]";
        double v[4];
        for (int i = 0; i < 4; ++i)
            if (!ParsePixel(w[1 + i], v[i])) return "bad pixel value '" + w[1 + i] + "'";
        cmd.op = ScriptOp::Drag;
        // ParsePixel has bounded all four values, so narrowing them to float cannot overflow.
        cmd.from = {static_cast<float>(v[0]), static_cast<float>(v[1])};
        cmd.to = {static_cast<float>(v[2]), static_cast<float>(v[3])};
        cmd.frames = kDefaultDragFrames;
        // The fifth argument replaces the default set just above; 0 is refused here, while `frames
        // 0` is allowed.
        if (args == 5 && (!engine::ParseNumber(w[5], cmd.frames) || cmd.frames < 1))
            return "bad frame count '" + w[5] + "' (a whole number of at least 1)";
        return "";
    }
    if (op == "tap" || op == "key") {
        // The name is the rest of the line: object names may hold blanks.
        if (args == 0) return "'" + op + "' takes a name";
        cmd.op = op == "tap" ? ScriptOp::Tap : ScriptOp::Key;
        cmd.name = w[1];
        // The words are joined again with single blanks, so a run of blanks in the script counts
        // as one and a name holding two in a row cannot be written.
        for (size_t i = 2; i < w.size(); ++i) cmd.name += " " + w[i];
        return "";
    }
    if (op == "screenshot") {
        if (auto e = arity(1); !e.empty()) return e;
        cmd.op = ScriptOp::Screenshot;
        cmd.name = w[1];
        return "";
    }
    if (op == "frames") {
        if (auto e = arity(1); !e.empty()) return e;
        cmd.op = ScriptOp::Frames;
        if (!engine::ParseNumber(w[1], cmd.frames) || cmd.frames < 0)
            return "bad frame count '" + w[1] + "' (a whole number of at least 0)";
        return "";
    }
    if (op == "wait") {
        if (auto e = arity(1); !e.empty()) return e;
        cmd.op = ScriptOp::Wait;
        if (!engine::ParseNumber(w[1], cmd.seconds) || cmd.seconds < 0 || cmd.seconds > 86400)
            return "bad number of seconds '" + w[1] + "'";
        return "";
    }
    if (op == "until-idle" || op == "dump" || op == "quit" || op == "restart" || op == "kill") {
        if (auto e = arity(0); !e.empty()) return e;
        // `restart` and `kill` parse everywhere; RunScript decides whether the game can be
        // launched again.
        cmd.op = op == "until-idle" ? ScriptOp::UntilIdle
                 : op == "dump"     ? ScriptOp::Dump
                 : op == "quit"     ? ScriptOp::Quit
                 : op == "restart"  ? ScriptOp::Restart
                                    : ScriptOp::Kill;
        return "";
    }
    if (op == "focus") {
        if (auto e = arity(1); !e.empty()) return e;
        if (w[1] != "lost" && w[1] != "back") return "bad focus '" + w[1] + "' (lost or back)";
        cmd.op = ScriptOp::Focus;
        cmd.hasFocus = w[1] == "back";
        return "";
    }
    if (op == "expect") return ParseExpect(w, line, cmd);
    return "unknown command '" + op + "'";
}

}  // namespace

engine::Vec2 SwipeOffset(RollDirection direction) {
    const GridPos step = DirectionOffset(direction);
    // Scales the one-cell step to pixels: a step of (0, 1) becomes (0, 120).
    return engine::Vec2{static_cast<float>(step.x), static_cast<float>(step.y)} * kSwipeLengthPixels;
}

ParsedScript ParseScript(std::string_view text) {
    std::vector<ScriptCommand> commands;
    std::istringstream in{std::string(text)};
    int lineNo = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNo;
        // The cut comes before any parsing, so a '#' ends the line even inside a quoted value or
        // an object's name.
        if (size_t hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        auto words = Words(line);
        if (words.empty()) continue;
        // A fresh command for each line, so fields the parser leaves alone keep their defaults; a
        // plain `expect` relies on this for ExpectTest::Equals.
        ScriptCommand cmd;
        cmd.line = lineNo;
        // The first bad line drops the commands gathered so far. Lines are counted before blank
        // ones are skipped, so the number matches the script's own.
        if (std::string err = ParseLine(words, line, cmd); !err.empty()) return ScriptError{lineNo, err};
        commands.push_back(std::move(cmd));
    }
    return commands;
}

}  // namespace app
