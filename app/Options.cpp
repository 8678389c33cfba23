/*
 * Binds command-line options to the fields of Options, so a field whose option is absent keeps its
 * default from the struct. Ranges and exclusions are declared along with the options, which spares
 * the hosts from checking those combinations again. Handles are kept for options that another one
 * excludes. ContentDir afterwards turns the parsed directory into the one to read.
 */
#include "app/Options.h"

#include "app/Version.h"
#include "engine/cli/CommandLine.h"

namespace app {

std::optional<int> ParseOptions(int argc, char** argv, Options& out) {
    engine::CommandLine cli{"roller: roll the ball, paint every floor cell"};
    cli.Version("--version", std::string(kProgramVersion));
    auto* headless =
        cli.Flag("--headless", out.headless, "Run without a window: fixed frame time, seeded random");
    // The session's constructor has already run one frame, so the headless host steps frames - 1
    // more: 600 gives 599 further steps.
    cli.Add("--frames", out.frames, "Frames to run headless, or the frame --screenshot captures")
        ->NonNegative();
    cli.Add("--seed", out.seed, "Seed of the random source");
    cli.Add("--dt", out.dt, "Fixed frame time in seconds for the headless host")->Range(1e-4, 1.0);
    cli.Add("--data-dir", out.dataDir, "Directory for settings and save files");
    cli.Add("--content-dir", out.contentDir, "Directory of the authored content (levels.json, ...)");
    auto* script = cli.Add("--script", out.script, "Play the commands of this file headless")->ExistingFile();
    // Zero is the struct's default and means no bot, so a given count has to be at least 1.
    cli.Add("--autoplay", out.autoplay, "Play this many levels headless with the solver")
        ->Positive()
        ->Excludes(script);
    cli.Flag("--dev", out.dev, "Show the developer panel (levels, the chest room, the background waves)");
    cli.Flag("--require-consent", out.requireConsent,
             "Adverts wait for the player's answer in the consent window (as gdprContainer.enableGDPR does)");
    // "de-AT,en" fills the vector with de-AT, then en, keeping the order of preference.
    cli.Add("--locale", out.locales,
            "Languages in place of the system's, best first (de-AT,en); a language chosen in the "
            "settings still wins")
        ->Delimiter(',');
    cli.Add("--width", out.width, "Window width in points")->Range(64, 16384);
    cli.Add("--height", out.height, "Window height in points")->Range(64, 16384);
    cli.Flag("--fullscreen", out.fullscreen, "Fill the screen");
    // The range takes in 0 and -1, which are settings of their own rather than rates.
    cli.Add("--max-fps", out.maxFps,
            "Frames per second at most where the swap does not wait for the display "
            "(default: the display's refresh rate, 60 where unknown; -1: no limit)")
        ->Range(-1.0, 1000.0);
    cli.Add("--screenshot", out.screenshot,
            "Step --frames frames at the fixed frame time, write the last one to this PNG and exit")
        ->Excludes(headless);
    cli.Add("--ball-skin", out.ballSkin, "Wear this ball skin for the run (saved ownership unchanged)");
    cli.Add("--environment", out.environment, "Show this environment skin for the run");
    cli.Add("--capture-previews", out.capturePreviews,
            "Write a square picture of every ball and environment skin into DIR as <skin name>.png and exit")
        ->Excludes(headless);
    auto* record = cli.Add("--record", out.record,
                           "Record the session into this file: its start, every frame's time and input, "
                           "and the state at its end");
    cli.Add("--replay", out.replay,
            "Replay a recording: with --headless compare it frame by frame, else watch it in a window")
        ->ExistingFile()
        ->Excludes(script)
        ->Excludes(record)
        ->Excludes("--autoplay")
        ->Excludes("--screenshot")
        ->Excludes("--capture-previews");
    // --replay already rules these two out for itself; --record still combines with --script and
    // --autoplay, whose runs the headless host records.
    record->Excludes("--screenshot")->Excludes("--capture-previews");
    return cli.Parse(argc, argv);
}

std::string ContentDir(const Options& options) {
    // Callers append a slash and the file name, so "data" leads to "data/levels.json".
    return options.contentDir.empty() ? std::string(ROLLER_CONTENT_DIR) : options.contentDir;
}

}  // namespace app
