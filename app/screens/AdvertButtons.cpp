/*
 * Builds a hidden notice card and the component that makes an existing button show rewarded
 * adverts; the card is made first, because its pointer is handed to the component.
 */
#include "app/screens/AdvertButtons.h"

#include "app/scene/UIWidgets.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ads/RewardedAdButton.h"

namespace app::screens {

using namespace app::scene;

engine::SceneObject* MakeAdvertNotice(engine::Scene& scene, const std::string& name, engine::SceneObject* parent,
                                      const engine::ui::Anchor& anchor, engine::Vec2 position, engine::Vec2 size) {
    engine::SceneObject* card = MakeElement(scene, name, parent, anchor, position, size);
    // Both card and label refuse raycasts; either one left on would catch presses meant for the
    // widgets beneath.
    AddImage(*card, palette::Faded(palette::kInk, 0.94f), "rounded:40")->SetRaycastTarget(false);
    engine::SceneObject* box = MakeFill(scene, name + "Box", card, 16);
    AddLabel(scene, name + "Text", box, TextMessage{"ads.none_ready"}, 44, palette::kGold)->SetRaycastTarget(false);
    card->SetActive(false);
    return card;
}

Zandrel::RewardedAdButton* MakeRewardedAdButton(engine::Button& button, engine::SceneObject* notice,
                                                std::optional<Zandrel::AdvertisingModules> module) {
    auto* advert = button.object().AddComponent<Zandrel::RewardedAdButton>();
    // A group the button already carries is reused, so whatever else holds that group and the
    // advert component work on the same one; only a button without one gets a new group.
    advert->group = button.object().GetComponent<engine::CanvasGroup>();
    if (!advert->group) advert->group = button.object().AddComponent<engine::CanvasGroup>();
    advert->notice = notice;
    advert->module = module;
    return advert;
}

}  // namespace app::screens
