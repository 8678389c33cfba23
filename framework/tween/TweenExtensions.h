#pragma once
// Every target operation: tweens on transforms, UI elements, materials and sounds.

#include "framework/tween/TransformTweens.h"
#include "framework/tween/TweenTargets.h"
