#pragma once
// A number that counts up (or down) to its value on the label it sits on,
// over a time that grows a little with the change, easing out; the value
// itself is there at once (Value, ValueText: what state dumps and game
// logic read), only the label catches up. With reduced motion, or when told
// AtOnce, the label shows the value straight away.
//
//     auto* coins = label->object().AddComponent<Zandrel::CountUp>();
//     coins->text = label;
//     coins->SetValue(120, CountUp::AtOnce);  // shown as it is
//     coins->SetValue(135);                   // 120, 121, ... 135 over about half a second

#include <string>

#include "engine/core/Component.h"
#include "framework/tween/TweenCase.h"

namespace engine {
class Text;
}

namespace Zandrel {

class CountUp : public engine::Component {
public:
    static constexpr bool AtOnce = true;
    static constexpr float SHORTEST = 0.35f;  // seconds, for a change of one
    static constexpr float LONGEST = 1.0f;    // for a change of a few hundred or more

    engine::Text* text = nullptr;
    std::string prefix;  // "+" for an amount won

    // Counts from what the label shows to `value`, in `seconds` when given
    // (> 0), after `delay` seconds (coins on their way to it).
    void SetValue(int value, bool atOnce = false, float seconds = 0, float delay = 0);
    int Value() const { return value_; }
    // The label's text once it has caught up: prefix and value.
    std::string ValueText() const { return prefix + std::to_string(value_); }
    int Shown() const { return shown_; }
    bool Counting() const;

    // The time a change of `delta` takes.
    static float TimeFor(int delta);

    void OnDestroy() override;

private:
    void Show(int number);

    int value_ = 0;
    int shown_ = 0;
    bool showing_ = false;  // the label shows a number this counter wrote
    TweenCasePtr counting_;
};

// The counter on `text`'s object, made there when `make` (nullptr without).
CountUp* CounterOf(engine::Text* text, bool make = false);
// `value` on `text`: counted to by its counter when it has one, else written at once.
void ShowCount(engine::Text* text, int value, bool atOnce = false, float seconds = 0, float delay = 0);
// What `text` shows once its counter has caught up (its text as it is without one).
std::string CountedText(const engine::Text* text);

}  // namespace Zandrel
