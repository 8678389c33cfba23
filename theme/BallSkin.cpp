/*
 * Switches the trail on or off; a skin without one is left alone.
 */
#include "theme/BallSkin.h"

#include "engine/render/TrailRenderer.h"

void BallSkin::EnableTrail() {
    if (trail) trail->SetEnabled(true);
}

void BallSkin::DisableTrail() {
    if (trail) trail->SetEnabled(false);
}
