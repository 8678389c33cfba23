/*
 * Runs a label's number towards its target with a tween. SetValue records the target at once and
 * either writes it or starts a count, whose steps all go through Show; that keeps shown_ in line
 * with the label, so a new count can start from wherever the last one stopped.
 */
#include "framework/motion/CountUp.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/PortableMath.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "framework/motion/Motion.h"
#include "framework/tween/KillIfRunning.h"
#include "framework/tween/Tween.h"

namespace Zandrel {

float CountUp::TimeFor(int delta) {
    const float steps = static_cast<float>(std::abs(delta));
    return std::clamp(SHORTEST + 0.1f * engine::math::Log2(steps + 1.0f), SHORTEST, LONGEST);
}

bool CountUp::Counting() const { return counting_ && !counting_->isCompleted; }

void CountUp::SetValue(int value, bool atOnce, float seconds, float delay) {
    value_ = value;
    KillIfRunning(counting_);
    // Before the first Show there is no number to count from, so the value is written directly.
    if (atOnce || !showing_ || !MotionPlays() || shown_ == value) {
        Show(value);
        return;
    }
    const engine::Ref<CountUp> self(this);
    const float time = seconds > 0 ? seconds : TimeFor(value - shown_);
    auto count = [self, value, time] {
        if (!self) return;
        const int from = self->shown_;
        self->counting_ = Tween::DoFloat(0, 1, time, [self, from, value](float done) {
                              if (!self) return;
                              // Halfway from 120 to 135, 7.5 rounds to 8 and the label shows 128.
                              self->Show(from + static_cast<int>(std::lround(done * static_cast<float>(value - from))));
                          })->SetEasing(Ease::Type::QuadOut);
        self->counting_->OnComplete([self] {
            if (self) self->Show(self->value_);
        });
    };
    // counting_ holds the wait first, then the count that replaces it, so KillIfRunning and
    // Counting cover both stages.
    if (delay > 0)
        counting_ = Tween::DelayedCall(delay, count);
    else
        count();
}

void CountUp::Show(int number) {
    shown_ = number;
    showing_ = true;
    if (text) text->SetText(prefix + std::to_string(number));
}

void CountUp::OnDestroy() { KillIfRunning(counting_); }

CountUp* CounterOf(engine::Text* text, bool make) {
    if (!text) return nullptr;
    auto* counter = text->object().GetComponent<CountUp>();
    if (!counter && make) {
        counter = text->object().AddComponent<CountUp>();
        counter->text = text;
    }
    return counter;
}

void ShowCount(engine::Text* text, int value, bool atOnce, float seconds, float delay) {
    if (!text) return;
    if (CountUp* counter = CounterOf(text))
        counter->SetValue(value, atOnce, seconds, delay);
    else
        text->SetText(std::to_string(value));
}

// The counter found on the object may drive another label, so its value is used only when its text
// is this one.
std::string CountedText(const engine::Text* text) {
    if (!text) return {};
    const auto* counter = text->object().GetComponent<CountUp>();
    return counter && counter->text == text ? counter->ValueText() : text->GetText();
}

}  // namespace Zandrel
