#pragma once
// The idle motion of a pickup lying on the board: its mesh turns slowly
// about the vertical and bobs a little, each pickup at its own phase (from
// where it lies) so a row of coins does not move in step. Only the mesh
// object moves; the pickup itself stays on its cell.
//
// The scene's PickupIdlePass moves every idle pickup in one loop; this
// component joins it from its first Start on while it is enabled, with the
// settings it has at that moment. With no pass in the scene it stays still.

#include <cstddef>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

class PickupIdlePass;

class PickupIdle : public engine::Component, private engine::TransformWatcher {
public:
    float spinDegreesPerSecond = 90;
    float bobHeight = 0.06f;  // units above and below the rest height
    float bobSeconds = 1.6f;  // one rise and fall

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PickupIdlePass;
    // The pickup was placed anew: the phase of its cell is learnt again.
    void OnTransformChanged() override;
    void Join();
    void Leave();

    engine::Transform* watched_ = nullptr;  // the pickup, whose moves renew the phase
    PickupIdlePass* pass_ = nullptr;
    size_t slot_ = 0;  // in the pass
    bool hasStarted_ = false;
};
