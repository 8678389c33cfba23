#pragma once
// Stops a screen's animation that may still be running, so a newer change
// of the same widget does not fight it.

#include "framework/tween/TweenCase.h"
#include "framework/tween/TweenCaseCollection.h"

namespace Zandrel {

inline void KillIfRunning(const TweenCaseCollectionPtr& cases) {
    if (cases && !cases->IsComplete()) cases->Kill();
}

inline void KillIfRunning(const TweenCasePtr& tween) {
    if (tween && !tween->isCompleted) tween->Kill();
}

}  // namespace Zandrel
