#pragma once
// Wears the ball skin and environment chosen for the run, after the board
// has applied the store's selection and before the first level is set up
// (execution order between the two).

#include <memory>
#include <string>

#include "app/scene/SceneBuilders.h"
#include "engine/core/Component.h"

class BallData;

namespace app::scene {

class RunSkins : public engine::Component {
public:
    std::shared_ptr<const BallData> ballSkin;  // none: the store's
    std::string environment;                   // empty: none

    void Start() override;
};

}  // namespace app::scene
