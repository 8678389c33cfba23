#pragma once
// The game scene run headless: a fixed frame time, a seeded random source,
// a Unix clock that moves with the frames (from a fixed start) and a finger
// driven through the same pointer routing a player's touches take. The
// start-up scene is loaded first, so the services outlive the game scene.
// The script runner, autoplay, tests and benchmarks drive the game through it.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/host/HostEngine.h"
#include "engine/ui/UIInput.h"

class RollerLevelDatabase;
namespace Zandrel {
struct AudioSettings;
class ProjectInitSettings;
}  // namespace Zandrel

namespace app {

struct SessionConfig {
    uint64_t seed = 1;
    double dt = 1.0 / 60.0;
    // Where settings and saves live; empty keeps them in memory for the run.
    std::string dataDir;
    // Settings as an earlier run left them ("settings_current_level_id" -> "3").
    std::map<std::string, std::string> storedSettings;
    // The scene to run; empty builds the game scene over `levels`, or over
    // the levels of `contentDir` (the shipped content when empty).
    engine::Scene::Builder build;
    std::shared_ptr<const RollerLevelDatabase> levels;
    std::string contentDir;
    // Sounds for the audio service; none runs the game silent.
    std::shared_ptr<const Zandrel::AudioSettings> audio;
    // The start-up modules, loaded before the scene; none: those of
    // `contentDir` with `audio` as their sounds.
    std::shared_ptr<Zandrel::ProjectInitSettings> startup;
    // Adverts wait for the consent window (as --require-consent).
    bool requireConsent = false;
};

class GameSession {
public:
    // How long `UntilIdle` waits at most, in game time.
    static constexpr double kIdleLimitSeconds = 30.0;

    // Builds the scene and runs its first frame, so the first level is set up.
    explicit GameSession(SessionConfig config = {});
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // False when there is no scene to run: the content could not be loaded (logged).
    bool Ready() const { return ready_; }

    engine::Engine& Engine() { return host_.GetEngine(); }
    engine::Scene& Scene() { return host_.GetScene(); }
    engine::UIInput& Input() { return input_; }
    double Dt() const { return config_.dt; }

    void Frame();
    void Frames(long n);
    // Frames until `seconds` of frame time have passed.
    void Wait(double seconds);

    // A finger put down at `from`, moved to `to` in equal steps, one per
    // frame over `frames` frames, and lifted there.
    void Drag(engine::Vec2 from, engine::Vec2 to, int frames);
    // The same from the middle of the screen, by `offset` pixels.
    void SwipeFromMiddle(engine::Vec2 offset, int frames);
    // A finger put down at a point and lifted a frame later, then a frame.
    void Tap(engine::Vec2 screenPosition);

    // The back action found no screen to close (the host would leave).
    bool QuitRequested() const { return host_.QuitRequested(); }

    // The ball rests: no roll, bounce or completion sequence is running.
    bool BallIdle() const;
    // Frames until BallIdle(), at most kIdleLimitSeconds; false if it never came.
    bool UntilIdle();

    // Vibrations of the platform already reported by a dump.
    std::size_t vibrationsDumped = 0;

private:
    SessionConfig config_;
    engine::HostEngine host_;
    engine::UIInput input_;
    std::shared_ptr<Zandrel::ProjectInitSettings> startup_;
    bool ready_ = false;
};

engine::Vec2 ScreenMiddle();

}  // namespace app
