/*
 * Splits a command's arguments into words, options and switches, and gives commands ready refusals
 * that print the usage line and return status 2. runCli runs parse once per command. The command
 * then checks the result with refuseWordCount and refuseUnknownOptions before it reads its
 * options.
 */
#include "cli/CliCommand.h"

#include <algorithm>
#include <ostream>

namespace tolvane {

std::optional<CommandLine> CommandLine::parse(std::span<const std::string> arguments,
                                              std::span<const std::string_view> switchFlags,
                                              std::string& problem) {
    CommandLine line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& word = arguments[i];
        // Only words beginning with "--" are flags; "-x" or a lone "-" stays a plain word.
        if (word.rfind("--", 0) != 0) {
            line.words.push_back(word);
            continue;
        }
        if (std::find(switchFlags.begin(), switchFlags.end(), word) != switchFlags.end()) {
            line.switches.insert(word);
            continue;
        }
        if (i + 1 >= arguments.size()) {
            problem = "the option " + word + " needs a value";
            return std::nullopt;
        }
        // The value is taken even when it starts with "--". A repeated option keeps its last
        // value: "--week a --week b" gives b.
        line.options.insert_or_assign(word, arguments[++i]);
    }
    return line;
}

std::string CommandLine::word(std::size_t index) const {
    // An out-of-range index gives an empty string, so a missing optional word reads as empty.
    return index < words.size() ? words[index] : std::string();
}

std::optional<std::string> CommandLine::option(std::string_view flag) const {
    const auto it = options.find(flag);
    if (it == options.end()) return std::nullopt;
    return it->second;
}

bool CommandLine::hasSwitch(std::string_view flag) const {
    return switches.find(flag) != switches.end();
}

std::optional<std::string>
CommandLine::unknownOption(std::initializer_list<std::string_view> flags) const {
    auto known = [&](std::string_view flag) {
        return std::find(flags.begin(), flags.end(), flag) != flags.end();
    };
    // Options are checked before switches, each set in sorted order. With several unknown flags,
    // the one named is the alphabetically first unknown option.
    for (const auto& [flag, value] : options)
        if (!known(flag)) return flag;
    for (const std::string& flag : switches)
        if (!known(flag)) return flag;
    return std::nullopt;
}

int CliContext::usage(std::string_view problem) const {
    err << "tolvane-cli " << command.name << ": " << problem << "\n"
        << "usage: tolvane-cli " << command.name << " " << command.usage << "\n";
    return 2;
}

std::optional<int>
CliContext::refuseUnknownOptions(const CommandLine& line,
                                 std::initializer_list<std::string_view> flags) const {
    if (const auto flag = line.unknownOption(flags)) return usage("unknown option " + *flag);
    return std::nullopt;
}

std::optional<int> CliContext::refuseWordCount(const CommandLine& line, std::size_t least,
                                               std::size_t most) const {
    if (line.words.size() < least) return usage("too few arguments");
    // The first extra word is named: with most 1 and the words a and b, the message is "unexpected
    // argument b".
    if (line.words.size() > most) return usage("unexpected argument " + line.words[most]);
    return std::nullopt;
}

} // namespace tolvane
