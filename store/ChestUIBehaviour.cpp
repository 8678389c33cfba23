/*
 * Shows one chest, closed or opened, and plays its opening. A tap goes to ChestRoomController,
 * which picks the reward and calls back into OpenCoinReward or OpenItemReward; these swap the
 * chest picture for the matching panel and start the animation. Reset closes the chest again for a
 * new visit. The button's interactable flag doubles as the record of whether the chest is opened.
 */
#include "store/ChestUIBehaviour.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/motion/Motion.h"
#include "framework/audio/ClickSound.h"
#include "framework/tween/KillIfRunning.h"
#include "framework/tween/Tween.h"
#include "framework/tween/TweenExtensions.h"
#include "store/ChestRoomController.h"

namespace Zandrel::UI {

void ChestUIBehaviour::OnChestClick() {
    PlayClickSound();
    ChestRoomController::OnChestClick(this);
}

void ChestUIBehaviour::Reset() {
    // Comes first because an opening cut short leaves a reward panel small or off its place.
    StopOpening();
    reward = 0;
    buttonRef->SetInteractable(true);
    chestImageObject->SetActive(true);
    itemRewardPanel->SetActive(false);
    coinsRewardPanel->SetActive(false);
}

void ChestUIBehaviour::OpenCoinReward(int amount) {
    reward = amount;
    // Blocks a second tap on this chest and also makes IsOpened true.
    buttonRef->SetInteractable(false);
    chestImageObject->SetActive(false);
    itemRewardPanel->SetActive(false);
    coinsRewardPanel->SetActive(true);
    coinRewardText->SetText(std::to_string(amount));
    PlayOpening(*coinsRewardPanel);
}

void ChestUIBehaviour::OpenItemReward(const std::shared_ptr<engine::Texture2D>& itemSprite) {
    // -1 marks an item, which keeps it apart from coin amounts and from the 0 of a closed chest.
    reward = -1;
    buttonRef->SetInteractable(false);
    chestImageObject->SetActive(false);
    coinsRewardPanel->SetActive(false);
    itemRewardPanel->SetActive(true);
    itemRewardImage->SetTexture(itemSprite);
    PlayOpening(*itemRewardPanel);
}

void ChestUIBehaviour::StopOpening() {
    KillIfRunning(openingCases);
    if (openingLid) openingLid->SetActive(false);
    if (glow) glow->object().SetActive(false);
    // Both panels go back to full size at their resting place, whatever point the tweens had
    // reached; an opening starts them at 0.3 scale and 70 below.
    for (engine::SceneObject* panel : {itemRewardPanel, coinsRewardPanel}) {
        if (!panel) continue;
        panel->transform().SetLocalScale({1, 1, 1});
        engine::RectTransform::Of(*panel).SetAnchoredPosition({0, 0});
    }
}

void ChestUIBehaviour::PlayOpening(engine::SceneObject& shown) {
    StopOpening();
    // StopOpening has already put the panel in place at full size, so with motion off the reward
    // simply appears.
    if (!MotionPlays()) return;
    // Tweens started from here to EndTweenCaseCollection are gathered, so that StopOpening and
    // OnDestroy can stop them together; a return in between would leave the collection open.
    openingCases = Tween::BeginTweenCaseCollection();
    if (openingLid) {
        openingLid->SetActive(true);
        auto& lid = engine::RectTransform::Of(*openingLid);
        // The resting place is kept for the callback: a lid at (0, 0) flies to (20, 130), then is
        // moved back and hidden, ready for the next opening.
        const engine::Vec2 at = lid.AnchoredPosition();
        if (auto* group = openingLid->GetComponent<engine::CanvasGroup>()) {
            group->SetAlpha(1);
            DOFade(*group, 0, OPENING_TIME * 0.7f);
        }
        const engine::ObjectRef lidObject(openingLid);
        DOAnchoredPosition(lid, {at.x + 20, at.y + 130, 0}, OPENING_TIME * 0.7f)
            ->SetEasing(Ease::Type::QuadOut)
            ->OnComplete([lidObject, at] {
                // The lid object may be destroyed before its flight ends, so the reference is
                // tested first.
                if (!lidObject) return;
                engine::RectTransform::Of(*lidObject.Get()).SetAnchoredPosition(at);
                lidObject.Get()->SetActive(false);
            });
    }
    if (glow) {
        glow->object().SetActive(true);
        glow->transform().SetLocalScale({0.4f, 0.4f, 0.4f});
        // Only the alpha is changed, which keeps the glow's own tint.
        engine::ColorRGBA c = glow->Color();
        c.a = 0.9f;
        glow->SetColor(c);
        DOScale(glow->transform(), 1.4f, OPENING_TIME)->SetEasing(Ease::Type::QuadOut);
        const engine::Ref<engine::Image> glowImage(glow);
        DOFade(*glow, 0, OPENING_TIME)->OnComplete([glowImage] {
            if (glowImage) glowImage->object().SetActive(false);
        });
    }
    // Out of the chest: from low and small, up past its place and back.
    auto& rect = engine::RectTransform::Of(shown);
    rect.SetAnchoredPosition({0, -70});
    DOAnchoredPosition(rect, {0, 0, 0}, OPENING_TIME)->SetEasing(Ease::Type::BackOut);
    shown.transform().SetLocalScale({0.3f, 0.3f, 0.3f});
    DOScale(shown.transform(), 1.0f, OPENING_TIME)->SetEasing(Ease::Type::BackOut);
    Tween::EndTweenCaseCollection();
}

// Stops the opening before the objects it moves go away with the chest.
void ChestUIBehaviour::OnDestroy() { KillIfRunning(openingCases); }

bool ChestUIBehaviour::IsOpened() const { return !buttonRef->Interactable(); }

}  // namespace Zandrel::UI
