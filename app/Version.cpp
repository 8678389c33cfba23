/*
 * Names the processor architecture, chosen at compile time from the compiler's predefined macros,
 * or "unknown" when none matches.
 */
#include "app/Version.h"

namespace app {

std::string_view BuildArchitecture() {
#if defined(__x86_64__)
    return "x86_64";
#elif defined(__aarch64__)
    return "aarch64";
#elif defined(__wasm32__)
    return "wasm32";
#elif defined(__i386__)
    return "i386";
#elif defined(__arm__)
    return "arm";
#else
    return "unknown";
#endif
}

}  // namespace app
