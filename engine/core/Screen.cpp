/*
 * Keeps the screen's size and dpi in file-level variables for the getters. SetSize stores the new
 * size before it raises onResized, so listeners that ask Screen see the new values.
 */
#include "engine/core/Screen.h"

#include "engine/core/UIChanges.h"

namespace engine {
namespace {
// A portrait phone until the host says otherwise.
int g_width = 540;
int g_height = 960;
float g_dpi = 160.0f;
}  // namespace

int Screen::Width() { return g_width; }
int Screen::Height() { return g_height; }
float Screen::Dpi() { return g_dpi; }

void Screen::SetSize(int width, int height) {
    const int oldWidth = g_width, oldHeight = g_height;
    // Zero or negative sides are ignored one by one: SetSize(0, 800) keeps the width and sets the
    // height.
    if (width > 0) g_width = width;
    if (height > 0) g_height = height;
    UIChanges::Note();
    if (g_width != oldWidth || g_height != oldHeight) onResized.Invoke(g_width, g_height);
}

void Screen::SetDpi(float dpi) {
    if (dpi > 0) g_dpi = dpi;
    UIChanges::Note();
}

}  // namespace engine
