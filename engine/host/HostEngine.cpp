/*
 * Sets up the engine with its standard systems and runs each frame in a fixed order: clock, back
 * key, tick, then clearing the keys.
 */
#include "engine/host/HostEngine.h"

#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/Platform.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/BackHandler.h"

namespace engine {

HostEngine::HostEngine(std::shared_ptr<AudioMixer> mixer, EngineConfig config) : engine_(config) {
    engine_.AddSystem(std::make_shared<PhysicsSystem>());
    engine_.AddSystem(std::make_shared<AudioSystem>(std::move(mixer)));
    engine_.AddSystem(std::make_shared<PrefsAutoSave>());
}

void HostEngine::Frame(double unscaledDt) {
    // The advert time rules read this clock; it moves with the frames.
    Platform::Current().AdvanceClock(unscaledDt);
    // Once set, the flag stays set, and the tick below still runs for this frame.
    if (Platform::Current().GetKeyDown(Key::Escape) && !DispatchBack(engine_.GetScene())) quitRequested_ = true;
    engine_.Tick(static_cast<float>(unscaledDt));
    Platform::Current().ClearKeysDown();
}

}  // namespace engine
