#pragma once
// One command of tolvane-cli: its name, its usage line and the function that runs it. The
// commands form one table (cli/CliCommands.h); the usage is printed from it.

#include <iosfwd>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "session/Prompter.h"

namespace tolvane {

// The words after the command's name: "--flag VALUE" pairs, switches (a flag the command
// declares to take no value, such as "--keep-subs") and the other words in order.
struct CommandLine {
    std::vector<std::string> words;
    std::map<std::string, std::string, std::less<>> options;
    std::set<std::string, std::less<>> switches; // the switches given

    // Nothing when every option has its value; else the option without one. A flag among
    // `switchFlags` takes no value: the word after it stays a word of its own.
    static std::optional<CommandLine> parse(std::span<const std::string> arguments,
                                            std::span<const std::string_view> switchFlags,
                                            std::string& problem);
    // The word at `index`; empty when there are fewer.
    std::string word(std::size_t index) const;
    // The option's value; nothing when it was not given.
    std::optional<std::string> option(std::string_view flag) const;
    // True when the switch was given.
    bool hasSwitch(std::string_view flag) const;
    // The first option or switch given that is not among `flags`; nothing when there is none.
    std::optional<std::string> unknownOption(std::initializer_list<std::string_view> flags) const;
};

struct CliCommand;

// What a command runs with: where its output and its problems go, who answers questions (nobody
// on a terminal: see TerminalPrompter), and its own entry in the table.
struct CliContext {
    std::ostream& out;
    std::ostream& err;
    Prompter& prompter;
    const CliCommand& command;

    // The problem and the command's usage line on `err`; returns the exit status 2.
    int usage(std::string_view problem) const;
    // usage() naming the first option not among `flags`; nothing when every option is known.
    std::optional<int> refuseUnknownOptions(const CommandLine& line,
                                            std::initializer_list<std::string_view> flags) const;
    // usage() when the line has fewer than `least` or more than `most` words besides its
    // options; nothing when the count is right.
    std::optional<int> refuseWordCount(const CommandLine& line, std::size_t least,
                                       std::size_t most) const;
};

struct CliCommand {
    std::string_view name;    // "dump"
    std::string_view usage;   // what follows the name: "LEAGUE_FOLDER [--week FILE]"
    std::string_view summary; // one line of what it does
    // Returns the exit status: 0 done, 1 failed (the reason on `err`), 2 not understood.
    int (*run)(const CommandLine& line, CliContext& context) = nullptr;
    // The flags the command takes without a value ("--keep-subs"); every other flag takes one.
    std::span<const std::string_view> switches = {};
};

} // namespace tolvane
