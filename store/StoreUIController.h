#pragma once
// The store screen: a tab per product type, the pages of the tab's products
// with their dots, the selected product's preview, the coin balance, the
// random unlock with its roulette, coins for a rewarded advert and closing.
// One per scene; its state is class-wide. The page shown is always the page
// of the tab's selected product. Esc (the back action) closes it; F opens it.
//
// The random unlock pays first, then highlights the page's locked products
// in turn (never the same one twice running), slowing from 0.05 s to 0.5 s
// apart over 3 s, and buys the last one 0.25 s later; with one candidate it
// buys at once. Reopening the store cancels a running roulette and gives
// the coins back (a tab switch is refused while it runs), and so does the
// end of the scene. The coins paid and the product bought are saved in one
// step when the roulette ends (a save transaction holds the saves from the
// tap), so a quit or a crash on the way keeps either both or neither. While
// the store's save file cannot be written to, the unlock is refused and the
// screen says why: the coins would be gone and the product not kept.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SceneSingleton.h"
#include "engine/core/Task.h"
#include "engine/storage/SaveTransaction.h"
#include "engine/ui/ScreenLayer.h"
#include "framework/tween/TweenCase.h"
#include "framework/tween/TweenCaseCollection.h"
#include "store/StoreProduct.h"

namespace engine {
class CanvasGroup;
class CanvasScaler;
class HorizontalLayoutGroup;
class Image;
class RawImage;
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine

namespace Zandrel {
class Pool;
class RewardedAdButton;
}

namespace Zandrel::UI {

class StorePage;
class StoreTab;

class StoreUIController : public engine::SceneSingleton<StoreUIController>, public engine::ScreenLayer {
public:
    static constexpr const char* STORE_ITEM_POOL_NAME = "StoreItem";
    static constexpr const char* PAGES_POOL_NAME = "StorePage";
    static constexpr const char* PAGE_DOT_POOL_NAME = "PageDot";
    static constexpr float PAGE_HOLDER_Y = -350;
    static constexpr float FIRST_HOP_DELAY = 0.05f;
    static constexpr float LAST_HOP_DELAY = 0.5f;
    static constexpr float SLOW_DOWN_TIME = 3;
    static constexpr float PAGE_SLIDE_TIME = 0.3f;
    static constexpr float MESSAGE_TIME = 2.5f;
    static constexpr float MESSAGE_TITLE_Y = -40, MESSAGE_TITLE_ALONE_Y = -70;  // in a card 140 high
    static constexpr float SHORT_ALPHA = 0.5f;

    // Authored: templates of a cell, a page dot and a page.
    std::string storeItemTemplate, pageDotTemplate, pageTemplate;
    // Authored references.
    engine::SceneObject* storeCanvas = nullptr;
    engine::RectTransform* canvasRect = nullptr;  // carries the canvas scaler
    engine::RectTransform* pagesHolder = nullptr;
    engine::RectTransform* dotsHolder = nullptr;  // carries a horizontal layout
    engine::RawImage* previewImage = nullptr;
    engine::SceneObject* unlockRandomButtonObject = nullptr;
    engine::Text* unlockRandomPriceText = nullptr;
    engine::Text* coinsForAdsText = nullptr;
    engine::Text* coinsAmountText = nullptr;
    std::vector<StoreTab*> tabsList;
    engine::Image* backgroundImage = nullptr;
    engine::CanvasGroup* topPanelGroup = nullptr;
    engine::CanvasGroup* previewGroup = nullptr;
    engine::RectTransform* slidingPanel = nullptr;
    // Feedback: the unlock button's look (faded while the coins are short)
    // and a short message (a locked cell's name and how it is won, or that
    // the coins are short).
    engine::CanvasGroup* unlockRandomGroup = nullptr;
    engine::SceneObject* messageObject = nullptr;
    engine::Text* messageTitle = nullptr;
    engine::Text* messageText = nullptr;
    // Shown when a random unlock is refused because purchases cannot be saved.
    engine::SceneObject* saveProblemNotice = nullptr;
    // On the coins-for-adverts button: its advert, or the store's word that none is ready.
    RewardedAdButton* coinsForAdsAdvert = nullptr;

    // The screen's state; each scene's screen starts on the ball-skin tab.
    StoreProductType currentProductType = StoreProductType::CharacterSkin;
    bool isAnimationRunning = false;
    std::vector<int> pagesAmountForEachProductType;
    int pagesAmount = 0;
    int currentPageIndex = 0;
    std::map<StorePageName, std::vector<StoreProduct*>> productsByGroupDictionary;
    std::vector<StorePage*> pagesList;
    std::vector<engine::Image*> pageDotsImagesList;
    std::vector<StoreProduct*> skinsOnCurrentPageList;
    // Positions in skinsOnCurrentPageList that the random unlock may buy.
    std::vector<int> closedSkinsOnCurrentPageIndexes;
    std::shared_ptr<Pool> storeItemPool, pagesPool, pageDotsPool;
    engine::HorizontalLayoutGroup* pageDotsLayout = nullptr;
    engine::CanvasScaler* canvasScalerRef = nullptr;
    float canvasWidth = 0;
    engine::Vec3 pagesHolderLocalPosition;
    // Hops of the running (or the last) random unlock.
    int hops = 0;

    engine::Vec2 defaultPanelAnchoredPosition, hidePanelAnchoredPosition;
    TweenCaseCollectionPtr animationTweenCaseCollection;

    static bool IsAnimationRunning() { return instance && instance->isAnimationRunning; }
    // The tab shown (the ball skins' while there is no screen).
    static StoreProductType CurrentProductType() {
        return instance ? instance->currentProductType : StoreProductType::CharacterSkin;
    }
    static bool IsStoreOpened();

    static void OpenStore();
    void OnTabPressed(StoreProductType type);
    void UnlockRandomButton();
    void GetCoinsForAds();
    void CloseStoreButton();
    void OpenStoreButtonDev() { OpenStore(); }
    void OnNewSkinSelected(StoreProduct* product);
    // Turns to page `index` of the tab with the page slide; nothing while a
    // random unlock runs (it draws from the page shown) or for a page the
    // tab does not have.
    void ShowPage(int index);
    // A page dot pressed: its page.
    void OnPageDotPressed(const engine::SceneObject& dot);
    // A locked cell pressed: its name and how it can be won.
    void OnLockedCellPressed(const StoreProduct& product);
    // The random unlock is offered but the coins are short of its price.
    bool IsUnlockShort() const;
    bool IsMessageShown() const;

    static void InitStoreUI(StoreProductType type);
    static void UpdateCurrentPage(bool redrawStorePage);
    static void UpdateTabsState();
    static void UpdateProductPreview();
    static void UpdatePagePoints();
    // The page shown, or nullptr when it was not built (a tab whose products all lie on Page2 builds it too).
    static StorePage* CurrentPage();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    bool OnBack() override;
    bool IsScreenOpen() const override { return storeCanvas && storeCanvas->ActiveSelf(); }
    const engine::SceneObject* ScreenRoot() const override { return storeCanvas; }

private:
    engine::Task RandomUnlockAnimation();
    // Stops a running roulette without buying; the coins it took come back.
    void CancelRandomUnlock();
    void GiveBackPrice();
    // The coins paid and whatever was bought land on disk together.
    void EndPurchase();
    void InitPage(int index);
    // `title` names a text, or (`literalTitle`) is shown as it is; an empty `text` shows none.
    void ShowMessage(const std::string& title, bool literalTitle, const std::string& text);
    void HideMessage();
    void ShakeUnlockButton();
    // The pages a screen's width apart and the current one in view.
    void LayOutPages();
    // The cells of the page shown are "StoreItem0", "StoreItem1", ...; the others say where they are.
    void NameCells();

    engine::TaskHandle randomUnlockTask;
    TweenCasePtr delayCase;
    TweenCasePtr dotsLayoutCase;
    TweenCasePtr pageSlideCase;
    TweenCasePtr messageCase;
    TweenCasePtr shakeCase;
    float unlockButtonX = 0;  // where the shake leaves the button
    float pageWidth = 0;  // pages lie this far apart
    float delay = 0;
    int itemToUnlockIndex = 0;
    int paidPrice = 0;  // coins taken for the roulette under way
    std::optional<engine::SaveTransaction> purchase;  // from the tap to the end of the roulette
    engine::Subscriptions subscriptions;
};

}  // namespace Zandrel::UI
