#include "game/DelayedObjectDisabler.h"

#include "engine/core/SceneObject.h"

// Deactivation stops the task, so every activation gets a fresh wait.
void DelayedObjectDisabler::OnEnable() { StartTask(DisableLater()); }

engine::Task DelayedObjectDisabler::DisableLater() {
    co_await engine::WaitSeconds(delay);
    object().SetActive(false);
}
