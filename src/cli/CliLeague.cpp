/*
 * Shared helpers for the tolvane-cli commands that work on a league folder. openLeague takes the
 * program folder, league folder name and week file from the folder path. It reads the constants
 * without saving any repair, then leaves the loading to LoadWeek. lockProgramFolder and
 * finishInterruptedStartOver return true when the command may go on, and false after writing the
 * reason on err. The writing commands call them in that order (lock, then recovery) before
 * openLeague. readSmallTextFile refuses files over 4 MiB.
 */
#include "cli/CliLeague.h"

#include <fstream>
#include <ostream>

#include "season/SeasonSwap.h"
#include "session/WeekCycle.h"
#include "store/LeagueRecords.h"

namespace tolvane {

// For "/prog/My League", ProgramDir becomes "/prog" and LeagueFolder "My League". A week name that
// is given is used as it stands, without checking it against listWeekFiles; otherwise the last
// name in that list is used.
bool openLeague(const fs::path& folder, const std::string& week, League& league, Session& session,
                Prompter& prompter, std::ostream& err) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        err << folder.string() << ": not a league folder\n";
        return false;
    }
    league.folder = folder;
    session.ProgramDir = folder.parent_path();
    session.LeagueFolder = folder.filename().string();
    auto weeks = listWeekFiles(folder);
    if (!week.empty())
        session.LeagueFile = week;
    else if (!weeks.empty())
        session.LeagueFile = weeks.back();
    else {
        err << folder.string() << ": no week file\n";
        return false;
    }
    ConstantsRead constants = ReadConstants(folder, ConstantsRepair::InMemoryOnly);
    // A message from reading the constants is only shown and does not stop the league from
    // opening.
    if (!constants.message.empty()) prompter.message(constants.message, "", Icon::Exclamation);
    league.constants = constants.constants;
    return LoadWeek(league, session, prompter).loaded;
}

bool lockProgramFolder(ProgramLock& lock, const fs::path& programDir, const char* nothingDone,
                       std::ostream& err) {
    const auto holder = lockForWriting(lock, programDir);
    // No holder means the lock was taken.
    if (!holder) return true;
    err << "The program folder " << programDir.string() << " is in use by "
        << describeHolder(*holder) << "; " << nothingDone << " Close it there and try again.\n";
    return false;
}

bool finishInterruptedStartOver(const fs::path& folder, const char* nothingDone,
                                std::ostream& err) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return true; // opening it says what is wrong
    // What was recovered is reported even when the start-over is finished, and the command then
    // goes on.
    if (const std::optional<std::string> recovered = recoverStartOver(folder))
        err << *recovered << "\n";
    if (!startOverInterrupted(folder)) return true;
    err << nothingDone << "\n";
    return false;
}

std::optional<std::string> readSmallTextFile(const fs::path& file) {
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    // The limit is 4 × 1024 × 1024 = 4,194,304 bytes; a larger file gets the same nullopt as one
    // that cannot be read.
    if (ec || size > 4u * 1024 * 1024) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text(static_cast<std::size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(size));
    // A read shorter than the size reported a moment earlier also fails, so a partly read file
    // never comes back.
    if (!in) return std::nullopt;
    return text;
}

} // namespace tolvane
