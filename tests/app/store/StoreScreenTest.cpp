// The store screen in the real scene: opening, tabs, pages and dots, cell
// taps, the random unlock's roulette, coins for an advert and closing.
#include <set>
#include <utility>

#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/core/Screen.h"
#include "engine/ui/BackHandler.h"
#include "engine/host/HostEvent.h"
#include "store/CharacterSkinProduct.h"
#include "store/EnvironmentSkinProduct.h"
#include "theme/EnvironmentController.h"
#include "store/StoreItemUI.h"
#include "store/StorePage.h"
#include "framework/motion/CountUp.h"
#include "store/StoreUIController.h"
#include "tests/app/store/StoreSceneFixture.h"

namespace storetest {
namespace {

using UI = StoreUIController;

class StoreScreenTest : public StoreSceneFixture {
protected:
    static std::vector<StoreItemUI*> Cells() {
        StorePage* page = UI::CurrentPage();
        return page ? page->StoreItemsList() : std::vector<StoreItemUI*>{};
    }
    static int Highlighted() {
        const auto cells = Cells();
        for (size_t i = 0; i < cells.size(); ++i)
            if (cells[i]->IsHighlighted()) return static_cast<int>(i);
        return -1;
    }
    // The HUD's store button, then the opening animation to its end.
    void OpenStore() {
        Tap("StoreButton");
        session->Wait(1);
    }
    // The balance the store's label counts to (it counts for a moment after a change).
    static std::string CoinsText() { return Zandrel::CountedText(UI::instance->coinsAmountText); }
    static std::string CoinsLabel() { return UI::instance->coinsAmountText->GetText(); }
    static float DotAlpha(size_t i) { return UI::instance->pageDotsImagesList.at(i)->Color().a; }
};

TEST_F(StoreScreenTest, OpensOnTheBallTabAtThePageOfTheSelectedSkinWithItsPreviewAndTheBalance) {
    Start(123, Owning({1, 12, 101}, 12, 101));
    EXPECT_FALSE(UI::IsStoreOpened());
    OpenStore();
    ASSERT_TRUE(UI::IsStoreOpened());
    EXPECT_EQ(UI::CurrentProductType(), StoreProductType::CharacterSkin);
    EXPECT_EQ(CoinsText(), "123");
    EXPECT_EQ(UI::instance->currentPageIndex, 1) << "skin 12 lies on the second page";
    EXPECT_EQ(UI::instance->previewImage->Texture(), StoreController::GetProduct(12)->UnlockedIcon());
    EXPECT_EQ(UI::instance->unlockRandomPriceText->GetText(), "30");
    EXPECT_EQ(UI::instance->coinsForAdsText->GetText(), "+15");
    // Two pages, two dots: the current one bright, the other dim; the page sits in view.
    ASSERT_EQ(UI::instance->pageDotsImagesList.size(), 2u);
    EXPECT_EQ(DotAlpha(0), 0.4f);
    EXPECT_EQ(DotAlpha(1), 1.0f);
    EXPECT_LT(UI::instance->pagesHolderLocalPosition.x, 0);
    const engine::Rect cell = engine::RectTransform::Of(Cells().front()->object()).ScreenRect();
    EXPECT_GT(cell.Center().x, 0);
    EXPECT_LT(cell.Center().x, engine::Screen::Width());
    // Opened again from the environment tab it is the ball tab once more.
    Tap("EnvironmentSkinsTab");
    EXPECT_EQ(UI::CurrentProductType(), StoreProductType::EnvironmentSkin);
    EXPECT_TRUE(UI::instance->pageDotsImagesList.empty()) << "one page, no dots";
    UI::OpenStore();
    EXPECT_EQ(UI::CurrentProductType(), StoreProductType::CharacterSkin);
}

TEST_F(StoreScreenTest, CellTapsSelectOwnedProductsAndApplyThemLockedOnesDoNothing) {
    Start(0, Owning({1, 3, 101}, 1, 101));
    OpenStore();
    std::vector<int> announced;
    engine::Subscriptions watch;
    watch.Add(StoreController::OnProductSelected, [&](StoreProduct* p) { announced.push_back(p->id); });

    Tap("StoreItem1");  // product 2, locked
    EXPECT_EQ(StoreController::SelectedCharacterSkinId(), 1);
    EXPECT_EQ(BallSkinOnBoard(), "classic-ball");

    Tap("StoreItem2");  // product 3, owned
    EXPECT_EQ(StoreController::SelectedCharacterSkinId(), 3);
    EXPECT_EQ(announced, std::vector<int>{3});
    EXPECT_EQ(BallSkinOnBoard(), "beach-ball") << "applied at once";
    EXPECT_EQ(UI::instance->previewImage->Texture(), StoreController::GetProduct(3)->UnlockedIcon());
    EXPECT_EQ(Cells()[2]->backImage->Color(), Cells()[2]->backColorSelected);
    EXPECT_EQ(Cells()[0]->backImage->Color(), Cells()[0]->backColorNeutral);

    LevelController::ChangeBallSkin(*StoreController::GetProduct<CharacterSkinProduct>(1)->SkinData());
    Tap("StoreItem2");  // the selected one: applied again, no event
    EXPECT_EQ(announced, std::vector<int>{3});
    EXPECT_EQ(BallSkinOnBoard(), "beach-ball");
}

TEST_F(StoreScreenTest, EnvironmentsAreAppliedWhenTappedAtOnceAndWhenBoughtANextFrameLater) {
    Start(60, Owning({1, 101, 103}, 1, 101));
    ASSERT_NE(EnvironmentController::CurrentEnvironment(), nullptr) << "the selected world is there from the start";
    EXPECT_EQ(EnvironmentController::CurrentEnvironment()->object().Name(), "meadow");
    OpenStore();
    Tap("EnvironmentSkinsTab");
    Tap("StoreItem2");  // snow, owned
    ASSERT_NE(EnvironmentController::CurrentEnvironment(), nullptr);
    EXPECT_EQ(EnvironmentController::CurrentEnvironment()->object().Name(), "snow");
    EXPECT_EQ(StoreController::SelectedEnvironmentSkinId(), 103);

    // Two locked worlds left (the placeholders never count): the roulette buys one of them.
    Tap("UnlockRandomButton");
    while (UI::IsAnimationRunning()) session->Frame();
    const int bought = StoreController::SelectedEnvironmentSkinId();
    ASSERT_TRUE(bought == 102 || bought == 104) << bought;
    EXPECT_EQ(EnvironmentController::CurrentEnvironment()->object().Name(), "snow") << "not yet: the next frame";
    session->Frame();
    EXPECT_EQ(EnvironmentController::CurrentEnvironment()->object().Name(),
              StoreController::GetProduct<EnvironmentSkinProduct>(bought)->EnvironmentTemplate());
}

TEST_F(StoreScreenTest, TheRouletteHopsBetweenTheLockedCellsAlwaysMovingAndBuysWhereItStops) {
    // Three locked ball skins left on the first page; coins equal to the price.
    Start(30, Owning({1, 2, 3, 4, 5, 6, 101}, 1, 101));
    OpenStore();
    ButtonSounds();
    Tap("UnlockRandomButton");
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(CoinsText(), "0");
    EXPECT_EQ(ButtonSounds(), 1);
    EXPECT_TRUE(UI::IsAnimationRunning());

    std::set<int> visited;
    int changes = 0, last = Highlighted();
    double seconds = 0;
    while (UI::IsAnimationRunning() && seconds < 6) {
        session->Frame();
        seconds += session->Dt();
        const int now = Highlighted();
        if (UI::IsAnimationRunning() && now != last) {
            ++changes;
            visited.insert(now);
        }
        if (UI::IsAnimationRunning()) last = now;
    }
    EXPECT_FALSE(UI::IsAnimationRunning());
    EXPECT_NEAR(seconds, 3.25, 0.4) << "3 s of slowing hops, then a quarter second";
    EXPECT_EQ(visited, (std::set<int>{6, 7, 8}));
    EXPECT_GE(UI::instance->hops, 12);
    EXPECT_EQ(changes + 1, UI::instance->hops) << "every hop after the first moved to another cell";

    const int bought = Cells()[static_cast<size_t>(last)]->ProductRef->id;
    EXPECT_TRUE(StoreController::IsProductUnlocked(bought));
    EXPECT_EQ(StoreController::SelectedCharacterSkinId(), bought);
    EXPECT_EQ(UI::instance->previewImage->Texture(), StoreController::GetProduct(bought)->UnlockedIcon());
    EXPECT_EQ(BallSkinOnBoard(), StoreController::GetProduct<CharacterSkinProduct>(bought)->SkinData()->BallObject());
    EXPECT_EQ(UI::instance->closedSkinsOnCurrentPageIndexes.size(), 2u);
}

TEST_F(StoreScreenTest, WithOneLockedCellTheTapBuysAtOnceAndWithNoneTheButtonHides) {
    Start(100, Owning({1, 2, 3, 4, 5, 6, 7, 8, 101}, 1, 101));
    OpenStore();
    EXPECT_TRUE(Shown("UnlockRandomButton"));
    UI::instance->UnlockRandomButton();  // in the same frame as the press
    EXPECT_TRUE(StoreController::IsProductUnlocked(9));
    EXPECT_EQ(Highlighted(), -1);
    EXPECT_FALSE(UI::IsAnimationRunning());
    EXPECT_EQ(Coins(), 70);
    EXPECT_FALSE(Shown("UnlockRandomButton")) << "nothing locked left on the page";
    UI::instance->UnlockRandomButton();
    EXPECT_EQ(Coins(), 70);
}

TEST_F(StoreScreenTest, TooFewCoinsBuyNothingAndMakeNoSound) {
    Start(29);
    OpenStore();
    ButtonSounds();
    Tap("UnlockRandomButton");
    EXPECT_EQ(Coins(), 29);
    EXPECT_FALSE(UI::IsAnimationRunning());
    EXPECT_EQ(ButtonSounds(), 0);
}

TEST_F(StoreScreenTest, DuringTheRouletteTabsAreIgnoredAndReopeningGivesTheCoinsBack) {
    Start(50);
    OpenStore();
    const std::vector<StorePage*> pages = UI::instance->pagesList;
    Tap("BallSkinsTab");  // the tab shown: nothing is rebuilt
    EXPECT_EQ(UI::instance->pagesList, pages);
    EXPECT_EQ(UI::instance->pagesList.front()->StoreItemsList().size(), 9u);

    Tap("UnlockRandomButton");
    ASSERT_TRUE(UI::IsAnimationRunning());
    EXPECT_EQ(Coins(), 20);
    Tap("EnvironmentSkinsTab");
    EXPECT_EQ(UI::CurrentProductType(), StoreProductType::CharacterSkin);
    ButtonSounds();
    Tap("UnlockRandomButton");  // running: only the sound
    EXPECT_EQ(ButtonSounds(), 1);
    EXPECT_EQ(Coins(), 20);

    session->Wait(1);
    UI::OpenStore();  // the F key, for instance
    EXPECT_FALSE(UI::IsAnimationRunning());
    EXPECT_EQ(Coins(), 50);
    EXPECT_EQ(CoinsText(), "50");
    session->Wait(4);
    EXPECT_EQ(StoreController::SavedData().unlockedProductsIds, (std::vector<int>{1, 101})) << "nothing bought";
}

TEST_F(StoreScreenTest, ARewardedAdvertAddsItsCoinsAndOneWithoutRewardNone) {
    Start(5);
    OpenStore();
    Tap("CoinsForAdsButton");
    WatchAdvert(true);
    EXPECT_EQ(Coins(), 20);
    EXPECT_EQ(CoinsText(), "20");
    // The label counts up to it: partway a moment later, there once the count is done.
    session->Frames(6);
    EXPECT_GT(std::stoi(CoinsLabel()), 5);
    EXPECT_LT(std::stoi(CoinsLabel()), 20);
    session->Wait(1);
    EXPECT_EQ(CoinsLabel(), "20");
    Tap("CoinsForAdsButton");
    WatchAdvert(false);
    EXPECT_EQ(Coins(), 20);
    EXPECT_EQ(CoinsText(), "20");
}

TEST_F(StoreScreenTest, ABannerThatLoadsWhileTheStoreIsOpenWaitsForItToClose) {
    advertsWait = 0;
    Start();
    platform->PressKey(engine::Key::F);
    session->Frame();
    ASSERT_TRUE(UI::IsStoreOpened());
    session->Wait(1.5);  // the first adverts load behind the store
    EXPECT_FALSE(BannerShown());
    EXPECT_TRUE(engine::DispatchBack(session->Scene()));
    EXPECT_TRUE(BannerShown());
}

TEST_F(StoreScreenTest, TheBannerGivesWayToTheStoreAndEscClosesIt) {
    Start();
    ASSERT_TRUE(BannerShown());
    platform->PressKey(engine::Key::F);
    session->Frame();
    ASSERT_TRUE(UI::IsStoreOpened());
    EXPECT_FALSE(BannerShown());
    EXPECT_TRUE(engine::DispatchBack(session->Scene()));
    EXPECT_FALSE(UI::IsStoreOpened());
    EXPECT_TRUE(BannerShown());
    // Closed, the store takes the back action no more: the bare board's HUD
    // takes it (it opens the settings window) and the store stays shut.
    EXPECT_TRUE(engine::DispatchBack(session->Scene()));
    EXPECT_FALSE(UI::IsStoreOpened());
}

TEST_F(StoreScreenTest, TheCellsStandApartAfterALongFirstFrame) {
    // Drawing the store the first time can take a while on a desktop: the
    // frame after the opening is then as long as one may be (a stall is cut
    // to 0.1 s), and the grid must have placed the cells before it is
    // switched off for good.
    Start();
    platform->PressKey(engine::Key::F);
    session->Frame();
    ASSERT_TRUE(UI::IsStoreOpened());
    session->Driver().Apply(engine::HostEvent::Frame(0.1));
    session->Wait(1);
    std::set<std::pair<float, float>> places;
    for (const StoreItemUI* cell : Cells()) {
        const engine::Vec2 middle = engine::RectTransform::Of(cell->object()).ScreenRect().Center();
        places.insert({middle.x, middle.y});
    }
    EXPECT_EQ(Cells().size(), 9u);
    EXPECT_EQ(places.size(), 9u) << "cells on top of each other";
}

TEST_F(StoreScreenTest, ATabWhoseProductsAllLieOnThePageTwoBuildsThatPage) {
    Start();
    auto* product = StoreController::GetProduct(104);
    const StorePageName was = product->page;
    for (const auto& p : StoreController::Database().Products())
        if (p->type == StoreProductType::EnvironmentSkin) p->page = StorePageName::Page2;
    UI::instance->pagesAmountForEachProductType = StoreController::Database().GetPagesAmountPerProducts();
    StoreController::UnlockProduct(104);
    UI::OpenStore();
    Tap("EnvironmentSkinsTab");
    EXPECT_EQ(UI::instance->currentPageIndex, 1);
    ASSERT_NE(UI::CurrentPage(), nullptr);
    EXPECT_EQ(Cells().size(), 6u);
    EXPECT_TRUE(Shown("StoreItem0"));
    for (const auto& p : StoreController::Database().Products())
        if (p->type == StoreProductType::EnvironmentSkin) p->page = was;
}

}  // namespace
}  // namespace storetest

namespace storetest {
namespace {

// Turned with the store open, the store keeps one page in view: the cells of
// the page shown stay on the screen and those of the other page off it, both
// ways round and after paging.
TEST_F(StoreScreenTest, TurningTheScreenWithTheStoreOpenShowsNoStalePage) {
    Start(0, Owning({1, 12, 101}, 1, 101));
    engine::Screen::SetSize(540, 960);
    OpenStore();
    ASSERT_EQ(UI::instance->pagesList.size(), 2u);
    auto onScreen = [](const StorePage* page) {
        int seen = 0;
        for (const StoreItemUI* cell : page->StoreItemsList()) {
            const engine::Rect r = engine::RectTransform::Of(cell->object()).ScreenRect();
            seen += r.x + r.width > 0 && r.x < engine::Screen::Width();
        }
        return seen;
    };
    for (const auto& [w, h] : std::vector<std::pair<int, int>>{{960, 540}, {540, 960}, {1280, 800}}) {
        engine::Screen::SetSize(w, h);
        session->Frames(2);
        const int shown = UI::instance->currentPageIndex;
        EXPECT_EQ(onScreen(UI::instance->pagesList[shown]), 9) << w << " x " << h;
        EXPECT_EQ(onScreen(UI::instance->pagesList[1 - shown]), 0) << w << " x " << h;
        UI::instance->ShowPage(1 - shown);
        session->Wait(1);
        EXPECT_EQ(onScreen(UI::instance->pagesList[1 - shown]), 9) << w << " x " << h << ", paged";
        EXPECT_EQ(onScreen(UI::instance->pagesList[shown]), 0) << w << " x " << h << ", paged";
    }
    engine::Screen::SetSize(540, 960);
}

}  // namespace
}  // namespace storetest
