#pragma once
// The screen the game draws to, in pixels. The host keeps it current
// (window resize, headless settings); UI layout and cameras read it.

namespace engine {

class Screen {
public:
    static int Width();
    static int Height();
    static float Dpi();
    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
};

}  // namespace engine
