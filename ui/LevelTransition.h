#pragma once
// The short passage from one level to the next: every level start after the
// first (next, replay, skip) shows the new board through a curtain in the
// level-complete screen's shade that fades away, so the board does not just
// snap in. The curtain takes no touches.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "framework/tween/TweenCase.h"

namespace engine {
class Image;
}

class LevelTransition : public engine::Component {
public:
    static constexpr float FADE_TIME = 0.45f;

    engine::Image* curtain = nullptr;
    float startAlpha = 0.88f;

    void Awake() override;
    void OnDestroy() override;

private:
    void OnLevelStarted();

    int levelsStarted = 0;
    Zandrel::TweenCasePtr fade;
    engine::Subscriptions subscriptions;
};
