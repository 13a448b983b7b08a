// tolvane-cli post LEAGUE_FOLDER --scores FILE: the next week entered from a score file the way
// the secretary would type it, posted, and saved under the name Save Data proposes (the name is
// printed). Posting asks nobody, and nothing is posted when a line of the file is not understood.

#include <algorithm>
#include <ostream>

#include "cli/CliCommands.h"
#include "cli/CliLeague.h"
#include "reports/StandingSheet.h"
#include "scoring/LineupSession.h"
#include "scoring/Posting.h"
#include "scoring/ScoreFile.h"
#include "session/WeekCycle.h"
#include "session/WeekFileNames.h"
#include "setup/Schedule.h"

namespace tolvane {

namespace {

// Posting from a file asks nobody: computed points stay and the high-series setting is kept.
class FilePostingQuestions : public PostingQuestions {
public:
    void manualWins(const League&, int, int, PairPoints&) override {}
    void manualPoints(const League&, int, int, int, PairPoints&) override {}
    bool trackHighSeriesNow(int) override { return false; }
};

// Returns the exit status: 0 after saving, and 1 on every failure, with its reason on err or
// through the prompter.
int postScores(const fs::path& folder, const fs::path& scores, Prompter& prompter,
               std::ostream& out, std::ostream& err) {
    // The score file is read before the lock is taken, so an unreadable file fails without
    // touching the program folder.
    const auto text = readSmallTextFile(scores);
    if (!text) {
        err << scores.string() << ": the score file cannot be read\n";
        return 1;
    }
    ProgramLock lock;
    // Recovery runs only once the lock is held and before the league is opened, so the league is
    // never loaded part old, part new season.
    if (!lockProgramFolder(lock, programFolderOf(folder), "nothing was posted.", err)) return 1;
    if (!finishInterruptedStartOver(folder, "Nothing was posted.", err)) return 1;
    League league;
    Session session;
    if (!openLeague(folder, "", league, session, prompter, err)) return 1;
    if (league.constants.isTreasurerOnly()) {
        err << folder.string() << ": the league keeps no scores (treasurer only)\n";
        return 1;
    }
    if (league.constants.ManualWonLost() == 1) {
        err << folder.string()
            << ": the league sets wins and losses by hand; enter its weeks in the program\n";
        return 1;
    }
    // The league opens on its latest week, so the week entered is the next one: latest week 12
    // means week 13 is posted.
    league.WeekNo += 1;
    const WeekPairing pairing = LoadWeekPairing(league, 0, standingPairingSource(league));
    if (!pairing.message.empty()) err << pairing.message << "\n";
    // A found pairing with an empty date keeps the date loaded with the latest week.
    if (pairing.found && !pairing.date.empty()) league.DateBowled = pairing.date;
    if (!pairing.found) {
        // A week beyond the schedule is dated as the pairing window proposes it.
        const std::string date = proposedWeekDate(league, pairing);
        if (!date.empty()) {
            league.DateBowled = date;
            err << "Week " << league.WeekNo << " is dated " << date
                << ", the last date plus the days between weeks.\n";
        }
    }
    recordPositionRoundOrder(league, pairing);
    // As for every posted week, current wins and losses are zeroed first when the constants ask
    // for it, and then the week is reset.
    if (league.constants.ZeroCurrentWonLost() == 1)
        for (TeamLine& team : league.Teams) {
            team[TeamLine::WonCur] = 0;
            team[TeamLine::LostCur] = 0;
        }
    ResetWeek(league, false);
    const ScoreFileRead read = readScoreFile(league, *text);
    // Every problem in the file is listed, and the command returns before any score is entered.
    // SaveWeek, the only save here, is never reached.
    if (!read.problems.empty()) {
        for (const std::string& p : read.problems)
            err << scores.string() << ", " << p << "\n";
        err << "Nothing was posted.\n";
        return 1;
    }
    // Only a warning. With 8 teams, a file listing teams 1–7 and the vacant team numbered 8,
    // nothing is said; with any other vacant number, team 8 is named.
    for (int t = 1; t <= league.NumTeams; ++t) {
        const bool listed = std::any_of(read.lines.begin(), read.lines.end(),
                                        [t](const ScoreLine& l) { return l.team == t; });
        if (!listed && t != league.constants.VacantTeamNo())
            err << "Team " << t << " has no scores in the file; it is posted without games.\n";
    }
    WeekEntry entry(league, prompter);
    enterScores(entry, read.lines);
    FilePostingQuestions questions;
    std::vector<const PairSheet*> sheets;
    for (int i = 0; i < entry.pairCount(); ++i)
        sheets.push_back(&entry.sheet(i));
    PostWeek(league, sheets, questions);
    // When removeTemporaryWeekFile returns true, the session's file name is cleared before
    // proposeSaveData reads the session.
    if (removeTemporaryWeekFile(league)) session.LeagueFile.clear();
    const SaveDataProposal proposal =
        proposeSaveData(league, session, SaveDataPurpose::Posting, false);
    const auto name = saveDataFileName(proposal.week, proposal.name);
    // The week was posted in memory only; returning here writes nothing.
    if (!name) {
        err << "No week file name could be proposed (the week has no date); nothing was saved.\n";
        return 1;
    }
    session.LeagueFile = *name;
    if (!SaveWeek(league, session, prompter)) return 1;
    // Only the saved file name goes to out, while every other message goes to err, so a script can
    // capture the name alone.
    out << *name << "\n";
    return 0;
}

} // namespace

int runPost(const CommandLine& line, CliContext& context) {
    if (auto refused = context.refuseWordCount(line, 1, 1)) return *refused;
    if (auto refused = context.refuseUnknownOptions(line, {"--scores"})) return *refused;
    const auto scores = line.option("--scores");
    // Without --scores the command fails as a usage error, not with exit status 1.
    if (!scores) return context.usage("the option --scores is missing");
    return postScores(line.word(0), *scores, context.prompter, context.out, context.err);
}

} // namespace tolvane
