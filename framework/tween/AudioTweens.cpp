/*
 * Tweens the volume of a sound source by handing the Get and Set pair below to the shared property
 * tween as a type, not as an object.
 */
#include "framework/tween/AudioTweens.h"

#include "engine/audio/AudioSource.h"
#include "framework/tween/TweenTargets.h"

namespace Zandrel {
namespace {
struct Volume {
    static float Get(engine::AudioSource& s) { return s.Volume(); }
    static void Set(engine::AudioSource& s, float v) { s.SetVolume(v); }
};
}  // namespace

TweenCasePtr DOVolume(engine::AudioSource& target, float volume, float time, bool unscaledTime, TweenType tweenType) {
    return detail::StartProperty<Volume>(target, volume, time, unscaledTime, tweenType);
}

}  // namespace Zandrel
