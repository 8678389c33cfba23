#include "app/HeadlessHost.h"

#include <memory>
#include <ostream>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"

namespace app {

int RunHeadless(const Options& options, const engine::Scene::Builder& build, std::ostream& out) {
    engine::Random::InitState(options.seed);
    engine::Engine eng;
    eng.AddSystem(std::make_shared<engine::PrefsAutoSave>());
    // No device: playheads move as they would with sound, so runs match the desktop's.
    eng.AddSystem(std::make_shared<engine::AudioSystem>());
    eng.GetScene().Load(build);
    for (long i = 0; i < options.frames; ++i) eng.Tick(static_cast<float>(options.dt));
    out << "headless: " << engine::Time::FrameCount() << " frames, " << engine::Time::TimeSinceStart()
        << " s of game time, seed " << options.seed << ", " << eng.GetScene().ObjectCount() << " objects\n";
    return 0;
}

}  // namespace app
