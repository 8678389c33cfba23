#include "app/HeadlessHost.h"

#include <fstream>
#include <iostream>
#include <memory>
#include <ostream>
#include <sstream>

#include "app/Autoplay.h"
#include "app/GameSession.h"
#include "app/ScriptRunner.h"
#include "app/replay/SessionRecorder.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/storage/PersistentData.h"

namespace app {
namespace {

int RunScriptFile(const std::string& path, std::unique_ptr<GameSession>& session, const SessionConfig& config,
                  std::ostream& out, const PictureTaker& pictures) {
    std::ifstream in(path);
    if (!in) {
        std::cerr << "roller: cannot read the script " << path << "\n";
        return 2;
    }
    std::stringstream text;
    text << in.rdbuf();
    // A launch after the last: the same options and data directory. A kill
    // lets the data directory go first, so the ending run writes nothing more.
    const Relaunch relaunch = [&session, &config](bool killed) -> GameSession& {
        const std::size_t vibrationsDumped = session->vibrationsDumped;
        if (killed) engine::PersistentData::Close();
        session.reset();
        session = std::make_unique<GameSession>(config);
        session->vibrationsDumped = vibrationsDumped;
        return *session;
    };
    return RunScript(text.str(), *session, out, std::cerr, relaunch, pictures);
}

// The script, the bot, or frames: the exit status. A script may launch the game again.
int RunOn(const Options& options, std::unique_ptr<GameSession>& session, const SessionConfig& config,
          std::ostream& out, const PictureTaker& pictures) {
    if (!options.script.empty()) return RunScriptFile(options.script, session, config, out, pictures);
    if (options.autoplay > 0) return RunAutoplay(options.autoplay, *session, out, std::cerr);
    session->Frames(options.frames - 1);
    out << "headless: " << engine::Time::FrameCount() << " frames, " << engine::Time::TimeSinceStart()
        << " s of game time, seed " << options.seed << ", " << session->Scene().ObjectCount() << " objects\n";
    return 0;
}

}  // namespace

int RunHeadless(const Options& options, std::shared_ptr<Zandrel::ProjectInitSettings> startup,
                const engine::Scene::Builder& build, std::ostream& out, const PictureTaker& pictures) {
    // Scripted runs report the log in their dumps, not on the console.
    if (!options.script.empty()) engine::Log::SetSink(nullptr);
    engine::Log::ClearCaptured();
    // The headless host stands in for the phone: its vibrator records what
    // the game asks for, and dumps report it.
    if (auto* platform = dynamic_cast<engine::HeadlessPlatform*>(&engine::Platform::Current())) {
        platform->SetIsMobile(true);
        platform->SetScreenSize(options.width, options.height);
    }
    SessionConfig config;
    config.seed = options.seed;
    config.dt = options.dt;
    config.dataDir = options.dataDir;
    config.build = build;
    config.startup = std::move(startup);
    config.locales = options.locales;
    // --record: the run is recorded as a player's session would be.
    std::unique_ptr<SessionRecorder> recorder;
    if (!options.record.empty()) {
        recorder = std::make_unique<SessionRecorder>(StartingHeader(options, "headless"));
        if (!recorder->StreamTo(options.record)) return 2;
        config.onFed = [&recorder](const engine::HostEvent& e) { recorder->Fed(e); };
    }
    auto session = std::make_unique<GameSession>(config);  // has run the first frame
    if (!session->Ready()) return 1;
    const int status = RunOn(options, session, config, out, pictures);
    if (recorder) recorder->Finish(session->Scene(), session->vibrationsDumped);
    return status;
}

}  // namespace app
