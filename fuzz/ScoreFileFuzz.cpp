// A scores file of any text read against a small league's week; when every line can be used,
// the people its lines put on rows are placed, the games are typed into the week's pairs and the
// week is posted, as the score import does. Every line that put someone on a row must find them
// there: what the reader accepts, the lineup must be able to place.
#include <vector>

#include "FuzzSupport.h"
#include "scoring/LineupSession.h"
#include "scoring/Posting.h"
#include "scoring/ScoreFile.h"
#include "scoring/WeekEntry.h"
#include "support/LeagueBuilder.h"

using namespace tolvane;

namespace {

class KeepComputed : public PostingQuestions {
public:
    void manualWins(const League&, int, int, PairPoints&) override {}
    void manualPoints(const League&, int, int, int, PairPoints&) override {}
    bool trackHighSeriesNow(int) override { return true; }
};

// Four teams of four (three bowling), five subs, three games, named so that lines can name
// people: a sub who shares a bowler's name, a hidden and a removed sub.
const League& weekLeague() {
    static const League league = [] {
        const fs::path folder = fuzz::freshFolder("scores-league");
        test::LeagueBuilder builder(folder);
        builder.teams(4, 4);
        builder.person(1, 1, {"Ann", "Lee", 2, 150});
        builder.person(2, 2, {"Bob", "Lee", 1, 180});
        builder.sub({"Vacant", "", 1, 0});
        builder.sub({"Sam", "Ray", 1, 170});
        builder.sub({"Bob", "Lee", 1, 175});
        builder.sub({"Hal", "Hid", 1, 160});
        builder.sub({"Gil", "Gone", 1, 140});
        League l = builder.build();
        l.Subs[4][BowlerLine::Hidden] = 1;
        l.Subs[5][BowlerLine::Hidden] = 2;
        l.BowlersBowling = 3;
        l.constants.setGamesPerSession(3);
        l.WeekNo = 1;
        ResetWeek(l, false);
        return l;
    }();
    return league;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const League& start = weekLeague();
    const ScoreFileRead read = readScoreFile(start, fuzz::asText(data, size));
    if (!read.problems.empty()) return 0;
    League league = start;
    fuzz::CancellingPrompter prompter;
    WeekEntry entry(league, prompter);
    enterScores(entry, read.lines);
    for (const ScoreLine& l : read.lines)
        if (l.placed != 0 && league.LineupFlags[l.row][l.team] != l.placed) __builtin_trap();
    std::vector<const PairSheet*> sheets;
    for (int i = 0; i < entry.pairCount(); ++i)
        sheets.push_back(&entry.sheet(i));
    KeepComputed questions;
    PostWeek(league, sheets, questions);
    return 0;
}
