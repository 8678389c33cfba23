#pragma once
// Every target operation: tweens on transforms, UI elements, render data and sounds.

#include "framework/tween/AudioTweens.h"
#include "framework/tween/RenderTweens.h"
#include "framework/tween/TransformTweens.h"
#include "framework/tween/TweenTargets.h"
#include "framework/tween/UiTweens.h"
