#pragma once
// Short motions that show a change as it happens: coins that fly to the
// balance they are added to, and pops of something that has just appeared.
// They only show: nothing waits on them, and with reduced motion they are
// left out (coins land at once, pops stand at full size).

#include <functional>

#include "engine/core/Math.h"
#include "framework/tween/TweenCase.h"

namespace engine {
class RectTransform;
class Scene;
class Transform;
}  // namespace engine

namespace Zandrel {

// Motion plays: a tween runner is there to run it and the player has not
// asked for less motion. Without it, what would have moved stands where it ends.
bool MotionPlays();

struct CoinFlight {
    // Seconds from the start until the last lands.
    float Duration() const { return delay + stagger * static_cast<float>(coins - 1) + seconds; }
    int coins = 6;                   // discs in the air (a few, whatever the amount)
    float delay = 0;                 // before the first leaves
    float seconds = 0.55f;           // each one's flight
    float stagger = 0.07f;           // between one leaving and the next
    float size = 64;                 // canvas units across
    engine::ColorRGBA face{1.0f, 0.72f, 0.16f, 1};
    engine::ColorRGBA rim{0.80f, 0.50f, 0.05f, 1};
    bool onTargetsCanvas = false;  // drawn on the canvas of `to` whatever `from`'s (a screen closing as they leave)
};

// Gold discs from the middle of `from` to the middle of `to`, each on an
// arc of its own, drawn over both (on the higher of their canvases, unless
// the flight says on the target's);
// `onLand` as each lands (its number from 0), `onDone` after the last
// (at once, with every `onLand` first, under reduced motion).
void FlyCoins(engine::Scene& scene, const engine::RectTransform& from, const engine::RectTransform& to,
              const CoinFlight& flight, std::function<void(int landed)> onLand, std::function<void()> onDone);

// Grows `target` from `from` times its scale to its scale over `seconds`,
// past it and back (BackOut); nothing under reduced motion.
TweenCasePtr Pop(engine::Transform& target, float from = 0.6f, float seconds = 0.3f, float delay = 0);

}  // namespace Zandrel
