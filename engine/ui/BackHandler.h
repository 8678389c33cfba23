#pragma once
// The back action (a phone's back key, Esc on the desktop) goes to the
// screen on top of the stack of open screens (ScreenLayer.h), and no
// further. With none open, components implementing BackHandler on or above
// a drawn UI element are asked from the top of the drawing order down, each
// once; the first that returns true has handled it. When none does, the
// host leaves the game.

namespace engine {

class Scene;

class BackHandler {
public:
    virtual ~BackHandler() = default;
    // True when the back action was used (a screen closed).
    virtual bool OnBack() = 0;
};

// True when some handler took the back action.
bool DispatchBack(const Scene& scene);

}  // namespace engine
