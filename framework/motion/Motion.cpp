/*
 * Plays small interface effects with tweens: coins flying from one element to another, and an
 * element popping up to size. Both ask MotionPlays first and otherwise go straight to the end
 * state, so callers need no separate path. The tweens outlive the call, so their callbacks check
 * an object reference before touching the object.
 */
#include "framework/motion/Motion.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"
#include "framework/access/Accessibility.h"
#include "framework/tween/Tween.h"
#include "framework/tween/TransformTweens.h"

namespace Zandrel {
namespace {

// The canvas drawn over the other.
engine::Canvas* Higher(engine::Canvas* a, engine::Canvas* b) {
    // A missing canvas loses to the other, and on equal order `a` wins, which for FlyCoins is the
    // canvas of the start.
    if (!a) return b;
    if (!b) return a;
    return b->SortingOrder() > a->SortingOrder() ? b : a;
}

}  // namespace

bool MotionPlays() { return Tween::instance != nullptr && !Accessibility::ReducedMotion(); }

void FlyCoins(engine::Scene& scene, const engine::RectTransform& from, const engine::RectTransform& to,
              const CoinFlight& flight, std::function<void(int landed)> onLand, std::function<void()> onDone) {
    engine::Canvas* target = engine::Canvas::RootOf(to.object());
    engine::Canvas* canvas = flight.onTargetsCanvas ? target : Higher(engine::Canvas::RootOf(from.object()), target);
    // At least one coin, so there is a landing before onDone even for a count of zero.
    const int coins = std::max(flight.coins, 1);
    // Shared, because the callbacks of every coin copy what they capture.
    auto land = std::make_shared<std::function<void(int)>>(std::move(onLand));
    auto done = std::make_shared<std::function<void()>>(std::move(onDone));
    // Without motion each landing is still reported, in order and before this call returns, so
    // callers that add up coins in onLand get the same total.
    if (!canvas || !MotionPlays()) {
        for (int i = 0; i < coins; ++i)
            if (*land) (*land)(i);
        if (*done) (*done)();
        return;
    }
    const auto* scaler = canvas->object().GetComponent<engine::CanvasScaler>();
    const float scale = scaler && scaler->ScaleFactor() > 0 ? scaler->ScaleFactor() : 1.0f;
    // Screen positions become canvas units: at a factor of 2, x = 600 becomes 300. Both ends are
    // read once, so the coins do not follow a target that moves later.
    const engine::Vec2 start = from.ScreenRect().Center() / scale, end = to.ScreenRect().Center() / scale;
    // The arcs bow to one side of the line, by turns a little more or less.
    const engine::Vec2 line = end - start;
    const float length = std::sqrt(line.x * line.x + line.y * line.y);
    // The line turned a quarter and cut to length 1: (3, 4) gives (-0.8, 0.6). The fallback avoids
    // dividing by zero when both ends coincide.
    const engine::Vec2 side = length > 0 ? engine::Vec2{-line.y / length, line.x / length} : engine::Vec2{0, 1};
    const engine::ui::Anchor corner{{0, 0}, {0, 0}, {0.5f, 0.5f}};
    for (int i = 0; i < coins; ++i) {
        engine::SceneObject* coin =
            engine::ui::MakeElement(scene, "FlyingCoin", &canvas->object(), corner, start, {flight.size, flight.size});
        engine::ui::AddImage(*coin, flight.rim, "circle");
        engine::ui::AddImage(*engine::ui::MakeFill(scene, "FlyingCoinFace", coin, flight.size * 0.14f), flight.face,
                             "circle");
        // Hidden until its turn, or the waiting coins would lie in a pile at the start.
        coin->SetActive(false);
        // For a length of 100, the first four coins bow by 18, -15, 32 and -10.8.
        const float bow = (0.18f + 0.07f * static_cast<float>(i % 3)) * length * (i % 2 == 0 ? 1.0f : -0.6f);
        const engine::ObjectRef ref(coin);
        auto* rect = &engine::RectTransform::Of(*coin);
        const bool last = i == coins - 1;
        // The scene is captured by reference and must outlive the flight.
        Tween::DelayedCall(flight.delay + flight.stagger * static_cast<float>(i), [=, &scene] {
            if (!ref) return;
            ref.Get()->SetActive(true);
            Tween::DoFloat(0, 1, flight.seconds, [=](float t) {
                if (!ref) return;
                // A parabola that is 0 at both ends and 1 at t = 0.5, so the bow never shifts the
                // start or the landing point.
                const float arc = 4 * t * (1 - t);
                rect->SetAnchoredPosition(start + line * t + side * (bow * arc));
                const float s = 1.0f - 0.35f * t;
                ref.Get()->transform().SetLocalScale({s, s, s});
            })->SetEasing(Ease::Type::QuadIn)->OnComplete([=, &scene] {
                if (ref) scene.Destroy(ref.Get());
                if (*land) (*land)(i);
                if (last && *done) (*done)();
            });
        });
    }
}

// The scale at the call is taken as the full size, so the target must not be part way through an
// earlier pop. Returns null without motion and leaves the scale alone.
TweenCasePtr Pop(engine::Transform& target, float from, float seconds, float delay) {
    if (!MotionPlays()) return nullptr;
    const engine::Vec3 full = target.LocalScale();
    target.SetLocalScale(full * from);
    if (delay <= 0) return DOScale(target, full, seconds)->SetEasing(Ease::Type::BackOut);
    // Waits small, then grows; killing the wait leaves it small, so the caller sets it whole.
    const engine::ObjectRef object(&target.object());
    // The returned tween is only the wait; the growth it starts is not handed to the caller.
    return Tween::DelayedCall(delay, [object, full, seconds] {
        if (object) DOScale(object.Get()->transform(), full, seconds)->SetEasing(Ease::Type::BackOut);
    });
}

}  // namespace Zandrel
