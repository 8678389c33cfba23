#pragma once
// How the settings column is shown and hidden: an authored data asset the
// panel hands itself and its buttons to when it wakes. Show and Hide each
// start a frame task on the panel that walks the buttons taking a place
// (top first to show, bottom first to hide), runs one tween per button,
// waits `elementDelay` between buttons and calls back once the last tween
// has completed. Waits are in scaled time; tweens run on the per-frame list.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Task.h"
#include "framework/settings/SettingsPanel.h"
#include "framework/tween/Ease.h"
#include "framework/tween/TweenCase.h"

namespace Zandrel {

class SettingsAnimation {
public:
    SettingsAnimation() = default;
    SettingsAnimation(const SettingsAnimation&) = delete;
    SettingsAnimation& operator=(const SettingsAnimation&) = delete;
    virtual ~SettingsAnimation() = default;

    float initialDelay = 0;
    float elementDelay = 0.05f;
    Ease::Type showEasing = Ease::Type::BackOut;
    Ease::Type hideEasing = Ease::Type::QuadIn;

    // Set by the panel when it wakes.
    SettingsPanel* settingsPanel = nullptr;
    const std::vector<SettingsPanel::SettingsButtonInfo>* settingsButtonsInfo = nullptr;

    virtual void AddExtraComponents() {}
    engine::TaskHandle Show(std::function<void()> callback);
    engine::TaskHandle Hide(std::function<void()> callback);
    // Kills the tweens of a show or hide under way.
    void Stop();

protected:
    // One button's tween, started and returned; the button is already placed
    // in the column's order. A hide's tween deactivates the button when it completes.
    virtual TweenCasePtr ShowButton(SettingsButtonBase& button, engine::Vec2 openPosition) = 0;
    virtual TweenCasePtr HideButton(SettingsButtonBase& button, engine::Vec2 openPosition) = 0;

private:
    static engine::Task Walk(SettingsAnimation* animation, bool show, std::function<void()> callback);

    std::vector<TweenCasePtr> running;
};

}  // namespace Zandrel
