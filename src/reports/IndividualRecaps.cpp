/*
 * Builds the list of teams and bowlers a user can choose, prints one recap sheet for each chosen
 * entry, and runs the whole job against the league folder. RunIndividualRecaps reads the names and
 * has buildRecaps gather records from the week files. It writes those records to the recaps data
 * file, stores the file count in the constants and prints through ReportOutput.
 * PrintIndividualRecaps selects each entry's records by team flag and record number, keeping their
 * order. printSheet treats that order as oldest first: it prints the weeks newest first, then game
 * averages, highs, the average change and range counts.
 */
#include "reports/IndividualRecaps.h"

#include <algorithm>

#include "store/LeagueRecords.h"
#include "store/Numbers.h"
#include "store/Text.h"

namespace tolvane {

namespace {

// Blank names, and names starting with DUMMY, BLIND or VACAN in any case, are left out of the
// list.
bool listedName(std::string_view name) {
    if (TrimName(name).empty()) return false;
    for (std::string_view prefix : {"DUMMY", "BLIND", "VACAN"})
        if (startsWithIgnoreCase(name, prefix)) return false;
    return true;
}

struct Columns {
    std::vector<int> games; // the columns of the games printed
    bool handicap;          // the week's handicap column
};

// Up to three games use columns 28, 33 and 38 with a handicap column, and four games add 43. Five
// or more games use six columns from 19 with no handicap column.
Columns columnsFor(int gamesPerSession) {
    if (gamesPerSession <= 3) return {{28, 33, 38}, true};
    if (gamesPerSession == 4) return {{28, 33, 38, 43}, true};
    return {{19, 24, 29, 34, 39, 44}, false};
}

// The best of the six stored games, 0 when none is positive.
int bestGame(const RecapRecord& r) {
    int best = 0;
    for (int g = 1; g <= 6; ++g)
        best = std::max(best, r.game(g));
    return best;
}

std::string date5(const RecapRecord& r) {
    return r.RcDate().substr(0, 5);
}

// Both ends are right-aligned in three characters: 150 and 199 give "150-199".
std::string range(int low, int high) {
    return fitRight(numberText(static_cast<float>(low)), 3) + "-" +
           fitRight(numberText(static_cast<float>(high)), 3);
}

// A high and the date it was first reached.
struct High {
    int value = 0;
    std::string date;
    // Only a strictly higher value replaces the high, so a tie keeps the earlier date.
    void offer(int v, const std::string& when) {
        if (v > value) {
            value = v;
            date = when;
        }
    }
};

void printSheet(LinePrinter& out, const std::vector<const RecapRecord*>& weeks,
                const RecapListEntry& entry, const LeagueConstants& c,
                const IndividualRecapOptions& o) {
    const bool team = entry.team;
    // Team sheets always show won and lost; bowler sheets show them unless noBowlerWonLost is set.
    const bool wonLost = team || !o.noBowlerWonLost;
    const int gps = recapGamesPerSession(c);
    const Columns cols = columnsFor(gps);
    const std::string hi = o.scratchHighs ? "Hi S" : "Hi H";

    out.print(leftJustify(c.LeagueName(), 30).substr(0, 30));
    out.tab(51).print("From " + c.StartDate() + " To " + c.EndDate()).endLine();
    out.print(leftJustify(TrimName(entry.text), 30));
    if (o.showPrebowls) out.tab(30).print("PreBowl = *");
    out.endLine();

    if (team) {
        out.tab(8).print(" Game/Point").print(o.currentWins ? "-Current" : "-Season");
        out.tab(56).print("Grand");
    } else if (wonLost) {
        out.tab(8).print("Game/Point").tab(56).print("Grand");
    }
    out.tab(64).print("No").tab(71).print(hi).tab(76).print(hi).endLine();

    out.print("Date");
    if (team)
        out.tab(9).print(" Won").tab(14).print(" Lost");
    else if (wonLost)
        out.tab(9).print("Won").tab(14).print("Lost");
    // The handicap heading follows the same games-per-session rule as columnsFor.
    if (gps <= 3)
        out.tab(20).print(" Hndcp");
    else if (gps == 4)
        out.tab(20).print("Hndcp");
    for (std::size_t g = 0; g < cols.games.size(); ++g)
        out.tab(cols.games[g]).print("Gm " + std::to_string(g + 1));
    out.tab(49).print("Series").tab(56).print("Total").tab(63).print("Gms").tab(67).print("Avg");
    out.tab(71).print("Game").tab(76).print("Ser").endLine();
    out.separator();

    // The highs as they stood after each week, in time order.
    const std::size_t n = weeks.size();
    // For each week this holds the week's own best game and series, and the highs as they stood
    // after that week, in handicap or scratch terms as scratchHighs chooses.
    std::vector<int> weekGame(n), weekSeries(n), soFarGame(n), soFarSeries(n);
    High hiGameHcp, hiGameScr, hiSerHcp, hiSerScr;
    for (std::size_t i = 0; i < n; ++i) {
        const RecapRecord& r = *weeks[i];
        const int best = bestGame(r);
        // Series highs need a positive scratch series; game highs need a positive best game.
        const bool bowled = r.RcSerN() > 0;
        if (best > 0) {
            // The handicap game high adds the week's handicap to the best scratch game: 210 with
            // 25 handicap offers 235.
            hiGameHcp.offer(best + r.RcHcp(), date5(r));
            hiGameScr.offer(best, date5(r));
        }
        if (bowled) {
            hiSerHcp.offer(r.RcHcpSerN(), date5(r));
            hiSerScr.offer(r.RcSerN(), date5(r));
        }
        if (o.scratchHighs) {
            weekGame[i] = best;
            weekSeries[i] = r.RcSerN();
            soFarGame[i] = hiGameScr.value;
            soFarSeries[i] = hiSerScr.value;
        } else {
            weekGame[i] = best > 0 ? best + r.RcHcp() : 0;
            weekSeries[i] = bowled ? r.RcHcpSerN() : 0;
            soFarGame[i] = hiGameHcp.value;
            soFarSeries[i] = hiSerHcp.value;
        }
    }

    // The weeks, newest first.
    for (std::size_t k = n; k-- > 0;) {
        // k runs from n-1 down to 0, so the last record, taken as the newest, prints first.
        const RecapRecord& r = *weeks[k];
        out.print(date5(r));
        if (r.RcPreBowl() == "*") out.tab(6).print("*");
        if (team) {
            // Team won and lost figures take six characters; a bowler's won figure takes five and
            // the lost figure six.
            out.tab(7).print(fitRight(formatNumber(r.RcWon(), "####.0"), 6));
            out.tab(13).print(fitRight(formatNumber(r.RcLost(), "####.0"), 6));
        } else if (wonLost) {
            out.tab(7).print(fitRight(formatNumber(r.RcWon(), "###.0"), 5));
            out.tab(12).print(fitRight(formatNumber(r.RcLost(), "####.0"), 6));
        }
        if (cols.handicap) printNumberAt(out, 21, r.RcHcp(), 3);
        for (std::size_t g = 0; g < cols.games.size(); ++g)
            printNumberAt(out, cols.games[g], static_cast<float>(r.game(static_cast<int>(g) + 1)),
                          4);
        printNumberAt(out, 51, r.RcSeries(), 4);
        printNumberAt(out, 56, r.RcPins(), 5);
        printNumberAt(out, 62, r.RcGames(), 3);
        printNumberAt(out, 66, r.RcAvg(), 4);
        // zeroHighsWeekly prints each week's own highs. Otherwise it prints the highs reached so
        // far, which never rise from one line to the one below, because lines run from newer to
        // older weeks.
        const bool weekly = o.zeroHighsWeekly;
        printNumberAt(out, 71, static_cast<float>(weekly ? weekGame[k] : soFarGame[k]), 4);
        printNumberAt(out, 76, static_cast<float>(weekly ? weekSeries[k] : soFarSeries[k]), 4);
        out.endLine();
    }
    out.separator();

    out.print(cols.handicap ? "Averages for each game" : "Averages");
    // A game's average counts only weeks in which that game is positive, so unbowled games do not
    // lower it; with no such week the column prints 0.
    for (std::size_t g = 0; g < cols.games.size(); ++g) {
        float sum = 0;
        int count = 0;
        for (const RecapRecord* r : weeks) {
            const int v = r->game(static_cast<int>(g) + 1);
            if (v > 0) {
                sum += static_cast<float>(v);
                ++count;
            }
        }
        printNumberAt(out, cols.games[g], count ? Fix(sum / static_cast<float>(count)) : 0.0f, 4);
    }
    out.endLine();
    out.tab(26).print("Score    Date").tab(64).print("Score    Date").endLine();
    out.tab(26).print("-----   -----").tab(64).print("-----   -----").endLine();
    auto highLine = [&out](std::string_view hcpLabel, const High& hcp, std::string_view scrLabel,
                           const High& scr) {
        out.print(hcpLabel);
        printNumberAt(out, 27, static_cast<float>(hcp.value), 4);
        out.tab(34).print(hcp.date).tab(40).print(scrLabel);
        printNumberAt(out, 65, static_cast<float>(scr.value), 4);
        out.tab(72).print(scr.date).endLine();
    };
    highLine("High Game Handicap     =", hiGameHcp, "High Game Scratch     =", hiGameScr);
    highLine("High Series Handicap   =", hiSerHcp, "High Series Scratch   =", hiSerScr);
    out.endLine();

    // A bowler sheet with at least one week ends with the entering average, the final average and
    // their difference, all taken from the newest record.
    if (!team && n > 0) {
        const RecapRecord& newest = *weeks.back();
        out.print("Entering Avg  ");
        printNumberAt(out, 18, newest.RcBookAvg(), 3);
        out.tab(24).print("Final Average");
        printNumberAt(out, 40, newest.RcAvg(), 3);
        out.tab(48).print("Change From Entering Avg");
        printNumberAt(out, 73, newest.RcAvg() - newest.RcBookAvg(), 4);
        out.endLine();
        out.endLine();
    }

    const int gameA = c.CountGameA(), gameB = c.CountGameB(), maxGame = c.MaxGameScore();
    const int serA = c.CountSeriesA(), serB = c.CountSeriesB(), serC = c.CountSeriesC(),
              serD = c.CountSeriesD();
    // Six ranges come from the league's count limits: two for games (A to B-1, B to the maximum
    // game) and four for series, the last ending at 900. A limit not above the one before gives an
    // empty range that counts nothing.
    const std::pair<int, int> ranges[] = {{gameA, gameB - 1}, {gameB, maxGame}, {serA, serB - 1},
                                          {serB, serC - 1},   {serC, serD - 1}, {serD, 900}};
    const int rangeColumns[] = {1, 14, 28, 42, 56, 70};
    for (int i = 0; i < 6; ++i)
        out.tab(rangeColumns[i]).print(range(ranges[i].first, ranges[i].second));
    out.endLine();
    for (int column : rangeColumns)
        out.tab(column).print("-------");
    out.endLine();
    // Games are counted only in the printed game columns; series are counted from RcSeries against
    // the four series ranges.
    int counts[6] = {};
    for (const RecapRecord* r : weeks) {
        for (std::size_t g = 0; g < cols.games.size(); ++g) {
            const int v = r->game(static_cast<int>(g) + 1);
            for (int i = 0; i < 2; ++i)
                if (v >= ranges[i].first && v <= ranges[i].second) ++counts[i];
        }
        const float series = r->RcSeries();
        for (int i = 2; i < 6; ++i)
            if (series >= static_cast<float>(ranges[i].first) &&
                series <= static_cast<float>(ranges[i].second))
                ++counts[i];
    }
    for (int i = 0; i < 6; ++i)
        printNumberAt(out, rangeColumns[i] + 2, static_cast<float>(counts[i]), 3);
    out.endLine();
}

} // namespace

// The list holds teams first, then roster bowlers team by team, then subs that are not hidden.
std::vector<RecapListEntry> individualRecapList(const WeekState& week, const RecapNames& names,
                                                bool useNicknames) {
    std::vector<RecapListEntry> out;
    const int teams = week.teamCount();
    for (int t = 1; t <= teams; ++t) {
        // Team entries keep the plain record number; bowler and sub entries add 1000 to it. That
        // is the key PrintIndividualRecaps matches against RcRecNo.
        const int recNo = lineInt(week.Teams[static_cast<std::size_t>(t)][TeamLine::RecNo]);
        const std::string name = names.teamName(recNo);
        if (listedName(name)) out.push_back({true, recNo, name});
    }
    for (int t = 1; t <= teams; ++t)
        for (int p = 1; p <= week.positionCount(); ++p) {
            const BowlerLine& line = week.Bowlers(p, t);
            const std::string name = recapPersonName(names, line, useNicknames).text;
            if (listedName(name))
                out.push_back(
                    {false, lineInt(line[BowlerLine::RecNo]) + 1000, name + std::string(5, ' ')});
        }
    for (int s = 1; s <= week.subCount(); ++s) {
        const BowlerLine& line = week.Subs[static_cast<std::size_t>(s)];
        if (line[BowlerLine::Hidden] != 0) continue;
        const std::string name = recapPersonName(names, line, useNicknames).text;
        if (listedName(name))
            out.push_back(
                {false, lineInt(line[BowlerLine::RecNo]) + 1000, name + std::string(8, ' ')});
    }
    return out;
}

IndividualRecapOptions defaultIndividualRecapOptions(const WeekState& week,
                                                     const LeagueConstants& c) {
    IndividualRecapOptions o;
    // Bowler won and lost are hidden by default when the week's bowlers bowling differs from its
    // bowlers per team.
    o.noBowlerWonLost = week.BowlersBowling != week.BowlersPerTeam;
    // Scratch highs are the default when the team handicap method is 1.
    o.scratchHighs = c.TeamHdcpMethod() == 1;
    return o;
}

void PrintIndividualRecaps(LinePrinter& out, const std::vector<RecapRecord>& records,
                           const std::vector<RecapListEntry>& chosen, const LeagueConstants& c,
                           const IndividualRecapOptions& options) {
    // The page-break line depends on the viewer named by the editor path.
    const std::string pageBreak = pageBreakLineFor(c.EditorPath());
    bool first = true;
    for (const RecapListEntry& entry : chosen) {
        std::vector<const RecapRecord*> weeks;
        bool any = false;
        for (const RecapRecord& r : records) {
            // An entry whose records are all dropped by ignoreNotBowled still gets a sheet with no
            // weekly lines. An entry with no records at all is skipped and adds no page break.
            if (r.isTeam() != entry.team || r.RcRecNo() != entry.rcRecNo) continue;
            any = true;
            if (options.ignoreNotBowled && r.RcSeries() == 0) continue;
            weeks.push_back(&r);
        }
        if (!any) continue;
        // The break goes before every sheet but the first.
        if (!first) out.line(pageBreak);
        first = false;
        printSheet(out, weeks, entry, c, options);
    }
}

std::vector<std::string> recapWeekFiles(const fs::path& leagueFolder) {
    std::vector<std::string> files = listWeekFiles(leagueFolder);
    // The comparison is made in upper case, so any spelling of the season-start file is left out.
    std::erase_if(files, [](const std::string& name) { return toUpper(name) == "00START.TVL"; });
    return files;
}

std::string restoreSeasonStartFile(const fs::path& leagueFolder) {
    // The rename happens only when XXStart.Swl exists and 00Start.Tvl does not, so an existing
    // start file is never replaced; in every other case nothing is done and the result is empty.
    if (!existsInFolder(leagueFolder, "XXStart.Swl") || existsInFolder(leagueFolder, "00Start.Tvl"))
        return {};
    std::error_code ec;
    fs::rename(findInFolder(leagueFolder, "XXStart.Swl"), leagueFolder / "00Start.Tvl", ec);
    // Empty on success, otherwise the message with the system's reason.
    return ec ? "XXStart.Swl could not be renamed back to 00Start.Tvl: " + ec.message() : "";
}

IndividualRecapRun RunIndividualRecaps(const fs::path& leagueFolder, LeagueConstants& constants,
                                       const std::vector<std::string>& weekFiles,
                                       const std::vector<RecapListEntry>& chosen,
                                       const IndividualRecapOptions& options, Prompter& prompter,
                                       ReportOutput& output) {
    IndividualRecapRun run;
    const fs::path dataFile = findInFolder(leagueFolder, RecapsFileName);
    std::error_code ec;
    // The file is looked up anew on each call, and a failure to remove it only sets ec, which is
    // never read.
    auto dropDataFile = [&] { fs::remove(findInFolder(leagueFolder, RecapsFileName), ec); };
    // An empty selection beeps and returns before anything is read or written.
    if (chosen.empty()) {
        prompter.beep();
        prompter.message(NoRecapSelectionMessage);
        return run;
    }

    const RecapNames names = RecapNames::read(leagueFolder);
    RecapsBuild build = buildRecaps(leagueFolder, weekFiles, names, constants, options.currentWins);
    // A build message means the build failed. The data file is removed, any notice lines are shown
    // as report text, and the message is told; printed stays false.
    if (!build.message.empty()) {
        dropDataFile();
        if (!build.notice.empty()) {
            output.OpenReportText();
            for (const std::string& line : build.notice)
                output.text().line(line);
            run.showNotice = output.closeReportText();
        }
        prompter.message(build.message, "", Icon::Exclamation);
        return run;
    }
    // The data file is rebuilt on every run: the same number of week files need not be the same
    // weeks.
    if (std::string error = writeFileAtomic(dataFile, recapsBytes(build.records)); !error.empty()) {
        dropDataFile();
        prompter.message(std::string(RecapErrorMessage) + "\n" + RecapsFileName + ": " + error, "",
                         Icon::Exclamation);
        return run;
    }
    // The count is capped at the int16 limit: 40000 week files store 32767.
    constants.setRecapFileCount(
        static_cast<std::int16_t>(std::min<std::size_t>(weekFiles.size(), 32767)));
    // A failed constants write is told to the user but does not stop the printing.
    if (std::string error = WriteConstants(leagueFolder, constants); !error.empty())
        prompter.message("Can't save file " + std::string(ConstantsFileName) + "\n" + error, "",
                         Icon::Exclamation);

    output.OpenReportText();
    PrintIndividualRecaps(output.text(), build.records, chosen, constants, options);
    run.printed = output.closeReportText();
    // A selective run removes the data file after printing; any other run leaves it in the folder.
    if (options.selective) dropDataFile();
    return run;
}

} // namespace tolvane
