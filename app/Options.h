#pragma once
// The command line of the `roller` program.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    long frames = 600;
    uint64_t seed = 1;
    double dt = 1.0 / 60.0;
    std::string dataDir;
    std::string contentDir;  // empty: the content shipped with the build
    // Headless play: a script of commands, or the autoplay bot for N levels.
    std::string script;
    int autoplay = 0;
    bool dev = false;  // show the HUD's developer panel
    bool requireConsent = false;  // adverts wait for the consent window's answer
    // The player's languages in place of the system's, best first ("de-AT", "en").
    std::vector<std::string> locales;
    // Desktop window.
    int width = 540;
    int height = 960;
    bool fullscreen = false;
    double maxFps = 0;  // 0: the display's refresh rate; below 0: no limit
    std::string screenshot;  // render frame `frames` to this PNG and exit
    // Skins for this run only, by name (the store's ownership is untouched).
    std::string ballSkin;
    std::string environment;
    // Write a picture of every skin into this directory and exit.
    std::string capturePreviews;
    // Write the session's recording into this file as it goes.
    std::string record;
    // Replay this recording (headless: compare its end; else in a window).
    std::string replay;
};

// Parses argv. Returns an exit code when the program should stop at once
// (--help, a bad option); `out` is filled otherwise.
std::optional<int> ParseOptions(int argc, char** argv, Options& out);

// The content folder a run reads: --content-dir, else the one shipped with the build.
std::string ContentDir(const Options& options);

}  // namespace app
