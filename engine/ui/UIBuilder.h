#pragma once
// Small builders for UI made in code: elements placed by anchors, images,
// labels and buttons. Only buttons and other pressable parts take the
// pointer; everything else lets presses through to what lies under it.

#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Text.h"

namespace engine {
class Button;
class Image;
class Scene;
class SceneObject;
}  // namespace engine

namespace engine::ui {

struct Anchor {
    Vec2 min, max, pivot;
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

// A root canvas scaled from `referenceResolution` by width.
SceneObject* MakeCanvas(Scene& scene, const std::string& name, int sortingOrder, Vec2 referenceResolution);

SceneObject* MakeElement(Scene& scene, const std::string& name, SceneObject* parent, const Anchor& anchor,
                         Vec2 position, Vec2 size);
// Stretched over its parent with `inset` units on every side.
SceneObject* MakeFill(Scene& scene, const std::string& name, SceneObject* parent, float inset = 0);

// Not a raycast target.
Image* AddImage(SceneObject& object, ColorRGBA color, const std::string& sprite = "");
// A label filling `parent`: text shown as it is (numbers, symbols), or a
// message of the string tables, shown in the current language.
Text* AddLabel(Scene& scene, const std::string& name, SceneObject* parent, const std::string& text, int fontSize,
               ColorRGBA color, TextAnchor alignment = TextAnchor::MiddleCenter);
Text* AddLabel(Scene& scene, const std::string& name, SceneObject* parent, TextMessage message, int fontSize,
               ColorRGBA color, TextAnchor alignment = TextAnchor::MiddleCenter);

// A label on a pill, kept clear of its round ends (a quarter of its height
// from each side), and of the first `clearLeft` units from its left edge
// where an icon stands there.
Text* AddPillLabel(Scene& scene, const std::string& name, SceneObject& pill, TextMessage message, int fontSize,
                   ColorRGBA color, float clearLeft = 0);
// The same on a pill-shaped button.
Text* AddPillCaption(Scene& scene, const std::string& name, Button& button, TextMessage message, int fontSize,
                     ColorRGBA color, float clearLeft = 0);

// A finger's target on a canvas 1080 units wide: 48 dp on a phone 360 dp
// wide. Buttons take presses over at least this much on each side.
inline constexpr float kMinTouchUnits = 144;

// A button whose own image is its face and hit area (grown to kMinTouchUnits).
Button* MakeButton(Scene& scene, const std::string& name, SceneObject* parent, const Anchor& anchor, Vec2 position,
                   Vec2 size, ColorRGBA face, const std::string& sprite = "pill");

}  // namespace engine::ui
