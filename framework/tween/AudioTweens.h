#pragma once
// Target operations on sound sources.

#include "framework/tween/Tween.h"

namespace engine {
class AudioSource;
}  // namespace engine

namespace Zandrel {

TweenCasePtr DOVolume(engine::AudioSource& target, float volume, float time, bool unscaledTime = false,
                      TweenType tweenType = TweenType::Frame);

}  // namespace Zandrel
