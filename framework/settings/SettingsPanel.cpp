/*
 * Opens and closes the column and keeps the state that the gear, the back action and outside
 * callers share. Opening recomputes the positions, then hands over to the animation, whose
 * callback lowers `isAnimationActive`; without an animation the buttons are switched at once.
 * `isActive` changes when an opening or closing starts, not when it ends, so a column on its way
 * out already counts as closed.
 */
#include "framework/settings/SettingsPanel.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "framework/audio/ClickSound.h"
#include "framework/settings/SettingsAnimation.h"

namespace Zandrel {

void SettingsPanel::Awake() {
    for (const SettingsButtonInfo& info : settingsButtonsInfo)
        if (SettingsButtonBase* button = info.SettingsButton()) button->object().SetActive(false);
    if (settingsAnimation) {
        settingsAnimation->settingsPanel = this;
        settingsAnimation->settingsButtonsInfo = &settingsButtonsInfo;
        settingsAnimation->AddExtraComponents();
    } else {
        engine::Log::Error("[Settings Panel]: Settings animation is missing! The buttons show and hide at once");
    }
    CalculatePositions();
}

void SettingsPanel::OnDestroy() {
    if (settingsAnimation) settingsAnimation->Stop();
}

void SettingsPanel::CalculatePositions() {
    engine::Vec2 position{xPanelPosition, yPanelPosition};
    if (landscapePanelPosition && engine::Screen::IsLandscape()) position = *landscapePanelPosition;
    // Filled for every slot first, so the list stays index for index with the buttons even where
    // one is missing or takes no place.
    buttonPositions.assign(settingsButtonsInfo.size(), engine::Vec2{0, 0});
    for (size_t i = 0; i < settingsButtonsInfo.size(); ++i) {
        SettingsButtonBase* button = settingsButtonsInfo[i].SettingsButton();
        if (!button) {
            engine::Log::Info("[Settings Panel]: Button reference is missing!");
            continue;
        }
        button->index = static_cast<int>(i);
        button->settingsPanel = this;
        if (!button->IsActive()) continue;
        button->RectTransform().SetAnchoredPosition(position);
        buttonPositions[i] = position;
        // Only a placed button moves the next one down: from y -100 with a spacing of 80, a
        // skipped second button leaves the third at -180.
        position.y -= elementSpace;
    }
}

void SettingsPanel::SettingsButton() {
    if (isAnimationActive) return;
    if (isActive) {
        // `isActive` must still be true here, since an animated Hide returns early on a closed
        // column.
        Hide(false);
        isActive = false;
    } else {
        Show();
        isActive = true;
    }
    PlayClickSound();
}

void SettingsPanel::Show() {
    StopAnimation();
    CalculatePositions();  // the screen may have turned since
    isActive = true;
    RaiseScreen();
    if (!settingsAnimation) {
        for (size_t i = 0; i < settingsButtonsInfo.size(); ++i)
            if (SettingsButtonBase* b = settingsButtonsInfo[i].SettingsButton(); b && b->IsActive()) {
                b->RectTransform().SetAnchoredPosition(buttonPositions[i]);
                b->object().SetActive(true);
            }
        return;
    }
    isAnimationActive = true;
    animationTask = settingsAnimation->Show([this] { isAnimationActive = false; });
}

void SettingsPanel::Hide(bool immediately) {
    // Closed, or closing already: nothing to animate.
    if (!immediately && !isActive) return;
    // A hide asked for while the column is still opening (a move on the board
    // straight after the gear) takes over from the show.
    StopAnimation();
    // An immediate hide gets here even with the column closed already, which cuts short a closing
    // that is still being animated.
    isActive = false;
    if (immediately || !settingsAnimation) {
        for (auto it = settingsButtonsInfo.rbegin(); it != settingsButtonsInfo.rend(); ++it)
            if (SettingsButtonBase* button = it->SettingsButton()) button->object().SetActive(false);
        return;
    }
    isAnimationActive = true;
    animationTask = settingsAnimation->Hide([this] { isAnimationActive = false; });
}

bool SettingsPanel::OnBack() {
    if (!isActive) return false;
    Hide(false);
    return true;
}

void SettingsPanel::StopAnimation() {
    animationTask.Stop();
    if (settingsAnimation) settingsAnimation->Stop();
    // A stopped walk never reaches its callback, so the flag is lowered here; left up, the gear
    // would ignore every press.
    isAnimationActive = false;
}

}  // namespace Zandrel
