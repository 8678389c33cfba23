#pragma once
// The game run headless: the engine's headless driver (fixed frame time,
// seeded random source, a Unix clock moving with the frames, one finger)
// with the start-up scene loaded first, so the services outlive the game
// scene, and then the game scene (or the scene a test builds). The script
// runner, autoplay, every test that starts the game and the benchmarks drive
// the game through it.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/host/HeadlessRun.h"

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
    // Told everything the session feeds the game, from its first frame on (a recorder).
    std::function<void(const engine::HostEvent&)> onFed;
    // False: the scenes are loaded and the first frame is left to the caller (a replay).
    bool runFirstFrame = true;
    // The player's languages in place of the platform's (as --locale).
    std::vector<std::string> locales;
};

class GameSession : public engine::HeadlessRun {
public:
    // How long `UntilIdle` waits at most, in game time.
    static constexpr double kIdleLimitSeconds = 30.0;

    // Builds the scene and runs its first frame (unless told not to), so the first level is set up.
    explicit GameSession(SessionConfig config = {});
    ~GameSession() override;

    // False when there is no scene to run: the content could not be loaded (logged).
    bool Ready() const { return ready_; }

    // The ball rests: no roll, bounce or completion sequence is running.
    bool BallIdle() const;
    // Frames until BallIdle(), at most kIdleLimitSeconds; false if it never came.
    bool UntilIdle();

    // Vibrations of the platform already reported by a dump.
    std::size_t vibrationsDumped = 0;

private:
    SessionConfig config_;
    std::shared_ptr<Zandrel::ProjectInitSettings> startup_;
    bool ready_ = false;
};

using engine::ScreenMiddle;

}  // namespace app
