// Recordings through the program: a scripted run recorded as it plays
// replays to its recorded end, a changed event is found at its frame, and a
// file that cannot be replayed here is refused with its reason and exit 2.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>


namespace {

namespace fs = std::filesystem;

// A status of -1 stands for a run with no exit code: the pipe did not open or the command did not
// exit normally. It equals none of the codes the tests expect (0, 1 and 2).
struct Finished {
    int status = -1;
    std::string out, err;
};

// Standard output comes back through the pipe and standard error through a file, so a test can
// check each alone. The process id in that file's name keeps test processes running side by side
// apart.
Finished Roller(const std::string& args) {
    const std::string errFile = fs::temp_directory_path() / ("roller-replay-err-" + std::to_string(::getpid()));
    const std::string command = std::string(ROLLER_RUN_PREFIX) + ROLLER_BINARY_DIR "/app/roller-headless " + args + " 2>" + errFile;
    Finished run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) run.out.append(buffer, n);
    // pclose returns once the command has ended, so the error file read next is complete.
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream err(errFile);
    run.err.assign(std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>());
    fs::remove(errFile);
    return run;
}

// Binary mode keeps every byte as written; a file that does not open gives an empty string.
std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The temporary stream closes at the end of the statement, so the text is on disk before the next
// run of the program opens it.
void Write(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Each test starts with an empty directory of its own, cleared of whatever an earlier process with
// the same id left, and removes it afterwards.
class ReplayProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string Path(const std::string& name) const { return dir + "/" + name; }

    const std::string dir = (fs::temp_directory_path() / ("roller-replay-" + std::to_string(::getpid()))).string();
};

TEST_F(ReplayProgramTest, AScriptedRunRecordedAsItPlaysReplaysToItsEndAndAChangeIsFoundAtItsFrame) {
    const Finished played = Roller("--headless --seed 7 --script " ROLLER_SOURCE_DIR "/tests/app/replay/first-levels.script --data-dir " +
                                Path("data") + " --record " + Path("run.replay"));
    ASSERT_EQ(played.status, 0) << played.err;
    const std::string recording = Read(Path("run.replay"));
    // The starting files of a second run on the same directory travel in the recording.
    const Finished again = Roller("--headless --seed 7 --script " ROLLER_SOURCE_DIR "/tests/app/replay/first-levels.script --data-dir " +
                               Path("data") + " --record " + Path("again.replay"));
    ASSERT_EQ(again.status, 0) << again.err;
    // The first run left its settings in the shared data directory, so this recording has to carry
    // them; the newline in the pattern pins the match to the start of a line.
    EXPECT_NE(Read(Path("again.replay")).find("\nfile settings.txt "), std::string::npos);

    for (const char* name : {"run.replay", "again.replay"}) {
        // No seed, script or data directory is passed: the recording alone has to supply them.
        const Finished replayed = Roller("--headless --replay " + Path(name));
        EXPECT_EQ(replayed.status, 0) << name << ": " << replayed.err;
        EXPECT_NE(replayed.err.find("replay: identical: "), std::string::npos) << replayed.err;
        const std::string recorded = Read(Path(name));
        EXPECT_NE(recorded.find("\nfinal " + replayed.out), std::string::npos) << "prints the recorded final dump";
    }

    // A tenth frame that took longer: the replay parts from the recording there.
    std::string slower = recording;
    // The loop steps from newline to newline and counts only lines that begin with a digit or '=',
    // the frames; other events are passed over. It ends with `at` on the newline just before the
    // tenth frame.
    size_t at = slower.find("\nstart\n");
    for (int frames = 0; frames < 10;) {
        at = slower.find('\n', at + 1);
        frames += std::isdigit(static_cast<unsigned char>(slower[at + 1])) || slower[at + 1] == '=';
    }
    // Swaps only the line's first word: in "16667 3a" the five characters up to the space become
    // 17000, and "3a" stays.
    slower.replace(at + 1, slower.find(' ', at) - at - 1, "17000");
    Write(Path("slower.replay"), slower);
    const Finished differs = Roller("--headless --replay " + Path("slower.replay"));
    // Exit 1 means the replay ran and came out different, apart from the 2 of a refused file.
    EXPECT_EQ(differs.status, 1) << differs.err;
    EXPECT_NE(differs.err.find("replay: differs from frame 10 on"), std::string::npos) << differs.err;
    EXPECT_NE(differs.err.find("the final dump differs at time: recorded "), std::string::npos) << differs.err;
}

TEST_F(ReplayProgramTest, AFileThatCannotBeReplayedHereIsRefusedWithItsLineAndExitTwo) {
    ASSERT_EQ(Roller("--headless --frames 30 --record " + Path("base.replay")).status, 0);
    const std::string base = Read(Path("base.replay"));
    auto replaced = [&base](const std::string& pattern, const std::string& with) {
        // Only the first match changes, and a pattern that starts with a newline must put it back
        // in `with`. A pattern that matches nothing returns the recording unaltered.
        return std::regex_replace(base, std::regex(pattern), with, std::regex_constants::format_first_only);
    };
    // The line number of the first line that starts so.
    auto lineOf = [&base](const std::string& prefix) {
        const size_t at = base.find("\n" + prefix);
        return std::count(base.begin(), base.begin() + static_cast<long>(at) + 1, '\n') + 1;
    };
    const std::string cut = base.substr(0, base.find("\nend "));
    // Each case spoils one thing in the good recording, or replaces it, and `expected` is a piece
    // of the error text. An event put in after "start" is thus reported one line below it, and a
    // trailer of 29 clashes with the 30 frames recorded above.
    const struct {
        const char* name;
        std::string text;
        std::string expected;
    } cases[] = {
        {"another version", replaced("\nversion [^\n]*", "\nversion 0.0.1"), "was recorded by roller 0.0.1, and this is roller "},
        {"other content", replaced("\ncontent [0-9a-f]*", "\ncontent 0123456789abcdef"), "recorded on other content (digest 0123456789abcdef"},
        {"another format", replaced("^roller-replay 1", "roller-replay 2"), "line 1: a recording of format 2"},
        {"not a recording", "16667 3a\n", "line 1: not a recording"},
        {"a damaged event", replaced("\n= ([0-9a-f]{2})\n", "\n= $1 !\n"), "line " + std::to_string(lineOf("= ")) + ": '=' takes the form"},
        {"an unknown event", replaced("\nstart\n", "\nstart\njump 1\n"), "line " + std::to_string(lineOf("start") + 1) + ": unknown event 'jump'"},
        {"cut short", cut, "the file ends before its trailer"},
        {"a frame count that does not add up", replaced("\nend [0-9]+", "\nend 29"), "says 29 frames, and it holds 30"},
        {"a file name climbing out", replaced("\nstart\n", "\nfile ../x AAAA\nstart\n"), "'../x' is no file name"},
    };
    for (const auto& c : cases) {
        Write(Path("case.replay"), c.text);
        const Finished run = Roller("--headless --replay " + Path("case.replay"));
        EXPECT_EQ(run.status, 2) << c.name << ": " << run.err;
        EXPECT_NE(run.err.find(c.expected), std::string::npos) << c.name << ": " << run.err;
        // A refused file leaves standard output empty, so no final dump can be taken for a result.
        EXPECT_TRUE(run.out.empty()) << c.name;
    }
}

}  // namespace
