// A session played as on the desktop, recorded and replayed headless: SDL's
// events through the desktop's input map and the host's driver at uneven
// frame times, with mouse drags and clicks, a resize, a focus loss, the
// chest room, the store and an advert.
#include <SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>

#include "app/GameScene.h"
#include "app/main_desktop.h"
#include "app/GameSession.h"
#include "app/Program.h"
#include "app/Startup.h"
#include "app/replay/ReplayRun.h"
#include "app/replay/SessionRecorder.h"
#include "engine/sdl/DesktopHost.h"
#include "engine/sdl/InputMap.h"
#include "engine/storage/PersistentData.h"
#include "engine/ui/TapPoint.h"
#include "tests/desktop/GlTestWindow.h"
#include "tests/game/ScopedGameGlobals.h"

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

// A desktop player's frames: mostly a 60 Hz display, now and then a hitch.
constexpr double kFrameTimes[] = {0.016667, 0.017234, 0.015998, 0.016401, 0.033102, 0.016712, 0.016555};

class Player {
public:
    explicit Player(app::GameSession& session) : session_(session) {
        map_.SetGeometry(kWidth, kHeight, kWidth, kHeight);
        session_.Driver().wallClock = [this] { return wall_; };
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            const double dt = kFrameTimes[next_++ % std::size(kFrameTimes)];
            wall_ += dt;
            if (!session_.Driver().Paused()) session_.Driver().Apply(engine::HostEvent::Frame(dt));
        }
    }
    void Seconds(double s) { Frames(static_cast<int>(s * 60)); }

    void Feed(const SDL_Event& e) {
        for (const engine::InputEvent& ev : map_.Map(e)) session_.Driver().Apply(engine::HostEvent::Input(ev));
    }
    void Mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        Feed(e);
    }
    // A drag of the mouse from the middle of the window, a few frames long.
    void DragUp() {
        Mouse(SDL_MOUSEBUTTONDOWN, kWidth / 2, kHeight / 2);
        for (int step = 1; step <= 4; ++step) {
            Frames(1);
            Mouse(SDL_MOUSEMOTION, kWidth / 2 + step, kHeight / 2 - 30 * step);
        }
        Mouse(SDL_MOUSEBUTTONUP, kWidth / 2 + 4, kHeight / 2 - 120);
    }
    void Click(const std::string& name) {
        engine::Vec2 at;
        std::string problem;
        ASSERT_TRUE(engine::TapPoint(session_.Scene(), name, at, problem)) << name << ": " << problem;
        const int x = static_cast<int>(at.x), y = height_ - static_cast<int>(at.y);
        Mouse(SDL_MOUSEBUTTONDOWN, x, y);
        Frames(2);
        Mouse(SDL_MOUSEBUTTONUP, x, y);
        Frames(3);
    }
    void Window(SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = static_cast<Uint8>(id);
        Feed(e);
    }
    void Key(SDL_Scancode code) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.scancode = code;
        Feed(e);
    }
    // The window dragged larger, as the desktop's loop then tells the driver.
    void Resize(int width, int height) {
        height_ = height;
        map_.SetGeometry(width, height, width, height);
        session_.Driver().Apply(engine::HostEvent::Screen(width, height, 96));
    }
    void Away(double seconds) { wall_ += seconds; }

private:
    static constexpr int kWidth = 540, kHeight = 960;
    app::GameSession& session_;
    engine::sdl::InputMap map_;
    double wall_ = 1000;
    size_t next_ = 0;
    int height_ = kHeight;
};

class RecordedSessionTest : public ::testing::Test {
protected:
    void SetUp() override { fs::remove_all(dir); }
    void TearDown() override { fs::remove_all(dir); }

    // `play` played on the game as a player's host builds it (the shipped
    // content, with its sounds) over the data directory, recorded into `file`
    // as it goes; the recording ends as `play` returns.
    void RecordSession(const std::string& file, const std::function<void(Player&, app::SessionRecorder&)>& play) {
        engine::PersistentData::Open(dir + "/data");
        app::Options options;
        app::SessionRecorder recorder(app::StartingHeader(options, "desktop"));
        ASSERT_TRUE(recorder.StreamTo(file));
        app::SessionConfig config;
        config.dataDir = dir + "/data";
        config.build = app::PlayerSceneBuilder(options, [&] { config.startup = app::LoadStartupContent(options); });
        config.onFed = [&recorder](const engine::HostEvent& e) { recorder.Fed(e); };
        app::GameSession session(config);
        Player player(session);
        play(player, recorder);
        recorder.Finish(session.Scene(), session.vibrationsDumped);
    }

    ScopedGameGlobals globals{1};
    const std::string dir = (fs::temp_directory_path() / ("roller-recorded-" + std::to_string(::getpid()))).string();
};

TEST_F(RecordedSessionTest, ADesktopSessionReplaysHeadlessToTheSameDump) {
    // An earlier run left three keys and a few coins in the data directory.
    {
        app::SessionConfig earlier;
        earlier.dataDir = dir + "/data";
        earlier.storedSettings = {{"settings_keys_count", "3"}, {"settings_coins_count", "15"}};
        app::GameSession session(earlier);
    }
    globals.NewRun(1);
    globals.platform->SetIsMobile(false);  // a desktop's
    globals.platform->SetPreferredLocales({"de-AT", "en"});  // the player's languages
    const std::string file = dir + "/session.replay";
    RecordSession(file, [](Player& player, app::SessionRecorder&) {
        player.Seconds(1.5);  // the first adverts load
        player.DragUp();      // level 1 is one roll up
        player.Seconds(2);
        player.Click("NextButton");  // three keys: the chest room
        player.Seconds(1);
        for (const char* chest : {"Chest0", "Chest4", "Chest8"}) {
            player.Click(chest);
            player.Seconds(0.7);
        }
        player.Seconds(1.5);  // the offer of more keys fades in: no, thanks
        player.Click("ChestRoomCloseButton");
        player.Seconds(1);
        player.Resize(600, 1000);
        player.Seconds(0.5);
        player.Window(SDL_WINDOWEVENT_FOCUS_LOST);
        player.Away(7.25);
        player.Window(SDL_WINDOWEVENT_FOCUS_GAINED);
        player.Frames(3);
        player.Key(SDL_SCANCODE_F);  // the store
        player.Seconds(1);
        player.Click("CoinsForAdsButton");  // a rewarded advert pays 15 coins
        player.Seconds(0.5);
        player.Click("DummyRewardButton");
        player.Seconds(0.5);
        player.Click("UnlockRandomButton");
        player.Seconds(4.5);
    });
    std::ifstream in(file);
    std::string line, last;
    while (std::getline(in, line)) last = line;
    ASSERT_EQ(last.rfind("final ", 0), 0u) << last;
    // What the session did, so the replay has something to match.
    const json live = json::parse(last.substr(6));
    EXPECT_EQ(live["store"]["owned"].size(), 4u) << "the chest's prize and a purchase: " << live["store"].dump();
    EXPECT_EQ(live["ui"]["level_text"], "STUFE 2") << "in the player's language, which the replay takes too";
    EXPECT_FALSE(live["chest"]["open"]);
    EXPECT_FALSE(live["audio"]["music"].empty());

    globals.NewRun(99);  // nothing of the live run's state may carry over
    app::Options replay;
    replay.replay = file;
    std::ostringstream out, err;
    EXPECT_EQ(app::RunReplayHeadless(replay, out, err), 0) << err.str();
    EXPECT_NE(err.str().find("identical"), std::string::npos) << err.str();
    EXPECT_EQ("final " + out.str(), last + "\n");
}

// The desktop backend as `roller` has it, on SDL's off-screen driver.
const app::DesktopBackend kOffscreenDesktop{
    [](const app::Options& options, const engine::Scene::Builder& build, const engine::Scene::Builder& startup,
       const app::WindowedRun& windowed, std::string& reason) -> std::optional<int> {
        const engine::sdl::DesktopRun run = engine::sdl::RunDesktop(app::DesktopConfigFrom(options, windowed), build, startup);
        if (run.noDisplay) reason = run.reason;
        return run.noDisplay ? std::nullopt : std::optional<int>(run.exitCode);
    },
    nullptr, nullptr, nullptr};

// Watched in a window, a recording ends in the state its headless replay
// ends in: the window's loop feeds the same driver, drawing as it goes.
TEST_F(RecordedSessionTest, AWindowPlaysARecordingToItsRecordedEnd) {
    globals.platform->SetIsMobile(false);
    globals.platform->SetPreferredLocales({"en"});
    const std::string file = dir + "/short.replay";
    RecordSession(file, [](Player& player, app::SessionRecorder& recorder) {
        player.Seconds(1);
        player.DragUp();
        player.Seconds(2);
        // Marked at its end, the window plays it all without waiting.
        recorder.Fed(engine::HostEvent::Of(engine::HostEvent::Kind::Mark));
    });
    engine::PersistentData::Close();
    globals.NewRun(99);

    const char* old = std::getenv("SDL_VIDEODRIVER");
    const std::string kept = old ? old : "";
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    testing_gl::PinGlDriver();
    app::Options watch;
    watch.replay = file;
    const std::optional<int> status = app::ReplayInWindow(watch, kOffscreenDesktop, /*closeAtEnd=*/true);
    if (old) setenv("SDL_VIDEODRIVER", kept.c_str(), 1);
    else unsetenv("SDL_VIDEODRIVER");
    ASSERT_TRUE(status.has_value()) << "no window";
    EXPECT_EQ(*status, 0);
}

}  // namespace
