#pragma once
// A digest of where a run stands after a frame: the frame count and the
// clocks, the random source, the screen, and every live object's activity
// and local place, turn and scale. Two runs fed the same leave the same
// digest; where they part, it differs from that frame on (almost always:
// a recording keeps only its low byte). Cheap enough for every frame of a
// recorded session: a word or two per object.

#include <cstdint>

#include "engine/core/Scene.h"

namespace engine {

// Prepares the scene's drawing first (Scene::PrepareDraw), as a host that
// draws would: decoration moved only for pictures is part of the state.
uint64_t StateFingerprint(Scene& scene);

}  // namespace engine
