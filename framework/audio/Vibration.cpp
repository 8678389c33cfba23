/*
 * Passes a vibration length in milliseconds to the platform, provided it reports itself as mobile.
 */
#include "framework/audio/Vibration.h"

#include <cstdint>

#include "engine/platform/Platform.h"

namespace Zandrel {

void Vibration::Vibrate(long milliseconds) {
    engine::Platform& platform = engine::Platform::Current();
    if (platform.IsMobile()) platform.Vibrate(static_cast<int64_t>(milliseconds));
}

}  // namespace Zandrel
