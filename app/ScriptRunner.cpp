#include "app/ScriptRunner.h"

#include <optional>
#include <ostream>

#include "app/GameSession.h"
#include "app/ScriptCommand.h"
#include "app/StateDump.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

namespace app {
namespace {

constexpr int kBadScript = 2;

// Empty on success, else what is wrong with the command's argument.
std::string Tap(GameSession& session, const std::string& name) {
    engine::SceneObject* target = session.Scene().Find(name, true);
    if (!target) return "no scene object named '" + name + "'";
    if (!target->GetComponent<engine::Button>() && !target->GetComponent<engine::Toggle>())
        return "'" + name + "' has no button or toggle";
    auto* rect = target->GetComponent<engine::RectTransform>();
    if (!rect) return "'" + name + "' is not on the screen (no layout rectangle)";
    // Pressed where a finger would press it; an inactive or covered widget takes nothing.
    session.Tap(rect->ScreenRect().Center());
    return "";
}

// The key goes down for one frame.
std::string PressKey(GameSession& session, const std::string& name) {
    const std::optional<engine::Key> key = engine::KeyFromName(name);
    if (!key) return "unknown key '" + name + "'";
    engine::Platform::Current().PressKey(*key);
    session.Frame();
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
                // Log lines may quote damaged files: bytes that are not UTF-8 print as U+FFFD.
                out << DumpState(session).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
                    << "\n";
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
