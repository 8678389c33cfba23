/*
 * Maps a command line to one command function and returns its exit code. CLI11 fills local
 * variables while parsing and rejects bad values before any command runs. Afterwards the chosen
 * subcommand decides which function receives them. Level references stay text until then, and
 * ParseLevelRef both validates and converts them, so the two steps cannot disagree.
 */
#include "tools/levels/LevelTool.h"

#include <CLI/CLI.hpp>
#include <ostream>

#include "tools/levels/LevelCommands.h"
#include "tools/levels/LevelNumber.h"

namespace {

// CLI11 checks a level argument with this, so a bad one fails like any other.
const CLI::Validator kLevelRef(
    [](std::string& text) {
        // CLI11 reads an empty string as success and any other as the error message.
        return ParseLevelRef(text) ? std::string()
                                   : "'" + text + "' is neither 7 (a file index) nor #8 (a level number)";
    },
    "LEVEL");

// The dereference needs text that parses. The LEVEL arguments are required and checked with
// kLevelRef, so a successful parse ensures it.
int Index(const std::string& text) {
    return *ParseLevelRef(text);
}

// Empty text means the option was not given; the command then receives nullopt and picks its own
// default.
std::optional<int> OptionalIndex(const std::string& text) {
    return text.empty() ? std::nullopt : ParseLevelRef(text);
}

}  // namespace

int RunLevelTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    CLI::App cli{
        "roller-levels: check, solve, show, measure, picture and generate levels.\n"
        "A level is named by its file index from 0 (7) or by the level number the player sees, from 1,\n"
        "after '#' (#8, quoted in the shell: '#8'); both name the same level."};
    // Exactly one subcommand must be given. The last return relies on this: when no test before it
    // matches, the choice was `generate`.
    cli.require_subcommand(1);
    // Takes the solver's own default, so the two stay equal. The option belongs to the main app,
    // not to a subcommand, so it goes before the subcommand's name.
    long maxStates = SolverOptions{}.maxStates;
    cli.add_option("--max-states", maxStates, "Search budget of the solver, in states")
        ->check(CLI::PositiveNumber);

    // Several subcommands bind their options to the same variables, which works because only one
    // of them is parsed per run. They must outlive the parse, since CLI11 keeps references to
    // them.
    std::string file, level, png, from, to;
    bool stops = false, json = false;
    auto* check =
        cli.add_subcommand("check", "Every level valid, solvable and unlike the others; one line per level");
    check->add_option("FILE", file, "Level file")->required();
    auto* solve = cli.add_subcommand("solve", "Print a shortest move list for a level");
    solve->add_option("FILE", file, "Level file")->required();
    solve->add_option("LEVEL", level, kLevelRefHelp)->required()->check(kLevelRef);
    auto* show = cli.add_subcommand("show", "Print a level as text");
    show->add_option("FILE", file, "Level file")->required();
    show->add_option("LEVEL", level, kLevelRefHelp)->required()->check(kLevelRef);
    show->add_flag("--stops", stops, "Mark where each move of the solution first stops");

    auto* stats =
        cli.add_subcommand("stats", "The difficulty measures and score of every level, one line each");
    stats->add_option("FILE", file, "Level file")->required();
    stats->add_flag("--json", json, "One JSON array of the levels instead of a table");
    auto* curve = cli.add_subcommand("curve", "Plot the score and board size against the level number");
    curve->add_option("FILE", file, "Level file")->required();
    curve->add_option("--out", png, "PNG file to write")->required();
    auto* sheet = cli.add_subcommand("sheet", "Thumbnails of levels, ten a row");
    sheet->add_option("FILE", file, "Level file")->required();
    sheet->add_option("--out", png, "PNG file to write")->required();
    sheet->add_option("--from", from, "First level shown (default: the first); 7 or '#8'")->check(kLevelRef);
    sheet->add_option("--to", to, "Last level shown (default: 49 after --from); 7 or '#8'")->check(kLevelRef);

    GenerateArgs gen;
    auto* generate = cli.add_subcommand("generate", "Make solvable levels in the level file format");
    generate->add_option("--seed", gen.seed, "Seed of the random source")->required();
    generate->add_option("--size", gen.size, "Board size WxH, wall ring included")->required();
    generate->add_option("--count", gen.count, "Number of levels")->check(CLI::Range(1, 1000));
    generate
        ->add_option("--pool", gen.pool,
                     "Make this many and keep --count of them, rising evenly from the easiest to the hardest")
        ->check(CLI::Range(1, 5000));
    generate->add_option("--moves", gen.moves, "Rolls the carving ball makes (default from the size)")
        ->check(CLI::Range(1, 200));
    generate->add_option("--attempts", gen.attempts, "Candidates per level; the most demanding is kept")
        ->check(CLI::Range(1, 1000));
    generate->add_option("--append", gen.append, "Append to this level file instead of printing");
    // get_option throws for an unknown name, so `--append` has to be added before this. The number
    // means nothing without a file to take the last levels from, hence the dependency.
    generate
        ->add_option("--sort-with-last", gen.sortWithLast,
                     "Sort the new levels in with this many levels at the end of the file, easiest first")
        ->check(CLI::NonNegativeNumber)
        ->needs(generate->get_option("--append"));

    try {
        // CLI11's vector overload takes the arguments last first and without the program name;
        // passed in normal order they would be read backwards.
        std::vector<std::string> reversed(args.rbegin(), args.rend());
        cli.parse(reversed);
    } catch (const CLI::ParseError& e) {
        // Help requests arrive here as exceptions too. exit() writes help to `out` or the error to
        // `err` and returns the matching code, 0 for help.
        return cli.exit(e, out, err);
    }
    // A subcommand converts to true when it was parsed.
    if (*check) return CheckCommand(file, maxStates, out, err);
    if (*solve) return SolveCommand(file, Index(level), maxStates, out, err);
    if (*show) return ShowCommand(file, Index(level), stops, maxStates, out, err);
    if (*stats) return StatsCommand(file, json, maxStates, out, err);
    if (*curve) return CurveCommand(file, png, maxStates, out, err);
    if (*sheet) return SheetCommand(file, png, OptionalIndex(from), OptionalIndex(to), maxStates, out, err);
    // Copied by hand because the budget is an option of the main app, while the other fields of
    // `gen` are filled by the parser.
    gen.maxStates = maxStates;
    return GenerateCommand(gen, out, err);
}
