/*
 * Plays a recording back and tells whether the game went the same way. LoadReplay reads and vets
 * the file, ReplayDataDirectory lays out the recorded data files, and ApplyRecordedPlatform sets
 * the screen and clock, all before the scenes load. The events are then fed to a headless session
 * or a windowed host, while ReplayCheck compares the fingerprint of each frame and finally the
 * state dump. Dumps made during the recording are made again at the same points, because taking
 * one changes what later ones hold.
 */
#include "app/replay/ReplayRun.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <iostream>
#include <filesystem>
#include <ostream>
#include <system_error>

#include "app/GameScene.h"
#include "app/GameSession.h"
#include "app/Program.h"
#include "app/Startup.h"
#include "app/Version.h"
#include "app/replay/SessionRecorder.h"
#include "app/replay/StartingState.h"
#include "engine/storage/Prefs.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/PersistentData.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// Far more than hours of play; a larger file is no recording of ours.
constexpr size_t kLargestRecording = size_t{1} << 30;

using json = nlohmann::ordered_json;

// Bytes that are not UTF-8 are replaced, since dump would otherwise throw on them. A long value is
// cut to 117 characters plus "...", 120 in all.
std::string Shown(const json& value) {
    std::string text = value.dump(-1, ' ', false, json::error_handler_t::replace);
    if (text.size() > 120) text = text.substr(0, 117) + "...";
    return text;
}

// Empty when they are equal.
std::string Difference(const json& a, const json& b, const std::string& path) {
    // Values of different types, and plain values, are compared whole. The library compares
    // numbers by value, so 1 and 1.0 are equal although their types differ.
    if (a.type() != b.type() || !(a.is_object() || a.is_array())) {
        if (a == b) return "";
        return (path.empty() ? std::string("the dump") : path) + ": recorded " + Shown(a) + ", replayed " + Shown(b);
    }
    if (a.is_array()) {
        // The shared items come before the sizes, so the report names the first item that differs,
        // as in "list[3].x", rather than just a different count.
        for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
            if (std::string d = Difference(a[i], b[i], path + "[" + std::to_string(i) + "]"); !d.empty()) return d;
        if (a.size() != b.size())
            return path + ": recorded " + std::to_string(a.size()) + " items, replayed " + std::to_string(b.size());
        return "";
    }
    for (const auto& [key, value] : a.items()) {
        const std::string at = path.empty() ? key : path + "." + key;
        // Must come before b[key]: on a const object, asking for a key that is not there is
        // undefined.
        if (!b.contains(key)) return at + ": recorded " + Shown(value) + ", not in the replay";
        if (std::string d = Difference(value, b[key], at); !d.empty()) return d;
    }
    // Values were compared above, so only keys that the replay added are left to find.
    for (const auto& [key, value] : b.items())
        if (!a.contains(key)) return (path.empty() ? key : path + "." + key) + ": not recorded, replayed " + Shown(value);
    return "";
}

}  // namespace

// Every refusal writes its reason to err and returns nothing. Version and content must both match,
// as other code or other content could part from the recording without any fault in the replay.
std::optional<LoadedReplay> LoadReplay(const Options& options, std::ostream& err) {
    const std::string& path = options.replay;
    const engine::FileBytes read = engine::ReadWholeFile(path, kLargestRecording);
    if (!read.ok()) {
        err << "replay: cannot read " << path << ": "
            << (read.status == engine::ReadStatus::TooLarge ? "it is larger than any recording" : read.error) << "\n";
        return std::nullopt;
    }
    ParsedReplay parsed = ReadReplay(std::string_view(reinterpret_cast<const char*>(read.bytes.data()), read.bytes.size()));
    if (const auto* e = std::get_if<ReplayError>(&parsed)) {
        err << "replay: " << path;
        if (e->line > 0) err << " line " << e->line;
        err << ": " << e->message << "\n";
        return std::nullopt;
    }
    LoadedReplay loaded{path, std::move(std::get<Replay>(parsed)), options, nullptr};
    const ReplayHeader& h = loaded.replay.header;
    if (h.version != kProgramVersion) {
        err << "replay: " << path << " was recorded by roller " << h.version << ", and this is roller "
            << kProgramVersion << ": refused (replay it with the version that recorded it)\n";
        return std::nullopt;
    }
    const std::string contentDir = ContentDir(options);
    if (const std::string digest = ContentDigest(contentDir); digest != h.content) {
        err << "replay: " << path << " was recorded on other content (digest " << h.content << ", and " << contentDir
            << " has " << digest << "): refused\n";
        return std::nullopt;
    }
    // What the recording says replaces what the command line said, even where the recorded value
    // is empty or false. The data directory stays the caller's choice.
    Options& o = loaded.options;
    o.seed = h.seed;
    o.dev = h.dev;
    o.requireConsent = h.requireConsent;
    o.ballSkin = h.ballSkin;
    o.environment = h.environment;
    o.locales = h.locales;
    // A shared copy for the hosts to play from; replay.events stays in place for ReplayCheck.
    loaded.events = std::make_shared<const std::vector<engine::HostEvent>>(loaded.replay.events);
    return loaded;
}

// Removes only a directory made by Prepare, not one the user named. The error_code form keeps a
// failed removal from throwing out of the destructor.
ReplayDataDirectory::~ReplayDataDirectory() {
    if (!temporary_) return;
    std::error_code ec;
    fs::remove_all(path_, ec);
}

bool ReplayDataDirectory::Prepare(const LoadedReplay& loaded, std::string& error) {
    path_ = loaded.options.dataDir;
    if (path_.empty()) {
        std::error_code ec;
        std::string pattern = (fs::temp_directory_path(ec) / "roller-replay-XXXXXX").string();
        // mkdtemp writes the real name over the X's in place, so path_ is taken from pattern only
        // afterwards.
        if (ec || !::mkdtemp(pattern.data())) {
            error = "cannot make a temporary data directory";
            return false;
        }
        path_ = pattern;
        // Set before the files are placed, so the directory is removed even when placing them
        // fails.
        temporary_ = true;
    }
    return PlaceDataFiles(path_, loaded.replay.header.files, error);
}

// Headless, a new platform also takes on the recorded mobile flag, locales and reduced motion. In
// a window the host's own platform stays, and only screen size, clock and dpi are set.
void ApplyRecordedPlatform(const ReplayHeader& header, bool headless) {
    if (headless) {
        auto platform = std::make_shared<engine::HeadlessPlatform>();
        platform->SetIsMobile(header.mobile);
        platform->SetPreferredLocales(header.locales);
        platform->SetPrefersReducedMotion(header.reducedMotion);
        engine::Platform::SetCurrent(platform);
    }
    engine::Platform& platform = engine::Platform::Current();
    platform.SetScreenSize(header.width, header.height);
    platform.SetUnixTime(header.clock);
    // 0 is the header's default and means no known density, so the current one is left alone.
    if (header.dpi > 0) engine::Screen::SetDpi(header.dpi);
}

// Keeps only the frames' fingerprints, so the index in the list is the frame's number counted from
// 0.
ReplayCheck::ReplayCheck(const Replay& replay) : replay_(replay) {
    for (const engine::HostEvent& e : replay.events)
        if (e.kind == engine::HostEvent::Kind::Frame) fingerprints_.push_back(e.fingerprint);
}

void ReplayCheck::Fed(const engine::HostEvent& event) {
    if (event.kind != engine::HostEvent::Kind::Frame) return;
    // Indexes from 0 but reports from 1, which leaves 0 free to mean that nothing differed: a
    // mismatch at index 0 is frame 1. A frame beyond the recorded ones counts as differing too.
    const size_t at = static_cast<size_t>(frames_++);
    if (firstDiffering_ == 0 && (at >= fingerprints_.size() || fingerprints_[at] != event.fingerprint))
        firstDiffering_ = frames_;
}

// A crash recording has no final dump to compare, so getting through it is reported as
// kReplayDiffers: the program did not die this time.
int ReplayCheck::Finish(const std::string& dump, std::ostream& err) const {
    if (replay_.ending.crashed) {
        err << "replay: the recording ends as the program died (" << replay_.ending.crash << ") after "
            << replay_.ending.frames << " frames; the replay ran them all";
        if (firstDiffering_ > 0) err << ", parting from the recording at frame " << firstDiffering_;
        err << "\n";
        return kReplayDiffers;
    }
    const std::string difference = FirstDifference(replay_.ending.dump, dump);
    if (firstDiffering_ == 0 && difference.empty()) {
        err << "replay: identical: " << frames_ << " frames, the same final state\n";
        return 0;
    }
    if (firstDiffering_ > 0) err << "replay: differs from frame " << firstDiffering_ << " on (its state's fingerprint)\n";
    if (!difference.empty()) err << "replay: the final dump differs at " << difference << "\n";
    else err << "replay: the final dump is the same\n";
    return kReplayDiffers;
}

std::string FirstDifference(const std::string& recorded, const std::string& replayed) {
    const json a = json::parse(recorded, nullptr, false);
    const json b = json::parse(replayed, nullptr, false);
    // With exceptions off, text that does not parse comes back as discarded; the two are then
    // compared as plain text.
    if (a.is_discarded() || b.is_discarded()) return recorded == replayed ? "" : "the dump: not JSON";
    return Difference(a, b, "");
}

int RunReplayHeadless(const Options& options, std::ostream& out, std::ostream& err) {
    std::optional<LoadedReplay> loaded = LoadReplay(options, err);
    if (!loaded) return kReplayRefused;
    ReplayDataDirectory dir;
    if (std::string error; !dir.Prepare(*loaded, error)) {
        err << "replay: " << error << "\n";
        return kReplayRefused;
    }
    // The replay's verdict is the point; the game's lines would drown it.
    engine::Log::SetSink(nullptr);
    engine::Log::ClearCaptured();
    ApplyRecordedPlatform(loaded->replay.header, true);

    std::shared_ptr<Zandrel::ProjectInitSettings> startup;
    const Options& o = loaded->options;
    // The callback fills startup through the reference, so startup is read only after this call,
    // for the session's config below.
    const engine::Scene::Builder build = PlayerSceneBuilder(o, [&o, &startup] { startup = LoadStartupContent(o); });
    if (!build) {
        err << "replay: the content cannot start the game\n";
        engine::Platform::SetCurrent(nullptr);
        return kReplayRefused;
    }
    ReplayCheck check(loaded->replay);
    int status = 0;
    {
        SessionConfig config;
        config.seed = o.seed;
        config.dataDir = dir.Path();
        config.build = build;
        config.startup = startup;
        config.locales = o.locales;
        // The recording's own Frame events drive the session, so none is asked for up front.
        config.runFirstFrame = false;
        config.onFed = [&check](const engine::HostEvent& e) { check.Fed(e); };
        GameSession session(config);
        for (const engine::HostEvent& e : *loaded->events) {
            // The host took a dump here: take it too, for what it takes away.
            if (e.kind == engine::HostEvent::Kind::Dump) (void)RecordedDump(session.Scene(), session.vibrationsDumped);
            else session.Driver().Apply(e);
        }
        // Uses the same vibrationsDumped as the dumps in the loop, so it leaves off where they
        // did.
        const std::string dump = RecordedDump(session.Scene(), session.vibrationsDumped);
        out << dump << "\n";
        status = check.Finish(dump, err);
    }
    // The session ended with the block above, so it had the recorded platform for its whole life.
    engine::Platform::SetCurrent(nullptr);
    return status;
}

// Nothing returned means there was no display and the caller should replay headless; a refused
// recording returns a code instead, so it is not tried again.
std::optional<int> ReplayInWindow(const Options& options, const DesktopBackend& desktop, bool closeAtEnd) {
    std::optional<LoadedReplay> loaded = LoadReplay(options, std::cerr);
    if (!loaded) return kReplayRefused;
    ReplayDataDirectory dir;
    if (std::string error; !dir.Prepare(*loaded, error)) {
        std::cerr << "replay: " << error << "\n";
        return kReplayRefused;
    }
    // A copy, so that the window opens at the recorded size and works in the prepared directory.
    Options o = loaded->options;
    o.dataDir = dir.Path();
    o.width = loaded->replay.header.width;
    o.height = loaded->replay.header.height;
    std::shared_ptr<Zandrel::ProjectInitSettings> startup;
    const engine::Scene::Builder build = PlayerSceneBuilder(o, [&o, &startup] { startup = LoadStartupContent(o); });
    if (!build) return 1;
    ReplayCheck check(loaded->replay);
    std::size_t vibrationsDumped = 0;
    int status = 0;
    WindowedRun windowed;
    windowed.replay = loaded->events;
    windowed.closeAtEnd = closeAtEnd;
    windowed.hooks.beforeLoad = [&loaded] { ApplyRecordedPlatform(loaded->replay.header, false); };
    windowed.hooks.onFed = [&check, &vibrationsDumped](const engine::HostEvent& e) {
        check.Fed(e);
        // The host took a dump here: take it too, for what it takes away.
        if (e.kind == engine::HostEvent::Kind::Dump && engine::Engine::Current())
            (void)RecordedDump(engine::Engine::Current()->GetScene(), vibrationsDumped);
    };
    // The verdict is reached here, while the scene still exists, and kept in status for the return
    // below.
    windowed.hooks.onEnd = [&](engine::Scene& scene) { status = check.Finish(RecordedDump(scene, vibrationsDumped), std::cerr); };
    std::string reason;
    const std::optional<int> code = desktop.run(o, build, StartupScene(startup, o.locales), windowed, reason);
    if (!code) {
        std::cout << "roller: no display (" << reason << "), replaying headless instead\n";
        return std::nullopt;
    }
    engine::Prefs::Save();
    EndStartup(startup.get());
    // A failure of the host itself comes before the verdict of the comparison.
    return *code != 0 ? *code : status;
}


}  // namespace app
