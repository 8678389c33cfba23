#pragma once
// The player's accessibility settings, kept in the settings store and read
// by whatever they change:
//
//   "colour_blind"    painted cells carry a pattern and a step of lightness
//                     from the floor, so progress never rests on hue alone
//   "reduced_motion"  no confetti, no wave swell, no overshooting pops; the
//                     durations the game waits on stay as they are
//   "large_text"      every label drawn LARGE_TEXT_SCALE times larger (still
//                     shrunk to fit its box where it must)
//
// Each is off until the player switches it on, except reduced motion, which
// follows the system's wish (the browser's prefers-reduced-motion) until
// the player switches it either way.

#include "engine/core/Event.h"

namespace Zandrel {

class Accessibility {
public:
    static constexpr const char* COLOUR_BLIND_KEY = "colour_blind";
    static constexpr const char* REDUCED_MOTION_KEY = "reduced_motion";
    static constexpr const char* LARGE_TEXT_KEY = "large_text";
    static constexpr float LARGE_TEXT_SCALE = 1.25f;

    // Raised after any of the settings changed.
    inline static engine::Event<> onChanged;

    static bool ColourBlind();
    static bool ReducedMotion();
    static bool LargeText();
    // Stored, applied and announced through onChanged.
    static void SetColourBlind(bool on);
    static void SetReducedMotion(bool on);
    static void SetLargeText(bool on);

    // Brings what the engine holds (the labels' size) in line with the
    // stored settings; at start, and whenever the store was read afresh.
    static void Apply();
};

}  // namespace Zandrel
