/*
 * Puts a thin layer over the CLI11 library. Option setters pass a rule to the library's option and
 * return the same wrapper, so calls chain; the rules take effect when the line is parsed. Commands
 * own their option and subcommand wrappers, while the library's App owns the real options.
 * CommandLine owns the root App, and its Parse turns the library's exceptions into an exit status.
 */
#include "engine/cli/CommandLine.h"

#include <CLI/CLI.hpp>
#include <utility>

namespace engine {

CliOption* CliOption::Required() {
    option_->required();
    return this;
}

CliOption* CliOption::NonNegative() {
    option_->check(CLI::NonNegativeNumber);
    return this;
}

CliOption* CliOption::Positive() {
    option_->check(CLI::PositiveNumber);
    return this;
}

// Both bounds are accepted: Range(1, 100) takes 1 and 100 and refuses 0 and 101.
CliOption* CliOption::Range(int min, int max) {
    option_->check(CLI::Range(min, max));
    return this;
}

// Give both bounds the same type: a mixed call such as Range(0, 1.5) is ambiguous between the two
// overloads.
CliOption* CliOption::Range(double min, double max) {
    option_->check(CLI::Range(min, max));
    return this;
}

CliOption* CliOption::ExistingFile() {
    option_->check(CLI::ExistingFile);
    return this;
}

CliOption* CliOption::Check(std::function<std::string(std::string&)> check, const std::string& name) {
    option_->check(CLI::Validator(std::move(check), name));
    return this;
}

CliOption* CliOption::Excludes(CliOption* other) {
    option_->excludes(other->option_);
    return this;
}

// The name is looked up at once, so the other option must already be added to this command; an
// unknown one throws here, outside Parse.
CliOption* CliOption::Excludes(const std::string& other) {
    option_->excludes(other);
    return this;
}

CliOption* CliOption::Delimiter(char delimiter) {
    option_->delimiter(delimiter);
    return this;
}

// One way only: `other` may still be given without this option.
CliOption* CliOption::Needs(CliOption* other) {
    option_->needs(other->option_);
    return this;
}

// Reads the bound variable now, so it must already hold its default.
CliOption* CliOption::ShowDefault() {
    option_->capture_default_str();
    return this;
}

// The vector may move its elements as it grows, but each wrapper stays at its own heap address, so
// the returned pointer holds.
CliOption* CliCommand::Keep(CLI::Option* option) {
    options_.push_back(std::make_unique<CliOption>(option));
    return options_.back().get();
}

// Here and in the other overloads the library keeps a reference to the variable and writes to it
// while parsing, so it must outlive Parse.
CliOption* CliCommand::Add(const std::string& name, int& value, const std::string& help) {
    return Keep(app_->add_option(name, value, help));
}

CliOption* CliCommand::Add(const std::string& name, long& value, const std::string& help) {
    return Keep(app_->add_option(name, value, help));
}

CliOption* CliCommand::Add(const std::string& name, uint64_t& value, const std::string& help) {
    return Keep(app_->add_option(name, value, help));
}

CliOption* CliCommand::Add(const std::string& name, double& value, const std::string& help) {
    return Keep(app_->add_option(name, value, help));
}

CliOption* CliCommand::Add(const std::string& name, std::string& value, const std::string& help) {
    return Keep(app_->add_option(name, value, help));
}

CliOption* CliCommand::Add(const std::string& name, std::vector<std::string>& values,
                           const std::string& help) {
    return Keep(app_->add_option(name, values, help));
}

CliOption* CliCommand::Flag(const std::string& name, bool& value, const std::string& help) {
    return Keep(app_->add_flag(name, value, help));
}

CliOption* CliCommand::Find(const std::string& name) {
    CLI::Option* option = app_->get_option_no_throw(name);
    if (!option) return nullptr;
    // Gives back the existing wrapper when there is one. An option the library added itself, such
    // as --help, gets its wrapper on the first search.
    for (const std::unique_ptr<CliOption>& kept : options_)
        if (kept->option_ == option) return kept.get();
    return Keep(option);
}

CliCommand* CliCommand::Subcommand(const std::string& name, const std::string& help) {
    subcommands_.push_back(std::make_unique<CliCommand>(app_->add_subcommand(name, help)));
    return subcommands_.back().get();
}

// A positive count means exactly that many; a negative one is an upper limit, so -1 allows one or
// none.
void CliCommand::RequireSubcommand(int count) {
    app_->require_subcommand(count);
}

void CliCommand::Version(const std::string& flag, const std::string& version) {
    app_->set_version_flag(flag, version);
}

bool CliCommand::Parsed() const {
    return app_->parsed();
}

CommandLine::CommandLine(const std::string& description)
    : CommandLine(std::make_unique<CLI::App>(description)) {}

// The base is initialised before root_, so it takes the raw pointer while `root` still owns the
// App.
CommandLine::CommandLine(std::unique_ptr<CLI::App> root) : CliCommand(root.get()), root_(std::move(root)) {}

// Defined here because deleting the App needs its full type, which the header only declares.
CommandLine::~CommandLine() = default;

std::optional<int> CommandLine::Parse(int argc, char** argv) {
    try {
        root_->parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Help and version requests also arrive as ParseError, with status 0, so callers must test
        // whether a status is present, not whether it is nonzero.
        return root_->exit(e);
    }
    return std::nullopt;
}

std::optional<int> CommandLine::Parse(const std::vector<std::string>& args, std::ostream& out,
                                      std::ostream& err) {
    // The library takes the arguments last first.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        // This overload consumes the vector from the back, hence the local copy: {"run", "a.txt"}
        // is passed as {"a.txt", "run"}.
        root_->parse(reversed);
    } catch (const CLI::ParseError& e) {
        return root_->exit(e, out, err);
    }
    return std::nullopt;
}

}  // namespace engine
