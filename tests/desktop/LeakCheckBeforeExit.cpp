// The leak check of a sanitizer build normally runs at exit, while the
// software GL tears its threads down; its tracer can then crash on a thread
// that is leaving. Checking once the tests are done, with those threads
// idle, finds the same leaks and leaves nothing to check at exit.
#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#define ROLLER_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
#define ROLLER_LEAK_CHECK 1
#endif
#endif

#ifdef ROLLER_LEAK_CHECK
#include <sanitizer/lsan_interface.h>

namespace {

class LeakCheckBeforeExit : public ::testing::Environment {
public:
    void TearDown() override { __lsan_do_leak_check(); }
};

[[maybe_unused]] const ::testing::Environment* const kLeakCheck =
    ::testing::AddGlobalTestEnvironment(new LeakCheckBeforeExit);

}  // namespace
#endif
