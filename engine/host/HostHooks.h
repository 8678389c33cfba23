#pragma once
// What a windowed host (the desktop, the browser's page) tells the program
// around it: a recorder, a replay. All on the main thread.

#include <functional>

#include "engine/core/Scene.h"
#include "engine/host/HostEvent.h"

namespace engine {

struct HostHooks {
    // Before the scenes load, with the platform, the data directory and the
    // screen set up: the starting state.
    std::function<void()> beforeLoad;
    // Every event that reaches the game (HostDriver::onFed).
    std::function<void(const HostEvent&)> onFed;
    // F9 was pressed.
    std::function<void(Scene&)> onToggleRecording;
    // The last frame has run; the scene is still whole.
    std::function<void(Scene&)> onEnd;
};

}  // namespace engine
