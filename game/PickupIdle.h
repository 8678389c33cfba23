#pragma once
// The idle motion of a pickup lying on the board: its mesh turns slowly
// about the vertical and bobs a little, each pickup at its own phase (from
// where it lies) so a row of coins does not move in step. Only the mesh
// object moves; the pickup itself stays on its cell.
//
// A large board holds hundreds of pickups, so a frame costs each one a few
// multiplications: the sines of its phase are kept until it is placed anew
// (a pooled pickup reused on another cell), and those of the time are
// worked out once a frame for every pickup of one kind.

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

class PickupIdle : public engine::Component, private engine::TransformWatcher {
public:
    float spinDegreesPerSecond = 90;
    float bobHeight = 0.06f;  // units above and below the rest height
    float bobSeconds = 1.6f;  // one rise and fall

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnTransformChanged() override { phaseKnown_ = false; }
    void LearnPhase(const engine::Transform* parent);

    engine::Transform* watched_ = nullptr;  // the pickup, whose moves renew the phase
    bool phaseKnown_ = false;
    float turnPhase_ = 0;  // degrees
    float bobSin_ = 0, bobCos_ = 1, halfTurnSin_ = 0, halfTurnCos_ = 1;
};
