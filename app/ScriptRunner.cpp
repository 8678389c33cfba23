#include "app/ScriptRunner.h"

#include <optional>
#include <ostream>

#include "app/GameSession.h"
#include "app/ScriptCommand.h"
#include "app/StateDump.h"
#include "engine/core/Scene.h"

namespace app {
namespace {

constexpr int kBadScript = 2;

// Empty on success, else what is wrong with the command's argument. A
// press on an inactive or covered widget is no error: it takes nothing.
std::string Tap(GameSession& session, const std::string& name) { return session.Tap(name).problem; }

// The key goes down for one frame; the engine takes Escape as the back action, as on the desktop.
std::string PressKey(GameSession& session, const std::string& name) {
    const std::optional<engine::Key> key = engine::KeyFromName(name);
    if (!key) return "unknown key '" + name + "'";
    session.PressKey(*key);
    return "";
}

}  // namespace

int RunScript(std::string_view text, GameSession& session, std::ostream& out, std::ostream& err) {
    ParsedScript parsed = ParseScript(text);
    if (auto* e = std::get_if<ScriptError>(&parsed)) {
        err << "script line " << e->line << ": " << e->message << "\n";
        return kBadScript;
    }
    for (const ScriptCommand& c : std::get<std::vector<ScriptCommand>>(parsed)) {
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
            case ScriptOp::Quit: return 0;
        }
        if (!problem.empty()) {
            err << "script line " << c.line << ": " << problem << "\n";
            return kBadScript;
        }
    }
    return 0;
}

}  // namespace app
