#pragma once
// A program's command line: options, flags and subcommands with their help,
// checks and messages, parsed by the command-line library. The library's
// headers are heavy (seconds per unit), so only CommandLine.cpp includes them.
//
//   engine::CommandLine cli{"roller-thing: does one thing"};
//   cli.Add("--count", count, "How many")->Range(1, 100);
//   auto* run = cli.Subcommand("run", "Runs it");
//   run->Add("FILE", file, "Input file")->Required();
//   if (const std::optional<int> status = cli.Parse(argc, argv)) return *status;
//   if (run->Parsed()) ...
//
// Options and commands live as long as their CommandLine; the pointers it
// hands out stay valid until then.

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
class Option;
}  // namespace CLI

namespace engine {

class CliOption {
public:
    explicit CliOption(CLI::Option* option) : option_(option) {}

    CliOption* Required();
    CliOption* NonNegative();  // a number >= 0
    CliOption* Positive();     // a number > 0
    CliOption* Range(int min, int max);
    CliOption* Range(double min, double max);
    CliOption* ExistingFile();
    // `check` returns an empty text when the value is good, else what is wrong
    // with it; `name` stands for the value in the help.
    CliOption* Check(std::function<std::string(std::string&)> check, const std::string& name);
    CliOption* Excludes(CliOption* other);
    CliOption* Excludes(const std::string& other);  // an option by its name
    CliOption* Needs(CliOption* other);
    CliOption* Delimiter(char delimiter);  // one argument may hold several values
    CliOption* ShowDefault();              // the value before parsing, shown in the help

private:
    friend class CliCommand;
    CLI::Option* option_;
};

class CliCommand {
public:
    explicit CliCommand(CLI::App* app) : app_(app) {}
    CliCommand(const CliCommand&) = delete;
    CliCommand& operator=(const CliCommand&) = delete;

    // A name starting with '-' is an option, any other a positional argument.
    CliOption* Add(const std::string& name, int& value, const std::string& help);
    CliOption* Add(const std::string& name, long& value, const std::string& help);
    CliOption* Add(const std::string& name, uint64_t& value, const std::string& help);
    CliOption* Add(const std::string& name, double& value, const std::string& help);
    CliOption* Add(const std::string& name, std::string& value, const std::string& help);
    CliOption* Add(const std::string& name, std::vector<std::string>& values, const std::string& help);
    CliOption* Flag(const std::string& name, bool& value, const std::string& help);
    CliOption* Find(const std::string& name);  // an option added before; null when none

    CliCommand* Subcommand(const std::string& name, const std::string& help);
    void RequireSubcommand(int count);
    void Version(const std::string& flag, const std::string& version);  // the flag prints it and exits
    bool Parsed() const;  // a subcommand: named on the command line

protected:
    CLI::App* app_;

private:
    CliOption* Keep(CLI::Option* option);
    std::vector<std::unique_ptr<CliOption>> options_;
    std::vector<std::unique_ptr<CliCommand>> subcommands_;
};

class CommandLine : public CliCommand {
public:
    explicit CommandLine(const std::string& description);
    ~CommandLine();

    // Nothing when the program goes on; else its exit status, once the help
    // or what was wrong is printed (to standard output and error).
    std::optional<int> Parse(int argc, char** argv);
    // The same for arguments without the program's name, printed to `out` and `err`.
    std::optional<int> Parse(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

private:
    explicit CommandLine(std::unique_ptr<CLI::App> root);
    std::unique_ptr<CLI::App> root_;
};

}  // namespace engine
