#pragma once
// The commands of tolvane-cli, one table: each command's name, usage line and handler; the
// handler lives in a file of its own (cli/<Name>Command.cpp). The usage is printed from the table.

#include <iosfwd>
#include <span>
#include <string_view>

#include "cli/CliCommand.h"

namespace tolvane {

std::span<const CliCommand> cliCommands();
// The command of that name; nullptr when there is none.
const CliCommand* findCliCommand(std::string_view name);
// "usage: tolvane-cli NAME USAGE" for every command; with `summaries`, each followed by what it
// does.
void printUsage(std::ostream& out, bool summaries);

// Runs tolvane-cli on its arguments (those after the program's name); returns the exit status.
int runCli(std::span<const std::string> arguments, std::ostream& out, std::ostream& err,
           Prompter& prompter);

// The handlers of the table.
int runDump(const CommandLine& line, CliContext& context);
int runShow(const CommandLine& line, CliContext& context);
int runCheck(const CommandLine& line, CliContext& context);
int runPost(const CommandLine& line, CliContext& context);
int runUpdate(const CommandLine& line, CliContext& context);
int runNewSeason(const CommandLine& line, CliContext& context);
int runPractice(const CommandLine& line, CliContext& context);
int runReport(const CommandLine& line, CliContext& context);
int runPublish(const CommandLine& line, CliContext& context);

} // namespace tolvane
