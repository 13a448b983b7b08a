// tolvane-cli: the league files without a display.
//   dump LEAGUE_FOLDER [--week FILE]   the week as JSON (the latest week unless named)
//   check LEAGUE_FOLDER                every league file read; problems listed, status 1 if any
//   show LEAGUE_FOLDER [--week FILE]   a short summary of the week: teams, bowlers, averages
//   post LEAGUE_FOLDER --scores FILE  enter and post the next week from a score file, save it
//                                     under the name Save Data proposes and print that name
//   practice PROGRAM_DIR [NAME]        make the practice league folder NAME (default "Practice
//   League")
//   report LEAGUE_FOLDER standings|recap|true-recap [--week FILE] [--format txt|rtf|pdf|html]
//          [--out FILE]                the standing sheet, classic recap or true recap of the
//                                      week (the latest unless named)
// dump, show, check and report only read the league folder. post and practice write, and take
// the program folder's lock first, as Tolvane's window does.

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>

#include "cli/LeagueCheck.h"
#include "cli/ReportCommand.h"
#include "cli/TerminalPrompter.h"
#include "cli/WeekJson.h"
#include "league/PracticeLeague.h"
#include "reports/StandingSheet.h"
#include "scoring/LineupSession.h"
#include "scoring/Posting.h"
#include "scoring/ScoreFile.h"
#include "session/Session.h"
#include "session/WeekCycle.h"
#include "session/WeekFileNames.h"
#include "setup/Schedule.h"
#include "store/LeagueRecords.h"
#include "store/Numbers.h"
#include "store/ProgramLock.h"

using namespace tolvane;

namespace {

int usage() {
    std::cerr << "usage: tolvane-cli dump LEAGUE_FOLDER [--week FILE]\n"
                 "       tolvane-cli show LEAGUE_FOLDER [--week FILE]\n"
                 "       tolvane-cli check LEAGUE_FOLDER\n"
                 "       tolvane-cli post LEAGUE_FOLDER --scores FILE\n"
                 "       tolvane-cli practice PROGRAM_DIR [NAME]\n"
                 "       tolvane-cli report LEAGUE_FOLDER standings|recap|true-recap [--week FILE] "
                 "[--format txt|rtf|pdf|html] [--out FILE]\n";
    return 2;
}

// Opens a league folder on the named week, or the latest. Nothing is written: a repair of the
// constants stays in memory (posting saves it with the week).
bool openLeague(const fs::path& folder, const char* week, League& league, Session& session,
                Prompter& prompter) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        std::cerr << folder.string() << ": not a league folder\n";
        return false;
    }
    league.folder = folder;
    session.ProgramDir = folder.parent_path();
    session.LeagueFolder = folder.filename().string();
    auto weeks = listWeekFiles(folder);
    if (week)
        session.LeagueFile = week;
    else if (!weeks.empty())
        session.LeagueFile = weeks.back();
    else {
        std::cerr << folder.string() << ": no week file\n";
        return false;
    }
    ConstantsRead constants = ReadConstants(folder, ConstantsRepair::InMemoryOnly);
    if (!constants.message.empty()) prompter.message(constants.message, "", Icon::Exclamation);
    league.constants = constants.constants;
    return LoadWeek(league, session, prompter).loaded;
}

void printSummary(const League& league, const Session& session) {
    bool nicknames = league.constants.UseNicknames() == 1;
    std::cout << cp1252ToUtf8(league.constants.LeagueName()) << "\n"
              << "Week file " << session.LeagueFile << ", week " << league.WeekNo << ", bowled "
              << league.DateBowled << "\n";
    for (int t = 1; t <= league.NumTeams; ++t) {
        int recNo = static_cast<int>(league.Teams[t][TeamLine::RecNo]);
        std::cout << "\n"
                  << rightJustify(std::to_string(t), 2) << ". "
                  << cp1252ToUtf8(GetTeamRec(league.folder, recNo).TeamName()) << "\n";
        for (int p = 1; p <= league.BowlersPerTeam; ++p) {
            const BowlerLine& b = league.Bowlers(p, t);
            std::string name =
                displayNames(GetBowlerRec(league.folder, static_cast<int>(b[BowlerLine::RecNo])),
                             nicknames)
                    .BowlerName;
            std::cout << "    " << leftJustify(cp1252ToUtf8(name), 28) << " avg"
                      << rightJustify(formatNumber(b[BowlerLine::CurAvg], "##0"), 4) << "  hcp"
                      << rightJustify(formatNumber(b[BowlerLine::CurHcp], "##0"), 4) << "\n";
        }
    }
    if (league.NumSubs > 0) std::cout << "\nSubs\n";
    for (int s = 1; s <= league.NumSubs; ++s) {
        const BowlerLine& b = league.Subs[s];
        std::string name =
            displayNames(GetBowlerRec(league.folder, static_cast<int>(b[BowlerLine::RecNo])),
                         nicknames)
                .BowlerName;
        std::cout << "    " << leftJustify(cp1252ToUtf8(name), 28) << " avg"
                  << rightJustify(formatNumber(b[BowlerLine::CurAvg], "##0"), 4) << "\n";
    }
}

// A writing command takes the program folder's lock first, as Tolvane's window does, so that
// neither saves over a league the other has open. False (and the holder named) when another
// program holds it.
bool lockProgramFolder(ProgramLock& lock, const fs::path& programDir, const char* nothingDone) {
    const auto holder = lockForWriting(lock, programDir);
    if (!holder) return true;
    std::cerr << "The program folder " << programDir.string() << " is in use by "
              << describeHolder(*holder) << "; " << nothingDone
              << " Close it there and try again.\n";
    return false;
}

// Posting from a file asks nobody: computed points stay and the high-series setting is kept.
class FilePostingQuestions : public PostingQuestions {
public:
    void manualWins(const League&, int, int, PairPoints&) override {}
    void manualPoints(const League&, int, int, int, PairPoints&) override {}
    bool trackHighSeriesNow(int) override { return false; }
};

// Reads a text file of at most a few megabytes; nothing when it cannot be read.
std::optional<std::string> readText(const fs::path& file) {
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    if (ec || size > 4u * 1024 * 1024) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text(static_cast<std::size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(size));
    if (!in) return std::nullopt;
    return text;
}

int postScores(const fs::path& folder, const fs::path& scores, Prompter& prompter) {
    const auto text = readText(scores);
    if (!text) {
        std::cerr << scores.string() << ": the score file cannot be read\n";
        return 1;
    }
    ProgramLock lock;
    if (!lockProgramFolder(lock, programFolderOf(folder), "nothing was posted.")) return 1;
    League league;
    Session session;
    if (!openLeague(folder, nullptr, league, session, prompter)) return 1;
    if (league.constants.isTreasurerOnly()) {
        std::cerr << folder.string() << ": the league keeps no scores (treasurer only)\n";
        return 1;
    }
    if (league.constants.ManualWonLost() == 1) {
        std::cerr << folder.string()
                  << ": the league sets wins and losses by hand; enter its weeks in the program\n";
        return 1;
    }
    league.WeekNo += 1;
    const WeekPairing pairing = LoadWeekPairing(league, 0, standingPairingSource(league));
    if (!pairing.message.empty()) std::cerr << pairing.message << "\n";
    if (pairing.found && !pairing.date.empty()) league.DateBowled = pairing.date;
    if (!pairing.found) {
        // A week beyond the schedule is dated as the pairing window proposes it.
        const std::string date = proposedWeekDate(league, pairing);
        if (!date.empty()) {
            league.DateBowled = date;
            std::cerr << "Week " << league.WeekNo << " is dated " << date
                      << ", the last date plus the days between weeks.\n";
        }
    }
    recordPositionRoundOrder(league, pairing);
    if (league.constants.ZeroCurrentWonLost() == 1)
        for (TeamLine& team : league.Teams) {
            team[TeamLine::WonCur] = 0;
            team[TeamLine::LostCur] = 0;
        }
    ResetWeek(league, false);
    const ScoreFileRead read = readScoreFile(league, *text);
    if (!read.problems.empty()) {
        for (const std::string& p : read.problems)
            std::cerr << scores.string() << ", " << p << "\n";
        std::cerr << "Nothing was posted.\n";
        return 1;
    }
    for (int t = 1; t <= league.NumTeams; ++t) {
        const bool listed = std::any_of(read.lines.begin(), read.lines.end(),
                                        [t](const ScoreLine& l) { return l.team == t; });
        if (!listed && t != league.constants.VacantTeamNo())
            std::cerr << "Team " << t
                      << " has no scores in the file; it is posted without games.\n";
    }
    WeekEntry entry(league, prompter);
    enterScores(entry, read.lines);
    FilePostingQuestions questions;
    std::vector<const PairSheet*> sheets;
    for (int i = 0; i < entry.pairCount(); ++i)
        sheets.push_back(&entry.sheet(i));
    PostWeek(league, sheets, questions);
    if (removeTemporaryWeekFile(league)) session.LeagueFile.clear();
    const SaveDataProposal proposal =
        proposeSaveData(league, session, SaveDataPurpose::Posting, false);
    const auto name = saveDataFileName(proposal.week, proposal.name);
    if (!name) {
        std::cerr << "No week file name could be proposed (the week has no date); nothing was "
                     "saved.\n";
        return 1;
    }
    session.LeagueFile = *name;
    if (!SaveWeek(league, session, prompter)) return 1;
    std::cout << *name << "\n";
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) return usage();
    std::string command = argv[1];
    fs::path target = argv[2];
    const char* week = nullptr;
    for (int i = 3; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--week") == 0) week = argv[i + 1];
    TerminalPrompter prompter;

    if (command == "dump" || command == "show") {
        League league;
        Session session;
        if (!openLeague(target, week, league, session, prompter)) return 1;
        if (command == "dump")
            std::cout << weekToJson(league, session.LeagueFile).dump(1) << "\n";
        else
            printSummary(league, session);
        return 0;
    }
    if (command == "post") {
        const char* scores = nullptr;
        for (int i = 3; i + 1 < argc; ++i)
            if (std::strcmp(argv[i], "--scores") == 0) scores = argv[i + 1];
        if (!scores) return usage();
        return postScores(target, scores, prompter);
    }
    if (command == "check") {
        auto problems = checkLeagueFolder(target);
        for (const LeagueProblem& p : problems)
            std::cout << p.file << ": " << p.problem << "\n";
        std::cout << (problems.empty() ? "No problems found in "
                                       : std::to_string(problems.size()) + " problem(s) in ")
                  << target.string() << "\n";
        return problems.empty() ? 0 : 1;
    }
    if (command == "report") {
        if (argc < 4) return usage();
        ReportCommand report;
        report.folder = target;
        report.report = argv[3];
        for (int i = 4; i < argc; ++i) {
            const std::string option = argv[i];
            if (i + 1 >= argc) return usage();
            const std::string value = argv[++i];
            if (option == "--week") {
                report.week = value;
            } else if (option == "--out") {
                report.out = value;
            } else if (option == "--format") {
                const auto format = sheetFormat(value);
                if (!format) return usage();
                report.format = *format;
            } else {
                return usage();
            }
        }
        return runReportCommand(report, std::cout, std::cerr);
    }
    if (command == "practice") {
        fs::path folder = target / (argc > 3 ? argv[3] : "Practice League");
        std::error_code ec;
        fs::create_directories(target, ec);
        ProgramLock lock;
        if (!lockProgramFolder(lock, target, "no practice league was made.")) return 1;
        fs::create_directories(folder, ec);
        if (ec) {
            std::cerr << folder.string() << ": " << ec.message() << "\n";
            return 1;
        }
        if (!CopyPracticeLeague(defaultProgramFilesDir(), folder, prompter)) return 1;
        std::cout << "Practice league made in " << folder.string() << "\n";
        return 0;
    }
    return usage();
}
