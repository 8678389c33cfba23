#pragma once
// The settings window: slides up from below the screen over a darkening
// background and slides back down. A request that matches the current state
// is ignored; neither direction stops the other's tweens, the later one
// simply wins. The back action (Esc, a phone's back key) closes it.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/ScreenLayer.h"

namespace engine {
class Canvas;
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace engine

class SettingsUIController : public engine::Component, public engine::ScreenLayer {
public:
    // Below the bottom of a reference-sized screen.
    static constexpr float HIDDEN_BELOW = -1920;

    // Authored references.
    engine::Canvas* canvas = nullptr;               // enabled while open or closing
    engine::RectTransform* canvasRectangle = nullptr;  // no operation uses it
    engine::Image* backgroundImage = nullptr;
    engine::CanvasGroup* closePanelGroup = nullptr;
    engine::RectTransform* panel = nullptr;

    engine::Vec2 hidePosition;
    bool isWindowOpened = false;

    bool IsWindowOpened() const { return isWindowOpened; }

    void Awake() override;
    // Button handlers.
    void OpenWindow();
    void CloseWindow();

    // Closes an open window; false when it is closed or closing already.
    bool OnBack() override;
    bool IsScreenOpen() const override { return isWindowOpened; }
    const engine::SceneObject* ScreenRoot() const override;
};
