#pragma once
// Deactivates its object `delay` seconds of scaled time after each
// activation; a pooled object thus returns to its pool by itself.

#include "engine/core/Component.h"
#include "engine/core/Task.h"

class DelayedObjectDisabler : public engine::Component {
public:
    float delay = 1.0f;

    void OnEnable() override;

private:
    engine::Task DisableLater();
};
