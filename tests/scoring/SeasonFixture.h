#pragma once
// A small league posted week by week from score lines, as the secretary types them, for the tests
// of changing weeks already saved (makeups, re-input).
#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include "scoring/LineupSession.h"
#include "scoring/Makeup.h"
#include "scoring/ScoreFile.h"
#include "session/WeekCycle.h"
#include "support/LeagueBuilder.h"
#include "support/ScriptedPrompter.h"

namespace tolvane::test {

class NoQuestions : public PostingQuestions {
public:
    void manualWins(const League&, int, int, PairPoints&) override {}
    void manualPoints(const League&, int, int, int, PairPoints&) override {}
    bool trackHighSeriesNow(int) override { return false; }
};

// The fixture is shared by GoogleTest and Qt Test suites: a step that fails throws.
inline void must(bool ok, const std::string& what) {
    if (!ok) throw std::runtime_error("season fixture: " + what);
}

inline std::string readFile(const fs::path& p) {
    return readWholeFile(p).value_or("<missing>");
}

// Week w's score lines for the four teams of three: every bowler's games differ from week to
// week, so the highs and the milestone counts move.
inline std::string varyingWeekScores(int w, int games = 3) {
    std::string out;
    for (int t = 1; t <= 4; ++t)
        for (int p = 1; p <= 3; ++p) {
            out += std::to_string(t) + "," + std::to_string(p);
            for (int g = 0; g < games; ++g)
                out += "," + std::to_string(120 + (w * 37 + t * 11 + p * 23 + g * 19) % 110);
            out += "\n";
        }
    return out;
}

// A league of four teams of three bowlers (scratch, one point a game and one for the series,
// current points kept for the week only), posted week by week from score lines as the secretary
// would type them.
struct Season {
    TempFolder dir;
    League league;
    Session session;
    ScriptedPrompter prompter;
    NoQuestions questions;

    Season() {
        league = LeagueBuilder(dir.path()).teams(4, 3).sub({"Sam", "Sub", 1, 150}).build();
        league.constants.setTurboKey(0);
        league.constants.setTeamHdcpMethod(1);
        league.constants.setPointsPerGame(1);
        league.constants.setPointsPerSeries(1);
        session.VersionStr = "7.1.01";
        session.LeagueFile = "00START.Tvl";
        must(SaveWeek(league, session, prompter), "the season start was not saved");
        must(LoadWeek(league, session, prompter).loaded, "the season start was not loaded");
    }
    const fs::path& folder() const { return dir.path(); }

    // Posts the next week. `absent` teams bowl nothing and the pair they belong to gets no
    // points (the secretary clears the won marks of a pair that will bowl a makeup).
    // `lineup` may change the week's lineup after the reset.
    void post(const std::string& scores, const std::vector<int>& absent = {},
              const std::function<void(League&)>& lineup = {}) {
        league.WeekNo += 1;
        for (TeamLine& team : league.Teams) {
            team[TeamLine::WonCur] = 0;
            team[TeamLine::LostCur] = 0;
        }
        ResetWeek(league, false);
        if (lineup) lineup(league);
        const ScoreFileRead read = readScoreFile(league, scores);
        must(read.problems.empty(), read.problems.empty() ? "" : read.problems.front());
        WeekEntry entry(league, prompter);
        enterScores(entry, read.lines);
        std::vector<const PairSheet*> sheets;
        for (int i = 0; i < entry.pairCount(); ++i) {
            entry.show(i);
            const bool zeroed = std::any_of(absent.begin(), absent.end(), [&](int t) {
                return t == entry.topTeam() || t == entry.bottomTeam();
            });
            if (zeroed)
                for (int k : {0, 1, 2, 6})
                    for (int s = 0; s < 2; ++s)
                        if (entry.sheet().side(s).won[k] == 1) entry.sheet().clickWon(s, k);
        }
        for (int i = 0; i < entry.pairCount(); ++i)
            sheets.push_back(&entry.sheet(i));
        PostWeek(league, sheets, questions);
        session.LeagueFile =
            "0" + std::to_string(league.WeekNo) + "Week" + std::to_string(league.WeekNo) + ".Tvl";
        must(SaveWeek(league, session, prompter), "the week was not saved");
    }

    // Makes up `file` for the pair (top, bottom) with the makeup side's score lines.
    std::optional<MakeupResult> makeup(const std::string& file, int top, int bottom,
                                       const std::string& scores, bool excludeHighs = false) {
        MakeupSession m(league, session.VersionStr, prompter);
        if (!m.chooseWeek(file) || !m.chooseTeams(top, bottom, excludeHighs)) return std::nullopt;
        enterScores(m.entry(), readScoreFile(m.entryLeague(), scores).lines);
        return m.complete(questions, "Makeup test", {});
    }

    WeekState week(const std::string& file) const {
        WeekFileRead r = readWeekState(folder(), file);
        must(r.week.has_value(), r.message);
        return r.week ? *r.week : WeekState{};
    }
    std::map<std::string, std::string> files() const {
        std::map<std::string, std::string> out;
        for (const std::string& f : listWeekFiles(folder()))
            out[f] = readFile(folder() / f);
        return out;
    }
};

} // namespace tolvane::test
