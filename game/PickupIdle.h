#pragma once
// The idle motion of a pickup lying on the board: its mesh turns slowly
// about the vertical and bobs a little, each pickup at its own phase (from
// where it lies) so a row of coins does not move in step. Only the mesh
// object moves; the pickup itself stays on its cell.

#include "engine/core/Component.h"

class PickupIdle : public engine::Component {
public:
    float spinDegreesPerSecond = 90;
    float bobHeight = 0.06f;  // units above and below the rest height
    float bobSeconds = 1.6f;  // one rise and fall

    void Update() override;
};
