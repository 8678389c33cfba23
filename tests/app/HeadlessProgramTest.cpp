#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdio>
#include <string>

namespace {

// A status of -1 means that the command could not be started or did not exit normally; real exit
// codes are never negative.
struct Finished {
    int status = -1;
    std::string out;
};

// The command's stdout and exit status; stderr goes along with stdout.
Finished Capture(const std::string& command) {
    Finished run;
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) run.out.append(buffer, n);
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Appended piece by piece: GCC 12 takes a literal added to a temporary string
// for an overlapping copy (-Warray-bounds) when the test framework's headers
// come precompiled.
std::string Program(const char* name) {
    std::string path = ROLLER_RUN_PREFIX;
    path += ROLLER_BINARY_DIR "/app/";
    path += name;
    return path;
}

TEST(HeadlessProgramTest, LinksNoDesktopLibrary) {
    const Finished needed = Capture("readelf -d " ROLLER_BINARY_DIR "/app/roller-headless");
    ASSERT_EQ(needed.status, 0) << needed.out;
    // Linked whole (every build but the sanitizers'), it needs no shared library at all.
    if (needed.out.find("(NEEDED)") == std::string::npos) {
        // Looks for readelf's own wording, so that output lacking "(NEEDED)" for another reason
        // does not pass as a static program.
        EXPECT_NE(needed.out.find("no dynamic section"), std::string::npos) << needed.out;
        return;
    }
    for (const char* library : {"SDL", "GL", "epoxy", "X11", "pulse", "asound", "wayland"})
        EXPECT_EQ(needed.out.find(library), std::string::npos) << library << " in\n" << needed.out;
}

TEST(HeadlessProgramTest, PlaysAsRollerDoesHeadlessAndRefusesAScreenshot) {
    // Both programs get the same seed and level count, so their whole output can be compared as
    // text.
    const std::string args = " --headless --autoplay 2 --seed 5";
    const Finished alone = Capture(Program("roller-headless") + args);
    const Finished desktop = Capture(Program("roller") + args);
    EXPECT_EQ(alone.status, 0) << alone.out;
    EXPECT_NE(alone.out.find("level 2: "), std::string::npos) << alone.out;
    EXPECT_EQ(alone.out, desktop.out);

    const Finished shot = Capture(Program("roller-headless") + " --screenshot shot.png --frames 2");
    EXPECT_EQ(shot.status, 2);
    EXPECT_NE(shot.out.find("--screenshot needs the desktop build"), std::string::npos) << shot.out;
}

}  // namespace
