#pragma once
// The looks the game's screens share: the reference resolution, the palette
// and the element builders of engine/ui. Only buttons and other pressable
// parts take the pointer; everything else lets swipes through.

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/UIBuilder.h"

namespace app::scene {

// The canvas size the screens are laid out for (a portrait phone).
inline constexpr engine::Vec2 kReferenceResolution{1080, 1920};

// Faces that carry white text are dark enough for it (at least 4.5:1);
// gold is for icons and for text on dark faces. The contrast test checks
// every caption against what is drawn behind it.
namespace palette {
inline constexpr engine::ColorRGBA kInk{0.13f, 0.15f, 0.22f, 1};
inline constexpr engine::ColorRGBA kPaper{1, 1, 1, 1};
inline constexpr engine::ColorRGBA kShade{0.06f, 0.07f, 0.12f, 1};
inline constexpr engine::ColorRGBA kAccent{0.10f, 0.42f, 0.80f, 1};
inline constexpr engine::ColorRGBA kGo{0.10f, 0.50f, 0.24f, 1};
inline constexpr engine::ColorRGBA kStore{0.72f, 0.31f, 0.0f, 1};
inline constexpr engine::ColorRGBA kGold{1.0f, 0.72f, 0.16f, 1};
inline constexpr engine::ColorRGBA kMuted{0.40f, 0.43f, 0.52f, 1};
inline constexpr engine::ColorRGBA kTrack{0.82f, 0.84f, 0.88f, 1};
inline constexpr engine::ColorRGBA kSwitchOn = kGo;
inline constexpr engine::ColorRGBA kSwitchOff = kTrack;
inline constexpr engine::ColorRGBA kShadow{0, 0, 0, 0.25f};
// The dark pills HUD captions sit on, over any sky.
inline constexpr engine::ColorRGBA kCaption{0.13f, 0.15f, 0.22f, 0.85f};
inline constexpr engine::ColorRGBA kCaptionSolid{0.13f, 0.15f, 0.22f, 1};
inline constexpr engine::ColorRGBA kCoinRim{0.80f, 0.50f, 0.05f, 1};
inline constexpr engine::ColorRGBA kEmptyKey{0.55f, 0.58f, 0.66f, 0.75f};
// A palette colour see-through to `alpha`.
constexpr engine::ColorRGBA Faded(engine::ColorRGBA color, float alpha) {
    color.a = alpha;
    return color;
}
}  // namespace palette

// The shared builders, with the canvas at the game's reference resolution.
using engine::ui::Anchor;
namespace anchors = engine::ui::anchors;
using engine::ui::AddImage;
using engine::ui::AddLabel;
using engine::ui::AddPillCaption;
using engine::ui::AddPillLabel;
using engine::ui::MakeButton;
using engine::ui::MakeElement;
using engine::ui::MakeFill;
using engine::TextMessage;

// A root canvas scaled from the reference resolution by width.
engine::SceneObject* MakeCanvas(engine::Scene& scene, const std::string& name, int sortingOrder);

// Turns the square image on `bow` into a key: a hole of `holeColor` in the
// ring, and a shaft with two teeth to its right, sized from the ring's
// height. Returns the parts that take the key's tint.
std::vector<engine::Image*> AddKeyShape(engine::Scene& scene, engine::SceneObject& bow, engine::ColorRGBA color,
                                        engine::ColorRGBA holeColor);

}  // namespace app::scene
