// tolvane-cli practice PROGRAM_DIR [NAME]: the practice league folder NAME ("Practice League"
// unless named) made in the program folder, under the program folder's lock.

#include <ostream>

#include "cli/CliCommands.h"
#include "cli/CliLeague.h"
#include "league/PracticeLeague.h"

namespace tolvane {

int runPractice(const CommandLine& line, CliContext& context) {
    if (auto refused = context.refuseWordCount(line, 1, 2)) return *refused;
    if (auto refused = context.refuseUnknownOptions(line, {})) return *refused;
    const fs::path target = line.word(0);
    const fs::path folder = target / (line.words.size() > 1 ? line.word(1) : "Practice League");
    std::error_code ec;
    fs::create_directories(target, ec);
    ProgramLock lock;
    if (!lockProgramFolder(lock, target, "no practice league was made.", context.err)) return 1;
    fs::create_directories(folder, ec);
    if (ec) {
        context.err << folder.string() << ": " << ec.message() << "\n";
        return 1;
    }
    if (!CopyPracticeLeague(defaultProgramFilesDir(), folder, context.prompter)) return 1;
    context.out << "Practice league made in " << folder.string() << "\n";
    return 0;
}

} // namespace tolvane
