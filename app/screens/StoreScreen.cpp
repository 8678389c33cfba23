// The store screen, laid out for a portrait phone: the coin balance and the
// close button at the top, the two tabs, the selected product's preview,
// and the panel that slides up with the random unlock and the advert
// buttons, the page dots and the pages of cells. Cells, pages and dots are
// object templates the screen's pools make.

#include <string>

#include "app/scene/UIWidgets.h"
#include "app/screens/AdvertButtons.h"
#include "app/screens/Icons.h"
#include "app/screens/ScreenBuilders.h"
#include "framework/motion/CountUp.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "store/StoreItemUI.h"
#include "store/StorePage.h"
#include "store/StoreTab.h"
#include "store/StoreUIController.h"

namespace app::screens {

// The widgets, palette and anchors of the scene's builders.
using namespace app::scene;
namespace {

using engine::SceneObject;
using engine::Vec2;
using Zandrel::UI::StoreUIController;

// Each of these names serves three times: as the key the template is registered under, as the name
// of the object it makes, and as the string BuildStoreScreen hands the controller. Change them
// here rather than at any one use.
constexpr const char* kCellTemplate = "Store Item";
constexpr const char* kPageTemplate = "Store Page";
constexpr const char* kDotTemplate = "Page Dot";
// The page template and the StorePages holder both work out their side from these two: 3 * 260 + 2
// * 30 = 840 units, which leaves 120 free on each side of the 1080-wide panel. A larger cell or
// gap widens both and eats into that margin.
constexpr float kCell = 260;
constexpr float kCellGap = 30;
// A page's anchor hangs from the top of the sliding panel.
constexpr engine::ui::Anchor kHangFromTop{{0.5f, 1}, {0.5f, 1}, {0.5f, 1}};

// Nothing is built here: each lambda is a recipe that makes one object under the parent it is
// given and returns it. The lambdas capture nothing and take their scene as an argument, so they
// stay valid after this function has returned.
void RegisterStoreTemplates() {
    engine::Templates::Register(kCellTemplate, [](engine::Scene& s, SceneObject* parent) {
        engine::Button* button = MakeButton(s, kCellTemplate, parent, anchors::kCenter, {0, 0}, {kCell, kCell},
                                            palette::kMuted, "rounded:40");
        auto* item = button->object().AddComponent<Zandrel::UI::StoreItemUI>();
        // The outline is the button's own image, not a separate frame. The back is laid over it
        // with an inset of 10, and the rim left uncovered is what shows as the outline, so
        // recolouring the button recolours the rim.
        item->outlineImage = button->object().GetComponent<engine::Image>();
        item->backImage = AddImage(*MakeFill(s, "Back", &button->object(), 10), palette::kPaper, "rounded:32");
        item->productImage = MakeFill(s, "Picture", &button->object(), 26)->AddComponent<engine::RawImage>();
        // The picture lies over the button, so it must let presses through to the button's image
        // beneath it.
        item->productImage->SetRaycastTarget(false);
        item->productImage->SetMask("rounded:18");  // the back's corners, inside it
        item->outlineColorNeutral = {0.24f, 0.27f, 0.36f, 1};
        item->outlineColorSelected = palette::kGold;
        item->backColorNeutral = {0.9f, 0.92f, 0.96f, 1};
        item->backColorSelected = {1.0f, 0.95f, 0.8f, 1};
        // Both tints are white, so a locked picture and a dummy one differ from each other in
        // opacity alone, 0.85 against 0.45.
        item->lockedImageColor = {1, 1, 1, 0.85f};
        item->dummyImageColor = {1, 1, 1, 0.45f};
        // The raw pointer is sound because the item is a component of the very object that owns
        // the button: the callback and its target go together.
        button->onClick.Add([item] { item->OnClick(); });
        return &button->object();
    });
    engine::Templates::Register(kPageTemplate, [](engine::Scene& s, SceneObject* parent) {
        // The side comes to 840 both ways, so with three fixed columns the square has room for
        // three rows too, nine cells in all. A change to the column count needs the 3 and the 2
        // here changed with it, and those of the StorePages holder.
        const float side = 3 * kCell + 2 * kCellGap;
        SceneObject* page = MakeElement(s, kPageTemplate, parent, kHangFromTop, {0, 0}, {side, side});
        // The whole page takes swipes, between its cells too.
        AddImage(*page, engine::ColorRGBA::Clear())->SetRaycastTarget(true);
        auto* grid = page->AddComponent<engine::GridLayoutGroup>();
        grid->SetCellSize({kCell, kCell});
        grid->SetSpacing({kCellGap, kCellGap});
        grid->SetFixedColumnCount(3);
        page->AddComponent<Zandrel::UI::StorePage>()->gridLayourGroup = grid;
        return page;
    });
    engine::Templates::Register(kDotTemplate, [](engine::Scene& s, SceneObject* parent) {
        // A dot turns to its page.
        engine::Button* dot = MakeButton(s, kDotTemplate, parent, anchors::kCenter, {0, 0}, {30, 30}, palette::kPaper,
                                         "circle");
        // The template is registered before the controller exists, so the dot looks the store up
        // when it is pressed instead of capturing it. With no store at that moment the press does
        // nothing. The dot passes its own object, which is how the store can tell which dot it
        // was.
        dot->onClick.Add([dot] {
            if (auto* store = StoreUIController::instance) store->OnPageDotPressed(dot->object());
        });
        return &dot->object();
    });
}

// A pill with a coin and the balance in it.
engine::Text* BuildCoinBalance(engine::Scene& scene, const std::string& name, SceneObject* parent) {
    SceneObject* pill = MakeElement(scene, name, parent, anchors::kTopLeft, {230, -110}, {340, 110});
    AddImage(*pill, palette::Faded(palette::kInk, 0.8f), "pill");
    AddImage(*MakeElement(scene, name + "Coin", pill, {{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}}, {58, 0}, {76, 76}),
             palette::kGold, "circle");
    // The amount's box is 100 units narrower than the 340-wide pill, so 240, and moved 40 to the
    // right, which leaves the left end to the coin. The "0" stands only until a balance is written
    // to the returned label.
    SceneObject* amount = MakeElement(scene, name + "Amount", pill, anchors::kStretch, {40, 0}, {-100, 0});
    return AddLabel(scene, name + "Text", amount, "0", 54, palette::kPaper);
}

// Builds one tab and adds it to the controller's list, so the order of the calls is the order of
// tabsList. `x` is measured from the screen's centre: at -230 and 230 the two 420-wide tabs leave
// 40 units between them.
Zandrel::UI::StoreTab* BuildTab(engine::Scene& scene, SceneObject* parent, const std::string& name, float x,
                                const TextMessage& caption, Zandrel::UI::StoreProductType type,
                                StoreUIController& controller) {
    engine::Button* button =
        MakeButton(scene, name, parent, anchors::kTop, {x, -270}, {420, 124}, palette::kPaper, "rounded:44");
    auto* tab = button->object().AddComponent<Zandrel::UI::StoreTab>();
    tab->type = type;
    tab->backPanelImage = button->object().GetComponent<engine::Image>();
    tab->frontPanelImage = AddImage(*MakeFill(scene, name + "Front", &button->object(), 8), palette::kInk, "rounded:38");
    tab->text = AddPillCaption(scene, name + "Text", *button, caption, 50, palette::kPaper);
    // Both states share one shape, so only the colours below tell the selected tab from the other.
    tab->selectedPanelSprite = tab->neutralPanelSprite = "rounded:44";
    tab->backSelectedColor = palette::kGold;
    tab->backNeutralColor = palette::Faded(palette::kMuted, 0.5f);
    tab->frontSelectedColor = palette::kAccent;
    tab->frontNeutralColor = palette::kInk;
    tab->selectedTextColor = palette::kPaper;
    tab->neutralTextColor = palette::kTrack;
    button->onClick.Add([tab] { tab->OnClick(); });
    controller.tabsList.push_back(tab);
    return tab;
}

// Fills in the controller's slidingPanel, dotsHolder and pagesHolder along with the button fields.
// The panel's anchor and pivot are both at the bottom centre, so at position zero it stands with
// its whole height on the screen's bottom edge.
void BuildSlidingPanel(engine::Scene& scene, SceneObject* canvas, StoreUIController& controller) {
    SceneObject* panel = MakeElement(scene, "StorePanel", canvas, {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}}, {0, 0},
                                     {1080, 1250});
    controller.slidingPanel = &engine::RectTransform::Of(*panel);

    engine::Button* unlock =
        MakeButton(scene, "UnlockRandomButton", panel, anchors::kTop, {-250, -125}, {460, 160}, palette::kGo);
    controller.unlockRandomButtonObject = &unlock->object();
    // The group covers the caption, the coin and the price with the button, so one alpha fades
    // them all together.
    controller.unlockRandomGroup = unlock->object().AddComponent<engine::CanvasGroup>();
    SceneObject* unlockCaption = MakeElement(scene, "UnlockRandomCaption", &unlock->object(), anchors::kTop, {0, -52},
                                             {420, 60});
    AddLabel(scene, "UnlockRandomCaptionText", unlockCaption, TextMessage{"store.unlock_random"}, 40, palette::kPaper);
    SceneObject* price = MakeElement(scene, "UnlockRandomPrice", &unlock->object(), anchors::kBottom, {20, 50},
                                     {300, 64});
    AddImage(*MakeElement(scene, "UnlockRandomPriceCoin", price, {{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}}, {60, 0},
                          {46, 46}),
             palette::kGold, "circle");
    controller.unlockRandomPriceText = AddLabel(scene, "UnlockRandomPriceText", price, "0", 50, palette::kPaper);
    // The reference is to the controller component itself, not to a local of the builder, so it
    // still holds when the button is pressed later.
    unlock->onClick.Add([&controller] { controller.UnlockRandomButton(); });

    engine::Button* ads =
        MakeButton(scene, "CoinsForAdsButton", panel, anchors::kTop, {250, -125}, {460, 160}, palette::kAccent);
    // The advert's badge on the left, the coins and the caption beside it.
    AddIcon(scene, "CoinsForAdsIcon", &ads->object(), Icon::Advert, palette::kGold, {60, 46}, {-160, 0});
    SceneObject* adsAmount = MakeElement(scene, "CoinsForAdsAmount", &ads->object(), anchors::kTop, {40, -58},
                                         {320, 70});
    controller.coinsForAdsText = AddLabel(scene, "CoinsForAdsText", adsAmount, "+0", 56, palette::kPaper);
    SceneObject* adsCaption = MakeElement(scene, "CoinsForAdsCaption", &ads->object(), anchors::kBottom, {40, 42},
                                          {320, 50});
    AddLabel(scene, "CoinsForAdsCaptionText", adsCaption, TextMessage{"store.watch_ad"}, 34, palette::kPaper);
    ads->onClick.Add([&controller] { controller.GetCoinsForAds(); });
    controller.coinsForAdsAdvert = MakeRewardedAdButton(*ads, nullptr);  // the store's message says none is ready

    // Between the buttons and the pages, a finger's width apart: each dot is pressed.
    SceneObject* dots = MakeElement(scene, "PageDots", panel, anchors::kTop, {0, -277}, {400, 40});
    auto* layout = dots->AddComponent<engine::HorizontalLayoutGroup>();
    // A dot is 30 wide, so a spacing of 120 puts the centres 150 apart, the same step as the
    // settings column's buttons. Three dots take 3 * 30 + 2 * 120 = 330 of the 400 units here.
    layout->SetSpacing(120);
    layout->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    controller.dotsHolder = &engine::RectTransform::Of(*dots);

    // The height is the controller's own constant, so the builder and the controller cannot
    // disagree on where the pages rest. The holder has the anchor and size of a single page.
    SceneObject* pages = MakeElement(scene, "StorePages", panel, kHangFromTop, {0, StoreUIController::PAGE_HOLDER_Y},
                                     {3 * kCell + 2 * kCellGap, 3 * kCell + 2 * kCellGap});
    controller.pagesHolder = &engine::RectTransform::Of(*pages);
}

}  // namespace

// Registers the templates first, so their names are known before the controller can ask for one,
// then builds the canvas from back to front while filling in the controller's fields, and closes
// it last.
void BuildStoreScreen(engine::Scene& scene) {
    RegisterStoreTemplates();
    // The controller stays awake while its canvas is closed.
    SceneObject* root = scene.CreateObject("StoreUI");
    auto* controller = root->AddComponent<StoreUIController>();
    controller->storeItemTemplate = kCellTemplate;
    controller->pageTemplate = kPageTemplate;
    controller->pageDotTemplate = kDotTemplate;

    SceneObject* canvas = MakeScreenCanvas(scene, "StoreCanvas", kStoreSortingOrder);
    // The canvas hangs under the controller's object, so switching the canvas off does not reach
    // the controller above it.
    canvas->transform().SetParent(&root->transform(), false);
    controller->storeCanvas = canvas;
    controller->canvasRect = &engine::RectTransform::Of(*canvas);

    controller->backgroundImage = AddImage(*MakeFill(scene, "StoreBackground", canvas), palette::kShade);
    controller->backgroundImage->SetRaycastTarget(true);  // the board takes no swipes under the store

    SceneObject* top = MakeFill(scene, "StoreTopPanel", canvas);
    // The balance, the close button and both tabs sit under this group and fade as one; the
    // preview has a group of its own.
    controller->topPanelGroup = top->AddComponent<engine::CanvasGroup>();
    controller->coinsAmountText = BuildCoinBalance(scene, "StoreCoins", top);
    Zandrel::CounterOf(controller->coinsAmountText, true);
    engine::Button* close = MakeButton(scene, "StoreCloseButton", top, anchors::kTopRight, {-110, -110}, {120, 120},
                                       palette::Faded(palette::kPaper, 0.15f), "circle");
    AddIcon(scene, "StoreCloseButtonIcon", &close->object(), Icon::Close, palette::kPaper, {60, 60});
    close->onClick.Add([controller] { controller->CloseStoreButton(); });
    BuildTab(scene, top, "BallSkinsTab", -230, {"store.balls"}, Zandrel::UI::StoreProductType::CharacterSkin,
             *controller);
    BuildTab(scene, top, "EnvironmentSkinsTab", 230, {"store.worlds"}, Zandrel::UI::StoreProductType::EnvironmentSkin,
             *controller);

    SceneObject* preview = MakeElement(scene, "StorePreview", canvas, anchors::kTop, {0, -520}, {360, 360});
    controller->previewGroup = preview->AddComponent<engine::CanvasGroup>();
    // A square picture on a square backdrop, its corners rounded alike.
    AddImage(*preview, palette::Faded(palette::kPaper, 0.08f), "rounded:56");
    controller->previewImage = MakeFill(scene, "StorePreviewPicture", preview, 24)->AddComponent<engine::RawImage>();
    controller->previewImage->SetRaycastTarget(false);
    controller->previewImage->SetMask("rounded:36");

    // This has to come before the notice and the message: both are parented to
    // controller->slidingPanel, which is set in this call, and they move with the panel.
    BuildSlidingPanel(scene, canvas, *controller);
    // Over the page dots, under the buttons, after a random unlock was refused.
    SceneObject* notice = MakeElement(scene, "StoreSaveProblem", &controller->slidingPanel->object(), anchors::kTop,
                                      {0, -290}, {820, 66});
    AddImage(*notice, palette::kStore, "pill");
    AddLabel(scene, "StoreSaveProblemText", notice, TextMessage{"store.save_problem"}, 36, palette::kPaper);
    notice->SetActive(false);
    controller->saveProblemNotice = notice;

    // A short word between the buttons and the cells, over the page dots, a
    // moment after a press that did nothing else; presses go through it.
    SceneObject* message = MakeElement(scene, "StoreMessage", &controller->slidingPanel->object(), anchors::kTop,
                                       {0, -278}, {900, 140});
    // The backdrop and the two labels are separate targets, so each has to let presses through;
    // one left on would block the dots underneath.
    AddImage(*message, palette::Faded(palette::kInk, 0.94f), "rounded:40")->SetRaycastTarget(false);
    SceneObject* title = MakeElement(scene, "StoreMessageTitle", message, anchors::kTop, {0, -40}, {840, 60});
    controller->messageTitle = AddLabel(scene, "StoreMessageTitleText", title, "", 46, palette::kGold);
    controller->messageTitle->SetRaycastTarget(false);
    SceneObject* line = MakeElement(scene, "StoreMessageLine", message, anchors::kBottom, {0, 36}, {840, 50});
    controller->messageText = AddLabel(scene, "StoreMessageText", line, "", 32, palette::kPaper);
    controller->messageText->SetRaycastTarget(false);
    controller->messageObject = message;
    message->SetActive(false);
    // Closed only once everything is built and wired. The notice and the message are switched off
    // on their own as well, so opening the canvas does not bring them up.
    canvas->SetActive(false);
}

}  // namespace app::screens
