/*
 * Runs the settings column's show and hide as one coroutine on the panel, so both directions share
 * a walk and differ only in order, tween and easing. The walk reads the panel's button list and
 * positions, asks the derived class for each button's tween and keeps it in `running`, where Stop
 * can reach it. The panel must have set its two pointers here before Show or Hide is called.
 */
#include "framework/settings/SettingsAnimation.h"

#include "framework/access/Accessibility.h"
#include <algorithm>
#include <utility>

namespace Zandrel {
namespace {

// With reduced motion an easing that overshoots and springs back arrives
// without the spring, in the same time.
Ease::Type Calmed(Ease::Type ease) {
    if (!Accessibility::ReducedMotion()) return ease;
    switch (ease) {
        case Ease::Type::BackOut:
        case Ease::Type::ElasticOut:
        case Ease::Type::BounceOut: return Ease::Type::QuadOut;
        case Ease::Type::BackIn:
        case Ease::Type::ElasticIn:
        case Ease::Type::BounceIn: return Ease::Type::QuadIn;
        case Ease::Type::BackInOut:
        case Ease::Type::ElastinInOut:
        case Ease::Type::BounceInOut: return Ease::Type::SineInOut;
        default: return ease;
    }
}

}  // namespace

engine::TaskHandle SettingsAnimation::Show(std::function<void()> callback) {
    return settingsPanel->StartTask(Walk(this, true, std::move(callback)));
}

engine::TaskHandle SettingsAnimation::Hide(std::function<void()> callback) {
    return settingsPanel->StartTask(Walk(this, false, std::move(callback)));
}

void SettingsAnimation::Stop() {
    for (const TweenCasePtr& tween : running)
        if (tween) tween->Kill();
    running.clear();
}

// Static, with the callback taken by value: the coroutine outlives the call that made it, so its
// frame needs a copy of its own.
engine::Task SettingsAnimation::Walk(SettingsAnimation* animation, bool show, std::function<void()> callback) {
    if (animation->initialDelay > 0) co_await engine::WaitSeconds(animation->initialDelay);
    const auto& buttons = *animation->settingsButtonsInfo;
    const auto& positions = animation->settingsPanel->ButtonPositions();

    // The buttons taking a place, in the walk's order.
    std::vector<size_t> order;
    // Slots are kept, not pointers, so each button still finds its own position: with slot 1 of
    // three taking no place, a show walks 0, 2 and a hide 2, 0.
    for (size_t i = 0; i < buttons.size(); ++i)
        if (SettingsButtonBase* b = buttons[i].SettingsButton(); b && b->IsActive()) order.push_back(i);
    if (!show) std::reverse(order.begin(), order.end());

    TweenCasePtr last;
    for (size_t n = 0; n < order.size(); ++n) {
        SettingsButtonBase* button = buttons[order[n]].SettingsButton();
        if (!button) continue;  // gone meanwhile
        const engine::Vec2 open = positions[order[n]];
        last = show ? animation->ShowButton(*button, open) : animation->HideButton(*button, open);
        if (!last) continue;
        last->SetEasing(Calmed(show ? animation->showEasing : animation->hideEasing));
        animation->running.push_back(last);
        // No wait after the final button: three buttons at 0.05 wait twice, so the last starts
        // about 0.1 seconds after the first.
        if (n + 1 < order.size() && animation->elementDelay > 0) co_await engine::WaitSeconds(animation->elementDelay);
    }
    while (last && last->isActive && !last->isCompleted) co_await engine::NextFrame();
    animation->running.clear();
    if (callback) callback();
}

}  // namespace Zandrel
