#pragma once
// The start-up module of the tween runner: puts the one Tween runner on the
// start-up object with the authored list capacities.

#include "framework/startup/InitModule.h"

namespace Zandrel {

class TweenInitModule : public InitModule {
public:
    TweenInitModule() : InitModule("Tween") {}

    int tweensUpdateCount = 300;
    int tweensFixedUpdateCount = 30;
    int tweensLateUpdateCount = 0;
    bool enableSystemLogs = false;

    void CreateComponent(Initialiser& initialiser) override;
};

}  // namespace Zandrel
