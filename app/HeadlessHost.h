#pragma once
// The headless host: steps the game scene at a fixed frame time, no window.

#include <iosfwd>

#include "app/Options.h"

namespace app {

// Runs the host; returns the process exit code.
int RunHeadless(const Options& options, std::ostream& out);

}  // namespace app
