#pragma once
// The screens opened over the game (windows, panels, adverts, the settings
// column) make one stack: the screen opened last is on top. The back action
// goes to the top screen alone, whatever it does with it (closes, or
// ignores it: it never passes through), and while a modal screen is on top
// presses reach nothing outside it. With no screen open the back action
// goes to the game's own handlers (BackHandler.h).
//
//     class Window : public engine::Component, public engine::ScreenLayer {
//         bool IsScreenOpen() const override { return open; }
//         const engine::SceneObject* ScreenRoot() const override { return &object(); }
//         bool OnBack() override { Close(); return true; }
//         void Open() { open = true; RaiseScreen(); }
//     };
//
// A layer must be a component: it takes part while it is active and enabled
// and open. Every layer registers itself as it is made and leaves as it goes.

#include <cstdint>
#include <vector>

#include "engine/ui/BackHandler.h"

namespace engine {

class Scene;
class SceneObject;

class ScreenLayer : public BackHandler {
public:
    ScreenLayer();
    ~ScreenLayer() override;
    ScreenLayer(const ScreenLayer&) = delete;
    ScreenLayer& operator=(const ScreenLayer&) = delete;

    // On screen and so in the stack.
    virtual bool IsScreenOpen() const = 0;
    // Everything of the screen lies under this object.
    virtual const SceneObject* ScreenRoot() const = 0;
    // A drop-down lets presses through to what lies under it.
    virtual bool IsModal() const { return true; }

protected:
    // Puts the screen on top: called as it opens (again).
    void RaiseScreen();

private:
    friend std::vector<ScreenLayer*> OpenScreens(const Scene& scene);
    friend ScreenLayer* TopScreen(const Scene& scene);
    // The component it is, looked up on first use (a cross cast costs a
    // search of the class tree, and the stack is asked for every frame).
    const class Component* AsComponent() const;
    // Open on `scene` and active there.
    bool OpenIn(const Scene& scene) const;
    uint64_t raisedAt_ = 0;
    mutable const class Component* component_ = nullptr;
    mutable bool componentKnown_ = false;
};

// The open screens of the scene, the bottom one first.
std::vector<ScreenLayer*> OpenScreens(const Scene& scene);
// The top one, or nullptr.
ScreenLayer* TopScreen(const Scene& scene);
// A modal screen is open: presses reach only the screens over the game.
bool ModalScreenOpen(const Scene& scene);

// What a press may reach while screens are open: the screens from the top
// down to the first modal one; anything while none is modal.
class PressableScreens {
public:
    explicit PressableScreens(const Scene& scene);
    bool Takes(const SceneObject& object) const;

private:
    std::vector<const SceneObject*> roots_;
    bool anywhere_ = true;
};

}  // namespace engine
