#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/sdl/DesktopHost.h"
#include "tests/desktop/GlTestWindow.h"

namespace {

// Sets an environment variable for the test's lifetime, then puts it back.
class EnvScope {
public:
    // A null value unsets the variable. The old value is copied first, because changing the
    // environment may invalidate the pointer getenv returned. The name is kept as a bare pointer
    // and must outlive the object; the tests pass literals.
    EnvScope(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~EnvScope() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DesktopHostTest, WithoutADisplayNothingRunsAndTheCallerHearsWhy) {
    EnvScope display("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr), driver("SDL_VIDEODRIVER", nullptr);
    bool built = false;
    engine::sdl::DesktopRun run = engine::sdl::RunDesktop({}, [&](engine::Scene&) { built = true; });
    EXPECT_TRUE(run.noDisplay);
    EXPECT_FALSE(run.reason.empty());
    EXPECT_FALSE(built);
}

TEST(DesktopHostTest, AScreenshotNeedsNoDisplayAndShowsTheBuiltScene) {
    EnvScope display("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr), driver("SDL_VIDEODRIVER", nullptr);
    const std::string path = testing::TempDir() + "roller-desktop-host-shot.png";
    // Clears a file left by an earlier run, so that the one found later must come from this run.
    std::remove(path.c_str());
    engine::sdl::DesktopConfig config;
    config.width = 90;
    config.height = 160;
    config.screenshotPath = path;
    config.screenshotFrame = 3;
    config.dataDir = testing::TempDir() + "roller-desktop-host-data";
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");  // as the host will choose
    // Comes after the hint, because pinning starts SDL video with whichever driver is chosen by
    // then.
    testing_gl::PinGlDriver();
    int built = 0;
    engine::sdl::DesktopRun run = engine::sdl::RunDesktop(config, [&](engine::Scene&) { ++built; });
    EXPECT_FALSE(run.noDisplay);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(built, 1);
    // Removing succeeds only if the file exists, so this both checks for the screenshot and cleans
    // it up.
    EXPECT_EQ(std::remove(path.c_str()), 0) << "no file at " << path;

    config.screenshotPath = "/proc/no-such-place/shot.png";  // cannot be written: a failure, not a success
    EXPECT_EQ(engine::sdl::RunDesktop(config, [](engine::Scene&) {}).exitCode, 1);
}

// Content read while the window opens: when it turns out broken the run
// ends there with status 1 and what was wrong, builds no scene and draws
// no frame, though the window had opened. Read well, its builders are the
// ones the scene is built from.
TEST(DesktopHostTest, BrokenContentReadBesideTheWindowEndsTheRunWithItsLines) {
    EnvScope driver("SDL_VIDEODRIVER", "offscreen");
    testing_gl::PinGlDriver();
    engine::Log::ClearCaptured();
    engine::sdl::DesktopConfig config;
    config.width = 90;
    config.height = 160;
    config.dataDir = testing::TempDir() + "roller-desktop-host-data";
    int built = 0;
    config.readContent = [](engine::Scene::Builder&, engine::Scene::Builder&) {
        engine::Log::Error("[Levels]: levels.json: no valid level; the game cannot start");
        return false;
    };
    config.hooks.onFed = [](const engine::HostEvent&) { ADD_FAILURE() << "a frame ran"; };
    engine::sdl::DesktopRun run = engine::sdl::RunDesktop(config, [&](engine::Scene&) { ++built; });
    EXPECT_FALSE(run.noDisplay);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(built, 0);
    EXPECT_TRUE(engine::Log::CapturedContains("the game cannot start"));

    // Read well (a replay that closes at its end, so the run ends by itself).
    config.readContent = [&built](engine::Scene::Builder& build, engine::Scene::Builder&) {
        build = [&built](engine::Scene&) { built += 10; };
        return true;
    };
    config.hooks.onFed = nullptr;
    config.replay = std::make_shared<const std::vector<engine::HostEvent>>();
    config.closeAtEnd = true;
    run = engine::sdl::RunDesktop(config, [&](engine::Scene&) { ++built; });
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(built, 10);
}

}  // namespace
