/*
 * Counts level starts and, from the second on, puts the curtain up at startAlpha and tweens it to
 * clear, switching its object off once the fade completes.
 */
#include "ui/LevelTransition.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "framework/tween/KillIfRunning.h"
#include "framework/tween/TweenExtensions.h"
#include "game/GameEvents.h"

void LevelTransition::Awake() {
    GameEvents::Listen(subscriptions, &GameEvents::onLevelStarted, [this](int) { OnLevelStarted(); });
    if (curtain) curtain->object().SetActive(false);
}

void LevelTransition::OnDestroy() { subscriptions.Clear(); }

void LevelTransition::OnLevelStarted() {
    if (++levelsStarted == 1 || !curtain) return;  // the first board is there from the start
    // A level can start while the last fade still runs; two tweens would then write the same
    // alpha.
    Zandrel::KillIfRunning(fade);
    engine::ColorRGBA c = curtain->Color();
    c.a = startAlpha;
    curtain->SetColor(c);
    curtain->object().SetActive(true);
    engine::ObjectRef shown(&curtain->object());
    fade = Zandrel::DOFade(*curtain, 0, FADE_TIME)->SetEasing(Zandrel::Ease::Type::QuadIn)->OnComplete([shown] {
        if (shown) shown->SetActive(false);
    });
}
