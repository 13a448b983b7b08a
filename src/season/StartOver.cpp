/*
 * Turns the Start New Season window's answers into a new season, and builds the lists and messages
 * around it. StartSeasonOver validates the form and undoes any start-over left part-way. It then
 * plans the season on a copy of the league, repairing and renumbering the team and bowler records
 * inside a work folder. Every new file is written there before archiveAndSwap moves the old season
 * into a dated folder and swaps the new files in. The League and Session passed in are changed
 * only after that swap succeeds, so any earlier return leaves them as they were.
 */
#include "season/StartOver.h"

#include <algorithm>

#include "league/RepairRecords.h"
#include "rosters/RosterOps.h"
#include "season/SeasonReset.h"
#include "store/Dates.h"
#include "store/LeagueRecords.h"
#include "store/RecordFile.h"
#include "store/Text.h"
#include "store/WeekFile.h"

namespace tolvane {

namespace {

constexpr const char* SeasonStartFile = "00Start.Tvl";
// Inside the work folder: the old record files, repaired there before they are renumbered.
constexpr const char* OldRecordsFolder = "Old records";

// The form has already passed startSeasonFormProblem, so the text is zero to two digits; empty
// counts as 0.
int gamesValue(std::string_view games) {
    return games.empty() ? 0 : std::stoi(std::string(games));
}

// Copies a file of the league folder into `to` when it is there. Empty on success, else why.
std::string copyIfThere(const fs::path& league, const fs::path& to, const char* name) {
    // A missing file is not an error: nothing is copied and the empty string reports success.
    if (!existsInFolder(league, name)) return {};
    const std::optional<std::string> bytes = readWholeFile(findInFolder(league, name));
    if (!bytes) return std::string(name) + " could not be read.";
    if (std::string error = writeFileAtomic(to / name, *bytes); !error.empty())
        return std::string(name) + " could not be copied (" + error + ").";
    return {};
}

template <class Rec> std::vector<Rec> readRecords(const fs::path& file) {
    // A file that cannot be read gives an empty list rather than a failure.
    return RecordFile<Rec>(file).readAll().value_or(std::vector<Rec>{});
}

} // namespace

std::string startSeasonWarning() {
    return "                                     WARNING!!\n"
           "\n"
           "          This routine will erase all files in this league only. \n"
           "          We will save current information in 00START.tvl\n"
           "\n"
           "It is recommended that you back up your league to a floppy disk \n"
           "by going to files and backup league, before you use this option.\n"
           "all weeks will be deleted and a new 00Startx.Tvl will be saved.\n"
           "\n"
           "                        Do you wish to continue?";
}

bool confirmStartOver(Prompter& prompter) {
    prompter.beep();
    return prompter.askYesNo(StartSeasonTitle, startSeasonWarning(), Answer::No, Icon::Stop) ==
           Answer::Yes;
}

StartSeasonForm startSeasonFormFor(const League& league) {
    StartSeasonForm form;
    // The stored value is clamped to fit the two-digit games box: 120 opens as "99", -3 as "0".
    form.games = std::to_string(std::clamp<int>(league.constants.UseEnterAvgGames(), 0, 99));
    form.date = league.DateBowled;
    return form;
}

std::string startSeasonFormProblem(const StartSeasonForm& form, bool euroDates) {
    // Empty text passes and means 0. "7" and "42" pass; "100" fails on length and "4a" fails on
    // the digit test.
    if (form.games.size() > 2 || !std::all_of(form.games.begin(), form.games.end(),
                                              [](char c) { return c >= '0' && c <= '9'; }))
        return "The games for the book average must be a number from 0 to 99.";
    if (!isCalendarDate(form.date, euroDates))
        return std::string("The date your league starts must be a date written ") +
               (euroDates ? "dd-mm-yyyy" : "mm-dd-yyyy") + ".";
    return {};
}

std::vector<RemovableSub> removableSubs(const League& league) {
    std::vector<RemovableSub> out;
    // Subs are numbered from 1 to subCount, and that number is what RemovableSub::sub keeps for
    // the Remove Subs window.
    for (int s = 1; s <= league.subCount(); ++s) {
        const BowlerLine& line = league.Subs[static_cast<std::size_t>(s)];
        // Only subs with Hidden 0 are offered; hidden or deleted ones are left out of the list.
        if (line[BowlerLine::Hidden] != 0) continue;
        const BowlrRec rec = GetBowlerRec(league.folder, static_cast<int>(line[BowlerLine::RecNo]));
        RemovableSub sub{s, rec.LastName(), rec.FirstName(), line[BowlerLine::CurAvg]};
        if (sub.lastName.empty() && sub.firstName.empty()) sub.lastName = "Vacant Sub";
        out.push_back(sub);
    }
    // The names are compared in upper case, so "smith" and "Smith" sort together. Last name comes
    // first, then first name. The stable sort keeps subs with equal names in sub-list order.
    std::stable_sort(out.begin(), out.end(), [](const RemovableSub& a, const RemovableSub& b) {
        const std::string ka = toUpper(a.lastName), kb = toUpper(b.lastName);
        return ka != kb ? ka < kb : toUpper(a.firstName) < toUpper(b.firstName);
    });
    return out;
}

void markRemovedSubs(WeekState& week, const std::vector<int>& checkedSubs) {
    for (int s = 1; s <= week.subCount(); ++s) {
        BowlerLine& line = week.Subs[static_cast<std::size_t>(s)];
        const bool listed = line[BowlerLine::Hidden] == 0;
        const bool checked =
            std::find(checkedSubs.begin(), checkedSubs.end(), s) != checkedSubs.end();
        // Hidden 0 and unchecked stays 0. Hidden 0 and checked becomes 2. Any sub already hidden
        // (say Hidden 1) becomes 2 whether checked or not.
        line[BowlerLine::Hidden] = listed && !checked ? 0.0f : 2.0f;
    }
}

StartOverResult StartSeasonOver(League& league, Session& session, Prompter& prompter,
                                const StartSeasonForm& form, const StartOverWindows& windows,
                                const StartOverCheckpoint& checkpoint) {
    StartOverResult result;
    const fs::path folder = league.folder;
    const fs::path work = folder / NewSeasonWorkFolder;
    // Each failure deletes the work folder and tells the user. "The league is as it was" is added
    // only when no interrupted start-over is left in the league folder.
    auto failed = [&](const std::string& why) {
        std::error_code ec;
        fs::remove_all(work, ec);
        std::string text = "The new season was not started: " + why;
        if (!startOverInterrupted(folder)) text += " The league is as it was.";
        prompter.message(text, StartSeasonTitle, Icon::Stop);
        return result;
    };
    auto cancelled = [&] {
        std::error_code ec;
        fs::remove_all(work, ec);
        result.cancelled = true;
        return result;
    };
    // A bad form is reported with an exclamation icon and nothing else happens; the work folder
    // has not been made yet.
    if (const std::string problem = startSeasonFormProblem(form, league.constants.EuroDates() != 0);
        !problem.empty()) {
        prompter.message(problem, StartSeasonTitle, Icon::Exclamation);
        return result;
    }
    // A start-over that a program left part-way is undone before another begins.
    if (const std::optional<std::string> recovered = recoverStartOver(folder)) {
        prompter.message(*recovered, StartSeasonTitle, Icon::Exclamation);
        // If recovery could not finish the interrupted run, nothing more is tried.
        if (startOverInterrupted(folder)) return result;
    }

    // All planning happens on this copy. The caller's league is replaced only at the end, once the
    // swap is done.
    League plan = league;
    plan.constants.setUseEnterAvgGames(static_cast<std::int16_t>(gamesValue(form.games)));
    if (form.keepSubs && plan.subCount() > 0) {
        std::vector<int> checked;
        if (windows.chooseSubsToRemove) {
            std::optional<std::vector<int>> chosen = windows.chooseSubsToRemove(plan);
            // A Cancel in Remove Subs returns before anything is written, marked as cancelled.
            if (!chosen) return cancelled();
            checked = std::move(*chosen);
        }
        markRemovedSubs(plan, checked);
    }
    plan.DateBowled = form.date;
    plan.constants.setStartDate(form.date);

    // The old records are repaired and renumbered in the work folder; the league's own files
    // are only read.
    if (std::string error = makeNewSeasonWorkFolder(folder); !error.empty()) return failed(error);
    const fs::path oldRecords = work / OldRecordsFolder;
    std::error_code ec;
    if (!fs::create_directory(oldRecords, ec) || ec)
        return failed(std::string(OldRecordsFolder) + " could not be made in the work folder.");
    for (const char* name : {TeamFileName, BowlerFileName})
        if (std::string error = copyIfThere(folder, oldRecords, name); !error.empty())
            return failed(error);
    // Repair runs against the copies in Old records, so the league's own team and bowler files are
    // never written here.
    plan.folder = oldRecords;
    // RepairRecords gets a copy of the session, so whatever it changes there never reaches the
    // caller's session.
    Session scratch = session;
    auto repaired = [&] { return !RepairRecords(plan, scratch, prompter, true).stopped; };
    if (!repaired()) return failed("the team and bowler records could not be repaired.");
    if (form.changeTeamOrder && windows.arrangeTeams) {
        if (!windows.arrangeTeams(plan)) return cancelled();
        // A new team order can change the records again, so they are repaired a second time.
        if (!repaired()) return failed("the team and bowler records could not be repaired.");
    }
    // Without Keep subs, no sub reaches the new season; the Remove Subs marks above apply only
    // when subs are kept.
    if (!form.keepSubs) plan.NumSubs = 0;

    SeasonRecords records = RenumberRecords(plan, readRecords<TeamRec>(oldRecords / TeamFileName),
                                            readRecords<BowlrRec>(oldRecords / BowlerFileName));
    SeasonResetOptions reset;
    reset.fromSeasonStart = isSeasonStartFile(session);
    reset.useEnterAvgGames = plan.constants.UseEnterAvgGames();
    reset.zeroEnteringAverage = form.zeroEnteringAverage;
    reset.zeroAverage = form.zeroAverage;
    ResetSeasonLines(plan, reset);
    for (TeamRec& rec : records.teams)
        resetSeasonRecord(rec);
    for (BowlrRec& rec : records.people)
        resetSeasonRecord(rec);
    // After renumbering, the record counts become the last record numbers: 12 renumbered teams
    // give LastTeamRecNo 12.
    plan.constants.setLastTeamRecNo(static_cast<std::int16_t>(records.teams.size()));
    plan.constants.setLastBowlerRecNo(static_cast<std::int16_t>(records.people.size()));
    // The folder is set back to the league folder before the week file is built from the plan.
    plan.folder = folder;
    plan.resetTeamOrder();

    const std::pair<const char*, std::string> files[] = {
        {TeamFileName, RecordFile<TeamRec>::toBytes(records.teams)},
        {BowlerFileName, RecordFile<BowlrRec>::toBytes(records.people)},
        {SeasonStartFile, writeWeekFile(plan, session.VersionStr)},
    };
    for (const auto& [name, bytes] : files)
        if (std::string error = writeFileAtomic(work / name, bytes); !error.empty())
            return failed(std::string(name) + " could not be written (" + error + ").");
    if (std::string error = WriteConstants(work, plan.constants); !error.empty())
        return failed(std::string(ConstantsFileName) + " could not be written (" + error + ").");
    // Old records is removed so it is not left in the staged work folder; its error is ignored.
    fs::remove_all(oldRecords, ec);
    // A checkpoint that returns false ends the run with everything staged and the league
    // untouched, without the failure message.
    if (checkpoint && !checkpoint(StartOverStep::Staged)) return result;

    // The new week's file name is taken now, before the swap, from the path findInFolder gives for
    // the start file.
    const std::string weekName = findInFolder(folder, SeasonStartFile).filename().string();
    const SeasonSwap swap =
        archiveAndSwap(folder, {ConstantsFileName, TeamFileName, BowlerFileName, SeasonStartFile},
                       datedBackupFolderName("Old season"), checkpoint);
    result.archiveFolder = swap.archiveFolder;
    // A stopped swap returns without the failure path, so the work folder is not deleted and no
    // message is shown.
    if (swap.stopped) return result;
    if (!swap.done) return failed(swap.error);

    // Only now do the league and session take the new season. The session points at the start file
    // and has no prior file. It is marked unchanged because every file is already saved.
    league = std::move(plan);
    session.LeagueFile = weekName;
    session.PriorFile.clear();
    session.DataChanged = false;
    result.started = true;
    return result;
}

std::string startOverDoneMessage(const StartOverResult& result) {
    return "Ready to start new season\n\nThe old season was kept in the folder \"" +
           result.archiveFolder +
           "\" of the league folder; File, Restore brings it back from there.";
}

} // namespace tolvane
