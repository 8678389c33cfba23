#pragma once
// The key of every seventh level. Same life as a coin; callers test
// Collected() before calling Collect().

#include "game/Pickup.h"

class Key : public Pickup {
public:
    bool Collected() const { return collected; }

    void Init(GridPos cell);
    void Collect();

private:
    bool collected = false;
};
