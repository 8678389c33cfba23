// The chest room, laid out for a portrait phone: the coin balance, the main
// prize at the top, nine chests in a three-by-three grid, the three keys
// under them (spent right to left), the extra-keys offer in their place
// once they are spent, and the close button at the bottom.

#include <string>

#include "app/scene/UIWidgets.h"
#include "app/screens/AdvertButtons.h"
#include "app/screens/Icons.h"
#include "app/screens/ScreenBuilders.h"
#include "framework/motion/CountUp.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "store/ChestRoomController.h"
#include "store/ChestUIBehaviour.h"
#include "ui/TintFollower.h"

namespace app::screens {

// The widgets, palette and anchors of the scene's builders.
using namespace app::scene;
namespace {

using engine::SceneObject;
using Zandrel::UI::ChestRoomController;

// BuildChest lays these out three to a row, and the grid is sized for three rows, so another count
// needs both changed.
constexpr int kChests = 9;
constexpr float kChestSide = 270;
// Centre to centre: with chests 270 wide this leaves a gap of 45 between neighbours.
constexpr float kChestStep = 315;
constexpr engine::ColorRGBA kDarkWood{0.38f, 0.22f, 0.1f, 1};

// A closed chest drawn from panels: body, lid, band and lock.
SceneObject* BuildClosedChest(engine::Scene& scene, SceneObject* parent) {
    SceneObject* chest = MakeFill(scene, "ChestClosed", parent, 18);
    AddImage(*chest, kChestWood, "rounded:26");
    // With zero size the panel fills exactly its anchor span, here the top 38% of the chest,
    // whatever size the chest has.
    AddImage(*MakeElement(scene, "ChestLid", chest, {{0, 0.62f}, {1, 1}, {0.5f, 0.5f}}, {0, 0}, {0, 0}), kDarkWood,
             "rounded:26");
    // Reaches from 0.56 to 0.66 and so covers the lid's lower edge at 0.62; it has to be added
    // after the lid to lie over it.
    AddImage(*MakeElement(scene, "ChestBand", chest, {{0, 0.56f}, {1, 0.66f}, {0.5f, 0.5f}}, {0, 0}, {0, 0}),
             palette::kGold);
    AddImage(*MakeElement(scene, "ChestLock", chest, anchors::kCenter, {0, 28}, {56, 70}), palette::kGold,
             "rounded:12");
    return chest;
}

// Everything the chest can show is made up front as children of its button, and the behaviour on
// that button is given pointers to the parts. Creation order is drawing order: closed chest, glow,
// item panel, coin panel, flying lid. Both reward panels exist in every chest; which one is used
// is not decided here.
Zandrel::UI::ChestUIBehaviour* BuildChest(engine::Scene& scene, SceneObject* grid, int index) {
    // The index runs row by row from the top left, measured from the grid's centre. Index 5 gives
    // 5 % 3 - 1 = 1 and 1 - 5 / 3 = 0, so x is 315 and y is 0: right column, middle row. Index 7
    // gives x 0 and y -315, the middle of the bottom row.
    const float x = static_cast<float>(index % 3 - 1) * kChestStep;
    const float y = static_cast<float>(1 - index / 3) * kChestStep;
    const std::string name = "Chest" + std::to_string(index);
    engine::Button* button = MakeButton(scene, name, grid, anchors::kCenter, {x, y}, {kChestSide, kChestSide},
                                        palette::Faded(palette::kPaper, 0.06f), "rounded:40");
    auto* chest = button->object().AddComponent<Zandrel::UI::ChestUIBehaviour>();
    chest->buttonRef = button;
    chest->chestImageObject = BuildClosedChest(scene, &button->object());
    // Shown as it opens: a glow behind what it held, and its lid flying off over it (made last, drawn on top).
    chest->glow = AddImage(*MakeFill(scene, name + "Glow", &button->object(), -20), palette::Faded(palette::kGold, 0.9f),
                           "circle");
    chest->glow->object().SetActive(false);

    chest->itemRewardPanel = MakeFill(scene, name + "Item", &button->object(), 12);
    AddImage(*chest->itemRewardPanel, palette::Faded(palette::kGold, 0.35f), "rounded:32");
    chest->itemRewardImage = MakeFill(scene, name + "ItemPicture", chest->itemRewardPanel, 22)
                                 ->AddComponent<engine::RawImage>();
    chest->itemRewardImage->SetRaycastTarget(false);
    chest->itemRewardImage->SetMask("rounded:16");

    chest->coinsRewardPanel = MakeFill(scene, name + "Coins", &button->object(), 40);
    AddImage(*chest->coinsRewardPanel, palette::kGold, "circle");
    chest->coinRewardText = AddLabel(scene, name + "CoinsText", chest->coinsRewardPanel, "0", 64, palette::kInk);
    // The holder repeats the closed chest's margin of 18 and the lid below repeats its anchors, so
    // the flying lid starts exactly over the closed one. Change these together with
    // BuildClosedChest.
    SceneObject* lidHolder = MakeFill(scene, name + "OpenLidHolder", &button->object(), 18);
    chest->openingLid = MakeElement(scene, name + "OpenLid", lidHolder, {{0, 0.62f}, {1, 1}, {0.5f, 0.5f}}, {0, 0}, {0, 0});
    // One group covers the lid and the band on it, so a single alpha can fade both.
    chest->openingLid->AddComponent<engine::CanvasGroup>();
    AddImage(*chest->openingLid, kDarkWood, "rounded:26");
    // These fractions are of the lid, not of the chest: 0.16 of the lid's 0.38 is about 0.06 of
    // the chest's height.
    AddImage(*MakeElement(scene, name + "OpenLidBand", chest->openingLid, {{0, 0}, {1, 0.16f}, {0.5f, 0.5f}}, {0, 0},
                          {0, 0}),
             palette::kGold);
    chest->openingLid->SetActive(false);
    // The captured pointer is a component on the button's own object, so the handler and its
    // target belong together.
    button->onClick.Add([chest] { chest->OnChestClick(); });
    // Comes last, when every part is assigned, so that it may reach any of them.
    chest->Reset();
    return chest;
}

// Picture and coin disc share the prize's square, the coins drawn on top. Both go to the
// controller, and nothing here hides either.
void BuildMainPrize(engine::Scene& scene, SceneObject* content, ChestRoomController& room) {
    SceneObject* title = MakeElement(scene, "MainPrizeTitle", content, anchors::kTop, {0, -250}, {700, 70});
    AddLabel(scene, "MainPrizeTitleText", title, TextMessage{"chest.main_prize"}, 52, palette::kGold);
    SceneObject* prize = MakeElement(scene, "MainPrize", content, anchors::kTop, {0, -470}, {330, 330});
    SceneObject* prizeBack = MakeFill(scene, "MainPrizeBack", prize);
    AddImage(*prizeBack, palette::Faded(palette::kGold, 0.22f), "rounded:52");
    room.mainPrizeImage = MakeFill(scene, "MainPrizePicture", prize, 24)->AddComponent<engine::RawImage>();
    room.mainPrizeImage->SetRaycastTarget(false);
    room.mainPrizeImage->SetMask("rounded:32");
    room.mainPrizeCoins = MakeFill(scene, "MainPrizeCoins", prize, 40);
    AddImage(*room.mainPrizeCoins, palette::kGold, "circle");
    // The amount is taken from the controller's constant, so the caption cannot drift from it.
    AddLabel(scene, "MainPrizeCoinsText", room.mainPrizeCoins, std::to_string(ChestRoomController::MAIN_PRIZE_COINS),
             72, palette::kInk);
}

// Keys and offer sit at the same spot above the bottom edge, so they are meant to be shown in
// turn, each with a group of its own. The controller's sprites and colours are set before the
// loop, which reads them to draw the keys.
void BuildKeysAndOffer(engine::Scene& scene, SceneObject* content, ChestRoomController& room) {
    SceneObject* keys = MakeElement(scene, "ChestRoomKeys", content, anchors::kBottom, {0, 300}, {420, 120});
    room.keysContainerObject = keys;
    room.keysPanelGroup = keys->AddComponent<engine::CanvasGroup>();
    room.keySprite = "circle";
    room.keyUncollectedSprite = "rounded:16";
    room.keyColor = palette::kGold;
    room.keyUncollectedColor = {0.35f, 0.38f, 0.46f, 0.7f};
    // Addresses of the controller's three fields, in the same left-to-right order as the names, so
    // the loop can fill them by index.
    engine::Image** images[] = {&room.leftKeyImage, &room.middleKeyImage, &room.rightKeyImage};
    const char* names[] = {"ChestRoomKeyLeft", "ChestRoomKeyMiddle", "ChestRoomKeyRight"};
    // Each key's ring turns about the middle of the whole key as it pulses.
    constexpr float kRing = 46;
    for (int i = 0; i < 3; ++i) {
        // A pivot of 1.165 lies beyond the ring's right edge: the ring's centre ends up 0.665 *
        // 46, about 31, left of the key's spot, leaving room for the shaft on the right. The spots
        // are at -150, 0 and 150.
        SceneObject* bow = MakeElement(scene, names[i], keys, {{0.5f, 0.5f}, {0.5f, 0.5f}, {1.165f, 0.5f}},
                                       {static_cast<float>(i - 1) * 150, 0}, {kRing, kRing});
        *images[i] = AddImage(*bow, room.keyColor, room.keySprite);
        // The controller holds only the ring's image; the follower links the shaft and teeth to
        // it, so they can take the ring's tint.
        auto* follower = bow->AddComponent<TintFollower>();
        follower->source = *images[i];
        for (engine::Image* part : AddKeyShape(scene, *bow, room.keyColor, palette::kShade)) follower->parts.push_back(part);
    }

    constexpr float kOfferWidth = 660;
    SceneObject* offer =
        MakeElement(scene, "ChestRoomExtraKeys", content, anchors::kBottom, {0, 300}, {kOfferWidth, 130});
    room.extraKeysPanelObject = offer;
    room.extraKeysPanelGroup = offer->AddComponent<engine::CanvasGroup>();
    engine::Button* extra = MakeButton(scene, "ExtraKeysButton", offer, anchors::kStretch, {0, 0}, {0, 0},
                                       palette::kAccent);
    // The caption starts past the badge, as on every advert button.
    constexpr float kBadgeX = -250, kBadgeWidth = 60;
    AddIcon(scene, "ExtraKeysButtonIcon", &extra->object(), Icon::Advert, palette::kGold, {kBadgeWidth, 46},
            {kBadgeX, 0});
    // The last argument is where the caption may start, from the button's left edge: 330 - 250 +
    // 30 + 14 = 124. The badge ends at 110, and 14 is the gap after it. The number of keys is read
    // once, here, so a later change of extraKeysAmount does not reach this caption.
    AddPillCaption(scene, "ExtraKeysButtonText", *extra,
                   TextMessage{"chest.extra_keys", {std::to_string(room.extraKeysAmount)}}, 54, palette::kPaper,
                   kOfferWidth / 2 + kBadgeX + kBadgeWidth / 2 + 14);
    // The reference is to the controller component itself, not to a local of the builder, so it
    // still holds after building; the controller has to live as long as the button can be pressed.
    extra->onClick.Add([&room] { room.GetExtraKeysButton(); });
    // Above the offer, over the chests' last row while it shows: every key is spent by then.
    room.extraKeysAdvert = MakeRewardedAdButton(
        *extra, MakeAdvertNotice(scene, "ExtraKeysNotice", content, anchors::kBottom, {0, 445}, {760, 140}));
    // Hidden at first, as the keys occupy its place.
    offer->SetActive(false);

    room.closeChestRoomButton = MakeButton(scene, "ChestRoomCloseButton", content, anchors::kBottom, {0, 140},
                                           {420, 110}, palette::Faded(palette::kPaper, 0.12f));
    AddPillCaption(scene, "ChestRoomCloseButtonText", *room.closeChestRoomButton, TextMessage{"close"}, 46,
                   palette::kTrack);
    room.closeChestRoomButton->onClick.Add([&room] { room.CloseChestRoomButton(); });
    // Starts locked; nothing in these builders unlocks it, so the room has to do so before it can
    // be closed this way.
    room.closeChestRoomButton->SetInteractable(false);
}

}  // namespace

// Makes the controller first, since the builders below fill its fields and hook buttons to it,
// then the canvas with a backdrop and the content over it.
void BuildChestRoom(engine::Scene& scene) {
    // The controller stays awake while its canvas is closed.
    SceneObject* root = scene.CreateObject("ChestRoom");
    auto* room = root->AddComponent<ChestRoomController>();
    room->coinsRewardsList = {5, 10, 15, 25};

    SceneObject* canvas = MakeScreenCanvas(scene, "ChestRoomCanvas", kChestRoomSortingOrder);
    canvas->transform().SetParent(&root->transform(), false);
    room->canvasObject = canvas;
    // Relies on MakeScreenCanvas having put a scaler on the canvas.
    room->canvasScaler = canvas->GetComponent<engine::CanvasScaler>();
    // Takes the pointer, so presses beside the widgets do not reach what lies under the room. It
    // is outside the content group, so fading the content leaves it in place.
    AddImage(*MakeFill(scene, "ChestRoomBackdrop", canvas), palette::kShade)
        ->SetRaycastTarget(true);

    SceneObject* content = MakeFill(scene, "ChestRoomContent", canvas);
    room->contentGroup = content->AddComponent<engine::CanvasGroup>();
    SceneObject* coins = MakeElement(scene, "ChestRoomCoins", content, anchors::kTopLeft, {230, -110}, {340, 110});
    AddImage(*coins, palette::Faded(palette::kInk, 0.8f), "pill");
    AddImage(*MakeElement(scene, "ChestRoomCoinsCoin", coins, {{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}}, {58, 0}, {76, 76}),
             palette::kGold, "circle");
    // On a stretched anchor the size is added to the parent's: -100 leaves 240 of the pill's 340,
    // shifted 40 to the right to make room for the coin.
    room->coinsText = AddLabel(scene, "ChestRoomCoinsText",
                               MakeElement(scene, "ChestRoomCoinsAmount", coins, anchors::kStretch, {40, 0}, {-100, 0}),
                               "0", 54, palette::kPaper);
    Zandrel::CounterOf(room->coinsText, true);
    BuildMainPrize(scene, content, *room);

    // The square is 945 wide, within the 1080 of the reference width. The outer chests reach 315 +
    // 135 = 450 from its centre, inside its half of 472.5.
    SceneObject* grid = MakeElement(scene, "Chests", content, anchors::kCenter, {0, -120},
                                    {3 * kChestStep, 3 * kChestStep});
    // Pushed in index order, so a position in the array is also a place in the grid: 0 top left, 8
    // bottom right.
    for (int i = 0; i < kChests; ++i) room->chestsBehavioursArray.push_back(BuildChest(scene, grid, i));
    // Has to follow the grid: the advert notice it makes overlaps the last row of chests and must
    // be drawn over them.
    BuildKeysAndOffer(scene, content, *room);
}

}  // namespace app::screens
