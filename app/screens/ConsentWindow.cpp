// The consent window, an object template the start-up makes once for the
// whole run (content/startup.json): a card over a dimmed screen with the
// question, links to the privacy policy and the terms of use, and the two
// answers. It opens by itself while consent is required and unanswered; the
// settings column's consent button opens it again.

#include "app/scene/UIWidgets.h"
#include "app/screens/ScreenBuilders.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/ads/consent/GDPRPanel.h"

namespace app::screens {

// The widgets, palette and anchors of the scene's builders.
using namespace app::scene;
namespace {

using engine::SceneObject;

SceneObject* BuildConsentWindow(engine::Scene& scene, SceneObject* parent) {
    SceneObject* root = MakeScreenCanvas(scene, kConsentWindowTemplate, kConsentSortingOrder);
    if (parent) root->transform().SetParent(&parent->transform(), false);
    auto* window = root->AddComponent<Zandrel::GDPRPanel>();

    SceneObject* panel = MakeFill(scene, "ConsentPanel", root);
    AddImage(*panel, palette::Faded(palette::kShade, 0.85f))->SetRaycastTarget(true);  // nothing under it reacts
    window->panelObject = panel;

    SceneObject* card = MakeElement(scene, "ConsentCard", panel, anchors::kCenter, {0, 0}, {900, 1180});
    AddImage(*card, palette::kPaper, "rounded:48");
    SceneObject* title = MakeElement(scene, "ConsentTitle", card, anchors::kTop, {0, -120}, {800, 110});
    AddLabel(scene, "ConsentTitleText", title, TextMessage{"consent.title"}, 72, palette::kInk);
    SceneObject* body = MakeElement(scene, "ConsentBody", card, anchors::kTop, {0, -345}, {780, 320});
    AddLabel(scene, "ConsentBodyText", body, TextMessage{"consent.body"}, 40, palette::kMuted);

    const auto button = [&](const char* name, const char* caption, float y, engine::Vec2 size,
                            engine::ColorRGBA face, int fontSize) {
        engine::Button* b = MakeButton(scene, name, card, anchors::kBottom, {0, y}, size, face);
        AddPillCaption(scene, std::string(name) + "Caption", *b, TextMessage{caption}, fontSize, palette::kPaper);
        return b;
    };
    // The buttons stand a finger's target (engine::ui::kMinTouchUnits) apart.
    button("ConsentPrivacyButton", "consent.privacy_policy", 610, {560, 100}, palette::kAccent, 42)
        ->onClick.Add([window] { window->OpenPrivacyLinkButton(); });
    button("ConsentTermsButton", "consent.terms_of_use", 455, {560, 100}, palette::kAccent, 42)
        ->onClick.Add([window] { window->OpenTermsOfUseLinkButton(); });
    button("ConsentAcceptButton", "consent.accept", 290, {620, 140}, palette::kGo, 56)
        ->onClick.Add([window] { window->SetGDPRStateButton(true); });
    button("ConsentRefuseButton", "no_thanks", 120, {420, 110}, palette::kMuted, 46)
        ->onClick.Add([window] { window->SetGDPRStateButton(false); });
    return root;
}

}  // namespace

void RegisterConsentWindowTemplate() { engine::Templates::Register(kConsentWindowTemplate, BuildConsentWindow); }

}  // namespace app::screens
