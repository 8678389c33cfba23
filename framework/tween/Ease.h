#pragma once
// Easing curves: map linear progress in [0, 1] to eased progress. All maths is
// single precision so results match the authored feel bit for bit.

#include <functional>
#include <type_traits>
#include <utility>

namespace Zandrel {

class Ease {
public:
    static constexpr float PI = 3.1415927f;
    static constexpr float HALF_PI = 1.5707964f;

    // Float to float. A plain function is called directly; anything with state
    // (an authored curve) goes through std::function.
    class EaseFunction {
    public:
        using Plain = float (*)(float);
        EaseFunction() = default;
        EaseFunction(Plain f) : plain_(f) {}
        template <class F, std::enable_if_t<!std::is_convertible_v<F, Plain>, int> = 0>
        EaseFunction(F f) : custom_(std::move(f)) {}

        float operator()(float p) const { return plain_ ? plain_(p) : custom_(p); }
        explicit operator bool() const { return plain_ || custom_; }

    private:
        Plain plain_ = nullptr;
        std::function<float(float)> custom_;
    };

    enum class Type {
        Linear = 0,
        QuadIn = 1,
        QuadOut = 2,
        QuadOutIn = 3,
        CubicIn = 4,
        CubicOut = 5,
        CubicInOut = 6,
        QuartIn = 7,
        QuartOut = 8,
        QuartInOut = 9,
        QuintIn = 10,
        QuintOut = 11,
        QuintInOut = 12,
        SineIn = 13,
        SineOut = 14,
        SineInOut = 15,
        CircIn = 16,
        CircOut = 17,
        CircInOut = 18,
        ExpoIn = 19,
        ExpoOut = 20,
        ExpoInOut = 21,
        ElasticIn = 22,
        ElasticOut = 23,
        ElastinInOut = 24,
        BackIn = 25,
        BackOut = 26,
        BackInOut = 27,
        BounceIn = 28,
        BounceOut = 29,
        BounceInOut = 30,
    };
    static constexpr int TYPES_COUNT = 31;

    // One function object per type, shared by every caller; unknown types give the identity.
    static const EaseFunction& GetFunction(Type ease);
    static float Interpolate(float p, Type ease);

    static float BounceEaseIn(float p);
    static float BounceEaseOut(float p);
    static float BounceEaseInOut(float p);
};

}  // namespace Zandrel
