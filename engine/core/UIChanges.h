#pragma once
// A count that moves whenever something the UI is drawn from may have
// changed. UI elements (rectangles, canvases, groups, scalers, graphics)
// mark themselves as such when made; then a change moves the count when it
// touches one: its object moved, turned or scaled; it was added, enabled,
// disabled or destroyed; an object with one of them in its subtree was
// activated, deactivated, re-parented or re-ordered; a UI setter changed
// its layout; the screen was resized; a scene was made or ended. Changes
// to the 3D scene leave it still.
//
// A view of the UI (the draw list) keeps what it built while the count
// stands still, so asking for it twice between two changes costs one build.

#include <cstdint>

namespace engine {

class UIChanges {
public:
    static uint64_t Count() { return count_; }
    static void Note() { ++count_; }

private:
    static inline uint64_t count_ = 0;
};

}  // namespace engine
