#pragma once
// The drop-down settings column: a gear button that reveals a column of
// small setting buttons one after another with an animation, and hides them
// on the next press. While an animation runs the gear is ignored. The board
// closes the column (animated) on a move, the store at once when it opens.

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SceneSingleton.h"
#include "engine/core/Task.h"
#include "engine/ui/ScreenLayer.h"
#include "framework/settings/SettingsButtonBase.h"

namespace Zandrel {

class SettingsAnimation;

class SettingsPanel : public engine::SceneSingleton<SettingsPanel>, public engine::ScreenLayer {
public:
    struct SettingsButtonInfo {
        engine::Ref<SettingsButtonBase> settingsButton;
        SettingsButtonBase* SettingsButton() const { return settingsButton.Get(); }
    };

    // Authored.
    std::shared_ptr<SettingsAnimation> settingsAnimation;
    float xPanelPosition = 0;
    float yPanelPosition = 0;
    // The first button's place on a landscape screen, where it differs.
    std::optional<engine::Vec2> landscapePanelPosition;
    float elementSpace = 0;
    std::vector<SettingsButtonInfo> settingsButtonsInfo;  // top first

    bool IsActive() const { return isActive; }
    bool IsAnimationActive() const { return isAnimationActive; }
    // The open position of each listed button for the screen's shape at the
    // last opening (or the start); (0, 0) for one that takes no place.
    const std::vector<engine::Vec2>& ButtonPositions() const { return buttonPositions; }

    // A panel exists and its column is open.
    static bool IsPanelActive() { return instance && instance->isActive; }
    static void HidePanel(bool immediately) {
        if (instance) instance->Hide(immediately);
    }

    // The gear.
    void SettingsButton();
    void Show();
    void Hide(bool immediately);

    void Awake() override;
    void OnDestroy() override;

    // A drop-down over the HUD: presses go on to what lies under it, and the
    // back action closes it (animated).
    bool IsScreenOpen() const override { return isActive; }
    const engine::SceneObject* ScreenRoot() const override { return &object(); }
    bool IsModal() const override { return false; }
    bool OnBack() override;

private:
    void CalculatePositions();
    // Ends a show or hide under way: its task and its tweens.
    void StopAnimation();

    bool isActive = false;
    bool isAnimationActive = false;
    std::vector<engine::Vec2> buttonPositions;
    engine::TaskHandle animationTask;
};

}  // namespace Zandrel
