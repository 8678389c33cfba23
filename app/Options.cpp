#include "app/Options.h"

#include <CLI/CLI.hpp>

#include "app/Version.h"

namespace app {

std::optional<int> ParseOptions(int argc, char** argv, Options& out) {
    CLI::App cli{"roller: roll the ball, paint every floor cell"};
    cli.set_version_flag("--version", std::string(kProgramVersion));
    auto* headless =
        cli.add_flag("--headless", out.headless, "Run without a window: fixed frame time, seeded random");
    cli.add_option("--frames", out.frames, "Frames to run headless, or the frame --screenshot captures")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--seed", out.seed, "Seed of the random source");
    cli.add_option("--dt", out.dt, "Fixed frame time in seconds for the headless host")
        ->check(CLI::Range(1e-4, 1.0));
    cli.add_option("--data-dir", out.dataDir, "Directory for settings and save files");
    cli.add_option("--content-dir", out.contentDir, "Directory of the authored content (levels.json, ...)");
    auto* script = cli.add_option("--script", out.script, "Play the commands of this file headless")
                       ->check(CLI::ExistingFile);
    cli.add_option("--autoplay", out.autoplay, "Play this many levels headless with the solver")
        ->check(CLI::PositiveNumber)
        ->excludes(script);
    cli.add_flag("--dev", out.dev, "Show the developer panel (first, previous and next level)");
    cli.add_flag("--require-consent", out.requireConsent,
                 "Adverts wait for the player's answer in the consent window (as gdprContainer.enableGDPR does)");
    cli.add_option("--locale", out.locales,
                   "Languages in place of the system's, best first (de-AT,en); a language chosen in the "
                   "settings still wins")
        ->delimiter(',');
    cli.add_option("--width", out.width, "Window width in points")->check(CLI::Range(64, 16384));
    cli.add_option("--height", out.height, "Window height in points")->check(CLI::Range(64, 16384));
    cli.add_flag("--fullscreen", out.fullscreen, "Fill the screen");
    cli.add_option("--max-fps", out.maxFps,
                   "Frames per second at most where the swap does not wait for the display "
                   "(default: the display's refresh rate, 60 where unknown; -1: no limit)")
        ->check(CLI::Range(-1.0, 1000.0));
    cli.add_option("--screenshot", out.screenshot,
                   "Step --frames frames at the fixed frame time, write the last one to this PNG and exit")
        ->excludes(headless);
    cli.add_option("--ball-skin", out.ballSkin, "Wear this ball skin for the run (saved ownership unchanged)");
    cli.add_option("--environment", out.environment, "Show this environment skin for the run");
    cli.add_option("--capture-previews", out.capturePreviews,
                   "Write a square picture of every ball and environment skin into DIR as <skin name>.png and exit")
        ->excludes(headless);
    auto* record = cli.add_option("--record", out.record,
                                  "Record the session into this file: its start, every frame's time and input, "
                                  "and the state at its end");
    cli.add_option("--replay", out.replay,
                   "Replay a recording: with --headless compare it frame by frame, else watch it in a window")
        ->check(CLI::ExistingFile)
        ->excludes(script)
        ->excludes(record)
        ->excludes("--autoplay")
        ->excludes("--screenshot")
        ->excludes("--capture-previews");
    record->excludes("--screenshot")->excludes("--capture-previews");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e);
    }
    return std::nullopt;
}

}  // namespace app
