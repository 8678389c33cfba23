/*
 * Plays a parsed script against a game session, one command after another, and turns the outcome
 * into an exit status. RunScript parses the whole text first, then sends each command to the
 * current session, which `restart` and `kill` replace with the one that the relaunch callback
 * returns. Commands that can fail leave a message in `problem`, and one check after the switch
 * reports it and ends the run. `expect` takes a separate way out: it builds a new state dump,
 * looks its field up by path and returns a status of its own when the test fails.
 */
#include "app/ScriptRunner.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>

#include "app/GameSession.h"
#include "app/ScriptCommand.h"
#include "app/StateDump.h"
#include "engine/core/Scene.h"

namespace app {
namespace {

constexpr int kExpectationFailed = 1;
constexpr int kBadScript = 2;

using json = nlohmann::ordered_json;

// Empty on success, else what is wrong with the command's argument. A
// press on an inactive or covered widget is no error: it takes nothing.
std::string Tap(GameSession& session, const std::string& name) { return session.Tap(name).problem; }

// The key goes down for one frame; the engine takes Escape as the back action, as on the desktop.
std::string PressKey(GameSession& session, const std::string& name) {
    // An unknown name is found only when the command is reached, so the commands before it have
    // already run.
    const std::optional<engine::Key> key = engine::KeyFromName(name);
    if (!key) return "unknown key '" + name + "'";
    session.PressKey(*key);
    return "";
}

// The field at a dotted path (names, and positions in arrays), or nullptr.
const json* Field(const json& dump, std::string_view path) {
    // Goes one path part deeper each round: "items.2.name" looks up "items" in an object, element
    // 2 in the array found there, then "name" in that element. A missing step sets `at` to null,
    // which ends the loop.
    const json* at = &dump;
    while (at) {
        const size_t dot = path.find('.');
        const std::string part(path.substr(0, dot));
        if (at->is_object()) {
            const auto it = at->find(part);
            at = it == at->end() ? nullptr : &*it;
        } else if (at->is_array()) {
            size_t index = 0;
            // Only digits count as a position, so "-1" finds nothing. Fewer than ten of them keeps
            // the value at 999999999 or below, which std::stoul can always return without
            // throwing.
            const bool number = !part.empty() && part.find_first_not_of("0123456789") == std::string::npos &&
                                part.size() < 10;
            if (number) index = std::stoul(part);
            at = number && index < at->size() ? &(*at)[index] : nullptr;
        } else {
            at = nullptr;
        }
        // That was the last part, so `at` is the answer, or null if the part was not found.
        if (dot == std::string_view::npos) break;
        path.remove_prefix(dot + 1);
    }
    return at;
}

// Empty when the expectation holds over the state as a dump shows it now,
// else what was found.
std::string Expect(const ScriptCommand& c, const json& dump) {
    const json* found = Field(dump, c.name);
    json wanted;
    if (c.value.front() == '$') {
        // "$" compares two fields of the same dump. If the second is missing, the message counts
        // as a failed expectation (status 1), not as a bad line.
        const json* other = Field(dump, std::string_view(c.value).substr(1));
        if (!other) return "the dump has no field " + c.value.substr(1);
        wanted = *other;
    } else {
        // ParseExpect has already accepted this text as JSON, so the parse does not throw.
        wanted = json::parse(c.value);
    }
    const std::string shown = found ? found->dump() : "no such field";
    bool holds = false;
    switch (c.test) {
        case ExpectTest::Equals: holds = found && *found == wanted; break;
        // A missing field fails this test too: `not` asks for a field that is there with another
        // value, so a misspelt path cannot pass.
        case ExpectTest::Differs: holds = found && *found != wanted; break;
        case ExpectTest::Holds:
            // An array holds a value when one element equals it whole: [1, 2, 3] has 2. A string
            // holds any piece of itself: "given" has "give". For other kinds of field the test
            // fails.
            if (found && found->is_array())
                for (const json& element : *found) holds = holds || element == wanted;
            if (found && found->is_string() && wanted.is_string())
                holds = found->get<std::string>().find(wanted.get<std::string>()) != std::string::npos;
            break;
    }
    if (holds) return "";
    const char* test = c.test == ExpectTest::Equals ? " to be " : c.test == ExpectTest::Differs ? " not to be " : " to hold ";
    return "expected " + c.name + test + wanted.dump() + ", found " + shown;
}

}  // namespace

int RunScript(std::string_view text, GameSession& first, std::ostream& out, std::ostream& err,
              const Relaunch& relaunch, const PictureTaker& pictures) {
    // A pointer, as a relaunch has to switch the rest of the script to another session.
    GameSession* current = &first;
    ParsedScript parsed = ParseScript(text);
    if (auto* e = std::get_if<ScriptError>(&parsed)) {
        err << "script line " << e->line << ": " << e->message << "\n";
        return kBadScript;
    }
    for (const ScriptCommand& c : std::get<std::vector<ScriptCommand>>(parsed)) {
        // Read again for every command, so the one after a relaunch gets the new session.
        GameSession& session = *current;
        std::string problem;
        switch (c.op) {
            case ScriptOp::Swipe: session.SwipeFromMiddle(c.to, c.frames); break;
            case ScriptOp::Drag: session.Drag(c.from, c.to, c.frames); break;
            case ScriptOp::Tap: problem = Tap(session, c.name); break;
            case ScriptOp::Key: problem = PressKey(session, c.name); break;
            case ScriptOp::Frames: session.Frames(c.frames); break;
            case ScriptOp::Wait: session.Wait(c.seconds); break;
            case ScriptOp::UntilIdle: session.UntilIdle(); break;
            case ScriptOp::Dump:
                // A recording of the run takes the dump where it was taken.
                session.Driver().Apply(engine::HostEvent::Of(engine::HostEvent::Kind::Dump));
                out << DumpText(session.Scene(), session.vibrationsDumped) << "\n";
                break;
            case ScriptOp::Screenshot:
                problem = pictures ? pictures(session.Scene(), c.name)
                                   : "'screenshot' needs the desktop build (its renderer)";
                break;
            case ScriptOp::Quit: return 0;
            case ScriptOp::Expect: {
                // A copy is passed, so the session's own count stays as it is and the next `dump`
                // still reports the vibrations since the last one.
                std::size_t vibrations = session.vibrationsDumped;  // an expectation reports nothing
                const std::string failed = Expect(c, DumpState(session.Scene(), vibrations, false));
                if (failed.empty()) break;
                err << "script line " << c.line << ": " << failed << "\n";
                return kExpectationFailed;
            }
            case ScriptOp::Focus:
                session.SetApplicationFocus(c.hasFocus);
                // One frame runs with the new focus before the next command.
                session.Frame();
                break;
            case ScriptOp::Restart:
            case ScriptOp::Kill:
                if (!relaunch) {
                    problem = "the game cannot be launched again here";
                    break;
                }
                // `session` still names the old game after this, so nothing below may use it in
                // this round.
                current = &relaunch(c.op == ScriptOp::Kill);
                break;
        }
        // The first problem ends the script with status 2; dumps written before it stay in `out`.
        if (!problem.empty()) {
            err << "script line " << c.line << ": " << problem << "\n";
            return kBadScript;
        }
    }
    return 0;
}

}  // namespace app
