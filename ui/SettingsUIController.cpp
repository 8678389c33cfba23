/*
 * Opens and closes the settings window by tweening its background, close panel and sliding panel
 * together. isWindowOpened flips as soon as a request is accepted, before the tweens run, so it
 * tells the wanted state, while the canvas stays enabled until the closing slide ends. Opening
 * first resets these parts to the hidden pose and animates from there; closing animates from
 * wherever they stand.
 */
#include "ui/SettingsUIController.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/tween/TweenExtensions.h"
#include "ui/AccessibilityToggle.h"
#include "ui/AudioToggle.h"
#include "ui/VibrationToggle.h"

void SettingsUIController::Awake() {
    // With a panel 800 units high the hidden y is -1920 - 800 = -2720. OpenWindow and CloseWindow
    // both read this, so Awake has to run before them.
    hidePosition = {panel->AnchoredPosition().x, HIDDEN_BELOW - panel->Size().y};
}

void SettingsUIController::OpenWindow() {
    if (isWindowOpened) return;
    isWindowOpened = true;
    RaiseScreen();
    // The settings column switches the same settings while the window is shut.
    for (AudioToggle* toggle : object().GetComponentsInChildren<AudioToggle>(true)) toggle->Refresh();
    for (VibrationToggle* toggle : object().GetComponentsInChildren<VibrationToggle>(true)) toggle->Refresh();
    for (AccessibilityToggle* toggle : object().GetComponentsInChildren<AccessibilityToggle>(true)) toggle->Refresh();
    canvas->SetEnabled(true);
    engine::ColorRGBA clear = backgroundImage->Color();
    clear.a = 0;
    backgroundImage->SetColor(clear);
    closePanelGroup->SetAlpha(0);
    panel->SetAnchoredPosition(hidePosition);
    Zandrel::DOFade(*backgroundImage, 1, 0.3f);
    Zandrel::DOFade(*closePanelGroup, 1, 0.4f);
    Zandrel::DOAnchoredPosition(*panel, {0, 0, 0}, 0.4f)->SetEasing(Zandrel::Ease::Type::QuadOut);
}

void SettingsUIController::CloseWindow() {
    if (!isWindowOpened) return;
    isWindowOpened = false;
    Zandrel::DOFade(*backgroundImage, 0, 0.3f);
    Zandrel::DOFade(*closePanelGroup, 0, 0.4f);
    // The slide may outlast this component, so the callback tests a reference before it touches
    // the canvas.
    const engine::Ref<SettingsUIController> self(this);
    Zandrel::DOAnchoredPosition(*panel, {hidePosition.x, hidePosition.y, 0}, 0.4f)
        ->SetEasing(Zandrel::Ease::Type::QuadOut)
        ->OnComplete([self] {
            // Reopened while sliding away: the window stays drawn.
            if (self && !self->isWindowOpened) self->canvas->SetEnabled(false);
        });
}

const engine::SceneObject* SettingsUIController::ScreenRoot() const { return &canvas->object(); }

bool SettingsUIController::OnBack() {
    if (!isWindowOpened) return false;
    CloseWindow();
    return true;
}
