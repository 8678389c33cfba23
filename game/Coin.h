#pragma once
// A coin on a floor cell. Collecting hides it, plays its burst and sound, and
// half a second later returns it to its pool by deactivating it.

#include "game/Pickup.h"

class Coin : public Pickup {
public:
    bool Collecting() const { return collecting; }

    void Init(GridPos cell);
    // Starts the collect sequence once; later calls do nothing.
    void Collect();

private:
    bool collecting = false;
};
