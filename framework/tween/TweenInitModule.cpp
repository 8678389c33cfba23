/*
 * Adds the runner component to the initialiser's object first, then passes Tween::Init the three
 * list capacities and the log switch.
 */
#include "framework/tween/TweenInitModule.h"

#include "framework/startup/Initialiser.h"
#include "framework/tween/Tween.h"

namespace Zandrel {

void TweenInitModule::CreateComponent(Initialiser& initialiser) {
    initialiser.object().AddComponent<Tween>();
    Tween::Init(tweensUpdateCount, tweensFixedUpdateCount, tweensLateUpdateCount, enableSystemLogs);
}

}  // namespace Zandrel
