/*
 * Turns the tool's arguments into a single call of one of the command functions. The subcommands
 * are declared first, each bound to local variables that parsing fills, and a chain of tests then
 * hands those variables to the command that was named. Level arguments stay text until that point:
 * the parser checks them with CheckLevelRef, and only then are they turned into file indices. The
 * solver's budget belongs to the whole tool and is passed to each command.
 */
#include "tools/levels/LevelTool.h"

#include <ostream>

#include "engine/cli/CommandLine.h"
#include "tools/levels/LevelCommands.h"
#include "tools/levels/LevelNumber.h"

namespace {

// The command line checks a level argument with this, so a bad one fails like any other.
std::string CheckLevelRef(std::string& text) {
    // An empty result means the text is accepted; anything else is the message for the user.
    return ParseLevelRef(text) ? std::string() : "'" + text + "' is neither 7 (a file index) nor #8 (a level number)";
}

// Needs text that CheckLevelRef has accepted, since the optional is opened without a test. Both
// "7" and "#8" give 7.
int Index(const std::string& text) {
    return *ParseLevelRef(text);
}

// For options that may be left out: empty text means the option was not given and stays nullopt,
// so the command can apply its own default.
std::optional<int> OptionalIndex(const std::string& text) {
    return text.empty() ? std::nullopt : ParseLevelRef(text);
}

}  // namespace

int RunLevelTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    engine::CommandLine cli{
        "roller-levels: check, solve, show, measure, picture and generate levels.\n"
        "A level is named by its file index from 0 (7) or by the level number the player sees, from 1,\n"
        "after '#' (#8, quoted in the shell: '#8'); both name the same level."};
    cli.RequireSubcommand(1);
    // Starts from the solver's own default, so a run without --max-states searches as far as other
    // users of SolverOptions do.
    long maxStates = SolverOptions{}.maxStates;
    cli.Add("--max-states", maxStates, "Search budget of the solver, in states")->Positive();

    // Several subcommands bind to the same variables. That works because one command runs per
    // call, so a variable holds only that command's value.
    std::string file, level, png, from, to;
    bool stops = false, json = false;
    auto* check =
        cli.Subcommand("check", "Every level valid, solvable and unlike the others; one line per level");
    check->Add("FILE", file, "Level file")->Required();
    auto* solve = cli.Subcommand("solve", "Print a shortest move list for a level");
    solve->Add("FILE", file, "Level file")->Required();
    solve->Add("LEVEL", level, kLevelRefHelp)->Required()->Check(CheckLevelRef, "LEVEL");
    auto* show = cli.Subcommand("show", "Print a level as text");
    show->Add("FILE", file, "Level file")->Required();
    show->Add("LEVEL", level, kLevelRefHelp)->Required()->Check(CheckLevelRef, "LEVEL");
    show->Flag("--stops", stops, "Mark where each move of the solution first stops");

    auto* stats =
        cli.Subcommand("stats", "The difficulty measures and score of every level, one line each");
    stats->Add("FILE", file, "Level file")->Required();
    stats->Flag("--json", json, "One JSON array of the levels instead of a table");
    auto* curve = cli.Subcommand("curve", "Plot the score and board size against the level number");
    curve->Add("FILE", file, "Level file")->Required();
    curve->Add("--out", png, "PNG file to write")->Required();
    auto* sheet = cli.Subcommand("sheet", "Thumbnails of levels, ten a row");
    sheet->Add("FILE", file, "Level file")->Required();
    sheet->Add("--out", png, "PNG file to write")->Required();
    // Both ends are optional and kept as text, so "not given" can be told from file index 0. By
    // the help text the default span is 50 levels, which is five full rows of ten.
    sheet->Add("--from", from, "First level shown (default: the first); 7 or '#8'")->Check(CheckLevelRef, "LEVEL");
    sheet->Add("--to", to, "Last level shown (default: 49 after --from); 7 or '#8'")->Check(CheckLevelRef, "LEVEL");

    // Options that are not given keep the defaults of GenerateArgs.
    GenerateArgs gen;
    auto* generate = cli.Subcommand("generate", "Make solvable levels in the level file format");
    generate->Add("--seed", gen.seed, "Seed of the random source")->Required();
    generate->Add("--size", gen.size, "Board size WxH, wall ring included")->Required();
    generate->Add("--count", gen.count, "Number of levels")->Range(1, 1000);
    generate
        ->Add("--pool", gen.pool,
                     "Make this many and keep --count of them, rising evenly from the easiest to the hardest")
        ->Range(1, 5000);
    generate->Add("--moves", gen.moves, "Rolls the carving ball makes (default from the size)")
        ->Range(1, 200);
    generate->Add("--attempts", gen.attempts, "Candidates per level; the most demanding is kept")
        ->Range(1, 1000);
    generate->Add("--append", gen.append, "Append to this level file instead of printing");
    // Sorting in with existing levels needs a file to take them from, hence the tie to --append.
    // That option must be added before this statement, which looks it up by name.
    generate
        ->Add("--sort-with-last", gen.sortWithLast,
                     "Sort the new levels in with this many levels at the end of the file, easiest first")
        ->NonNegative()
        ->Needs(generate->Find("--append"));

    // A status here means the parser has already settled the run, so no command may start.
    if (const std::optional<int> status = cli.Parse(args, out, err)) return *status;
    if (check->Parsed()) return CheckCommand(file, maxStates, out, err);
    if (solve->Parsed()) return SolveCommand(file, Index(level), maxStates, out, err);
    if (show->Parsed()) return ShowCommand(file, Index(level), stops, maxStates, out, err);
    if (stats->Parsed()) return StatsCommand(file, json, maxStates, out, err);
    if (curve->Parsed()) return CurveCommand(file, png, maxStates, out, err);
    if (sheet->Parsed()) return SheetCommand(file, png, OptionalIndex(from), OptionalIndex(to), maxStates, out, err);
    // Reached when none of the six tests above matched, which leaves generate, as a subcommand is
    // required. The budget was parsed for the whole tool, so it is copied into the arguments here.
    gen.maxStates = maxStates;
    return GenerateCommand(gen, out, err);
}
