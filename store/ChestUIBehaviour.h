#pragma once
// One chest of the chest room: closed until a key opens it, then showing
// what it held, coins or the main prize's picture. An opened chest takes
// no more taps in the same visit.

#include <memory>

#include "engine/core/Component.h"
#include "framework/tween/TweenCaseCollection.h"

namespace engine {
class Button;
class Image;
class RawImage;
class SceneObject;
class Text;
class Texture2D;
}  // namespace engine

namespace Zandrel::UI {

class ChestUIBehaviour : public engine::Component {
public:
    // Authored.
    engine::Button* buttonRef = nullptr;
    engine::SceneObject* chestImageObject = nullptr;
    engine::SceneObject* itemRewardPanel = nullptr;
    engine::RawImage* itemRewardImage = nullptr;
    engine::SceneObject* coinsRewardPanel = nullptr;
    engine::Text* coinRewardText = nullptr;
    // The opening's show: the lid flies off, a glow swells behind and the
    // reward springs out of the chest. Hidden until a chest opens; the
    // state (what the chest holds, the button off) is set at once.
    engine::SceneObject* openingLid = nullptr;  // with a canvas group to fade
    engine::Image* glow = nullptr;
    static constexpr float OPENING_TIME = 0.5f;

    // The chest's button: the button sound, then a key spent on this chest.
    void OnChestClick();
    // Closed again: the button works, no reward shows.
    void Reset();
    void OpenCoinReward(int amount);
    void OpenItemReward(const std::shared_ptr<engine::Texture2D>& itemSprite);

    bool IsOpened() const;
    // The coins shown, or 0 (-1 for the main prize product).
    int Reward() const { return reward; }

    void OnDestroy() override;

private:
    void PlayOpening(engine::SceneObject& reward);
    void StopOpening();

    int reward = 0;
    TweenCaseCollectionPtr openingCases;
};

}  // namespace Zandrel::UI
