#pragma once
// The screen the game draws to, in pixels. The host keeps it current
// (window resize, headless settings); UI layout and cameras read it, and
// what depends on its shape (camera framing, canvas scaling, layouts for
// portrait and landscape) listens to onResized.

#include "engine/core/Event.h"

namespace engine {

class Screen {
public:
    // Raised by SetSize when the size really changes, with the new size.
    inline static Event<int, int> onResized;

    static int Width();
    static int Height();
    static float Dpi();
    static void SetSize(int width, int height);
    static bool IsLandscape() { return Width() > Height(); }
    static void SetDpi(float dpi);
};

}  // namespace engine
