#pragma once
// A behaviour that exists once per scene and is reached class-wide through
// `T::instance`, so callers never hold a reference to it:
//
//   class CameraController : public engine::SceneSingleton<CameraController> {
//   public:
//       static void InitLevel(const RollerLevel& level);  // reaches `instance`
//       void Awake() override;                            // `instance` is set by now
//   private:
//       int framedColumns = 0;  // the scene's state: each copy starts afresh
//   };
//
// Rules:
// - `instance` is set as the component wakes, just before its Awake, and
//   cleared just after its OnDestroy; the class writes neither.
// - NewestWins: a copy that wakes later takes over (the next scene's copy
//   replaces the last one's). FirstStays: the first copy keeps the place
//   for the whole run and a later one stays idle (IsInstance() is false).
// - `instance` is the class's only class-wide state: what the class-wide
//   operations work on lives in the instance, so it lasts as long as the
//   instance's scene (or, for a FirstStays service on the start-up object,
//   the run), a new scene starts from scratch and nobody resets anything.
//   With no instance an operation does nothing and a query gives its empty
//   answer; a run-long service says so once (ReportMissing).

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace engine {

enum class SingletonRule { NewestWins, FirstStays };

template <class T, SingletonRule Rule = SingletonRule::NewestWins>
class SceneSingleton : public Component {
public:
    inline static T* instance = nullptr;

    bool IsInstance() const { return instance == this; }

    // For a class-wide operation that finds no instance: the first such call
    // since the last instance woke logs `line` as a warning, later ones keep
    // quiet, and the operation then does nothing.
    static void ReportMissing(std::string_view line) {
        if (missingReported) return;
        missingReported = true;
        Log::Warning(line);
    }

protected:
    void BeforeAwake() override {
        if (Rule == SingletonRule::FirstStays && instance) return;
        instance = static_cast<T*>(this);
        missingReported = false;
    }
    void AfterDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    inline static bool missingReported = false;
};

}  // namespace engine
