/*
 * Crashes a child process on purpose and checks what it leaves on disk. A recorder is given three
 * known events, the child installs the crash report on it and aborts, and the parent then finds
 * the report and the recording by extension and reads both back. The child's memory dies with it,
 * so the directory carries the result across.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/Version.h"
#include "app/replay/CrashReport.h"
#include "app/replay/ReplayFile.h"
#include "app/replay/SessionRecorder.h"

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A failed internal check aborts: the report and the recording up to that
// moment are left in the data directory, and the recording reads back.
TEST(CrashReportTest, AnAbortLeavesAReportAndTheSessionsRecordingBesideIt) {
    const fs::path dir = fs::temp_directory_path() / ("roller-crash-" + std::to_string(::getpid()));
    // Leftovers under the same process id would put a second report here, and the search below
    // keeps whichever it meets last.
    fs::remove_all(dir);
    fs::create_directories(dir);
    app::ReplayHeader header;
    header.version = std::string(app::kProgramVersion);
    header.platform = "x86_64 desktop";
    header.content = "0123456789abcdef";
    app::SessionRecorder recorder(header);
    recorder.Fed(engine::HostEvent::Frame(0.016667, 0x3a));
    recorder.Fed(engine::HostEvent::Input({engine::InputAction::PointerDown, {270, 480}, {}, {}}));
    recorder.Fed(engine::HostEvent::Frame(0.017, 0x51));

    // The statement runs in a child process, so the abort ends only that one and the checks below
    // still run.
    EXPECT_DEATH(
        {
            app::InstallCrashReport(&recorder, dir.string());
            std::abort();
        },
        "roller: died of SIGABRT; crash report: .*crash-.*\\.txt");

    fs::path report, replay;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().extension() == ".txt") report = entry.path();
        if (entry.path().extension() == ".replay") replay = entry.path();
    }
    ASSERT_FALSE(report.empty());
    // Catches a missing recording too: an unset path has an empty stem, the report's has not.
    ASSERT_EQ(replay.stem(), report.stem()) << "side by side";
    const std::string text = Read(report);
    EXPECT_NE(text.find("died of SIGABRT (an abort"), std::string::npos) << text;
    EXPECT_NE(text.find("Replay it with: roller --headless --replay " + replay.string()), std::string::npos) << text;

    const app::ParsedReplay parsed = app::ReadReplay(Read(replay));
    ASSERT_TRUE(std::holds_alternative<app::Replay>(parsed)) << std::get<app::ReplayError>(parsed).message;
    const app::Replay& r = std::get<app::Replay>(parsed);
    EXPECT_TRUE(r.ending.crashed);
    EXPECT_EQ(r.ending.crash, "SIGABRT");
    // Two of the three events fed are frames and one is a press, hence 2 here and 3 below.
    EXPECT_EQ(r.ending.frames, 2);
    EXPECT_EQ(r.events.size(), 3u);
    EXPECT_EQ(r.header, header);
    fs::remove_all(dir);
}

}  // namespace
