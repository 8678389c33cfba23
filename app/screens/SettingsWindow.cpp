// The settings window with its switches (sound, vibration, colour-blind
// mode, reduced motion, larger text) and language row, and the round
// button in the HUD's top-left corner that opens it. Tapping the dimmed area
// around the window or its close button closes it.

#include <string>

#include "app/screens/Icons.h"
#include "app/screens/ScreenBuilders.h"
#include "app/scene/UIWidgets.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "framework/audio/ClickSound.h"
#include "ui/AccessibilityToggle.h"
#include "ui/AudioToggle.h"
#include "ui/LanguageButton.h"
#include "ui/SettingsUIController.h"
#include "ui/VibrationToggle.h"

namespace app::screens {

// The widgets, palette and anchors of the scene's builders.
using namespace app::scene;
namespace {

using engine::SceneObject;

// The window's rows, top first, and the room each takes.
constexpr float kRowWidth = 840, kRowHeight = 120, kRowStep = 145, kFirstRowY = 420;
constexpr float kRowGap = 30;  // between a row's caption and its switch or button
constexpr float kSwitchWidth = 240;

float RowY(int row) { return kFirstRowY - kRowStep * static_cast<float>(row); }

// A row with its caption on the left, clear of the `controlWidth` units its
// switch or button takes on the right.
SceneObject* BuildRow(engine::Scene& scene, SceneObject* panel, const std::string& name, const TextMessage& caption,
                      int row, float controlWidth) {
    SceneObject* rowObject = MakeElement(scene, name + "Row", panel, anchors::kCenter, {0, RowY(row)},
                                         {kRowWidth, kRowHeight});
    SceneObject* captionBox = MakeElement(scene, name + "CaptionBox", rowObject, {{0, 0}, {1, 1}, {0, 0.5f}},
                                          {0, 0}, {-(controlWidth + kRowGap), 0});
    AddLabel(scene, name + "Caption", captionBox, caption, 52, palette::kInk, engine::TextAnchor::MiddleLeft);
    return rowObject;
}

// A labelled on/off switch row; the switch's value change calls `T::Toggle`.
// Each state shows its word and the knob on its own side: "ON" with the
// knob right on green, "OFF" with the knob left on grey.
template <class T>
T* BuildSwitchRow(engine::Scene& scene, SceneObject* panel, const std::string& name, const TextMessage& caption,
                  int rowIndex) {
    SceneObject* row = BuildRow(scene, panel, name, caption, rowIndex, kSwitchWidth);

    SceneObject* track = MakeElement(scene, name, row, {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}}, {0, 0}, {kSwitchWidth, 100});
    engine::Image* face = AddImage(*track, palette::kSwitchOff, "pill");
    face->SetRaycastTarget(true);
    face->SetMinHitSize({engine::ui::kMinTouchUnits, engine::ui::kMinTouchUnits});
    auto side = [&](const std::string& part, bool on) {
        SceneObject* state = MakeFill(scene, name + part, track);
        if (on) AddImage(*state, palette::kSwitchOn, "pill");
        const Anchor left{{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}}, right{{1, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}};
        SceneObject* word = MakeElement(scene, name + part + "Word", state, on ? left : right, {on ? 76.0f : -76.0f, 0},
                                        {132, 100});
        AddLabel(scene, name + part + "Text", word, TextMessage{on ? "settings.on" : "settings.off"}, 38,
                 on ? palette::kPaper : palette::kInk);
        SceneObject* knob = MakeElement(scene, name + part + "Knob", state, on ? right : left,
                                        {on ? -50.0f : 50.0f, 0}, {80, 80});
        AddImage(*knob, palette::kShadow, "circle");
        AddImage(*MakeElement(scene, name + part + "KnobFace", knob, anchors::kCenter, {0, 3}, {76, 76}),
                 palette::kPaper, "circle");
        return state;
    };
    SceneObject* off = side("Off", false);
    SceneObject* on = side("On", true);
    auto* toggle = track->AddComponent<engine::Toggle>();
    toggle->SetStateObjects(on, off);

    auto* behaviour = track->AddComponent<T>();
    behaviour->toggle = toggle;
    toggle->onValueChanged.Add([behaviour](bool) {
        behaviour->Toggle();
        Zandrel::PlayClickSound();  // after the sound switch has set the volume
    });
    return behaviour;
}

void BuildAccessibilityRow(engine::Scene& scene, SceneObject* panel, const std::string& name,
                           const TextMessage& caption, int row, AccessibilityToggle::Setting setting) {
    AccessibilityToggle* toggle = BuildSwitchRow<AccessibilityToggle>(scene, panel, name, caption, row);
    toggle->setting = setting;
}

// The language the game speaks, by its own name, on a button that moves on to the next.
void BuildLanguageRow(engine::Scene& scene, SceneObject* panel, int rowIndex) {
    constexpr float kButtonWidth = 360;
    SceneObject* row = BuildRow(scene, panel, "Language", TextMessage{"settings.language"}, rowIndex, kButtonWidth);
    engine::Button* button = MakeButton(scene, "LanguageButton", row, {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}}, {0, 0},
                                        {kButtonWidth, 100}, palette::kAccent);
    auto* language = button->object().AddComponent<LanguageButton>();
    SceneObject* captionBox = MakeFill(scene, "LanguageButtonCaptionBox", &button->object());
    engine::RectTransform::Of(*captionBox).SetSizeDelta({-50, 0});  // clear of the pill's round ends
    language->label = AddLabel(scene, "LanguageButtonCaption", captionBox, std::string(), 38, palette::kPaper);
    button->onClick.Add([language] {
        language->Next();
        Zandrel::PlayClickSound();
    });
}

}  // namespace

SettingsUIController* BuildSettingsWindow(engine::Scene& scene, engine::SceneObject& buttonParent) {
    SceneObject* root = MakeScreenCanvas(scene, "SettingsCanvas", kSettingsSortingOrder);
    auto* window = root->AddComponent<SettingsUIController>();
    window->canvas = root->GetComponent<engine::Canvas>();
    window->canvasRectangle = &engine::RectTransform::Of(*root);

    SceneObject* background = MakeFill(scene, "SettingsBackground", root);
    // The image fades to full alpha; the group keeps the dimming see-through.
    background->AddComponent<engine::CanvasGroup>()->SetAlpha(0.6f);
    window->backgroundImage = AddImage(*background, palette::kShade);

    SceneObject* closeArea = MakeFill(scene, "SettingsClosePanel", root);
    window->closePanelGroup = closeArea->AddComponent<engine::CanvasGroup>();
    AddImage(*closeArea, {0, 0, 0, 0})->SetRaycastTarget(true);
    closeArea->AddComponent<engine::Button>()->onClick.Add([window] {
        window->CloseWindow();
        Zandrel::PlayClickSound();
    });

    SceneObject* panel = MakeElement(scene, "SettingsPanel", root, anchors::kCenter, {0, 0}, {940, 1340});
    window->panel = &engine::RectTransform::Of(*panel);
    AddImage(*panel, palette::kPaper, "rounded:48")->SetRaycastTarget(true);  // taps on the window stay in it
    SceneObject* title = MakeElement(scene, "SettingsTitle", panel, anchors::kTop, {0, -110}, {840, 100});
    AddLabel(scene, "SettingsTitleText", title, TextMessage{"settings.title"}, 72, palette::kInk);
    BuildSwitchRow<AudioToggle>(scene, panel, "AudioToggle", {"settings.sound"}, 0);
    BuildSwitchRow<VibrationToggle>(scene, panel, "VibrationToggle", {"settings.vibration"}, 1);
    BuildLanguageRow(scene, panel, 2);
    BuildAccessibilityRow(scene, panel, "ColourBlindToggle", {"settings.colour_blind"}, 3,
                          AccessibilityToggle::Setting::ColourBlind);
    BuildAccessibilityRow(scene, panel, "ReducedMotionToggle", {"settings.reduced_motion"}, 4,
                          AccessibilityToggle::Setting::ReducedMotion);
    BuildAccessibilityRow(scene, panel, "LargeTextToggle", {"settings.large_text"}, 5,
                          AccessibilityToggle::Setting::LargeText);

    engine::Button* close = MakeButton(scene, "SettingsCloseButton", panel, anchors::kBottom, {0, 130}, {420, 130},
                                       palette::kAccent);
    AddPillCaption(scene, "SettingsCloseButtonCaption", *close, TextMessage{"close"}, 52, palette::kPaper);
    close->onClick.Add([window] {
        window->CloseWindow();
        Zandrel::PlayClickSound();
    });

    window->canvas->SetEnabled(false);

    engine::Button* open = MakeButton(scene, "SettingsButton", &buttonParent, anchors::kTopLeft, {90, -110},
                                      {112, 112}, palette::kInk, "circle");
    AddIcon(scene, "SettingsButtonIcon", &open->object(), Icon::Settings, palette::kPaper, {74, 74});
    open->onClick.Add([window] {
        window->OpenWindow();
        Zandrel::PlayClickSound();
    });
    return window;
}

}  // namespace app::screens
