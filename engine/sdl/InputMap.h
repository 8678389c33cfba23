#pragma once
// SDL events -> the engine's input events. Pointer positions are
// drawable pixels with y pointing up, so screen up is board +Z for the
// swipe handler. One pointer at a time: a second finger or the mouse while a
// finger is down is ignored, and touch-synthesised mouse events are dropped
// so a swipe is never counted twice.

#include <cstdint>
#include <vector>

#include "engine/ui/InputEvent.h"

// SDL itself stays in the .cpp files that read its events.
union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_WindowEvent;

namespace engine::sdl {

class InputMap {
public:
    // Window size in points and drawable size in pixels (they differ on high-DPI screens).
    void SetGeometry(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);

    // Zero, one or two events (a key press and what it does; focus loss also
    // lifts a held pointer).
    std::vector<InputEvent> Map(const SDL_Event& event);

private:
    enum class Pointer { None, Mouse, Finger };

    Vec2 FromWindowPoint(int x, int y) const;
    Vec2 FromNormalised(float x, float y) const;
    std::vector<InputEvent> MapKey(const SDL_KeyboardEvent& key) const;
    std::vector<InputEvent> MapWindow(const SDL_WindowEvent& window);

    float pointsToPixelsX_ = 1, pointsToPixelsY_ = 1;
    float pixelWidth_ = 540, pixelHeight_ = 960;
    Pointer active_ = Pointer::None;
    int64_t finger_ = 0;  // SDL_FingerID
    Vec2 last_;
};

}  // namespace engine::sdl
