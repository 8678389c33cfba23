#pragma once
// The advertising modules an advert kind can be served by.

#include <string>

namespace Zandrel {

enum class AdvertisingModules {
    Disable = 0,   // no module
    Dummy = 1,     // the placeholder panels built into the game
    NetworkA = 2,  // the module backed by the advertising SDK
    NetworkB = 3,  // a second SDK kind with no handler in this build: choosing it leaves that kind inactive
};

// The names content files and log lines use: "Disable", "Dummy", "NetworkA", "NetworkB".
inline constexpr const char* ADVERTISING_MODULE_NAMES[] = {"Disable", "Dummy", "NetworkA", "NetworkB"};

inline std::string ToString(AdvertisingModules module) {
    const int i = static_cast<int>(module);
    return i >= 0 && i < 4 ? ADVERTISING_MODULE_NAMES[i] : "Module" + std::to_string(i);
}

}  // namespace Zandrel
