#pragma once
// Moves every idle pickup of the scene (PickupIdle) in one loop over plain
// data, when the scene is about to be drawn after a frame: the motion is
// only seen, nothing else reads it, so a host that draws nothing (headless
// play, autoplay, tests) never moves them. A large board holds hundreds of
// pickups, and an Update each was most of a frame. Each pickup costs a few
// multiplications: the sines of its phase are kept until it is placed anew,
// and those of the time are worked out once for each kind of pickup (spin
// and period). The time is the last frame's, as an Update would have seen it.

#include <cstddef>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneSingleton.h"

namespace engine {
class Transform;
}
class PickupIdle;

class PickupIdlePass : public engine::SceneSingleton<PickupIdlePass>, private engine::DrawPreparer {
public:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    size_t Count() const { return idlers_.size(); }

private:
    friend class PickupIdle;

    struct Idler {
        engine::Transform* mesh;
        const engine::Transform* watched;  // the pickup, as it joined
        PickupIdle* idle;
        float spin, bobHeight, bobSeconds;
        float turnPhase = 0;  // degrees
        float bobSin = 0, bobCos = 1, halfTurnSin = 0, halfTurnCos = 1;
        bool phaseKnown = false;
    };

    void Add(PickupIdle& idle);
    // The last one takes the slot.
    void Remove(size_t slot);
    void ForgetPhase(size_t slot) { idlers_[slot].phaseKnown = false; }
    static void LearnPhase(Idler& idler, const engine::Transform* parent);
    void BeforeDraw() override;

    std::vector<Idler> idlers_;
    double time_ = 0;    // of the last frame
    bool moved_ = true;  // for that frame
};
