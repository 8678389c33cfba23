#pragma once
// The chest room, opened by the level-complete screen when three keys are
// held: a row of closed chests, the main prize at the top and three keys.
// Each tap on a chest spends a key, right to left, and opens the chest:
// coins from the authored list or, at most once a visit, the main prize
// (a product, or 1000 coins when none is left). When the keys run out the
// room offers extra keys for a rewarded advert, once a visit; after those
// too are spent it closes itself 2.5 s later. With the guarantee on, the
// first visit ever gives the main prize on its last key; the prize and the
// flag saying it was given are saved in one step, so a crash never keeps
// one without the other. The keys a visit has left are saved as they change,
// and a visit the app leaves (a quit, or the system ending it) gives them back
// to the player at the next start. One per scene; the state of the visit is
// class-wide.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SceneSingleton.h"
#include "engine/ui/ScreenLayer.h"
#include "framework/tween/TweenCase.h"

namespace engine {
class Button;
class CanvasGroup;
class CanvasScaler;
class Image;
class RawImage;
class SceneObject;
class Text;
}  // namespace engine

namespace Zandrel {
class RewardedAdButton;
}

namespace Zandrel::UI {

class ChestUIBehaviour;
class StoreProduct;

class ChestRoomController : public engine::SceneSingleton<ChestRoomController>, public engine::ScreenLayer {
public:
    static constexpr const char* WAS_CHEST_ROOM_LAUNCHED = "was_chest_room_launched";
    // The keys the open visit has left; absent once it has none.
    static constexpr const char* KEYS_LEFT_IN_ROOM = "chest_room_keys_left";
    static constexpr int MAIN_PRIZE_COINS = 1000;
    static constexpr float FADE_TIME = 0.5f;
    static constexpr float CLOSE_DELAY = 2.5f;

    // Authored settings.
    float mainPrizeChance = 0.1f;
    std::vector<int> coinsRewardsList;
    int extraKeysAmount = 3;
    bool firstLaunchMainPrizeWinGuarantee = true;
    float keyScaleTime = 1;
    engine::Vec3 maxKeyScale{1.25f, 1.25f, 1.25f};
    // Authored references.
    engine::CanvasScaler* canvasScaler = nullptr;
    engine::SceneObject* canvasObject = nullptr;
    engine::CanvasGroup* contentGroup = nullptr;
    engine::Text* coinsText = nullptr;
    std::vector<ChestUIBehaviour*> chestsBehavioursArray;
    engine::SceneObject* extraKeysPanelObject = nullptr;
    engine::CanvasGroup* extraKeysPanelGroup = nullptr;
    RewardedAdButton* extraKeysAdvert = nullptr;  // the offer's advert, or a word that none is ready
    engine::Button* closeChestRoomButton = nullptr;
    engine::SceneObject* keysContainerObject = nullptr;
    engine::CanvasGroup* keysPanelGroup = nullptr;
    engine::Image* leftKeyImage = nullptr;
    engine::Image* middleKeyImage = nullptr;
    engine::Image* rightKeyImage = nullptr;
    std::string keySprite, keyUncollectedSprite;
    engine::ColorRGBA keyColor = engine::ColorRGBA::White();
    engine::ColorRGBA keyUncollectedColor = engine::ColorRGBA::White();
    engine::SceneObject* mainPrizeCoins = nullptr;
    engine::RawImage* mainPrizeImage = nullptr;

    float MainPrizeChance() const { return mainPrizeChance; }
    const std::vector<int>& CoinsRewardsList() const { return coinsRewardsList; }
    int ExtraKeysAmount() const { return extraKeysAmount; }
    bool FirstLaunchMainPrizeWinGuarantee() const { return firstLaunchMainPrizeWinGuarantee; }
    float KeyScaleTime() const { return keyScaleTime; }
    engine::Vec3 MaxKeyScale() const { return maxKeyScale; }

    // The visit on screen.
    int keysLeft = 0;
    int coinsAmount = 0;
    StoreProduct* mainPrize = nullptr;  // none: MAIN_PRIZE_COINS coins
    bool isTopPrizeOwned = false;
    bool extraKeysUsed = false;
    bool wasLaunched = false;  // the first-visit guarantee is spent or off
    TweenCasePtr keyScaleAnimTween;
    TweenCasePtr delayedCloseTween;

    // `prize` is nullptr when every product is owned.
    static void OpenChestRoom(int currentCoinsAmount, StoreProduct* prize);
    static void OnChestClick(ChestUIBehaviour* chestRef);
    static void CloseChestRoom();
    static bool IsChestRoomOpened();
    static int KeysLeft() { return instance ? instance->keysLeft : 0; }
    static int CoinsAmount() { return instance ? instance->coinsAmount : 0; }
    static StoreProduct* MainPrize() { return instance ? instance->mainPrize : nullptr; }
    // The extra-keys offer is on screen.
    static bool IsExtraKeysOfferShown();
    // Key pictures drawn as keys to spend (picture and colour).
    static int KeysDrawnLit();

    // Button handlers.
    void GetExtraKeysButton();
    void CloseChestRoomButton() { CloseChestRoom(); }
    void OpenChestRoomDev() { OpenChestRoom(20, nullptr); }

    void Awake() override;
    void OnDestroy() override;
    // The back action is the close button, refused while keys are left;
    // either way it goes no further than the room.
    bool OnBack() override;
    bool IsScreenOpen() const override { return canvasObject && canvasObject->ActiveSelf(); }
    const engine::SceneObject* ScreenRoot() const override { return canvasObject; }

private:
    engine::Image* GetActiveKeyImage() const;
    void RunKeyScaleAnimation(engine::Image* image);
    void ShowExtraKeysButton();
    void AddExtraKeys(int amount);
    void SetKeysLeft(int keys);
    // The room's balance: counted up to, or shown at once.
    void ShowCoins(bool atOnce = false);
    void FlyCoinsFrom(ChestUIBehaviour& chest);
    static void KillTween(TweenCasePtr& tween);
};

}  // namespace Zandrel::UI
