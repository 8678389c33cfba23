#pragma once
// The phone's vibrator. Off a phone nothing happens.

namespace Zandrel {

class Vibration {
public:
    static void Vibrate(long milliseconds);
};

}  // namespace Zandrel
