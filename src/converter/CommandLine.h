#pragma once
// Upvane without a window: "upvane --from OLD_FOLDER --to NEW_FOLDER [--replace]" converts every
// old week file of OLD_FOLDER into NEW_FOLDER and prints a summary.

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace tolvane::upvane {

struct CommandLine {
    std::string from, to;
    bool replace = false;
};

// Nothing when the arguments do not ask for a headless conversion; `error` is set when they ask
// for one but are incomplete or unknown.
std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& args,
                                            std::string& error);

// True when the arguments name --from: no window is wanted. (The window takes --to alone.)
bool wantsHeadless(const std::vector<std::string>& args);

// Runs the conversion; returns the process exit code (0 all converted, 1 problems, 2 usage).
int runHeadless(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace tolvane::upvane
