#pragma once
// An authored easing curve: keys of (time, value) joined by straight lines,
// held flat before the first key and after the last.

#include <vector>

namespace Zandrel {

struct EasingCurve {
    struct Key {
        float time = 0;
        float value = 0;
    };
    std::vector<Key> keys;  // in increasing time

    float LastKeyTime() const { return keys.empty() ? 0.0f : keys.back().time; }

    float Evaluate(float t) const {
        if (keys.empty()) return 0.0f;
        if (t <= keys.front().time) return keys.front().value;
        for (size_t i = 1; i < keys.size(); ++i) {
            const Key& a = keys[i - 1];
            const Key& b = keys[i];
            if (t <= b.time) {
                float span = b.time - a.time;
                return span > 0 ? a.value + (b.value - a.value) * ((t - a.time) / span) : b.value;
            }
        }
        return keys.back().value;
    }
};

}  // namespace Zandrel
