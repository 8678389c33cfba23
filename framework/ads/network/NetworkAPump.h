#pragma once
// Runs the SDK module's frame work on the start-up object, in unscaled time,
// so adverts keep loading while the game is paused.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "framework/ads/network/NetworkAHandler.h"

namespace Zandrel {

class NetworkAPump : public engine::Component {
public:
    std::weak_ptr<NetworkAHandler> handler;

    void Update() override {
        if (auto h = handler.lock()) h->Pump(engine::Time::UnscaledDeltaTime());
    }
};

}  // namespace Zandrel
