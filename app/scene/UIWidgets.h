#pragma once
// Small builders for the authored UI: elements placed by anchors, images,
// labels and buttons with the looks the game's screens share. Only buttons
// and other pressable parts take the pointer; everything else lets swipes
// through.

#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Text.h"

namespace engine {
class Button;
class Image;
class Scene;
class SceneObject;
}  // namespace engine

namespace app::scene {

// The canvas size the screens are laid out for (a portrait phone).
inline constexpr engine::Vec2 kReferenceResolution{1080, 1920};

namespace palette {
inline constexpr engine::ColorRGBA kInk{0.13f, 0.15f, 0.22f, 1};
inline constexpr engine::ColorRGBA kPaper{1, 1, 1, 1};
inline constexpr engine::ColorRGBA kShade{0.06f, 0.07f, 0.12f, 1};
inline constexpr engine::ColorRGBA kAccent{0.22f, 0.62f, 1.0f, 1};
inline constexpr engine::ColorRGBA kGo{0.26f, 0.78f, 0.42f, 1};
inline constexpr engine::ColorRGBA kGold{1.0f, 0.72f, 0.16f, 1};
inline constexpr engine::ColorRGBA kMuted{0.55f, 0.58f, 0.66f, 1};
inline constexpr engine::ColorRGBA kTrack{0.82f, 0.84f, 0.88f, 1};
// A palette colour see-through to `alpha`.
constexpr engine::ColorRGBA Faded(engine::ColorRGBA color, float alpha) {
    color.a = alpha;
    return color;
}
}  // namespace palette

struct Anchor {
    engine::Vec2 min, max, pivot;
};
namespace anchors {
inline constexpr Anchor kCenter{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}};
inline constexpr Anchor kTop{{0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}};
inline constexpr Anchor kBottom{{0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}};
inline constexpr Anchor kTopLeft{{0, 1}, {0, 1}, {0.5f, 0.5f}};
inline constexpr Anchor kTopRight{{1, 1}, {1, 1}, {0.5f, 0.5f}};
// Pivot on the right edge, so x measures how far the element is pushed past the screen's right side.
inline constexpr Anchor kRightEdge{{1, 0}, {1, 0}, {1, 0}};
inline constexpr Anchor kStretch{{0, 0}, {1, 1}, {0.5f, 0.5f}};
}  // namespace anchors

// A root canvas scaled from the reference resolution by width.
engine::SceneObject* MakeCanvas(engine::Scene& scene, const std::string& name, int sortingOrder);

engine::SceneObject* MakeElement(engine::Scene& scene, const std::string& name, engine::SceneObject* parent,
                                 const Anchor& anchor, engine::Vec2 position, engine::Vec2 size);
// Stretched over its parent with `inset` canvas units on every side.
engine::SceneObject* MakeFill(engine::Scene& scene, const std::string& name, engine::SceneObject* parent,
                              float inset = 0);

// Not a raycast target.
engine::Image* AddImage(engine::SceneObject& object, engine::ColorRGBA color, const std::string& sprite = "");
// A label filling `parent`.
engine::Text* AddLabel(engine::Scene& scene, const std::string& name, engine::SceneObject* parent,
                       const std::string& text, int fontSize, engine::ColorRGBA color,
                       engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);

// A button whose own image is its face and hit area.
engine::Button* MakeButton(engine::Scene& scene, const std::string& name, engine::SceneObject* parent,
                           const Anchor& anchor, engine::Vec2 position, engine::Vec2 size, engine::ColorRGBA face,
                           const std::string& sprite = "pill");

}  // namespace app::scene
