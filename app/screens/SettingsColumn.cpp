// The settings column: a gear in the HUD's top-right corner that drops a
// column of small buttons down the right edge. It carries what the settings
// window lacks (the privacy and terms links, and the consent window while
// consent is required) and quick sound and vibration switches over the same
// stored settings as the window's, so the two always agree.

#include <cmath>
#include <string>

#include "app/scene/UIWidgets.h"
#include "app/screens/Icons.h"
#include "app/screens/ScreenBuilders.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ads/AdsManager.h"
#include "framework/settings/SettingsGDPRButton.h"
#include "framework/settings/SettingsLinkButton.h"
#include "framework/settings/SettingsPanel.h"
#include "framework/settings/SettingsPositionAnimation.h"
#include "framework/settings/SettingsSoundToggleButton.h"
#include "framework/settings/SettingsVibrationToggleButton.h"
#include "ui/GameAudioController.h"

namespace app::screens {

// The widgets, palette and anchors of the scene's builders.
using namespace app::scene;
namespace {

using engine::SceneObject;

// Buttons a finger's target apart (engine::ui::kMinTouchUnits), so no two targets overlap.
constexpr float kButtonWidth = 320, kButtonHeight = 110, kButtonStep = 150;

// A pill on the right edge with its caption clear of its round ends; the panel places it.
template <class T>
T* AddColumnButton(engine::Scene& scene, Zandrel::SettingsPanel& panel, SceneObject* column, const std::string& name,
                   const TextMessage& caption) {
    engine::Button* button =
        MakeButton(scene, name, column, anchors::kTopRight, {0, 0}, {kButtonWidth, kButtonHeight}, palette::kInk);
    SceneObject* captionBox = MakeFill(scene, name + "CaptionBox", &button->object());
    engine::RectTransform::Of(*captionBox).SetSizeDelta({-kButtonHeight * 0.4f, 0});
    AddLabel(scene, name + "Caption", captionBox, caption, 38, palette::kPaper);
    T* setting = button->object().AddComponent<T>();
    button->onClick.Add([setting] { setting->OnClick(); });
    panel.settingsButtonsInfo.push_back({setting});
    return setting;
}

template <class T>
T* AddSwitch(engine::Scene& scene, Zandrel::SettingsPanel& panel, SceneObject* column, const std::string& name,
               const TextMessage& caption) {
    T* toggle = AddColumnButton<T>(scene, panel, column, name, caption);
    toggle->imageRef = toggle->object().template GetComponent<engine::Image>();
    toggle->activeSprite = toggle->disableSprite = "pill";
    toggle->activeColor = palette::kGo;
    toggle->disableColor = palette::kMuted;
    return toggle;
}

// A round ink button with three dots: more (the links, consent and quick
// switches); the settings window has the cog.
engine::Button* BuildGear(engine::Scene& scene, SceneObject* canvas) {
    engine::Button* gear =
        MakeButton(scene, "SettingsPanelButton", canvas, anchors::kTopRight, {-90, -170}, {112, 112}, palette::kInk,
                   "circle");
    AddIcon(scene, "SettingsPanelButtonIcon", &gear->object(), Icon::More, palette::kPaper, {70, 70});
    return gear;
}

}  // namespace

Zandrel::SettingsPanel* BuildSettingsColumn(engine::Scene& scene, SceneObject& canvas) {
    // The column spans the canvas, so its buttons are placed from the screen's top-right corner.
    SceneObject* column = MakeFill(scene, "SettingsPanelColumn", &canvas);
    auto* panel = column->AddComponent<Zandrel::SettingsPanel>();
    auto slide = std::make_shared<Zandrel::SettingsPositionAnimation>();
    slide->elementDelay = 0.05f;
    slide->elementMovementDuration = 0.2f;
    slide->offsetPosition = kButtonWidth + 80;  // in from past the screen's edge
    slide->showEasing = Zandrel::Ease::Type::BackOut;
    slide->hideEasing = Zandrel::Ease::Type::QuadIn;
    panel->settingsAnimation = slide;
    panel->xPanelPosition = -(kButtonWidth / 2 + 20);
    panel->yPanelPosition = -330;  // the first button's target clear of the gear's
    // In landscape the right edge's buttons (skip, replay, the store) stand
    // as high as the column reaches: it drops left of them.
    panel->landscapePanelPosition =
        engine::Vec2{-(kPressTabWidth + 24 + kButtonWidth / 2), panel->yPanelPosition};
    panel->elementSpace = kButtonStep;

    // The quick switches over the game's own settings, the settings window's too.
    AddSwitch<Zandrel::SettingsSoundToggleButton>(scene, *panel, column, "SettingsPanelSoundButton", {"column.sound"})
        ->volume.Bind(&GameAudioController::SoundVolume, &GameAudioController::SetSoundVolume);
    AddSwitch<Zandrel::SettingsVibrationToggleButton>(scene, *panel, column, "SettingsPanelVibrationButton",
                                                     {"column.vibrate"})
        ->setting.Bind(&GameAudioController::VibrationEnabled, &GameAudioController::SetVibrationEnabled);
    // The addresses are the advert settings' own, known once the start-up has run.
    const auto ads = Zandrel::AdsManager::Settings();
    AddColumnButton<Zandrel::SettingsLinkButton>(scene, *panel, column, "SettingsPanelPrivacyButton",
                                                 {"column.privacy"})
        ->url = ads ? ads->gdprContainer.privacyLink : std::string();
    AddColumnButton<Zandrel::SettingsLinkButton>(scene, *panel, column, "SettingsPanelTermsButton", {"column.terms"})
        ->url = ads ? ads->gdprContainer.termsOfUseLink : std::string();
    AddColumnButton<Zandrel::SettingsGDPRButton>(scene, *panel, column, "SettingsPanelConsentButton",
                                                 {"column.consent"});

    BuildGear(scene, &canvas)->onClick.Add([panel] { panel->SettingsButton(); });
    return panel;
}

}  // namespace app::screens
