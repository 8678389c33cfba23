#pragma once
// A behaviour that exists once per scene and is reached class-wide through
// `T::instance`, so callers never hold a reference to it:
//
//   class CameraController : public engine::SceneSingleton<CameraController> {
//   public:
//       static void InitLevel(const RollerLevel& level);  // reaches `instance`
//       void Awake() override;                            // `instance` is set by now
//       static void ResetClassState();                    // optional, see below
//   };
//
// Rules:
// - `instance` is set as the component wakes, just before its Awake, and
//   cleared just after its OnDestroy; the class writes neither.
// - NewestWins: a copy that wakes later takes over (the next scene's copy
//   replaces the last one's). FirstStays: the first copy keeps the place
//   for the whole run and a later one stays idle (IsInstance() is false).
// - Class-wide state other than `instance` outlives a scene. A class with
//   such state gives it a `static void ResetClassState()`, run as a copy
//   takes the place, so each scene starts from scratch and no caller (test
//   or host) resets it by hand.

#include "engine/core/Component.h"

namespace engine {

enum class SingletonRule { NewestWins, FirstStays };

template <class T, SingletonRule Rule = SingletonRule::NewestWins>
class SceneSingleton : public Component {
public:
    inline static T* instance = nullptr;

    bool IsInstance() const { return instance == this; }

protected:
    void BeforeAwake() override {
        if (Rule == SingletonRule::FirstStays && instance) return;
        instance = static_cast<T*>(this);
        if constexpr (requires { T::ResetClassState(); }) T::ResetClassState();
    }
    void AfterDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace engine
