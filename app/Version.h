#pragma once
// The program's version: what `roller --version` prints and recordings
// carry. A recording replays only on the version that made it, so a change
// that changes what the game does for the same input raises it.

#include <string_view>

namespace app {

inline constexpr std::string_view kProgramVersion = "1.0.1";

// The processor the program was built for: "x86_64", "aarch64", "wasm32", ...
std::string_view BuildArchitecture();

}  // namespace app
