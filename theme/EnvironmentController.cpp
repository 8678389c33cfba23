/*
 * Swaps the scenery around the board and fits it to the board's size. A skin and a level may
 * arrive in either order: the controller remembers the last board size, so a skin set later is
 * laid out at once, and a level started later lays out the current skin.
 */
#include "theme/EnvironmentController.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

EnvironmentSkin* EnvironmentController::SetEnvironment(engine::Scene& scene, const std::string& environmentTemplate) {
    EnvironmentController* controller = instance;
    if (!controller) {
        engine::Log::Error("[Environment]: no environment controller in the scene to apply '" + environmentTemplate +
                           "' with");
        return nullptr;
    }
    engine::Ref<EnvironmentSkin>& currentEnvironment = controller->currentEnvironment;
    if (EnvironmentSkin* old = currentEnvironment.Get()) scene.Destroy(&old->object());
    // Emptied before the new template is tried, so a failure leaves no environment rather than a
    // reference to the destroyed one.
    currentEnvironment = {};
    engine::SceneObject* made = scene.Instantiate(environmentTemplate);
    EnvironmentSkin* skin = made ? made->GetComponent<EnvironmentSkin>() : nullptr;
    if (made && !skin) {
        engine::Log::Error("[Environment]: template '" + environmentTemplate + "' has no EnvironmentSkin on its root");
        // Without the skin component nothing would track this object, and a later swap could not
        // remove it.
        scene.Destroy(made);
    }
    currentEnvironment = skin;
    if (skin && controller->currentLevel) InitLevel(*controller->currentLevel);
    return skin;
}

EnvironmentSkin* EnvironmentController::SetEnvironment(const std::string& environmentTemplate) {
    engine::Engine* engine = engine::Engine::Current();
    if (!engine) {
        engine::Log::Error("[Environment]: no scene to apply '" + environmentTemplate + "' in");
        return nullptr;
    }
    return SetEnvironment(engine->GetScene(), environmentTemplate);
}

void EnvironmentController::InitLevel(BoardSize size) {
    if (EnvironmentSkin* env = CurrentEnvironment()) LayOut(*env, size);
}

void EnvironmentController::LayOut(EnvironmentSkin& environment, BoardSize size) {
    EnvironmentSkin* env = &environment;
    const float w = static_cast<float>(size.x);
    const float h = static_cast<float>(size.y);
    const float m = w <= h ? w : h;
    // The shorter side sets the scale, never below 1: a 10 x 30 board gives 1, a 40 x 30 board
    // 1.5. The four parts then go to the corners of the w by h rectangle.
    const float s = std::max(m / 20.0f, 1.0f);
    env->SetLeftEnvironmentScale(s);
    env->SetRightEnvironmentScale(s);
    env->SetTopEnvironmentScale(s);
    env->SetBottomEnvironmentScale(s);
    env->SetLeftEnvironmentPosition({0.0f, 0.5f, 0.0f});
    env->SetTopEnvironmentPosition({0.0f, 0.5f, h});
    env->SetRightEnvironmentPosition({w, 0.5f, h});
    env->SetBottomEnvironmentPosition({w, 0.5f, 0.0f});
}

void EnvironmentController::OnLevelStarted(BoardSize size) {
    if (!instance) return;
    // Stored even when no skin is present yet, for SetEnvironment to use.
    instance->currentLevel = size;
    InitLevel(size);
}
