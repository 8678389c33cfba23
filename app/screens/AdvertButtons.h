#pragma once
// The buttons that show a rewarded advert first: faded while none is loaded,
// and a short word on a press then, on a card over the screen that lets
// presses through.

#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/UIBuilder.h"
#include "framework/ads/AdvertisingModules.h"

namespace engine {
class Button;
class Scene;
class SceneObject;
}  // namespace engine
namespace Zandrel {
class RewardedAdButton;
}

namespace app::screens {

// The card that says no advert is ready, placed as `anchor` and `position`
// put it under `parent`; hidden until a press shows it.
engine::SceneObject* MakeAdvertNotice(engine::Scene& scene, const std::string& name, engine::SceneObject* parent,
                                      const engine::ui::Anchor& anchor, engine::Vec2 position, engine::Vec2 size);

// `button` shows its adverts through the returned component (from `module`,
// or the rewarded videos' module of the settings), faded while none is
// loaded; a press then shows `notice` for a moment.
Zandrel::RewardedAdButton* MakeRewardedAdButton(engine::Button& button, engine::SceneObject* notice,
                                                std::optional<Zandrel::AdvertisingModules> module = std::nullopt);

}  // namespace app::screens
