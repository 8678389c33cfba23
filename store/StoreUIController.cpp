/*
 * Runs the store screen: it builds a tab's pages, cells and dots from pools, slides between pages
 * and sells a random locked product of the page shown. Opening the store and changing tab both go
 * through InitStoreUI, which returns the pooled objects and rebuilds the lists that the other
 * methods index by page and by cell. Awake has to make the pools, and Start read the panel's
 * resting place and the page counts, before the store opens. A random unlock takes its price first
 * and buys at the end of a task; until then paidPrice holds what a cancel must give back.
 */
#include "store/StoreUIController.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/PortableMath.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "framework/ads/RewardedAdButton.h"
#include "framework/motion/CountUp.h"
#include "framework/motion/Motion.h"
#include "engine/platform/Platform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/access/Accessibility.h"
#include "framework/ads/AdsManager.h"
#include "framework/audio/ClickSound.h"
#include "framework/pool/PoolManager.h"
#include "framework/settings/SettingsPanel.h"
#include "framework/tween/KillIfRunning.h"
#include "framework/tween/TweenExtensions.h"
#include "framework/ui/ScreenRatio.h"
#include "game/GameController.h"
#include "store/BannerRule.h"
#include "store/StoreController.h"
#include "store/StoreItemUI.h"
#include "store/StorePage.h"
#include "store/StoreTab.h"

namespace Zandrel::UI {

// The cell pool gets no holder, unlike the other two: StorePage::Init parents each cell to its
// page as it takes it.
void StoreUIController::Awake() {
    KeepBannerOffStoreScreens();
    canvasScalerRef = canvasRect ? canvasRect->object().GetComponent<engine::CanvasScaler>() : nullptr;
    SetupUIForScreenRatio(canvasScalerRef);
    canvasWidth = canvasScalerRef ? canvasScalerRef->ReferenceResolution().x : 0;
    pageDotsLayout = dotsHolder ? dotsHolder->object().GetComponent<engine::HorizontalLayoutGroup>() : nullptr;
    storeItemPool = PoolManager::AddPool(PoolSettings(STORE_ITEM_POOL_NAME, storeItemTemplate, 10, true, nullptr));
    pagesPool = PoolManager::AddPool(
        PoolSettings(PAGES_POOL_NAME, pageTemplate, 3, true, pagesHolder ? &pagesHolder->transform() : nullptr));
    pageDotsPool = PoolManager::AddPool(
        PoolSettings(PAGE_DOT_POOL_NAME, pageDotTemplate, 3, true, dotsHolder ? &dotsHolder->transform() : nullptr));
}

void StoreUIController::Start() {
    // The authored place is where the open panel rests, and the hidden one lies its own height
    // lower: at y 100 with a height of 900 it starts from -800. Read here, before OpenStore moves
    // the panel.
    defaultPanelAnchoredPosition = slidingPanel->AnchoredPosition();
    hidePanelAnchoredPosition = {defaultPanelAnchoredPosition.x,
                                 defaultPanelAnchoredPosition.y - slidingPanel->SizeDelta().y};
    pagesAmountForEachProductType = StoreController::Database().GetPagesAmountPerProducts();
    // OnProductSelected is static and outlives the scene, while this handler holds a bare this;
    // OnDestroy must clear the subscription.
    subscriptions.Add(StoreController::OnProductSelected, [this](StoreProduct* product) { OnNewSkinSelected(product); });
    // Read once, before any shake moves the button, so that every shake swings around the same x
    // and ends on it.
    unlockButtonX = engine::RectTransform::Of(*unlockRandomButtonObject).AnchoredPosition().x;
    HideMessage();
    // A screen turned with the store open keeps the pages a screen apart:
    // no other page shows beside the current one.
    subscriptions.Add(engine::Screen::onResized, [this](int, int) {
        // A closed store needs nothing now: the next opening lays the pages out through
        // InitStoreUI.
        if (!IsScreenOpen()) return;
        SetupUIForScreenRatio(canvasScalerRef);  // the canvas's own rule may hear of it later
        LayOutPages();
    });
}

void StoreUIController::OnDestroy() {
    // A roulette cut off by the end of the scene (its task is stopped by
    // now) buys nothing and costs nothing.
    randomUnlockTask.Stop();
    // paidPrice is above zero only between the payment and the buying, so a finished unlock gives
    // nothing back here. The refund comes before EndPurchase so that it still falls inside the
    // open purchase.
    GiveBackPrice();
    EndPurchase();
    subscriptions.Clear();
    KillIfRunning(animationTweenCaseCollection);
    KillIfRunning(delayCase);
    KillIfRunning(dotsLayoutCase);
    KillIfRunning(pageSlideCase);
    KillIfRunning(messageCase);
    KillIfRunning(shakeCase);
}

void StoreUIController::Update() {
    // The developer's key opens no store under another screen.
    const engine::ScreenLayer* top = engine::TopScreen(scene());
    // The key works with no screen on top, with the store itself on top, or over a screen that is
    // not modal.
    const bool free = !top || top == this || !top->IsModal();
    if (free && engine::Platform::Current().GetKeyDown(engine::Key::F)) OpenStoreButtonDev();
    // The random unlock looks out of reach while the coins are short of its price.
    if (unlockRandomGroup && IsStoreOpened()) unlockRandomGroup->SetAlpha(IsUnlockShort() ? SHORT_ALPHA : 1.0f);
}

// True only when the store was open and this call closed it.
bool StoreUIController::OnBack() {
    if (!IsStoreOpened()) return false;
    CloseStoreButton();
    return true;
}

// The canvas's active flag is the one record of the store being open; OpenStore sets it and
// CloseStoreButton clears it.
bool StoreUIController::IsStoreOpened() {
    return instance && instance->storeCanvas && instance->storeCanvas->ActiveSelf();
}

void StoreUIController::OpenStore() {
    StoreUIController* self = instance;
    if (!self) return;
    ShowCount(self->coinsAmountText, GameController::CoinsCount(), CountUp::AtOnce);
    if (self->saveProblemNotice) self->saveProblemNotice->SetActive(false);
    self->storeCanvas->SetActive(true);
    self->RaiseScreen();
    InitStoreUI(StoreProductType::CharacterSkin);
    SettingsPanel::HidePanel(true);
    // CloseStoreButton shows the banner again under the same condition; keep the two in step.
    if (AdsManager::IsForcedAdEnabled(true)) AdsManager::HideBanner();

    // Tweens of an earlier opening must stop before the start values are set, or a quick reopening
    // would have them write over the zeros below.
    KillIfRunning(self->animationTweenCaseCollection);
    // Only the alpha is changed, so the background keeps its authored colour while it fades in.
    engine::ColorRGBA clear = self->backgroundImage->Color();
    clear.a = 0;
    self->backgroundImage->SetColor(clear);
    self->previewGroup->SetAlpha(0);
    self->topPanelGroup->SetAlpha(0);
    self->slidingPanel->SetAnchoredPosition(self->hidePanelAnchoredPosition);
    // Tweens started between Begin and End are gathered in one collection, which lets a single
    // kill stop the whole opening.
    self->animationTweenCaseCollection = Tween::BeginTweenCaseCollection();
    DOFade(*self->backgroundImage, 1, 0.3f);
    DOFade(*self->previewGroup, 1, 0.5f);
    DOFade(*self->topPanelGroup, 1, 0.5f);
    DOAnchoredPosition(*self->slidingPanel, {self->defaultPanelAnchoredPosition.x, self->defaultPanelAnchoredPosition.y, 0},
                       0.8f)
        ->SetEasing(Ease::Type::QuintOut);
    Tween::EndTweenCaseCollection();
}

void StoreUIController::InitStoreUI(StoreProductType type) {
    StoreUIController* self = instance;
    if (!self) return;
    self->currentProductType = type;
    // Has to run before the pools take their objects back and the lists are cleared: the unlock
    // task holds a page and indexes into its cells.
    self->CancelRandomUnlock();
    if (const auto& cells = self->storeItemPool) {
        cells->ReturnToPoolEverything(true);
        // NameCells names only cells in use, so a returned cell would otherwise keep a name such
        // as "StoreItem3" next to the new bearer of it.
        for (const engine::ObjectRef& cell : cells->pooledObjects)
            if (cell) cell->SetName("StoreItem (free)");
    }
    if (self->pagesPool) self->pagesPool->ReturnToPoolEverything(false);
    if (self->pageDotsPool) self->pageDotsPool->ReturnToPoolEverything(false);
    self->pageDotsImagesList.clear();
    self->pagesList.clear();
    self->isAnimationRunning = false;
    self->HideMessage();

    const size_t slot = IsCharacterSkin(type) ? 0 : 1;
    const std::vector<int>& pagesPerType = self->pagesAmountForEachProductType;
    // A type without an entry counts as no pages instead of reading past the end.
    self->pagesAmount = slot < pagesPerType.size() ? pagesPerType[slot] : 0;
    const StoreDatabase& database = StoreController::Database();
    self->unlockRandomPriceText->SetText(std::to_string(database.GetProductPrice(type)));
    self->coinsForAdsText->SetText("+" + std::to_string(database.CoinsForAdsAmount()));
    self->productsByGroupDictionary = database.GetProductsByPageDictionary(type);
    const StoreProduct* selected = StoreController::GetProduct(StoreController::GetSelectedProductSkinID(type));
    // The store opens on the page that holds the selected product; an empty catalogue gives page
    // 0.
    const int currentPageIndex = self->currentPageIndex = selected ? static_cast<int>(selected->Page()) : 0;
    // A tab whose products all lie on Page2 counts one page; the page shown is built all the same.
    const int pagesToBuild = std::max(self->pagesAmount, currentPageIndex + 1);

    // With one page counted and the selected product on Page2, this makes max(1, 1 + 1) = 2 turns,
    // so index 1 exists in pagesList.
    for (int i = 0; i < pagesToBuild; ++i) {
        engine::SceneObject* pageObject = self->pagesPool ? self->pagesPool->GetPooledObject(true) : nullptr;
        auto* page = pageObject ? pageObject->GetComponent<StorePage>() : nullptr;
        if (!page) {
            engine::Log::Error("[Store Module] The \"StorePage\" pool gives no page; the store shows fewer pages.");
            // Stopping, rather than skipping one page, keeps a page's position in pagesList equal
            // to its page number.
            break;
        }
        // Pushed before InitPage(i), which finds the page through this list.
        self->pagesList.push_back(page);
        // A tab with a single page shows no dots.
        if (pagesToBuild > 1 && self->pageDotsLayout) {
            self->pageDotsLayout->SetEnabled(true);
            engine::SceneObject* dot = self->pageDotsPool ? self->pageDotsPool->GetPooledObject(true) : nullptr;
            if (auto* image = dot ? dot->GetComponent<engine::Image>() : nullptr) {
                image->SetColor({1, 1, 1, i == currentPageIndex ? 1.0f : 0.4f});
                dot->SetName("StorePageDot" + std::to_string(i));
                self->pageDotsImagesList.push_back(image);
            }
        }
        self->InitPage(i);
    }
    // Waits for the loop to end because it places every page in the list, and the holder by
    // currentPageIndex.
    self->LayOutPages();
    // The cells of the page shown pop in, one after another.
    if (StorePage* page = self->CurrentPage()) {
        const auto& cells = page->StoreItemsList();
        // Each cell starts 0.03 s after the one before: the first at once, the fifth after 0.12 s.
        for (size_t i = 0; i < cells.size(); ++i) Pop(cells[i]->transform(), 0.7f, 0.3f, 0.03f * static_cast<float>(i));
    }
    self->NameCells();
    UpdateProductPreview();
    // No redraw is asked for, since StorePage::Init has just drawn the cells; this call fills the
    // lists behind the random unlock and sets its button.
    UpdateCurrentPage(false);
    UpdateTabsState();
    KillIfRunning(self->dotsLayoutCase);
    self->dotsLayoutCase = Tween::DelayedCall(0.1f, [] {
        if (instance && instance->pageDotsLayout) instance->pageDotsLayout->SetEnabled(true);
    });
}

// A page number the dictionary lacks gets an empty list, so the page is still set up, with no
// cells.
void StoreUIController::InitPage(int index) {
    const auto products = productsByGroupDictionary.find(static_cast<StorePageName>(index));
    pagesList[static_cast<size_t>(index)]->Init(products != productsByGroupDictionary.end()
                                                    ? products->second
                                                    : std::vector<StoreProduct*>{});
}

// The plain names belong to the page shown, so "StoreItem3" is a cell on screen. With page 0
// shown, the same cell of page 1 is "StorePage1Item3"; ShowPage calls this again to swap them.
void StoreUIController::NameCells() {
    for (size_t p = 0; p < pagesList.size(); ++p) {
        const auto& cells = pagesList[p]->StoreItemsList();
        for (size_t i = 0; i < cells.size(); ++i)
            cells[i]->object().SetName(static_cast<int>(p) == currentPageIndex
                                           ? "StoreItem" + std::to_string(i)
                                           : "StorePage" + std::to_string(p) + "Item" + std::to_string(i));
    }
}

// Gives null when the pool ran out before the current page was built, so callers check the result.
StorePage* StoreUIController::CurrentPage() {
    const StoreUIController* self = instance;
    if (!self || self->currentPageIndex < 0 || static_cast<size_t>(self->currentPageIndex) >= self->pagesList.size())
        return nullptr;
    return self->pagesList[static_cast<size_t>(self->currentPageIndex)];
}

// Rebuilds what the random unlock works on. The closed indexes point into skinsOnCurrentPageList,
// which has the order of the page's cells: owned, locked, placeholder, locked gives 1 and 3.
void StoreUIController::UpdateCurrentPage(bool redrawStorePage) {
    StoreUIController* self = instance;
    if (!self) return;
    UpdatePagePoints();
    const auto& pages = self->productsByGroupDictionary;
    const auto products = pages.find(static_cast<StorePageName>(self->currentPageIndex));
    self->skinsOnCurrentPageList = products != pages.end() ? products->second : std::vector<StoreProduct*>{};
    std::vector<int>& closed = self->closedSkinsOnCurrentPageIndexes;
    closed.clear();
    for (size_t i = 0; i < self->skinsOnCurrentPageList.size(); ++i) {
        const StoreProduct* product = self->skinsOnCurrentPageList[i];
        if (!product->IsUnlocked() && !product->IsDummy()) closed.push_back(static_cast<int>(i));
    }
    // With nothing left to win on this page the button goes, even if another page still has locked
    // products.
    self->unlockRandomButtonObject->SetActive(!closed.empty());
    if (redrawStorePage)
        if (StorePage* page = CurrentPage()) page->UpdatePage();
}

void StoreUIController::UpdatePagePoints() {
    const StoreUIController* self = instance;
    if (!self) return;
    for (size_t i = 0; i < self->pageDotsImagesList.size(); ++i)
        self->pageDotsImagesList[i]->SetColor({1, 1, 1, static_cast<int>(i) == self->currentPageIndex ? 1.0f : 0.4f});
}

void StoreUIController::UpdateTabsState() {
    if (!instance) return;
    for (StoreTab* tab : instance->tabsList) tab->SetActiveState(tab->Type() == instance->currentProductType);
}

void StoreUIController::LayOutPages() {
    // Pages lie side by side, one screen apart; the holder shows the current one.
    const engine::CanvasScaler* scaler = canvasScalerRef;
    // Pixels become canvas units: 2400 pixels at a scale factor of 2 are 1200 units. Without a
    // usable scaler the pixel width is taken as it is.
    const float visibleWidth = scaler && scaler->ScaleFactor() > 0
                                   ? static_cast<float>(engine::Screen::Width()) / scaler->ScaleFactor()
                                   : static_cast<float>(engine::Screen::Width());
    // The wider of the two sets the spacing. A reference width of 1080 with 1200 visible gives
    // 1200; with 900 visible it stays 1080.
    pageWidth = std::max(canvasWidth, visibleWidth);
    // A slide under way aims at a place computed from the old width and would pull the holder off
    // again.
    KillIfRunning(pageSlideCase);
    // The holder moves left by as much as the current page stands to the right: at a width of
    // 1200, page 1 has x 1200 and the holder -1200, which cancel out.
    pagesHolderLocalPosition = {-pageWidth * static_cast<float>(currentPageIndex), PAGE_HOLDER_Y, 0};
    pagesHolder->SetAnchoredPosition({pagesHolderLocalPosition.x, pagesHolderLocalPosition.y});
    for (size_t i = 0; i < pagesList.size(); ++i) {
        engine::Transform& page = pagesList[i]->transform();
        engine::Vec3 position = page.LocalPosition();
        position.x = pageWidth * static_cast<float>(i);
        page.SetLocalPosition(position);
    }
}

void StoreUIController::UpdateProductPreview() {
    if (!instance) return;
    const StoreProduct* selected = StoreController::GetSelectedProduct(instance->currentProductType);
    instance->previewImage->SetTexture(selected ? selected->UnlockedIcon() : nullptr);
}

// The product is not needed: each page reads the selected id again. Pages out of sight are redrawn
// too, since the old selection may lie on one of them.
void StoreUIController::OnNewSkinSelected(StoreProduct* /*product*/) {
    for (StorePage* page : pagesList) page->UpdatePage();
    UpdateProductPreview();
}

// Swipes ask for the neighbouring page without checking that it exists, so -1 and one past the
// last arrive here and are ignored. The test for a negative index must precede the cast to size_t.
// Nothing turns while the random unlock runs, as its indexes belong to the page shown.
void StoreUIController::ShowPage(int index) {
    if (isAnimationRunning || index == currentPageIndex || index < 0 || static_cast<size_t>(index) >= pagesList.size())
        return;
    currentPageIndex = index;
    // The target is stored at once, while the holder itself may still be sliding towards it.
    pagesHolderLocalPosition.x = -pageWidth * static_cast<float>(index);
    const engine::Vec3 to{pagesHolderLocalPosition.x, pagesHolderLocalPosition.y, 0};
    KillIfRunning(pageSlideCase);
    if (Accessibility::ReducedMotion())
        pagesHolder->SetAnchoredPosition({to.x, to.y});
    else
        pageSlideCase = DOAnchoredPosition(*pagesHolder, to, PAGE_SLIDE_TIME)->SetEasing(Ease::Type::QuadOut);
    NameCells();
    // Runs after currentPageIndex has changed, so that the dots, the locked list and the unlock
    // button follow the new page.
    UpdateCurrentPage(true);
}

// A dot's position in the list serves as its page number.
void StoreUIController::OnPageDotPressed(const engine::SceneObject& dot) {
    for (size_t i = 0; i < pageDotsImagesList.size(); ++i)
        if (&pageDotsImagesList[i]->object() == &dot) ShowPage(static_cast<int>(i));
}

// Coins equal to the price are enough, by the same comparison as in UnlockRandomButton. A hidden
// button counts as not short.
bool StoreUIController::IsUnlockShort() const {
    return unlockRandomButtonObject->ActiveSelf() &&
           GameController::CoinsCount() < StoreController::Database().GetProductPrice(currentProductType);
}

bool StoreUIController::IsMessageShown() const { return messageObject && messageObject->ActiveSelf(); }

// A displayName is a message key to look up, while a bare productName is shown literally. A
// placeholder gets a title only, as it cannot be won.
void StoreUIController::OnLockedCellPressed(const StoreProduct& product) {
    if (product.IsDummy())
        ShowMessage("product.coming_soon", false, "");
    else if (product.displayName.empty())
        ShowMessage(product.productName, true, "store.how_to_win");
    else
        ShowMessage(product.displayName, false, "store.how_to_win");
}

void StoreUIController::ShowMessage(const std::string& title, bool literalTitle, const std::string& text) {
    if (!messageObject) return;
    if (literalTitle)
        messageTitle->SetText(title);
    else
        messageTitle->SetMessage(title);
    messageText->object().SetActive(!text.empty());
    if (!text.empty()) messageText->SetMessage(text);
    // A title alone stands in the middle of the card.
    engine::RectTransform& titleBox = engine::RectTransform::Of(*messageTitle->object().Parent());
    titleBox.SetAnchoredPosition({titleBox.AnchoredPosition().x, text.empty() ? MESSAGE_TITLE_ALONE_Y : MESSAGE_TITLE_Y});
    messageObject->SetActive(true);
    // A new message restarts the time, or the timer of the one before would hide it early.
    KillIfRunning(messageCase);
    const engine::Ref<StoreUIController> self(this);
    messageCase = Tween::DelayedCall(MESSAGE_TIME, [self] {
        if (self) self->HideMessage();
    });
}

void StoreUIController::HideMessage() {
    KillIfRunning(messageCase);
    if (messageObject) messageObject->SetActive(false);
}

void StoreUIController::ShakeUnlockButton() {
    engine::RectTransform& button = engine::RectTransform::Of(*unlockRandomButtonObject);
    KillIfRunning(shakeCase);
    // A shake cut short leaves the button off its place, so it goes back to its resting x first.
    // With reduced motion that is all that happens.
    button.SetAnchoredPosition({unlockButtonX, button.AnchoredPosition().y});
    if (Accessibility::ReducedMotion()) return;
    const engine::Ref<StoreUIController> self(this);
    auto place = [self](float t) {
        if (!self) return;
        engine::RectTransform& rect = engine::RectTransform::Of(*self->unlockRandomButtonObject);
        // Three full swings that die away: sin(6πt) sets the side and 1 - t the strength. At t =
        // 1/12 the sine is 1 and the offset 24 * 11/12 = 22 units.
        const float swing = 24.0f * engine::math::Sin(t * 6.0f * 3.14159265f) * (1.0f - t);
        rect.SetAnchoredPosition({self->unlockButtonX + swing, rect.AnchoredPosition().y});
    };
    // The closing place(1) has a strength of 0, so the button ends at its resting x whatever the
    // last step was.
    shakeCase = Tween::DoFloat(0, 1, 0.4f, place)->OnComplete([place] { place(1); });
}

void StoreUIController::OnTabPressed(StoreProductType type) {
    if (isAnimationRunning || type == currentProductType) return;
    InitStoreUI(type);
}

// The checks run from cheapest to last resort, and no coins move until all have passed. A press
// during a running unlock only clicks, so one price is paid at a time.
void StoreUIController::UnlockRandomButton() {
    if (closedSkinsOnCurrentPageIndexes.empty()) return;
    if (isAnimationRunning) {
        PlayClickSound();
        return;
    }
    const int price = StoreController::Database().GetProductPrice(currentProductType);
    if (GameController::CoinsCount() < price) {
        // Coins short: the button shakes and says so; nothing is taken.
        ShowMessage("store.not_enough_coins", false, "");
        ShakeUnlockButton();
        return;
    }
    // Asked before the payment, so that coins are not spent on a product the save file would not
    // keep.
    if (!StoreController::CanSave()) {
        engine::Log::Warning({"[Store Module] ", StoreController::SAVE_FILE_NAME,
                              " cannot be saved; the random unlock is refused and no coins are taken."});
        if (saveProblemNotice) saveProblemNotice->SetActive(true);
        PlayClickSound();
        return;
    }
    // Opened before the coins change and closed by EndPurchase, so the payment and the product, or
    // the payment and its refund, lie within one purchase.
    purchase.emplace();
    GameController::SetCoinsCount(GameController::CoinsCount() - price);
    ShowCount(coinsAmountText, GameController::CoinsCount());  // counts down as the price is paid
    // Noted before the task starts: a task with one candidate has no wait and clears paidPrice
    // itself, and setting it afterwards would leave a price to refund for a product already
    // bought.
    paidPrice = price;
    randomUnlockTask = StartTask(RandomUnlockAnimation());
    PlayClickSound();
}

// Picks a locked product of the current page, hops the highlight between candidates ever more
// slowly, then buys the one it stopped on. The hops reorder closedSkinsOnCurrentPageIndexes
// itself; UpdateCurrentPage fills it afresh afterwards.
engine::Task StoreUIController::RandomUnlockAnimation() {
    isAnimationRunning = true;
    hops = 0;
    delay = FIRST_HOP_DELAY;
    std::vector<int>& candidates = closedSkinsOnCurrentPageIndexes;
    itemToUnlockIndex = candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
    StorePage* page = CurrentPage();
    // A single candidate is bought without a show: with the current one taken out, a hop would
    // have nothing to draw from.
    if (candidates.size() >= 2 && page) {
        for (StoreItemUI* cell : page->StoreItemsList()) cell->SetHighlightState(false);
        const engine::Ref<StoreUIController> self(this);
        // The tween lengthens the pause between hops, and the loop ends once the pause has reached
        // LAST_HOP_DELAY. Killing the tween alone would leave the loop hopping, which is why
        // CancelRandomUnlock stops the task first.
        delayCase = Tween::DoFloat(FIRST_HOP_DELAY, LAST_HOP_DELAY, SLOW_DOWN_TIME, [self](float value) {
            if (self) self->delay = value;
        });
        while (delay < LAST_HOP_DELAY) {
            // A hop always moves: the current one sits out the draw.
            candidates.erase(std::find(candidates.begin(), candidates.end(), itemToUnlockIndex));
            // With candidates 1, 3, 6 and the highlight on 3, the draw is between 1 and 6; 3 then
            // returns at the end of the list, ready for the next hop.
            const int drawn = candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
            candidates.push_back(itemToUnlockIndex);
            itemToUnlockIndex = drawn;
            ++hops;
            const auto& cells = page->StoreItemsList();
            // Works because a cell's position on the page equals its product's index in
            // skinsOnCurrentPageList.
            for (size_t i = 0; i < cells.size(); ++i) cells[i]->SetHighlightState(static_cast<int>(i) == itemToUnlockIndex);
            co_await engine::WaitSeconds(delay);
        }
        // A short rest on the winner before it is bought. It is the last wait of the task: from
        // here the buying runs through without a pause.
        co_await engine::WaitSeconds(delay * 0.5f);
    }
    paidPrice = 0;  // bought now: nothing left to give back
    if (static_cast<size_t>(itemToUnlockIndex) < skinsOnCurrentPageList.size() &&
        StoreController::TryToBuyProduct(skinsOnCurrentPageList[static_cast<size_t>(itemToUnlockIndex)])) {
        // Takes the product out of the locked list, hides the button if it was the last one, and
        // redraws the cells, which also clears the highlight.
        UpdateCurrentPage(true);
        // The bought cell springs: what it shows is the player's now.
        if (StorePage* page = CurrentPage(); page && static_cast<size_t>(itemToUnlockIndex) < page->StoreItemsList().size())
            Pop(page->StoreItemsList()[static_cast<size_t>(itemToUnlockIndex)]->transform(), 1.3f, 0.4f);
    }
    EndPurchase();
    isAnimationRunning = false;
}

// Does nothing without an open purchase, so the end of the task, a cancel and OnDestroy can each
// call it.
void StoreUIController::EndPurchase() {
    if (!purchase) return;
    purchase->Commit();
    purchase.reset();
}

void StoreUIController::GiveBackPrice() {
    if (paidPrice > 0) {
        GameController::AddCoins(paidPrice);
        engine::Log::Info("[Store Module] Random unlock cancelled; " + std::to_string(paidPrice) + " coins given back.");
    }
    // Cleared after the refund, so a second call gives nothing more.
    paidPrice = 0;
}

// The task is stopped first so that it cannot go on to buy what is being refunded. The refund
// precedes EndPurchase, to be part of the same purchase.
void StoreUIController::CancelRandomUnlock() {
    if (!randomUnlockTask.IsRunning()) return;
    randomUnlockTask.Stop();
    KillIfRunning(delayCase);
    GiveBackPrice();
    ShowCount(coinsAmountText, GameController::CoinsCount());
    EndPurchase();
    // The stopped task never reaches its own last line, so the flag is cleared here; left set, it
    // would block tabs, page turns and further unlocks.
    isAnimationRunning = false;
}

void StoreUIController::GetCoinsForAds() {
    const engine::Ref<StoreUIController> self(this);
    auto paid = [self](bool hasReward) {
        if (!hasReward) return;
        GameController::AddCoins(StoreController::Database().CoinsForAdsAmount());
        // The advert may end after this screen is gone. The check guards only the display, and the
        // coins are added above it.
        if (!self) return;
        // The coins fly from the offer to the balance, which counts them in.
        ShowCount(self->coinsAmountText, GameController::CoinsCount());
        if (self->coinsForAdsText)
            FlyCoins(self->object().scene(), engine::RectTransform::Of(self->coinsForAdsText->object()),
                     engine::RectTransform::Of(self->coinsAmountText->object()), CoinFlight{}, nullptr, nullptr);
    };
    if (coinsForAdsAdvert) {
        // Show returning false means no advert started, and the player is told so.
        if (!coinsForAdsAdvert->Show(paid)) ShowMessage("ads.none_ready", false, "");
    } else
        AdsManager::ShowRewardBasedVideo(paid);
    PlayClickSound();
}

// Leaves a running random unlock alone; if it is still running when the store next opens,
// InitStoreUI cancels it and refunds the price.
void StoreUIController::CloseStoreButton() {
    storeCanvas->SetActive(false);
    HideMessage();
    if (AdsManager::IsForcedAdEnabled(true)) AdsManager::ShowBanner();
    PlayClickSound();
}

}  // namespace Zandrel::UI
