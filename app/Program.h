#pragma once
// What both programs do from main(): read the command line and the content,
// then run the desktop host when there is one and a window is wanted, else
// the headless host. `roller` passes its desktop; `roller-headless` links no
// desktop library and passes none.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/ScriptRunner.h"
#include "engine/core/Scene.h"
#include "engine/host/HostEvent.h"
#include "engine/host/HostHooks.h"

class SkinLibrary;

namespace app {

// What a windowed run carries besides its options: the hooks of a
// recorder or a replay, and a replay's events to play instead of the player's.
struct WindowedRun {
    engine::HostHooks hooks;
    std::shared_ptr<const std::vector<engine::HostEvent>> replay;
    bool closeAtEnd = false;  // a replay's window closes when it has ended
    // Reads the content while the window opens and gives the scene's
    // builders in place of those passed; false when it is broken (logged).
    std::function<bool(engine::Scene::Builder& build, engine::Scene::Builder& startup)> readContent;
};

// What a build with the desktop backend adds.
struct DesktopBackend {
    // The game in a window, `startup` loaded before `build`: the exit code,
    // or nullopt with the reason when there is no display to open one on.
    std::function<std::optional<int>(const Options& options, const engine::Scene::Builder& build,
                                     const engine::Scene::Builder& startup, const WindowedRun& windowed,
                                     std::string& reason)>
        run;
    // Pictures of every skin through the renderer, off-screen: the exit code.
    std::function<int(const Options& options, std::shared_ptr<const SkinLibrary> skins)> capturePreviews;
    // A play script's pictures of the headless scene, off-screen.
    PictureTaker pictures;
    // Called before the content is read for a run meant for a window.
    std::function<void()> beforeWindowedRun;
};

int RunRoller(int argc, char** argv, const DesktopBackend* desktop);

}  // namespace app
