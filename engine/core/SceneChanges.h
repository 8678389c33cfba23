#pragma once
// A count that moves whenever something a view of a scene is built from may
// have changed: objects made, destroyed, activated, re-parented or re-ordered;
// components added, enabled, disabled or destroyed; transforms moved, turned
// or scaled; the screen resized; and the layout settings of the UI widgets.
// A view (the UI draw list) keeps what it built while the count stands
// still, so asking for it twice between two changes costs one build.
//
// Every setter that changes such state calls Note(); a new one must too.

#include <cstdint>

namespace engine {

class SceneChanges {
public:
    static uint64_t Count() { return count_; }
    static void Note() { ++count_; }

private:
    static inline uint64_t count_ = 0;
};

}  // namespace engine
