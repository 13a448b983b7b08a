// tolvane-cli: the league files without a display. The commands and their usage are the table
// in cli/CliCommands.cpp; `tolvane-cli --help` prints it.

#include <iostream>
#include <string>
#include <vector>

#include "cli/CliCommands.h"
#include "cli/TerminalPrompter.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    tolvane::TerminalPrompter prompter;
    return tolvane::runCli(arguments, std::cout, std::cerr, prompter);
}
