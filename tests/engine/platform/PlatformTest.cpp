/*
 * Checks the platform layer: which links may be opened, how programs are started, how the current
 * platform drives the screen, and where user data goes on a desktop. HeadlessPlatform keeps a
 * record of the calls it receives, so the tests act through it and then read the record back. The
 * tests also touch process-wide state, namely the current platform, the captured log and the
 * environment. They therefore clear the log before counting its lines, and put the current
 * platform and the environment back at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/platform/HeadlessPlatform.h"
#include "tests/engine/storage/TempDir.h"

using namespace engine;

namespace {

TEST(PlatformTest, OnlyHttpAndHttpsLinksReachTheSystem) {
    HeadlessPlatform p;
    const char* opened[] = {"https://example.org/privacy", "http://example.org", "HTTPS://Example.org/a?b=c&d=$(x)"};
    for (const char* url : opened) EXPECT_TRUE(p.OpenURL(url)) << url;
    EXPECT_EQ(p.OpenedURLs(), std::vector<std::string>(std::begin(opened), std::end(opened)));

    const char* refused[] = {
        "file:///etc/passwd", "javascript:alert(1)", "mailto:a@b.c", "ftp://example.org", "httpx://example.org",
        "https:example.org", "https://", "", "  https://example.org", "https://example.org/ --option",
        "https://example.org/\n; rm -rf ~", "https://a.org\t-x", "intent://scan/#Intent;scheme=zxing;end",
    };
    // The number of captured lines is compared with the number of refused links below, so lines
    // left by earlier work have to go first.
    Log::ClearCaptured();
    for (const char* url : refused) EXPECT_FALSE(p.OpenURL(url)) << url;
    EXPECT_EQ(p.OpenedURLs().size(), std::size(opened));
    EXPECT_EQ(Log::Captured().size(), std::size(refused));
    for (auto& line : Log::Captured()) {
        EXPECT_EQ(line.level, LogLevel::Warning);
        // One refused link contains a newline. Logged as it stands, it would spread a single
        // warning over two lines.
        EXPECT_EQ(line.text.find('\n'), std::string::npos);
    }
}

TEST(PlatformTest, ProgramsGetTheirArgumentsWithoutAShell) {
    enginetest::TempDir dir;
    // If a shell saw this it would also create "pwned".
    const std::string name = dir.File("a;touch pwned&&$(touch pwned2)`touch pwned3`|x");
    ASSERT_EQ(RunProgram({"touch", name}), 0);
    // A shell would cut the name at the semicolon, so a file under the full name shows that the
    // argument arrived in one piece.
    EXPECT_TRUE(std::filesystem::exists(name));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), std::filesystem::directory_iterator()), 1);
    EXPECT_NE(RunProgram({"no-such-program-roller"}), 0);
}

TEST(PlatformTest, CurrentPlatformDrivesTheScreenAndRecordsCalls) {
    // The test keeps its own shared pointer so that it can go on resizing and reading the same
    // platform after making it current.
    auto headless = std::make_shared<HeadlessPlatform>();
    headless->SetScreenSize(1080, 1920);
    Platform::SetCurrent(headless);
    EXPECT_EQ(Screen::Width(), 1080);
    EXPECT_EQ(Screen::Height(), 1920);
    // A resize of the platform that is already current must reach Screen without a second
    // SetCurrent.
    headless->SetScreenSize(720, 1280);
    EXPECT_EQ(Screen::Width(), 720);

    Platform::Current().Vibrate(40);
    Platform::Current().PressKey(Key::F);
    Platform::Current().PressKey(Key::F);
    EXPECT_EQ(headless->Vibrations(), std::vector<int64_t>{40});
    EXPECT_TRUE(Platform::Current().GetKeyDown(Key::F));
    // F was pressed twice but is held as one key, so the keys down behave as a set and not as a
    // list of presses.
    EXPECT_EQ(Platform::Current().KeysDown().size(), 1u);
    Platform::Current().ClearKeysDown();
    EXPECT_FALSE(Platform::Current().GetKeyDown(Key::F));

    // A long run keeps only the latest records, and counts them all.
    for (int64_t ms = 1; ms <= static_cast<int64_t>(HeadlessPlatform::RECORDS_KEPT) + 10; ++ms) headless->Vibrate(ms);
    EXPECT_EQ(headless->Vibrations().size(), HeadlessPlatform::RECORDS_KEPT);
    // The 40 from above is the oldest record, followed by 1, 2, 3 and so on, which makes
    // RECORDS_KEPT + 11 calls. Dropping the 11 oldest (40 and 1 to 10) leaves 11 at the front.
    EXPECT_EQ(headless->Vibrations().front(), 11);
    EXPECT_EQ(headless->VibrationCount(), HeadlessPlatform::RECORDS_KEPT + 11);

    headless->SetUnixTime(100.5);
    headless->AdvanceClock(0.25);
    EXPECT_DOUBLE_EQ(Platform::Current().UnixTime(), 100.75);

    // A platform that is not current leaves the screen alone.
    HeadlessPlatform other;
    other.SetScreenSize(10, 10);
    EXPECT_EQ(Screen::Width(), 720);
    // With null, Current() still returns a usable platform, one with a 540 wide screen and no data
    // directory. This also stops later tests from seeing the headless one.
    Platform::SetCurrent(nullptr);
    EXPECT_EQ(Screen::Width(), 540);
    EXPECT_EQ(Platform::Current().UserDataDirectory(), "");
}

TEST(PlatformTest, DesktopDataDirectoryFollowsXdgThenHome) {
    // A null old value means the variable was not set. Setting it to an empty string instead would
    // leave a different environment behind.
    auto restore = [](const char* name, const char* old) {
        if (old) setenv(name, old, 1); else unsetenv(name);
    };
    // The values are copied because the pointers from getenv may no longer be valid after setenv
    // or unsetenv.
    std::string oldXdg = getenv("XDG_DATA_HOME") ? getenv("XDG_DATA_HOME") : "";
    std::string oldHome = getenv("HOME") ? getenv("HOME") : "";
    bool hadXdg = getenv("XDG_DATA_HOME"), hadHome = getenv("HOME");

    setenv("XDG_DATA_HOME", "/xdg", 1);
    setenv("HOME", "/home/p", 1);
    EXPECT_EQ(DesktopUserDataDirectory("roller"), "/xdg/roller");
    setenv("XDG_DATA_HOME", "relative", 1);  // invalid, ignored
    EXPECT_EQ(DesktopUserDataDirectory("roller"), "/home/p/.local/share/roller");
    unsetenv("XDG_DATA_HOME");
    unsetenv("HOME");
    EXPECT_EQ(DesktopUserDataDirectory("roller"), "");

    restore("XDG_DATA_HOME", hadXdg ? oldXdg.c_str() : nullptr);
    restore("HOME", hadHome ? oldHome.c_str() : nullptr);
}

}  // namespace
