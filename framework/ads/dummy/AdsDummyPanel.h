#pragma once
// A placeholder advert's full-screen panel as a screen of its own: on top of
// everything from the moment it comes up, and the back action closes it as
// its close button does (a rewarded advert without the reward).

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/ScreenLayer.h"

namespace Zandrel {

class AdsDummyPanel : public engine::Component, public engine::ScreenLayer {
public:
    // The panel's close button.
    std::function<void()> close;

    void OnEnable() override { RaiseScreen(); }
    // Active: up (a closed panel is inactive and takes no part).
    bool IsScreenOpen() const override { return true; }
    const engine::SceneObject* ScreenRoot() const override { return &object(); }
    bool OnBack() override {
        if (close) close();
        return true;
    }
};

}  // namespace Zandrel
