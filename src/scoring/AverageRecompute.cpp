/*
 * These are season-wide recomputations, each built on a SeasonWalk: run or visit hands every week
 * file to a lambda that edits that week's bowler and sub lines, and write saves the result.
 * forEachPerson visits every team's positions and then every sub, tagging each line with its
 * LineKind so that the right handicap rule is posted. The two entering-average jobs carry one map
 * from record number to average across the weeks. When visit succeeds, walkWithPeople writes the
 * people file together with the weeks, patching only the records whose EnteringAvg differs.
 */
#include "scoring/AverageRecompute.h"

#include <algorithm>

#include "scoring/Averages.h"
#include "scoring/Handicap.h"
#include "store/LeagueRecords.h"
#include "store/Numbers.h"
#include "store/RecordFile.h"

namespace tolvane {

namespace {

using B = BowlerLine;

// Teams, positions and subs are numbered from 1, and all of the teams' positions are visited
// before any sub.
template <class F> void forEachPerson(WeekState& week, F f) {
    for (int t = 1; t <= week.teamCount(); ++t)
        for (int p = 1; p <= week.positionCount(); ++p)
            f(week.Bowlers(p, t), LineKind::Bowler);
    for (int s = 1; s <= week.subCount(); ++s)
        f(week.Subs[s], LineKind::Sub);
}

// A record number below 1 marks a line with no person, and every caller here skips such lines.
int rec(const BowlerLine& l) {
    return static_cast<int>(l[B::RecNo]);
}

void postHandicap(const LeagueConstants& c, BowlerLine& l, LineKind kind) {
    if (kind == LineKind::Sub)
        postSubHandicap(c, l);
    else
        postBowlerHandicap(c, l);
}

// The count is held to 1..6, so the loops over Game1 + g stay within six game cells whatever the
// constant holds.
int gamesPerSession(const LeagueConstants& c) {
    return std::clamp<int>(c.GamesPerSession(), 1, 6);
}

// The people file with the entering averages of `entering`; records that already hold theirs are
// left byte for byte. Nothing when the file cannot be read.
std::optional<std::string> peopleWithEnteringAverages(const fs::path& folder,
                                                      const std::map<int, float>& entering) {
    const fs::path path = findInFolder(folder, BowlerFileName);
    std::optional<std::string> bytes = readWholeFile(path);
    if (!bytes) return std::nullopt;
    for (const auto& [recNo, average] : entering) {
        // Records are a fixed size and numbered from 1, so record 3 starts at 2 * BowlrRec::Size.
        const std::size_t at = static_cast<std::size_t>(recNo - 1) * BowlrRec::Size;
        // A record number outside the file is skipped, so the file never grows.
        if (recNo < 1 || at + BowlrRec::Size > bytes->size()) continue;
        BowlrRec r;
        r.assign(
            std::span(reinterpret_cast<const std::uint8_t*>(bytes->data() + at), BowlrRec::Size));
        // A record that already holds the value is not re-encoded, so its bytes stay exactly as
        // read.
        if (r.EnteringAvg() == average) continue;
        r.setEnteringAvg(average);
        bytes->replace(at, BowlrRec::Size, reinterpret_cast<const char*>(r.bytes().data()),
                       BowlrRec::Size);
    }
    return bytes;
}

// The walk, with the people file written with the weeks.
WalkResult walkWithPeople(SeasonWalk& walk, const std::map<int, float>& entering) {
    std::optional<std::string> people = peopleWithEnteringAverages(walk.folder(), entering);
    // Returning here means walk.write is never reached, so no week is written without its people
    // file.
    if (!people) {
        WalkResult r;
        r.failed = BowlerFileName;
        r.message = std::string("The people file ") + BowlerFileName +
                    " could not be read; nothing was changed.";
        return r;
    }
    // The patched people file is queued to go out in the same write as the week files.
    walk.alsoWrite(BowlerFileName, std::move(*people));
    return walk.write();
}

} // namespace

WalkResult recomputeHandicaps(const fs::path& leagueFolder, const LeagueConstants& constants,
                              const WalkOptions& options) {
    SeasonWalk walk(leagueFolder, constants, options);
    return walk.run([](League& week, std::size_t) {
        forEachPerson(week, [&](BowlerLine& l, LineKind kind) {
            // Only the handicaps are posted again, from the averages each week already holds.
            if (rec(l) >= 1) postHandicap(week.constants, l, kind);
        });
        return true;
    });
}

int calcKeepGames(std::string_view box) {
    // Val reads the number, Fix cuts it to its whole part and clamp holds it to 0..21, so "7.9"
    // gives 7 and "30" gives 21.
    return static_cast<int>(std::clamp(Fix(static_cast<float>(Val(box))), 0.0f, 21.0f));
}

WalkResult resetCalcKeep(const fs::path& leagueFolder, const LeagueConstants& constants,
                         const WalkOptions& options) {
    SeasonWalk walk(leagueFolder, constants, options);
    return walk.run([](League& week, std::size_t) {
        const LeagueConstants& c = week.constants;
        const float keepGames = static_cast<float>(c.UseEnterAvgGames());
        const int games = gamesPerSession(c);
        forEachPerson(week, [&](BowlerLine& l, LineKind kind) {
            // Lines with no person or no book average are left untouched.
            if (rec(l) < 1 || l[B::BookAvg] <= 0) return;
            // This is the keep case: with UseEnterAvgGames 9, a bowler at 6 games keeps the book
            // average as both prior and current average.
            if (l[B::Games] <= keepGames) {
                l[B::AvgMode] = 2;
                l[B::PriorAvg] = l[B::BookAvg];
                l[B::CurAvg] = l[B::BookAvg];
                postHandicap(c, l, kind);
                // The prior handicap becomes the one just posted from the book average.
                l[B::PriorHcp] = l[B::CurHcp];
                return;
            }
            if (l[B::ScrSeries] > 0) {
                // The average going into the week: without the games bowled this week.
                float bowled = 0;
                // This week's games are counted from the cells above 0, so games of 180, 0 and 200
                // count as 2 bowled.
                for (int g = 0; g < games; ++g)
                    if (l[B::Game1 + g] > 0) bowled += 1;
                const float before = l[B::Games] - bowled;
                // For example, 12 games holding 2200 pins with a 400 series over 2 games this week
                // leave 10 games before it, and a prior average of postingAverage(1800, 10) = 180
                // with 0 decimals.
                l[B::PriorAvg] = before > 0 ? postingAverage(l[B::TotalPins] - l[B::ScrSeries],
                                                             before, c.AvgDecimals())
                                            : l[B::BookAvg];
            }
            // Games is above UseEnterAvgGames here, so postAverageAndHandicap sets AvgMode 1 when
            // that constant is not negative, then recomputes CurAvg and the handicaps.
            postAverageAndHandicap(c, l, kind);
        });
        return true;
    });
}

std::map<int, float> enteringAverages(const League& open, bool openIsNewest) {
    std::map<int, float> out;
    // The map starts from every record in the people file, one entry per record.
    RecordFile<BowlrRec>(open.file(BowlerFileName)).forEach([&](int recNo, const BowlrRec& r) {
        out[recNo] = r.EnteringAvg();
    });
    // Only the newest week stands for what the league holds now, so an older open week leaves the
    // records' values in place.
    if (!openIsNewest) return out;
    auto take = [&](const BowlerLine& l) {
        // out.count keeps the map to records already in the people file, so a line whose record is
        // missing adds nothing.
        if (rec(l) >= 1 && out.count(rec(l))) out[rec(l)] = l[B::BookAvg];
    };
    for (int t = 1; t <= open.teamCount(); ++t)
        for (int p = 1; p <= open.positionCount(); ++p)
            take(open.Bowlers(p, t));
    for (int s = 1; s <= open.subCount(); ++s)
        take(open.Subs[s]);
    return out;
}

WalkResult zeroEnteringAverages(const fs::path& leagueFolder, const LeagueConstants& constants,
                                const WalkOptions& options) {
    SeasonWalk walk(leagueFolder, constants, options);
    std::map<int, float> entering;
    const bool read = walk.visit([&](League& week, std::size_t i) {
        // Week 0, the season start, is left unchanged, and the lambda returns false for it rather
        // than true.
        if (weekNumberOf(walk.files()[i]) == 0) return false;
        forEachPerson(week, [&](BowlerLine& l, LineKind) {
            l[B::BookAvg] = 0;
            // Every person seen on a line gets EnteringAvg 0, while records that never appear on a
            // line keep theirs.
            if (rec(l) >= 1) entering[rec(l)] = 0;
        });
        return true;
    });
    // When visit fails, the people file is not touched and only walk.write runs.
    return read ? walkWithPeople(walk, entering) : walk.write();
}

// A worked case, with afterGames 9 and 3 games a session: at 10 games and 1900 pins with games of
// 180, 190 and 0 this week, past is 1. The last game above 0 (190) is left out, giving Fix(1710 /
// 9) = 190.
float enteringAverageOf(const BowlerLine& line, int afterGames, int gamesPerSession) {
    const float n = static_cast<float>(afterGames);
    const float games = line[B::Games];
    const float pins = line[B::TotalPins];
    if (afterGames <= 0) return 0;
    // When the number was reached exactly, the result is the whole average of all games.
    if (games == n) return Fix(pins / games);
    const float past = games - n; // games bowled this week beyond the number
    // A past below 1 means the number is not yet reached. A past of a whole session or more means
    // it was reached in an earlier week, so this week earns nothing.
    if (past < 1 || past >= static_cast<float>(gamesPerSession)) return 0;
    // The games past the number are the last ones bowled this week (blind and empty games were
    // never counted).
    float left = past, leftOut = 0;
    // The loop walks back from the session's last game, skipping cells that are 0 or negative.
    for (int g = gamesPerSession - 1; g >= 0 && left > 0; --g)
        if (line[B::Game1 + g] > 0) {
            leftOut += line[B::Game1 + g];
            left -= 1;
        }
    // When fewer games were bowled than past, the left-out games cannot be found, so 0 is
    // returned.
    if (left > 0) return 0;
    return Fix((pins - leftOut) / n);
}

WalkResult recomputeEnteringAverages(const fs::path& leagueFolder, const LeagueConstants& constants,
                                     std::map<int, float> entering, const WalkOptions& options) {
    SeasonWalk walk(leagueFolder, constants, options);
    const bool read = walk.visit([&](League& week, std::size_t i) {
        if (weekNumberOf(walk.files()[i]) == 0) return false;
        const LeagueConstants& c = week.constants;
        forEachPerson(week, [&](BowlerLine& l, LineKind kind) {
            // Hidden subs are passed over, and their records keep whatever the map holds.
            if (rec(l) < 1 || (kind == LineKind::Sub && l[B::Hidden] != 0)) return;
            // This is a reference into the map, so a value earned in one week carries to every
            // later week and is never recomputed.
            float& average = entering[rec(l)];
            if (average == 0)
                average = enteringAverageOf(l, c.EnterAvgAfterGames(), gamesPerSession(c));
            // BookAvg is written in every week, and it stays 0 until the entering average is
            // earned.
            l[B::BookAvg] = Fix(average);
        });
        return true;
    });
    return read ? walkWithPeople(walk, entering) : walk.write();
}

} // namespace tolvane
