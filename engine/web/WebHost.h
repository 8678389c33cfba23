#pragma once
// The browser host: the game in the page's canvas (WebGL 2 through the
// renderer's GLES 3 path), a frame per animation frame of the browser
// (emscripten_set_main_loop), touch and mouse as one pointer, paused while
// the tab is hidden, sound once the player has tapped, and the data
// directory in the browser's persistent store, read in before the scene is
// built and written back after every save.

#include <cstdint>
#include <string>

#include "engine/core/Scene.h"
#include "engine/host/HostHooks.h"

namespace engine::web {

struct WebConfig {
    uint64_t seed = 1;
    std::string dataDir;   // empty: the platform's (WebPlatform::DATA_DIRECTORY)
    std::string fontPath;  // empty: the default font, packed at its usual path
    HostHooks hooks;  // onEnd never comes: a page is closed, not quit
};

// Sets the host up and returns; the browser then runs the frames. False
// (logged) when the page has no WebGL 2 or the renderer cannot start.
// `startupScene`, when given, is loaded first: what it keeps across loads
// outlives `buildScene`.
bool StartWeb(const WebConfig& config, const Scene::Builder& buildScene, const Scene::Builder& startupScene = {});

// The running game's scene; nullptr until the store is read and it is built.
Scene* RunningScene();

}  // namespace engine::web
