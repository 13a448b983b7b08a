/*
 * Loads and saves the open league's week file and runs the steps that follow a load. LoadWeek
 * reads the bytes, parses them into the league, and then refreshes derived data: sex codes from
 * the people file, team handicap series and default precedence settings. SaveWeek writes the
 * constants record and then the week file, and stops at the first failure. readWeekInto and
 * readWeekState parse a week into a separate value, and share the sex-code and series helpers with
 * LoadWeek.
 */
#include "session/WeekCycle.h"

#include <algorithm>

#include "store/LeagueRecords.h"
#include "store/RecordFile.h"

namespace tolvane {

namespace {

// Leagues saved before the precedence rules existed get the usual rules once weeks are bowled.
void defaultPrecedence(League& league) {
    LeagueConstants& c = league.constants;
    // Both precedences set to 1 sum to 2, so a league that already has its rules keeps them; week
    // 0 is never changed.
    if (league.WeekNo <= 0 || c.TeamPrecedence() + c.BowlerPrecedence() >= 2) return;
    c.setTeamPrecedence(1);
    c.setBowlerPrecedence(1);
    c.setHighsToPrint(3);
    c.setHighSeriesGames(3);
    league.TeamHighsKind = 2;
    c.setBowlerHighsKind(2);
    league.TeamHcpHighAfter = 0;
    league.BowlerHcpHighAfter = 0;
}

} // namespace

std::vector<std::int16_t> readSexCodes(const fs::path& leagueFolder) {
    // One pass over the people file keeps only each record's code: a full league's people file
    // is as large as its week file, and a load should not cost the reading of it twice over.
    std::vector<std::int16_t> codes(1); // codes[recNo]; record 0 is no one
    // Codes are appended in visit order, so the first record visited becomes index 1 behind the
    // placeholder at index 0.
    RecordFile<BowlrRec>(findInFolder(leagueFolder, BowlerFileName))
        .forEach([&](int, const BowlrRec& rec) { codes.push_back(rec.SexCode()); });
    return codes;
}

void refreshSexCodes(WeekState& week, const std::vector<std::int16_t>& codes) {
    // The number of records read: for a 41-element vector, record numbers 1 to 40 are looked up,
    // and a larger or negative number leaves the line's code alone.
    const int whole = static_cast<int>(codes.size()) - 1;
    auto refresh = [&](BowlerLine& line) {
        int recNo = static_cast<int>(line[BowlerLine::RecNo]);
        if (recNo == 0)
            line[BowlerLine::SexCode] = 0;
        else if (recNo > 0 && recNo <= whole)
            line[BowlerLine::SexCode] = codes[static_cast<std::size_t>(recNo)];
    };
    for (int t = 1; t <= week.teamCount(); ++t)
        for (int p = 1; p <= week.positionCount(); ++p)
            refresh(week.Bowlers(p, t));
    for (int s = 1; s <= week.subCount(); ++s)
        refresh(week.Subs[s]);
}

void sumTeamHandicapSeries(WeekState& week, const LeagueConstants& c) {
    // Clamped so that a damaged constants record cannot give a negative count or add more than six
    // handicap fields; with 3 games, Hcp1 to Hcp3 are summed.
    int games = std::clamp<int>(c.GamesPerSession(), 0, 6);
    for (int t = 1; t <= week.teamCount(); ++t) {
        TeamLine& team = week.Teams[t];
        float sum = 0;
        for (int g = 0; g < games; ++g)
            sum += team[TeamLine::Hcp1 + g];
        team[TeamLine::HcpSeries] = sum;
    }
}

LoadWeekResult LoadWeek(League& league, Session& session, Prompter& prompter,
                        const LoadWeekOptions& options) {
    LoadWeekResult result;
    fs::path path = league.file(session.LeagueFile);
    // The whole file is read before anything is parsed, so a file that cannot be opened returns
    // with loaded false and nothing changed.
    auto bytes = readWholeFile(path);
    if (!bytes) {
        prompter.message("The week file " + session.LeagueFile + " could not be opened.",
                         "Load Data", Icon::Stop);
        return result;
    }
    WeekReadOptions readOptions{options.keepLineup, options.keepHighTable, options.progress};
    if (auto read = readWeekFile(*bytes, league, readOptions); !read.ok()) {
        prompter.message(weekReadMessage(session.LeagueFile, *read.error), "Load Data", Icon::Stop);
        return result;
    }
    result.loaded = true;
    // The file's version is recorded only after a successful read.
    league.constants.setLeagueFileVersion(versionValue(league.VersionText));
    // A freshly loaded week matches its file, so nothing is unsaved.
    session.DataChanged = false;
    // Reloading scores into open entry windows stops here, before any after-load step.
    if (options.keepLineup) return result;

    if (!options.reInput) league.resetTeamOrder();
    const LeagueConstants& c = league.constants;
    // The league type window is requested only when all four bowler category flags are zero.
    result.showLeagueType = c.HasAdultMales() == 0 && c.HasAdultFemales() == 0 &&
                            c.HasJuniorMales() == 0 && c.HasJuniorFemales() == 0;
    // Every load re-reads the people file, so each slot's sex code follows the current person
    // records rather than the copy stored in the week file.
    refreshSexCodes(league, readSexCodes(league.folder));
    sumTeamHandicapSeries(league, league.constants);
    defaultPrecedence(league);
    if (league.WeekNo == 0) league.WeekNo2 = 0;
    session.NewLeague = false;
    // The schedule window is requested when Schedule.Tvk is present or when the lanes file is
    // missing.
    result.openScheduleConfig = existsInFolder(league.folder, "Schedule.Tvk") ||
                                !existsInFolder(league.folder, LanesFileName);
    return result;
}

bool SaveWeek(League& league, Session& session, Prompter& prompter,
              const std::function<void()>& progress) {
    // Constants are written first, and the week file is written only if that succeeded; failedFile
    // follows which of the two was being written.
    std::string error = WriteConstants(league.folder, league.constants);
    std::string failedFile = ConstantsFileName;
    if (error.empty()) {
        failedFile = session.LeagueFile;
        // A name that is not a plain file name is refused before any path is built from it.
        if (!isPlainFileName(session.LeagueFile))
            error = "not a valid file name";
        else
            error = writeFileAtomic(league.file(session.LeagueFile),
                                    writeWeekFile(league, session.VersionStr, progress));
    }
    if (!error.empty()) {
        // Kept true so that the week still counts as unsaved after any failed write.
        session.DataChanged = true;
        prompter.message("The week was not saved: " + failedFile + " could not be written (" +
                             error + ").",
                         "Save Data", Icon::Stop);
        return false;
    }
    session.DataChanged = false;
    if (league.WeekNo == 0) league.WeekNo2 = 0;
    return true;
}

std::string readWeekInto(const fs::path& folder, std::string_view fileName, WeekState& week,
                         std::string* bytesRead) {
    auto bytes = readWholeFile(findInFolder(folder, fileName));
    if (!bytes) return "The week file " + std::string(fileName) + " could not be opened.";
    if (auto read = readWeekFile(*bytes, week); !read.ok())
        return weekReadMessage(fileName, *read.error);
    // The bytes are handed over only after a successful parse.
    if (bytesRead) *bytesRead = std::move(*bytes);
    return {};
}

WeekFileRead readWeekState(const fs::path& folder, std::string_view fileName) {
    WeekFileRead out;
    // The read goes into a local value, so out.week is set only when the message is empty.
    WeekState week;
    out.message = readWeekInto(folder, fileName, week);
    if (out.message.empty()) out.week = std::move(week);
    return out;
}

} // namespace tolvane
