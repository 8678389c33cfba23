// The software GL's on-disk shader cache stays off for these tests: they
// leave the user's cache alone, and its writer thread is one less to race
// with. Set before main, so before any context is made.
#include <cstdlib>

namespace {

[[maybe_unused]] const bool kNoShaderCache = (setenv("MESA_SHADER_CACHE_DISABLE", "true", 1), true);

}  // namespace
