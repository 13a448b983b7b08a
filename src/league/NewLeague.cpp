/*
 * Creates and sets up a new league: checks a proposed league name and makes its folder inside the
 * program folder, removes the files of a league that was never started, and drives the startup
 * through NewLeagueStartup. Startup runs as begin, which writes blank records unless an
 * interrupted startup is being resumed, then setAverageMode, page and storePage for each team, and
 * finally either suspend, which saves the work so far, or finish, which fills every bowler's line
 * from the records and saves the start week. abort and discard remove the new league's files.
 */
#include "league/NewLeague.h"

#include "league/PracticeLeague.h"
#include "print/ReportOutput.h"
#include "scoring/Handicap.h"
#include "session/WeekCycle.h"
#include "store/LeagueRecords.h"
#include "store/Numbers.h"
#include "store/Text.h"

namespace tolvane {

// The character codes a league name may use; code 8 passes here, but leagueNameProblem rejects it
// on its own.
bool isLeagueNameKey(int code) {
    return code == 8 || code == 32 || code == 45 || (code >= 48 && code <= 57) ||
           (code >= 64 && code <= 90) || code == 95 || (code >= 97 && code <= 126);
}

std::string unableToCreateMessage(const std::string& name) {
    return "Unable To Create League " + toUpper(name) +
           "\nLeague may already exist\n\nTry using a different name";
}

std::string leagueNameProblem(const fs::path& programDir, const std::string& name) {
    // A name is refused when empty, blank, changed by TrimName or longer than LeagueNameMax; every
    // refusal returns the same message.
    if (name.empty() || TrimName(name).empty() || TrimName(name) != name ||
        name.size() > static_cast<std::size_t>(LeagueNameMax))
        return unableToCreateMessage(name);
    for (unsigned char ch : name)
        if (ch == 8 || !isLeagueNameKey(ch)) return unableToCreateMessage(name);
    // "." and ".." would name the program folder or its parent.
    if (name.find_first_not_of('.') == std::string::npos) return unableToCreateMessage(name);
    std::error_code ec;
    // A name equal to any existing entry of the program folder, ignoring case, is refused; if the
    // folder cannot be read the scan stops and this check passes.
    for (fs::directory_iterator it(programDir, ec), end; !ec && it != end; it.increment(ec))
        if (equalsIgnoreCase(it->path().filename().string(), name))
            return unableToCreateMessage(name);
    return {};
}

MadeFolder MakeLeagueFolder(const fs::path& programDir, const std::string& name) {
    MadeFolder out;
    out.message = leagueNameProblem(programDir, name);
    if (!out.message.empty()) return out;
    std::error_code ec;
    fs::path folder = programDir / name;
    // create_directory returns false when the folder already exists, which also counts as failure.
    if (!fs::create_directory(folder, ec) || ec) {
        out.message = unableToCreateMessage(name);
        return out;
    }
    out.made = true;
    out.folder = folder;
    return out;
}

std::vector<std::string> missingPracticeTemplates(const fs::path& programFilesDir) {
    std::vector<std::string> missing;
    // Lists the source name of each practice template missing from programFilesDir; an empty
    // result means none is missing.
    for (const PracticeTemplate& t : practiceTemplates())
        if (!existsInFolder(programFilesDir, t.source)) missing.emplace_back(t.source);
    return missing;
}

std::vector<std::string> newLeagueFileNames() {
    // The files a new league's startup can create; deleteNewLeagueFiles removes only these.
    return {ConstantsFileName, TeamFileName, BowlerFileName,    LanesFileName,
            StartWeekFile,     "Config.Tvl", SuspendedStartFile};
}

int deleteNewLeagueFiles(const fs::path& programDir, const fs::path& leagueFolder) {
    std::error_code ec;
    if (leagueFolder.empty()) return 0;
    fs::path folder = fs::weakly_canonical(leagueFolder, ec);
    fs::path program = fs::weakly_canonical(programDir, ec);
    // Only a folder directly inside the program folder is a league folder.
    if (ec || folder.parent_path() != program) return 0;
    // Returns how many of these files were removed; a file that is missing or cannot be removed is
    // not counted.
    int removed = 0;
    for (const std::string& name : newLeagueFileNames())
        if (existsInFolder(folder, name) && fs::remove(findInFolder(folder, name), ec)) ++removed;
    return removed;
}

std::optional<std::string> suspendedStartupFolder(const fs::path& programDir,
                                                  const std::string& name) {
    std::error_code ec;
    // The folder's name is returned as it is on disk, which may differ in case from name; a folder
    // qualifies only while it holds the suspended startup file and no week file.
    for (fs::directory_iterator it(programDir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string folder = it->path().filename().string();
        if (!equalsIgnoreCase(folder, name) || !it->is_directory(ec)) continue;
        if (existsInFolder(it->path(), SuspendedStartFile) && listWeekFiles(it->path()).empty())
            return folder;
    }
    return std::nullopt;
}

bool removeUnstartedLeagueFolder(const fs::path& programDir, const fs::path& leagueFolder) {
    std::error_code ec;
    if (leagueFolder.empty()) return false;
    const fs::path folder = fs::weakly_canonical(leagueFolder, ec);
    const fs::path program = fs::weakly_canonical(programDir, ec);
    // Only a folder directly inside the program folder is a league folder, and one that holds
    // a week is a league that was started.
    if (ec || folder.parent_path() != program || !listWeekFiles(folder).empty()) return false;
    // The startup files, then the report and print settings files, are removed before the folder
    // itself.
    deleteNewLeagueFiles(programDir, folder);
    for (std::string_view name :
         {ReportTextFileName, ReportRtfFileName, std::string_view(PrintSettingsFileName)})
        if (existsInFolder(folder, name)) fs::remove(findInFolder(folder, name), ec);
    // Removes the folder only when it is empty: anything else in it stays, and so does it.
    fs::remove(folder, ec);
    // True only when the folder is gone.
    return !fs::exists(folder, ec);
}

bool goOnWithoutTeamName(int team, const TeamPage& page, Prompter& prompter) {
    // A named team goes on without a question; for an unnamed one the default answer is No.
    if (!TrimName(page.name).empty()) return true;
    return prompter.askYesNo("Team Name",
                             "Team " + std::to_string(team) +
                                 " has no name.\nGo on and leave it without a name?",
                             Answer::No) == Answer::Yes;
}

void ApplyStartupEntries(const LeagueConstants& c, AverageEntryMode mode, int team, int position,
                         BowlrRec& record, BowlerLine& line) {
    line[BowlerLine::LineupTeam] = static_cast<float>(team);
    line[BowlerLine::LineupPos] = static_cast<float>(position);
    int sex = record.SexCode();
    // When the league does not have both adult males and adult females, every bowler gets the one
    // sex it has (1 with males, otherwise 2), and the record is changed to match.
    if (!(c.HasAdultMales() != 0 && c.HasAdultFemales() != 0)) {
        sex = c.HasAdultMales() != 0 ? 1 : 2;
        record.setSexCode(static_cast<std::int16_t>(sex));
    }
    line[BowlerLine::SexCode] = static_cast<float>(sex);

    float entered = record.EnteringAvg();
    // CopyToEntering puts the entering average in book, prior and current; EnteringOnly keeps it
    // only as book average and zeroes the current figures and handicaps; CurrentOnly uses it only
    // as prior and current; ZeroBoth leaves the line as it was.
    switch (mode) {
    case AverageEntryMode::CopyToEntering:
        line[BowlerLine::BookAvg] = Fix(entered);
        line[BowlerLine::PriorAvg] = line[BowlerLine::CurAvg] = entered;
        break;
    case AverageEntryMode::EnteringOnly:
        line[BowlerLine::BookAvg] = Fix(entered);
        line[BowlerLine::PriorAvg] = line[BowlerLine::CurAvg] = 0;
        line[BowlerLine::CurHcp] = line[BowlerLine::PriorHcp] = 0;
        break;
    case AverageEntryMode::CurrentOnly:
        line[BowlerLine::BookAvg] = 0;
        line[BowlerLine::PriorAvg] = line[BowlerLine::CurAvg] = entered;
        break;
    case AverageEntryMode::ZeroBoth:
        break;
    }
    // With no positive current average, for example after EnteringOnly, the line gets AvgMode 1
    // and no handicap is computed.
    if (!(line[BowlerLine::CurAvg] > 0)) {
        line[BowlerLine::AvgMode] = 1;
        return;
    }
    line[BowlerLine::CurHcp] = bowlerHandicap(c, line[BowlerLine::CurAvg], sex);
    line[BowlerLine::PriorHcp] = line[BowlerLine::CurHcp];
    // With UseEnterAvgGames 9 and 3 games bowled, 3 is below 9, so AvgMode becomes 2; with
    // UseEnterAvgGames 0 it is left as it was.
    if (c.UseEnterAvgGames() > 0 && line[BowlerLine::Games] < c.UseEnterAvgGames())
        line[BowlerLine::AvgMode] = 2;
}

void RenumberBowlers(League& league) {
    // Numbers go by team, then position: with 4 bowlers per team, team 2 position 1 gets 5.
    int next = 1;
    for (int t = 1; t <= league.NumTeams; ++t)
        for (int p = 1; p <= league.BowlersPerTeam; ++p)
            league.Bowlers(p, t)[BowlerLine::RecNo] = static_cast<float>(next++);
}

std::string startupCompleteMessage() {
    return "Startup is now complete, you can printout your\n"
           "standing sheets, or go directly to input weekly\n"
           "scores now. your data is saved as 00Start.Tvl\n"
           "\n"
           "We strongly recommend you backup your data at this time\n"
           "Go to Files and Backup Files from the main menu";
}

NewLeagueStartup::NewLeagueStartup(League& league, Session& session, Prompter& prompter)
    : m_league(league), m_session(session), m_prompter(prompter) {
    // A suspended startup file in the folder means an earlier startup was interrupted, so begin
    // keeps its records.
    m_resuming = existsInFolder(league.folder, SuspendedStartFile);
}

bool NewLeagueStartup::begin() {
    std::error_code ec;
    if (!m_resuming) {
        // A fresh startup removes the old config, gives each team place t a blank team record
        // numbered t, and gives each bowler place a blank record numbered consecutively across
        // teams, the order RenumberBowlers also uses.
        if (existsInFolder(m_league.folder, "Config.Tvl"))
            fs::remove(findInFolder(m_league.folder, "Config.Tvl"), ec);
        TeamRec team;
        ClearTeamRec(team);
        BowlrRec bowler;
        ClearBowlerRec(bowler);
        int next = 1;
        for (int t = 1; t <= m_league.NumTeams; ++t) {
            m_league.Teams[t][TeamLine::RecNo] = static_cast<float>(t);
            std::string error = PutTeamRec(m_league.folder, t, team);
            // The first write error ends the loop, and begin reports it and returns false; records
            // already written stay.
            for (int p = 1; error.empty() && p <= m_league.BowlersPerTeam; ++p, ++next) {
                m_league.Bowlers(p, t)[BowlerLine::RecNo] = static_cast<float>(next);
                error = PutBowlerRec(m_league.folder, next, bowler);
            }
            if (!error.empty()) {
                m_prompter.message("The new league's records could not be written (" + error + ").",
                                   "", Icon::Stop);
                return false;
            }
        }
    }
    // Runs for resumed startups too.
    m_league.WeekNo = 0;
    m_league.constants.setLastTeamRecNo(static_cast<std::int16_t>(m_league.NumTeams));
    return true;
}

void NewLeagueStartup::setAverageMode(AverageEntryMode mode) {
    m_mode = mode;
    // Bowler records run from 1 to NumTeams × BowlersPerTeam, so that product is the last number.
    m_league.constants.setLastBowlerRecNo(
        static_cast<std::int16_t>(m_league.NumTeams * m_league.BowlersPerTeam));
}

TeamPage teamPageFromRecords(const League& league, int team, int teamRecNo) {
    TeamPage out;
    out.name = TrimName(GetTeamRec(league.folder, teamRecNo).TeamName());
    for (int p = 1; p <= league.BowlersPerTeam; ++p) {
        BowlrRec r = GetBowlerRec(league.folder,
                                  static_cast<int>(league.Bowlers(p, team)[BowlerLine::RecNo]));
        BowlerEntry e;
        e.first = TrimName(r.FirstName());
        e.middle = TrimName(r.MidInit());
        e.last = TrimName(r.LastName());
        e.suffix = TrimName(r.Suffix());
        e.nickname = TrimName(r.Nickname());
        e.average = r.EnteringAvg();
        // Sex codes below 2 are shown as 1.
        e.sexCode = r.SexCode() < 2 ? 1 : r.SexCode();
        out.rows.push_back(e);
    }
    return out;
}

TeamPage NewLeagueStartup::page(int team) const {
    // A new league's team records are numbered as its team places.
    return teamPageFromRecords(m_league, team, team);
}

bool NewLeagueStartup::storePage(int team, const TeamPage& page) {
    const LeagueConstants& c = m_league.constants;
    TeamRec t = GetTeamRec(m_league.folder, team);
    t.setTeamName(page.name);
    std::string error = PutTeamRec(m_league.folder, team, t);
    // The team name is written first, then only as many rows as both the league's team size and
    // the page hold; the first write error stops the loop.
    for (int p = 1;
         error.empty() && p <= m_league.BowlersPerTeam && p <= static_cast<int>(page.rows.size());
         ++p) {
        const BowlerEntry& e = page.rows[static_cast<std::size_t>(p - 1)];
        int recNo = static_cast<int>(m_league.Bowlers(p, team)[BowlerLine::RecNo]);
        BowlrRec r = GetBowlerRec(m_league.folder, recNo);
        r.setFirstName(e.first);
        r.setMidInit(e.middle);
        r.setLastName(e.last);
        r.setSuffix(e.suffix);
        // Nicknames are stored only when the league uses them, and under ZeroBoth the entering
        // average is not stored.
        if (c.UseNicknames() == 1) r.setNickname(e.nickname);
        if (m_mode != AverageEntryMode::ZeroBoth) r.setEnteringAvg(e.average);
        r.setSexCode(static_cast<std::int16_t>(e.sexCode));
        error = PutBowlerRec(m_league.folder, recNo, r);
    }
    if (!error.empty()) {
        m_prompter.message("The team's entries could not be written (" + error + ").", "",
                           Icon::Stop);
        return false;
    }
    return true;
}

bool NewLeagueStartup::suspend() {
    std::string before = m_session.LeagueFile;
    // The save is made with LeagueFile set to the suspended startup file; after a failure the
    // previous name is restored, after success it is cleared.
    m_session.LeagueFile = SuspendedStartFile;
    m_session.VersionStr = programVersionStr();
    if (!SaveWeek(m_league, m_session, m_prompter)) {
        m_session.LeagueFile = before;
        return false;
    }
    m_session.LeagueFile.clear();
    return true;
}

bool NewLeagueStartup::finish() {
    for (int t = 1; t <= m_league.NumTeams; ++t) {
        for (int p = 1; p <= m_league.BowlersPerTeam; ++p) {
            BowlerLine& line = m_league.Bowlers(p, t);
            int recNo = static_cast<int>(line[BowlerLine::RecNo]);
            BowlrRec r = GetBowlerRec(m_league.folder, recNo);
            // Each bowler's line gets its team, position, sex, averages and handicap from the
            // record, and the record is written back with any changed sex code.
            ApplyStartupEntries(m_league.constants, m_mode, t, p, r, line);
            if (std::string error = PutBowlerRec(m_league.folder, recNo, r); !error.empty()) {
                m_prompter.message("The bowler records could not be written (" + error + ").", "",
                                   Icon::Stop);
                return false;
            }
        }
    }
    // Renumbering comes after all records are written, because the loop above reads each record by
    // its existing number.
    RenumberBowlers(m_league);
    m_league.constants.setLastTeamRecNo(static_cast<std::int16_t>(m_league.NumTeams));
    m_league.constants.setLastBowlerRecNo(
        static_cast<std::int16_t>(m_league.NumTeams * m_league.BowlersPerTeam));
    m_session.LeagueFile = StartWeekFile;
    m_session.PriorFile.clear();
    m_session.VersionStr = programVersionStr();
    // On a failed save DataChanged is set and the suspended file is kept.
    if (!SaveWeek(m_league, m_session, m_prompter)) {
        m_session.DataChanged = true;
        return false;
    }
    std::error_code ec;
    // Once the start week is saved, the suspended startup is no longer needed.
    if (existsInFolder(m_league.folder, SuspendedStartFile))
        fs::remove(findInFolder(m_league.folder, SuspendedStartFile), ec);
    m_session.NewLeague = false;
    m_prompter.message(startupCompleteMessage());
    return true;
}

void NewLeagueStartup::abort() {
    // Files are removed only when a suspended startup exists; otherwise only DataChanged is
    // cleared.
    if (existsInFolder(m_league.folder, SuspendedStartFile)) discard();
    m_session.DataChanged = false;
}

void NewLeagueStartup::discard() {
    // deleteNewLeagueFiles acts only on a folder directly inside the program folder, and the
    // folder itself stays.
    deleteNewLeagueFiles(m_session.ProgramDir, m_league.folder);
    m_session.LeagueFile.clear();
    m_session.DataChanged = false;
}

} // namespace tolvane
