#pragma once
// The game's icons, drawn as its own vector shapes (engine/render/IconShapes)
// and shown as tinted raw images: one picture per action, made once and
// shared by every button that shows it.

#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class RawImage;
class Scene;
class SceneObject;
class Texture2D;
}  // namespace engine

namespace app::screens {

enum class Icon {
    Replay,     // a round arrow: play the level again
    SkipLevel,  // two arrowheads to a bar: on to the next level
    Settings,   // a cog: the settings window
    More,       // three dots: the column of links and quick switches
    Store,      // a bag: the store
    Close,      // a cross
    Advert,     // a play button in a screen: a rewarded advert is shown first
};

std::shared_ptr<engine::Texture2D> IconTexture(Icon icon);

// The icon tinted `color`, filling a rectangle of `size` at `position`
// from `parent`'s middle; it takes no presses.
engine::RawImage* AddIcon(engine::Scene& scene, const std::string& name, engine::SceneObject* parent, Icon icon,
                          engine::ColorRGBA color, engine::Vec2 size, engine::Vec2 position = {0, 0});

}  // namespace app::screens
