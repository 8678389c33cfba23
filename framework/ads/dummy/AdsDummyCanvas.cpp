/*
 * Builds the placeholder adverts in code: one canvas holding a banner strip and two full-screen
 * panels, each with a card of captions and buttons. BuildCanvas puts an AdsDummyController on the
 * canvas, fills in its references to the panels and points the buttons at its methods. The panels
 * are left inactive, so nothing shows until the controller switches one on.
 */
#include "framework/ads/dummy/AdsDummyCanvas.h"

#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"
#include "framework/ads/dummy/AdsDummyController.h"
#include "framework/ads/dummy/AdsDummyPanel.h"
#include "framework/ui/ScreenRatio.h"

namespace Zandrel {
namespace {

using engine::SceneObject;
using engine::Vec2;
namespace ui = engine::ui;

// Positions and sizes below are laid out against this portrait size: on a 1080-wide canvas the
// 900-wide card leaves 90 on each side.
constexpr Vec2 REFERENCE_RESOLUTION{1080, 1920};
constexpr engine::ColorRGBA BACKDROP{0.05f, 0.06f, 0.09f, 0.96f};
constexpr engine::ColorRGBA CARD{0.95f, 0.95f, 0.97f, 1};
constexpr engine::ColorRGBA INK{0.13f, 0.15f, 0.22f, 1};
constexpr engine::ColorRGBA MUTED{0.40f, 0.43f, 0.52f, 1};  // white on it, and it on the card, at least 4.5:1
constexpr engine::ColorRGBA REWARD{0.10f, 0.50f, 0.24f, 1};
// Same value as MUTED, so the white caption on it has the contrast given there.
constexpr engine::ColorRGBA CLOSE{0.40f, 0.43f, 0.52f, 1};
constexpr engine::ColorRGBA BANNER{0.18f, 0.2f, 0.27f, 1};
constexpr engine::ColorRGBA PAPER{1, 1, 1, 1};
constexpr engine::ColorRGBA PICTURE{0.82f, 0.84f, 0.88f, 1};

// A full-screen panel that takes every press, with a card of captions.
SceneObject* MakeFullScreenPanel(engine::Scene& scene, const std::string& name, SceneObject* canvas,
                                 const char* title, const char* subtitle, SceneObject** card) {
    SceneObject* panel = ui::MakeFill(scene, name, canvas);
    ui::AddImage(*panel, BACKDROP)->SetRaycastTarget(true);
    *card = ui::MakeElement(scene, name + "Card", panel, ui::anchors::kCenter, {0, 0}, {900, 1000});
    ui::AddImage(**card, CARD, "rounded:48");
    // Wide enough for the longer languages' words, clear of its round ends.
    SceneObject* badge = ui::MakeElement(scene, name + "Badge", *card, ui::anchors::kTop, {0, -90}, {420, 70});
    ui::AddImage(*badge, MUTED, "pill");
    ui::AddPillLabel(scene, name + "BadgeText", *badge, engine::TextMessage{"ads.test_ad"}, 40, PAPER);
    SceneObject* titleBox = ui::MakeElement(scene, name + "Title", *card, ui::anchors::kTop, {0, -250}, {820, 120});
    ui::AddLabel(scene, name + "TitleText", titleBox, engine::TextMessage{title}, 76, INK);
    SceneObject* subBox = ui::MakeElement(scene, name + "Subtitle", *card, ui::anchors::kTop, {0, -380}, {820, 90});
    ui::AddLabel(scene, name + "SubtitleText", subBox, engine::TextMessage{subtitle}, 40, MUTED);
    // The panel is what gets switched on and off; the card, handed back through the out parameter,
    // is where the caller puts its buttons.
    return panel;
}

// Position is measured from the bottom of the parent, so a larger y sits higher: the reward button
// at 330 is 190 above the close button at 140.
engine::Button* MakeLabelledButton(engine::Scene& scene, const std::string& name, SceneObject* parent, Vec2 position,
                                   Vec2 size, engine::ColorRGBA face, const char* caption) {
    engine::Button* button = ui::MakeButton(scene, name, parent, ui::anchors::kBottom, position, size, face);
    ui::AddPillCaption(scene, name + "Caption", *button, engine::TextMessage{caption}, 52, PAPER);
    return button;
}

SceneObject* BuildCanvas(engine::Scene& scene, SceneObject* parent) {
    SceneObject* canvas =
        ui::MakeCanvas(scene, ADS_DUMMY_CANVAS_TEMPLATE, ADS_DUMMY_SORTING_ORDER, REFERENCE_RESOLUTION);
    if (parent) canvas->transform().SetParent(&parent->transform(), false);
    FollowScreenRatio(*canvas);  // a landscape screen keeps the banner a strip
    auto* controller = canvas->AddComponent<AdsDummyController>();

    // The banner spans the screen's width at the authored edge (placed by the controller).
    SceneObject* banner = ui::MakeElement(scene, "DummyBanner", canvas, ui::anchors::kBottom, {0, 0}, {0, 160});
    engine::RectTransform& bannerRect = engine::RectTransform::Of(*banner);
    // Anchored from 0 to 1 across, the strip takes its width from the canvas and its size of 0
    // adds nothing to it; only the height of 160 is its own. AdsDummyController::Init sets the
    // anchors and pivot again for the edge in the settings.
    bannerRect.SetAnchors({0, 0}, {1, 0});
    bannerRect.SetPivot({0.5f, 0});
    ui::AddImage(*banner, BANNER)->SetRaycastTarget(true);
    // The caption starts at 40 + 320 + 30 = 390, clear of the badge, and stops 40 short of the
    // right end.
    constexpr float kBadgeLeft = 40, kBadgeWidth = 320, kCaptionLeft = kBadgeLeft + kBadgeWidth + 30, kCaptionRight = 40;
    SceneObject* bannerBadge = ui::MakeElement(scene, "DummyBannerBadge", banner, {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}},
                                               {kBadgeLeft, 0}, {kBadgeWidth, 64});
    ui::AddImage(*bannerBadge, MUTED, "pill");
    ui::AddPillLabel(scene, "DummyBannerBadgeText", *bannerBadge, engine::TextMessage{"ads.test_ad"}, 36, PAPER);
    // The caption in what the badge leaves of the strip.
    SceneObject* bannerText = ui::MakeFill(scene, "DummyBannerCaption", banner);
    engine::RectTransform& captionRect = engine::RectTransform::Of(*bannerText);
    // The element fills the strip, so a negative size shrinks it and the shift recentres it. On a
    // strip 1080 wide it becomes 1080 - 430 = 650 wide with its centre moved right by 175, which
    // spans 390 to 1040.
    captionRect.SetSizeDelta({-(kCaptionLeft + kCaptionRight), 0});
    captionRect.SetAnchoredPosition({(kCaptionLeft - kCaptionRight) / 2, 0});
    ui::AddLabel(scene, "DummyBannerText", bannerText, engine::TextMessage{"ads.banner"}, 48, PAPER);
    // The controller skips a panel whose reference is empty, so a panel left out here would simply
    // never appear.
    controller->bannerObject = banner;
    controller->bannerRectTransform = &bannerRect;

    // Shared by both full-screen panels: the second MakeFullScreenPanel call overwrites it, so the
    // interstitial's parts must be added before that call.
    SceneObject* card = nullptr;
    SceneObject* interstitial = MakeFullScreenPanel(scene, "DummyInterstitial", canvas, "ads.interstitial",
                                                    "ads.interstitial_note", &card);
    // Where a real advert's picture would be.
    SceneObject* picture = ui::MakeElement(scene, "DummyInterstitialPicture", card, ui::anchors::kCenter, {0, -95},
                                           {760, 220});
    ui::AddImage(*picture, PICTURE, "rounded:32");
    engine::Button* close = MakeLabelledButton(scene, "DummyInterstitialCloseButton", card, {0, 150}, {520, 140},
                                               INK, "close");
    // The lambda holds the controller by plain pointer. The controller sits on the canvas this
    // button hangs under, so the button must not be moved where it could outlive that canvas.
    close->onClick.Add([controller] { controller->CloseInterstitialButton(); });
    controller->interstitialObject = interstitial;
    // The back action takes the same path as the close button, so the handler hears of both in one
    // way.
    interstitial->AddComponent<AdsDummyPanel>()->close = [controller] { controller->CloseInterstitialButton(); };

    SceneObject* rewarded = MakeFullScreenPanel(scene, "DummyRewardedVideo", canvas, "ads.rewarded",
                                                "ads.rewarded_note", &card);
    engine::Button* reward =
        MakeLabelledButton(scene, "DummyRewardButton", card, {0, 330}, {620, 150}, REWARD, "ads.get_reward");
    // This button reports true and the close button below reports false through the same callback;
    // the handler takes the first report of a show and ignores a later one.
    reward->onClick.Add([controller] { controller->GetRewardButton(); });
    engine::Button* skip =
        MakeLabelledButton(scene, "DummyRewardCloseButton", card, {0, 140}, {420, 120}, CLOSE, "close");
    skip->onClick.Add([controller] { controller->CloseRewardedVideoButton(); });
    controller->rewardedVideoObject = rewarded;
    rewarded->AddComponent<AdsDummyPanel>()->close = [controller] { controller->CloseRewardedVideoButton(); };

    // Each panel starts down. Switching a full-screen one on later also raises it, through
    // AdsDummyPanel::OnEnable.
    banner->SetActive(false);
    interstitial->SetActive(false);
    rewarded->SetActive(false);
    return canvas;
}

}  // namespace

// Must run before the canvas is first asked for by its template name.
void RegisterAdsDummyCanvasTemplate() { engine::Templates::Register(ADS_DUMMY_CANVAS_TEMPLATE, BuildCanvas); }

}  // namespace Zandrel
