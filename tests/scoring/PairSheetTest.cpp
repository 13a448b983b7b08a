// Score entry of one pair: typing, commits, the entry-time rules, team totals and won marks.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PairSheetFixture.h"
#include "scoring/Handicap.h"
#include "scoring/MatchPoints.h"
#include "store/Numbers.h"
#include "support/LeagueBuilder.h"
#include "support/ScriptedPrompter.h"

namespace tolvane {
namespace {

using test::pairBottom;
using test::pairKeys;
using test::pairLeague;
using test::pairTop;
using test::ScriptedPrompter;
using test::sheetPerson;
using test::sheetTeam;
using PS = PairSheet;

// Feeds the keys one at a time and returns only the action of the last key. Earlier actions are
// dropped, so a check for FocusButtons is about the final key alone; an empty string gives None.
PairSheet::Action type(PairSheet& sheet, std::string_view keys) {
    PairSheet::Action last = PairSheet::Action::None;
    for (char ch : keys)
        last = sheet.key(ch);
    return last;
}

// Collects the text of every column of row r on side s, so a whole row can be compared as one
// vector. Side 0 is the top team and side 1 the bottom; row 0 is the header, rows 1 to 3 are
// bowlers, and rows 10 to 12 are the scratch, team handicap and total rows.
std::vector<std::string> row(const PairSheet& sheet, int s, int r) {
    std::vector<std::string> out;
    for (int col = 0; col < PS::Cols; ++col)
        out.push_back(sheet.cell(s, r, col));
    return out;
}

// Worked totals: top game 1 is 150 + 200 + 110 = 460 scratch plus 40 + 16 + 64 = 120 handicap,
// giving 580. Bottom game 1 is 160 + 140 + 170 = 470 plus 104, giving 574.
TEST(PairSheet, AFullPairTypedWithDigitsAndEnter) {
    LeagueConstants c = pairLeague();
    ScriptedPrompter prompter;
    PairSheet sheet(c, 3, prompter);
    sheet.fill(pairTop(), pairBottom());
    // pairKeys ends with the Enter on the bottom team's last game, and that commit hands focus to
    // the buttons.
    EXPECT_EQ(type(sheet, pairKeys()), PS::Action::FocusButtons);
    EXPECT_TRUE(sheet.onButtons());

    using Cells = std::vector<std::string>;
    EXPECT_EQ(row(sheet, 0, 0), (Cells{" Team 1", " Avg", "Hnd", " G1", " G2", " G3", " G4", " G5",
                                       " G6", "  Total"}));
    // Bob's series is 200 + 190 + 194 = 584; the unused games 4 to 6 of a 3-game league show 0,
    // and the series cell is padded with two spaces.
    EXPECT_EQ(row(sheet, 0, 2),
              (Cells{" Bob Top", "180", "16", "200", "190", "194", "0", "0", "0", "584  "}));
    // Game 3 is 170 + 194 + 120 = 484, and the series is 460 + 460 + 484 = 1404.
    EXPECT_EQ(row(sheet, 0, 10),
              (Cells{" Scratch Scores", "", "", "460", "460", "484", "0", "0", "0", "1404  "}));
    EXPECT_EQ(row(sheet, 0, 11),
              (Cells{" Team Handicap", "", "", "120", "120", "120", "0", "0", "0", "360  "}));
    // Each game adds the same 120 handicap, so the series is 1404 + 360 = 1764.
    EXPECT_EQ(row(sheet, 0, 12),
              (Cells{" Total", "", "120", "580", "580", "604", "0", "0", "0", "1764  "}));
    // Bottom games 2 and 3 each total 500 + 104 = 604, and the series is 574 + 604 + 604 = 1782.
    EXPECT_EQ(row(sheet, 1, 12),
              (Cells{" Total", "", "104", "574", "604", "604", "0", "0", "0", "1782  "}));
    // Flo's series is 170 + 180 + 190 = 540.
    EXPECT_EQ(sheet.cell(1, 3, PS::SeriesCol), "540  ");
    // The total row's handicap cell shows the handicap sum of the cursor's game.

    // Game 1 to the top, game 2 to the bottom, game 3 tied, the series to the bottom.
    const auto& top = sheet.side(0);
    const auto& bottom = sheet.side(1);
    // Index 6 holds the series mark, after the six game slots. Top against bottom: 580 v 574 W,
    // 580 v 604 L, 604 v 604 T, and 1764 v 1782 L.
    EXPECT_EQ(top.wonCaption[0] + top.wonCaption[1] + top.wonCaption[2] + top.wonCaption[6],
              "WLTL");
    EXPECT_EQ(bottom.wonCaption[0] + bottom.wonCaption[1] + bottom.wonCaption[2] +
                  bottom.wonCaption[6],
              "LWTW");
    // A tie puts 1 in won on both sides, so game 3 shows 1 for the top and for the bottom.
    EXPECT_EQ((std::array{top.won[0], top.won[1], top.won[2], top.won[6]}),
              (std::array{1, 0, 1, 0}));
    EXPECT_EQ((std::array{bottom.won[0], bottom.won[1], bottom.won[2], bottom.won[6]}),
              (std::array{0, 1, 1, 1}));
    // On the total row, the winner's cell is yellow, the loser's white and a tie green, as with
    // game 3 in column 5.
    EXPECT_EQ(sheet.colour(0, 12, 3), CellColour::Yellow);
    EXPECT_EQ(sheet.colour(1, 12, 3), CellColour::White);
    EXPECT_EQ(sheet.colour(0, 12, 5), CellColour::Green);
    EXPECT_EQ(sheet.colour(1, 12, PS::SeriesCol), CellColour::Yellow);
    // A full pair of ordinary scores raises no question.
    EXPECT_TRUE(prompter.shown().empty());
}

// The cursor starts on the first bowler's first game, at side 0, row 1, column 3.
TEST(PairSheet, TheCursorWalk) {
    LeagueConstants c = pairLeague();
    ScriptedPrompter prompter;
    PairSheet sheet(c, 3, prompter);
    sheet.fill(pairTop(), pairBottom());
    auto at = [&] { return std::vector<int>{sheet.curSide(), sheet.curRow(), sheet.curCol()}; };
    EXPECT_EQ(at(), (std::vector<int>{0, 1, 3}));
    type(sheet, "150\r");
    EXPECT_EQ(at(), (std::vector<int>{0, 1, 4}));
    // The scratch row is recomputed on every commit, not only at the end of a row.
    EXPECT_EQ(sheet.cell(0, 10, 3), "150") << "the team's game follows each commit";
    type(sheet, "160\r170\r");
    // After the last game column of a row (column 5 in a 3-game league), the cursor wraps to
    // column 3 of the next row.
    EXPECT_EQ(at(), (std::vector<int>{0, 2, 3}));
    // Six commits finish Bob's row and Cy's row, so the cursor leaves the top team's last row for
    // the bottom team's first.
    type(sheet, "1\r1\r1\r1\r1\r1\r");
    EXPECT_EQ(at(), (std::vector<int>{1, 1, 3})) << "the last top row hands over to the bottom";
}

// One typing case: turbo is passed to setTurboKey and maxGame to setMaxGameScore. Column 3
// afterwards means the score is still open, column 4 means it was committed and the cursor moved
// on, and beeps counts the prompter's refusals.
struct KeyCase {
    const char* what;
    int turbo;
    int maxGame;
    const char* keys;
    const char* cell; // the text of the first game cell afterwards
    int col;          // the cursor's column afterwards
    int beeps;
};

TEST(PairSheet, TypingTurboAndTheMaximumGame) {
    // With turbo on, a score commits after its third digit, or after two digits once the value is
    // 31 or more. Below 31 it waits, since a third digit may follow, so "29" stays at column 3.
    // Without turbo only Enter commits. A refused score leaves "0" and keeps the cursor where it
    // is. A misplaced minus beeps, but the digits around it stay, so "1-5" becomes 15.
    const std::vector<KeyCase> cases{
        {"turbo commits after the third digit", 1, 300, "150", "150", 4, 0},
        {"turbo waits below 31", 1, 300, "29", "29", 3, 0},
        {"turbo commits two digits from 31 up", 1, 300, "45", "45", 4, 0},
        {"turbo: 0 in a fresh cell commits at once", 1, 300, "0", "0", 4, 0},
        {"turbo: a negative score by its size", 1, 300, "-150", "-150", 4, 0},
        {"without turbo Enter commits", 0, 300, "150", "150", 3, 0},
        {"without turbo a fresh 0 stays fresh", 0, 300, "05\r", "5", 4, 0},
        {"the maximum is allowed", 0, 300, "300\r", "300", 4, 0},
        {"above the maximum is refused", 0, 300, "301\r", "0", 3, 1},
        {"a negative above the maximum is refused", 0, 300, "-301\r", "0", 3, 1},
        {"a stored maximum of 0 reads as 300", 0, 0, "301\r", "0", 3, 1},
        {"a stored maximum of 0 allows 300", 0, 0, "300\r", "300", 4, 0},
        {"a lower maximum", 0, 200, "201\r", "0", 3, 1},
        {"a lone minus is 0", 0, 300, "-\r", "0", 4, 0},
        {"a minus only leads", 0, 300, "1-5\r", "15", 4, 1},
        {"backspace", 0, 300, "157\b\r", "15", 4, 0},
        {"an empty cell is 0", 0, 300, "\r", "0", 4, 0},
    };
    // Each case gets a fresh league and sheet, so beeps and cursor position never carry over
    // between cases.
    for (const KeyCase& t : cases) {
        LeagueConstants c = pairLeague();
        c.setTurboKey(static_cast<std::int16_t>(t.turbo));
        c.setMaxGameScore(static_cast<std::int16_t>(t.maxGame));
        ScriptedPrompter prompter;
        PairSheet sheet(c, 3, prompter);
        sheet.fill(pairTop(), pairBottom());
        type(sheet, t.keys);
        EXPECT_EQ(sheet.cell(0, 1, 3), t.cell) << t.what;
        EXPECT_EQ(sheet.curCol(), t.col) << t.what;
        EXPECT_EQ(prompter.beeps(), t.beeps) << t.what;
        // The sheet reads a stored maximum of 0 as 300 without writing that value back into the
        // constants.
        EXPECT_EQ(c.MaxGameScore(), t.maxGame) << t.what << ": the constants are not rewritten";
    }
}

// A refused key beeps and says why until the next key is taken or the cursor moves.
TEST(PairSheet, ARefusedKeySaysWhy) {
    LeagueConstants c = pairLeague();
    c.setMaxGameScore(300);
    ScriptedPrompter prompter;
    PairSheet sheet(c, 3, prompter);
    sheet.fill(pairTop(), pairBottom());
    // 301 is over the maximum of 300, so it is refused and the reason is kept until the next key
    // is taken.
    type(sheet, "301\r");
    EXPECT_EQ(sheet.refusal(), "301 is more than the highest game of 300.");
    type(sheet, "1");
    EXPECT_EQ(sheet.refusal(), "");
    // The 4 joins the 1 to make 14; the trailing minus is refused and sets a new reason.
    type(sheet, "4-");
    EXPECT_EQ(sheet.refusal(), "A minus sign (a blind or vacancy score) can only begin a score.");
    EXPECT_EQ(sheet.cell(0, 1, 3), "14");
    // Moving the cursor clears the reason without any key being typed.
    sheet.moveTo(0, 2, 3);
    EXPECT_EQ(sheet.refusal(), "");
    // A leading minus is allowed and is judged by its size, so -290 is within 300.
    type(sheet, "-290\r");
    EXPECT_EQ(sheet.refusal(), "");
    // Only the 301 and the misplaced minus beeped.
    EXPECT_EQ(prompter.beeps(), 2);
}

TEST(PairSheet, BlindKeyCountsForTheTeamNotTheBowler) {
    LeagueConstants c = pairLeague();
    ScriptedPrompter prompter;
    PairSheet sheet(c, 3, prompter);
    sheet.fill(pairTop(), pairBottom()); // Ann: 150, blind drop 10 pins
    // Each 'b' writes Ann's blind score of 150 less 10 as -140 and commits it, so three presses
    // fill all three games. The series counts each blind by its size, giving 420, and the team's
    // scratch game takes 140.
    type(sheet, "bbb");
    EXPECT_EQ(row(sheet, 0, 1)[3], "-140");
    EXPECT_EQ(row(sheet, 0, 1)[5], "-140");
    EXPECT_EQ(sheet.cell(0, 1, PS::SeriesCol), "420  ");
    EXPECT_EQ(sheet.cell(0, 10, 3), "140");
    EXPECT_TRUE(prompter.shown().empty()) << "a typed blind is not a triplicate";

    // A bowler without an average cannot be given a blind.
    ScriptedPrompter p2;
    // A bowler with average 0 gets no blind score.
    PairSheet none(c, 3, p2);
    none.fill(sheetTeam(1, {sheetPerson("New One", 0, 0)}), pairBottom());
    // The 'B' is refused with a beep and a message. The typed 15 stays open at column 3.
    type(none, "15B");
    EXPECT_EQ(none.cell(0, 1, 3), "15");
    EXPECT_EQ(none.curCol(), 3);
    EXPECT_EQ(p2.beeps(), 1);
    ASSERT_EQ(p2.messages().size(), 1u);
    EXPECT_EQ(p2.messages()[0],
              "Pressing 'B' for Blind scores may only be entered if the bowler has an established "
              "average.         Manually enter the blind score now as a negative number, ie       "
              "-153");
}

TEST(PairSheet, TriplicateOfTheBlindScoreIsQuestioned) {
    // Three games equal to Ann's blind score of 140 (her average less 10) bring up a question. Yes
    // makes them negative and then shows one message; No keeps 140. Either way the series counts
    // 420 by size.
    for (Answer a : {Answer::Yes, Answer::No}) {
        LeagueConstants c = pairLeague();
        ScriptedPrompter prompter;
        prompter.answer(a);
        PairSheet sheet(c, 3, prompter);
        sheet.fill(pairTop(), pairBottom());
        type(sheet, "140\r140\r140\r");
        // allAnswered shows that the one queued answer was used by the question.
        ASSERT_TRUE(prompter.allAnswered());
        EXPECT_EQ(prompter.shown()[0].title, "Blind Scores");
        EXPECT_EQ(prompter.shown()[0].text,
                  "Should Ann Top's three games of 140 be blind scores, instead of a triplicate?");
        const std::string g = a == Answer::Yes ? "-140" : "140";
        EXPECT_EQ(row(sheet, 0, 1)[3] + row(sheet, 0, 1)[4] + row(sheet, 0, 1)[5], g + g + g);
        EXPECT_EQ(prompter.messages().size(), a == Answer::Yes ? 1u : 0u);
        EXPECT_EQ(sheet.cell(0, 1, PS::SeriesCol), "420  ");
        EXPECT_EQ(sheet.cell(0, 10, PS::SeriesCol), "420  ");
    }
    // Three equal games that are not the blind score are a real triplicate.
    LeagueConstants c = pairLeague();
    ScriptedPrompter prompter;
    PairSheet sheet(c, 3, prompter);
    sheet.fill(pairTop(), pairBottom());
    // Three games of 150 differ from Ann's blind score of 140, so nothing is asked.
    type(sheet, "150\r150\r150\r");
    EXPECT_TRUE(prompter.shown().empty());
}

TEST(PairSheet, PacerRowIsLeftOutOfTheTeamTotals) {
    LeagueConstants c = pairLeague();
    ScriptedPrompter prompter;
    PairSheet sheet(c, 3, prompter);
    sheet.fill(pairTop(), pairBottom());
    // The 'a' marks Ann as a pacer before her games, and then Bob bowls 200 in each game; Cy gets
    // no games.
    type(sheet, "a150\r150\r150\r200\r200\r200\r");
    EXPECT_EQ(sheet.cell(0, 1, 0), "<PA> Ann Top");
    EXPECT_EQ(sheet.cell(0, 1, PS::SeriesCol), "450  ") << "the pacer's own series is shown";
    // After recalculation, game 1's scratch is Bob's 200 alone: Ann's 150 is left out.
    sheet.autoCalculate();
    EXPECT_EQ(sheet.cell(0, 10, 3), "200");
    // Row 13 holds the figure the team handicap is built from. Here it is 16, Bob's handicap
    // alone, with neither Ann's 40 nor Cy's 64 in it.
    EXPECT_EQ(sheet.cell(0, 13, 3), "16") << "Ann's handicap 40 is not in the sum";
    EXPECT_EQ(sheet.cell(0, 11, 3), "16");
}

// Each 'a' toggles the <PA> mark and each 'p' toggles <PB>. The marks appear in the order they
// were first pressed, and a second press removes one, so "pap" keeps only <PA>.
TEST(PairSheet, PacerAndPreBowlMarkers) {
    struct Case {
        const char* keys;
        const char* name;
    } cases[] = {
        {"a", "<PA> Ann Top"},      {"aa", " Ann Top"},      {"p", "<PB> Ann Top"},
        {"pa", "<PA><PB> Ann Top"}, {"pap", "<PA> Ann Top"}, {"ap", "<PB><PA> Ann Top"},
        {"apa", "<PB> Ann Top"},
    };
    for (const Case& t : cases) {
        LeagueConstants c = pairLeague();
        ScriptedPrompter prompter;
        PairSheet sheet(c, 3, prompter);
        sheet.fill(pairTop(), pairBottom());
        // The pending "15" is cut off by the marker key: the cell goes back to a fresh 0.
        type(sheet, "15");
        type(sheet, t.keys);
        EXPECT_EQ(sheet.cell(0, 1, 0), t.name) << t.keys;
        EXPECT_EQ(sheet.cell(0, 1, 3), "0") << t.keys;
        EXPECT_TRUE(sheet.freshCell()) << t.keys;
        // The marks stay with the person when the pair is shown again.
        sheet.fill(pairTop(), pairBottom());
        EXPECT_EQ(sheet.cell(0, 1, 0), t.name) << t.keys;
    }
}

// In a scratch league (method 1) there is no handicap, so the totals are on row 10; the other
// methods total on row 12. Each side has one bowler: the top bowls 100 every game, and the bottom
// bowls 120 and then 90.
TEST(PairSheet, ThreeAndSixGameLeaguesAndScratch) {
    struct Case {
        const char* what;
        int games, method;
        int totalRow;
        bool hasHandicap;
    } cases[] = {
        {"3 games, handicap", 3, 2, 12, true},
        {"6 games, handicap", 6, 2, 12, true},
        {"scratch league", 3, 1, 10, false},
        {"method 3", 3, 3, 12, true},
    };
    for (const Case& t : cases) {
        LeagueConstants c = pairLeague();
        c.setGamesPerSession(static_cast<std::int16_t>(t.games));
        c.setTeamHdcpMethod(static_cast<std::int16_t>(t.method));
        c.setTeamHdcpBase(700);
        c.setTeamHdcpPct(0.9f);
        ScriptedPrompter prompter;
        // The 1 matches the single row each team is given below.
        PairSheet sheet(c, 1, prompter);
        sheet.fill(sheetTeam(1, {sheetPerson("A", 150, 40)}),
                   sheetTeam(2, {sheetPerson("B", 160, 32)}));
        EXPECT_EQ(sheet.totalRow(), t.totalRow) << t.what;
        EXPECT_EQ(sheet.hasHandicap(), t.hasHandicap) << t.what;
        // The top's games are typed first, then the bottom's, so the last Enter moves focus to the
        // buttons.
        for (int g = 0; g < t.games; ++g)
            type(sheet, "100\r");
        for (int g = 0; g < t.games; ++g)
            type(sheet, g == 0 ? "120\r" : "90\r");
        EXPECT_TRUE(sheet.onButtons()) << t.what;
        EXPECT_EQ(sheet.cell(0, 1, PS::SeriesCol), std::to_string(100 * t.games) + "  ") << t.what;
        // Game slots past the games per session keep a blank mark; in the 6-game case the loop is
        // empty.
        for (int k = t.games; k < 6; ++k)
            EXPECT_EQ(sheet.side(0).wonCaption[k], " ") << t.what << " game " << k + 1;
        // On the scratch row the bottom wins game 1 and the top every other game.
        if (t.method == 1) {
            // Scratch figures: game 1 is 100 v 120, so the top loses, and game 2 is 100 v 90, so
            // the top wins. The handicap row shows 0.
            EXPECT_EQ(sheet.side(0).wonCaption[0], "L") << t.what;
            EXPECT_EQ(sheet.side(0).wonCaption[1], "W") << t.what;
            EXPECT_EQ(sheet.cell(0, 11, 3), "0") << t.what;
        }
        if (t.method == 3) {
            // Under method 3, row 13 holds the bowler's average of 150, and the team handicap is
            // taken from base 700 at 90 percent.
            EXPECT_EQ(sheet.cell(0, 13, 3), "150") << t.what;
            EXPECT_EQ(sheet.cell(0, 11, 3), "495") << t.what << ": (700 - 150) x 0.9";
        }
    }
}

// A vacant bottom team cannot be typed into and gets no handicap rows, so the totals sit on row
// 10.
TEST(PairSheet, VacantTeamFollowsTheRealTeam) {
    LeagueConstants c = pairLeague();
    c.setVacantTeamWithinPins(10);
    ScriptedPrompter prompter;
    PairSheet sheet(c, 3, prompter);
    sheet.fill(
        pairTop(),
        sheetTeam(2, {sheetPerson("V1", 0, 0), sheetPerson("V2", 0, 0), sheetPerson("V3", 0, 0)},
                  true));
    EXPECT_FALSE(sheet.side(1).enabled);
    EXPECT_EQ(sheet.totalRow(), 10);
    // Each vacant row bowls the opposing bowler's average less 10 pins.
    EXPECT_EQ(row(sheet, 1, 1)[3], "140");
    EXPECT_EQ(row(sheet, 1, 2)[5], "170");
    EXPECT_EQ(row(sheet, 1, 3)[PS::SeriesCol], "330  ");
    // Ann 150, Bob 180, Cy 120: vacant 140+170+110 = 420 a game. Game 1 ties (goes to the real
    // team), game 2 the vacant team wins, game 3 the real team.
    const auto result = type(sheet, "150\r100\r200\r200\r200\r200\r70\r100\r20\r");
    // The vacant side has nothing to type, so the top team's last commit goes straight to the
    // buttons.
    EXPECT_EQ(result, PS::Action::FocusButtons) << "no bottom grid to go to";
    EXPECT_EQ(sheet.cell(0, 10, 3), "420");
    EXPECT_EQ(sheet.side(0).wonCaption[0] + sheet.side(0).wonCaption[1] +
                  sheet.side(0).wonCaption[2],
              "WLW");
    EXPECT_EQ(sheet.side(1).wonCaption[0], "L");
    // Without handicap rows, the game-1 win is coloured on the scratch row, row 10.
    EXPECT_EQ(sheet.colour(0, 10, 3), CellColour::Yellow);
}

TEST(PairSheet, AVacantTopTeamHasNoAverageOrHandicapCells) {
    LeagueConstants c = pairLeague();
    c.setVacantTeamWithinPins(10);
    const SheetTeam vacant =
        sheetTeam(2, {sheetPerson("V1", 130, 56), sheetPerson("V2", 125, 60)}, true);
    struct Case {
        bool vacantOnTop;
        const char* avg;
        const char* hcp;
    };
    // A vacant team on top shows 0 in its average and handicap cells. A vacant team on the bottom
    // shows its own 130 and 56.
    for (const Case& t : {Case{true, "0", "0"}, Case{false, "130", "56"}}) {
        ScriptedPrompter prompter;
        PairSheet sheet(c, 3, prompter);
        const int v = t.vacantOnTop ? PS::Top : PS::Bottom;
        if (t.vacantOnTop)
            sheet.fill(vacant, pairBottom());
        else
            sheet.fill(pairTop(), vacant);
        EXPECT_EQ(sheet.cell(v, 1, PS::AvgCol), t.avg) << "vacant on top: " << t.vacantOnTop;
        EXPECT_EQ(sheet.cell(v, 1, PS::HndCol), t.hcp) << "vacant on top: " << t.vacantOnTop;
        // The games still follow the opposing bowler's average less 10 pins (Dee 160, Ann 150).
        EXPECT_EQ(sheet.cell(v, 1, 3), t.vacantOnTop ? "150" : "140");
    }
}

TEST(PairSheet, BothSeriesZeroStaysUndecidedUntilAMarkIsClicked) {
    LeagueConstants c = pairLeague();
    ScriptedPrompter prompter;
    PairSheet sheet(c, 3, prompter);
    sheet.fill(pairTop(), pairBottom());
    // With nothing typed, both series are 0 and no side wins anything automatically.
    sheet.autoCalculate();
    for (int k : {0, 1, 2, 6}) {
        EXPECT_EQ(sheet.side(0).wonCaption[k], " ");
        EXPECT_EQ(sheet.side(0).won[k] + sheet.side(1).won[k], 0);
    }
    EXPECT_EQ(sheet.colour(0, 12, 3), CellColour::White);
    EXPECT_FALSE(sheet.winsSetByHand());

    // clickWon takes a side and a 0-based game index. A mark set by hand turns on winsSetByHand.
    sheet.clickWon(0, 1); // top gets game 2 by hand
    EXPECT_TRUE(sheet.winsSetByHand());
    EXPECT_EQ(sheet.colour(0, 12, 4), CellColour::Yellow);
    EXPECT_EQ(sheet.side(0).wonCaption[1], "W");
    // Once both sides are marked, the game is a tie and each side's won holds 1, so the sum is 2.
    sheet.clickWon(1, 1); // both: a tie
    EXPECT_EQ(sheet.colour(1, 12, 4), CellColour::Green);
    EXPECT_EQ(sheet.side(1).wonCaption[1], "T");
    // A recalculation or a second visit keeps what was marked by hand.
    sheet.autoCalculate();
    sheet.fill(pairTop(), pairBottom());
    EXPECT_EQ(sheet.side(1).wonCaption[1], "T");
    EXPECT_EQ(sheet.side(0).won[1] + sheet.side(1).won[1], 2);
}

TEST(PairSheet, LineupChangeKeepsTheRowsAlreadyTyped) {
    LeagueConstants c = pairLeague();
    ScriptedPrompter prompter;
    PairSheet sheet(c, 3, prompter);
    sheet.fill(pairTop(), pairBottom());
    // Ann's series is 150 + 160 + 170 = 480, and Bob's is 584.
    type(sheet, "150\r160\r170\r200\r190\r194\r");
    sheet.autoCalculate();

    // Shown again with the same lineup: nothing typed moves.
    SheetTeam same = pairTop();
    // With lineupChanged false, fill keeps the rows as they are; the 999 average proves the row
    // was not read again.
    same.lineupChanged = false;
    same.rows[0].average = 999; // would show if the row were refilled
    sheet.fill(same, pairBottom());
    EXPECT_EQ(row(sheet, 0, 1)[1], "150");
    EXPECT_EQ(row(sheet, 0, 1)[PS::SeriesCol], "480  ");

    // The third row gets a sub, the lineup shrinks to two rows and grows back to three: the two
    // typed rows keep their games, the new person's average shows, nothing hidden is counted.
    SheetTeam two = pairTop();
    two.rows.pop_back();
    // Only Ann and Bob remain, so the scratch series is 480 + 584 = 1064, and Cy's empty row
    // counts nothing.
    sheet.fill(two, pairBottom());
    EXPECT_EQ(sheet.cell(0, 10, PS::SeriesCol), "1064  ");
    SheetTeam three = pairTop();
    three.rows[2] = sheetPerson("Sub Sam", 130, 56, 1, 50);
    // The fixture marks this lineup as changed, yet the rows of the same persons keep their games.
    // The new person, with recNo 50, starts blank and shows his own average.
    sheet.fill(three, pairBottom());
    EXPECT_EQ(row(sheet, 0, 1)[3], "150");
    EXPECT_EQ(row(sheet, 0, 2)[PS::SeriesCol], "584  ");
    EXPECT_EQ(row(sheet, 0, 3)[0], " Sub Sam");
    EXPECT_EQ(row(sheet, 0, 3)[1], "130");
    EXPECT_EQ(row(sheet, 0, 3)[3], "0");
}

TEST(PairSheet, TeamFiguresTypedByHandSurviveAnotherVisit) {
    LeagueConstants c = pairLeague();
    ScriptedPrompter prompter;
    PairSheet sheet(c, 3, prompter);
    sheet.fill(pairTop(), pairBottom());
    type(sheet, "150\r160\r170\r");
    // Typing straight into the scratch row replaces the computed figure and locks the team rows.
    sheet.moveTo(0, 10, 3);
    type(sheet, "999\r");
    EXPECT_TRUE(sheet.teamRowsLocked());
    sheet.press(0, 11, 3); // a click into the team handicap row
    type(sheet, "50\r");
    // The total is the typed scratch 999 plus the typed handicap 50.
    EXPECT_EQ(sheet.cell(0, 12, 3), "1049");

    // Next pair and back: the window fills again and recalculates; the typed figures stay.
    sheet.fill(pairTop(), pairBottom());
    EXPECT_EQ(sheet.cell(0, 10, 3), "999");
    EXPECT_EQ(sheet.cell(0, 11, 3), "50");
    EXPECT_EQ(sheet.cell(0, 12, 3), "1049");
    // The recalculate button releases the lock and rebuilds the scratch from the rows. Only Ann
    // has a game 1, so it is 150.
    sheet.recalculateButton();
    EXPECT_FALSE(sheet.teamRowsLocked());
    EXPECT_EQ(sheet.cell(0, 10, 3), "150");
}

TEST(PairSheet, OnlyTypingOrAPressLocksTheTeamRows) {
    using Step = std::function<void(PairSheet&)>;
    // Moving the cursor alone is not an edit; it is used to show that arrows do not lock.
    const Step arrowTo11 = [](PairSheet& s) { s.moveTo(0, PS::HandicapRow, 3); };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        bool locked;
    } cases[] = {
        {"arrows onto the handicap row", {arrowTo11}, false},
        {"Enter across the handicap and scratch rows",
         {arrowTo11, [](PairSheet& s) { type(s, "\r\r\r"); },
          [](PairSheet& s) {
              s.moveTo(0, PS::ScratchRow, 3);
              type(s, "\r\r");
          }},
         false},
        {"a press in the handicap row",
         {[](PairSheet& s) { s.press(0, PS::HandicapRow, 3); }},
         true},
        {"a game typed into the scratch row",
         {[](PairSheet& s) {
             s.moveTo(0, PS::ScratchRow, 3);
             type(s, "999\r");
         }},
         true},
        {"a handicap typed after the arrows",
         {arrowTo11, [](PairSheet& s) { type(s, "50\r"); }},
         true},
    };
    for (const Case& t : cases) {
        LeagueConstants c = pairLeague();
        ScriptedPrompter prompter;
        PairSheet sheet(c, 3, prompter);
        sheet.fill(pairTop(), pairBottom());
        // After the full pair the top loses game 2, 580 v 604, which the ASSERT confirms before
        // the steps run.
        type(sheet, pairKeys());
        ASSERT_EQ(sheet.side(0).wonCaption[1], "L") << t.what;
        // Steps run in order on the same sheet, so a later step starts where the earlier one left
        // the cursor.
        for (const Step& step : t.steps)
            step(sheet);
        EXPECT_EQ(sheet.teamRowsLocked(), t.locked) << t.what;
        // A later correction of Ann's second game (160 to 200) turns game 2 round, unless the
        // secretary's own team figures hold the rows.
        sheet.moveTo(0, 1, 4);
        type(sheet, "200\r\x1b");
        EXPECT_EQ(sheet.cell(0, PS::ScratchRow, 4), t.locked ? "460" : "500") << t.what;
        EXPECT_EQ(sheet.side(0).wonCaption[1], t.locked ? "L" : "W") << t.what;
        EXPECT_EQ(sheet.side(0).won[1], t.locked ? 0 : 1) << t.what;
    }
}

TEST(PairSheet, EntryTimeAverageAndHandicapForANewBowler) {
    struct Case {
        const char* what;
        const char* keys;
        const char* avg;
        const char* hcp;
    } cases[] = {
        // Two games bowled: the average is over the games bowled, and the handicap follows from
        // that average: (200 - 150) x 0.8 = 40 (not from 300 / 3 = 100).
        {"two of three games", "150\r150\r0\r", "150", "40"},
        {"three games", "150\r160\r170\r", "160", "32"},
        {"no series", "0\r0\r0\r", "0", "0"},
        {"a correction updates the average", "150\r150\r0\r\b\b\b100\r100\r100\r", "100", "80"},
    };
    for (const Case& t : cases) {
        LeagueConstants c = pairLeague();
        ScriptedPrompter prompter;
        PairSheet sheet(c, 3, prompter);
        // Both bowlers come from sheetPerson with average 0 and handicap 0 for "New One". The
        // average and handicap cells are then worked out from the games typed.
        sheet.fill(sheetTeam(1, {sheetPerson("New One", 0, 0), sheetPerson("Old", 150, 40)}),
                   pairBottom());
        std::string keys = t.keys;
        // The "\b\b\b" marker is never typed. The keys before it are typed, the cursor goes back
        // to the first game, and the rest are typed over the old games.
        if (const auto at = keys.find("\b\b\b"); at != std::string::npos) {
            type(sheet, keys.substr(0, at));
            sheet.moveTo(0, 1, 3);
            keys = keys.substr(at + 3);
        }
        type(sheet, keys);
        EXPECT_EQ(sheet.cell(0, 1, 1), t.avg) << t.what;
        EXPECT_EQ(sheet.cell(0, 1, 2), t.hcp) << t.what;
        // The handicap shown at entry must equal bowlerHandicap on the same average, formatted by
        // numberDigits, so entry and posting agree.
        EXPECT_EQ(std::string(t.hcp),
                  numberDigits(bowlerHandicap(c, static_cast<float>(Val(t.avg)), 1)))
            << t.what << ": the posting rule";
    }
}

TEST(PairSheet, VacancyKey) {
    LeagueConstants c = pairLeague(); // male: set handicap 10, score -120
    c.setVacantAvgIsScore(1);
    ScriptedPrompter prompter;
    PairSheet sheet(c, 3, prompter);
    sheet.fill(sheetTeam(1, {sheetPerson("Ed", 0, 0, 1), sheetPerson("Fay", 0, 0, 2)}),
               pairBottom());
    // Each 'v' gives a bowler without an average the vacancy score, shown negative, and commits
    // it. With vacant average as score set, the average cell shows 120, and the series counts 360
    // by size.
    type(sheet, "vvv");
    EXPECT_EQ(row(sheet, 0, 1)[3], "-120");
    EXPECT_EQ(row(sheet, 0, 1)[1], "120");
    EXPECT_EQ(row(sheet, 0, 1)[2], "10") << "the set handicap is not replaced by the entry rule";
    EXPECT_EQ(row(sheet, 0, 1)[PS::SeriesCol], "360  ");
    // The fourth 'v' lands on Fay's first game, since the cursor wrapped to row 2.
    type(sheet, "v");
    EXPECT_EQ(row(sheet, 0, 2)[3], "-120");
    EXPECT_EQ(row(sheet, 0, 2)[2], "0") << "no set handicap for women in this league";
}

TEST(PairSheet, VacancyRowsFromTheirNames) {
    LeagueConstants c = pairLeague();
    ScriptedPrompter prompter;
    PairSheet sheet(c, 3, prompter);
    // A row named as a vacancy is filled from that name alone when the sheet is filled, with no
    // key typed.
    sheet.fill(sheetTeam(1, {sheetPerson("Vacancy Male", 0, 0), sheetPerson("Bob", 150, 40)}),
               pairBottom());
    EXPECT_EQ(row(sheet, 0, 1), (std::vector<std::string>{" Vacancy Male", "120", "10", "-120",
                                                          "-120", "-120", "0", "0", "0", "360  "}));
    // Bob has no games yet, so game 1's scratch is the vacancy's 120 alone.
    EXPECT_EQ(sheet.cell(0, 10, 3), "120");
}

TEST(PairSheet, MatchWinsPreviewMatchesPostingAndRestores) {
    LeagueConstants c = pairLeague();
    c.setMatchPointSystem(1);
    c.setIndPointsPerGame(1);
    c.setIndPointsPerSeries(1);
    ScriptedPrompter prompter;
    PairSheet sheet(c, 3, prompter);
    sheet.fill(pairTop(), pairBottom());
    type(sheet, pairKeys());
    // A copy is kept so that the preview can be checked against it, and so that hideMatchWins can
    // be shown to restore every cell and colour.
    const PairSheet before = sheet;
    sheet.showMatchWins();
    EXPECT_TRUE(sheet.previewOn());
    // The preview shows games with handicap added. Ann's games become 190, 200 and 210, for a
    // series of 600.
    EXPECT_EQ(sheet.cell(0, 1, 3), "190") << "Ann 150 + handicap 40";
    EXPECT_EQ(sheet.cell(0, 1, PS::SeriesCol), "600  ");

    // The points are those of the head-to-head rule posting uses, plus the team's game points.
    float top = 0, bottom = 0;
    // For each bowler row, the unpreviewed cells are rebuilt into a MatchRow: columns 3 to 5 are
    // games, column 9 is the series and column 2 the handicap. The points from matchRowPoints are
    // added up per side.
    for (int r = 1; r <= 3; ++r) {
        MatchRow m;
        for (int g = 0; g < 3; ++g) {
            m.topGames[g] = static_cast<float>(Val(before.cell(0, r, 3 + g)));
            m.bottomGames[g] = static_cast<float>(Val(before.cell(1, r, 3 + g)));
        }
        m.topSeries = static_cast<float>(Val(before.cell(0, r, 9)));
        m.bottomSeries = static_cast<float>(Val(before.cell(1, r, 9)));
        m.topHcp = static_cast<float>(Val(before.cell(0, r, 2)));
        m.bottomHcp = static_cast<float>(Val(before.cell(1, r, 2)));
        const MatchRowPoints p = matchRowPoints(c, m, false);
        top += p.topWon;
        bottom += p.bottomWon;
    }
    // Team: top game 1 + half of game 3; bottom game 2, half of game 3, the series.
    EXPECT_EQ(sheet.topPoints(), top + 1.5f);
    EXPECT_EQ(sheet.bottomPoints(), bottom + 2.5f);
    // Ann 190/200/210 against Dee 192/202/182: Dee, Dee, Ann; series 600 against 576.
    EXPECT_EQ(sheet.colour(1, 1, 3), CellColour::Yellow);
    EXPECT_EQ(sheet.colour(0, 1, 5), CellColour::Yellow);
    EXPECT_EQ(sheet.colour(0, 1, PS::SeriesCol), CellColour::Yellow);
    // The button caption is padded to 10 characters.
    EXPECT_EQ(sheet.topButtonCaption().size(), 10u);
    EXPECT_EQ(sheet.topButtonCaption().substr(0, 5), "Top  ");

    // Hiding the preview must restore the exact texts and colours of both sides on every row.
    sheet.hideMatchWins();
    for (int s = 0; s < 2; ++s)
        for (int r = 0; r < PS::Rows; ++r) {
            EXPECT_EQ(row(sheet, s, r), row(before, s, r));
            for (int col = 0; col < PS::Cols; ++col)
                EXPECT_EQ(sheet.colour(s, r, col), before.colour(s, r, col));
        }
}

TEST(MatchPoints, HeadToHeadRules) {
    struct Case {
        const char* what;
        int blindToWinner;
        bool vacant;
        float top, bottom;        // game 1
        bool topMark, bottomMark; // team marks of game 1
        float topWon, bottomWon;
    } cases[] = {
        {"higher with handicap wins", 0, false, 150, 150, false, false, 1, 0},
        {"equal with handicap ties", 0, false, 150, 160, false, false, 0.5f, 0.5f},
        {"a blind by its size", 0, false, -150, 140, false, false, 1, 0},
        {"blind follows the team", 1, false, -150, 140, false, true, 0, 1},
        {"blind, team tie", 1, false, -150, 140, true, true, 0.5f, 0.5f},
        {"blind, no mark", 1, false, -150, 140, false, false, 0, 0},
        {"vacant pair: no handicap, tie to the top", 0, true, 150, 150, false, false, 1, 0},
    };
    // One game is played. Top 150 + 20 is set against bottom 160 + 10: the first case is 170 v
    // 160, the second 170 v 170 for a tie, and a blind -150 counts 170 v 150. Once blindToWinner
    // is set, a blind game follows the team marks: the marked side wins, two marks split the
    // point, and no mark gives nothing.
    for (const Case& t : cases) {
        LeagueConstants c = pairLeague();
        c.setGamesPerSession(1);
        c.setIndPointsPerGame(1);
        c.setBlindMatchPointToWinner(static_cast<std::int16_t>(t.blindToWinner));
        MatchRow m;
        m.topGames[0] = t.top;
        m.bottomGames[0] = t.bottom;
        m.topHcp = 20; // top 150 + 20 against bottom 160 + 10
        m.bottomHcp = 10;
        m.topMarked[0] = t.topMark;
        m.bottomMarked[0] = t.bottomMark;
        // In the vacant case no handicap is added, so 150 v 150 ties and the point goes to the
        // top.
        const MatchRowPoints p = matchRowPoints(c, m, t.vacant);
        EXPECT_EQ(p.topWon, t.topWon) << t.what;
        EXPECT_EQ(p.bottomWon, t.bottomWon) << t.what;
        // One point per game is split between the sides, so topWon + topLost is 1 when anything
        // was awarded and 0 when nothing was.
        EXPECT_EQ(p.topWon + p.topLost, t.topWon + t.bottomWon > 0 ? 1 : 0) << t.what;
    }
}

TEST(PairSheet, LastPairQuestionOverrideAndCaption) {
    LeagueConstants c = pairLeague();
    ScriptedPrompter prompter;
    PairSheet sheet(c, 3, prompter);
    sheet.fill(pairTop(), pairBottom());
    // Only the top team has games, so the blank-team check asks first. A No stops, and the queued
    // Yes lets it go on.
    type(sheet, "150\r160\r170\r");
    prompter.answer(Answer::No);
    EXPECT_FALSE(confirmBlankTeams(sheet, prompter));
    EXPECT_EQ(prompter.shown().back().title, "One or more blank teams");
    EXPECT_EQ(prompter.shown().back().text,
              "You have not entered scores for both teams\nDo you really wish to continue?");
    prompter.answer(Answer::Yes);
    EXPECT_TRUE(confirmBlankTeams(sheet, prompter));
    // The first 12 characters of pairKeys are Ann's three games, which are already typed. The rest
    // fills both teams, so the check passes with nothing queued.
    type(sheet, std::string(pairKeys()).substr(12));
    EXPECT_TRUE(confirmBlankTeams(sheet, prompter));
    EXPECT_TRUE(prompter.allAnswered());

    League league;
    // WinOverride 0 reads as off. The toggle sets team 4's flag to -1, and after that the caption
    // for team 3 reads On. A second toggle leaves team 3 at 0 and gives the Off caption.
    league.Teams[3][TeamLine::WinOverride] = 0;
    EXPECT_EQ(overrideWinsCaption(league, 3), "O&verride Wins Off");
    EXPECT_EQ(toggleOverrideWins(league, 3, 4, prompter), "O&verride On");
    EXPECT_EQ(prompter.messages().back(),
              "When all teams are entered, you will be allowed to enter wins and losses.");
    EXPECT_EQ(league.Teams[4][TeamLine::WinOverride], -1);
    EXPECT_EQ(overrideWinsCaption(league, 3), "O&verride Wins On");
    EXPECT_EQ(toggleOverrideWins(league, 3, 4, prompter), "O&verride Wins Off");
    EXPECT_EQ(league.Teams[3][TeamLine::WinOverride], 0);

    // The caption pads the lane numbers to two places, which gives " 3 -  4".
    EXPECT_EQ(pairCaption(3, 4, 3, 1), "Teams 3 and 4 on Lanes { 3 -  4 }");
}

// The bottom team bowled nothing but has a team handicap typed for its first game: a handicap
// league sees a total and goes on; a scratch league sees a team without pins and asks.
TEST(PairSheet, BlankTeamQuestionFollowsTheLeaguesDecidingSeries) {
    struct Case {
        const char* what;
        int method;
        bool asks;
    } cases[] = {{"handicap league", 2, false}, {"scratch league", 1, true}};
    for (const Case& t : cases) {
        LeagueConstants c = pairLeague();
        c.setTeamHdcpMethod(static_cast<std::int16_t>(t.method));
        ScriptedPrompter prompter;
        PairSheet sheet(c, 3, prompter);
        sheet.fill(pairTop(), pairBottom());
        type(sheet, "150\r160\r170\r200\r190\r194\r110\r110\r120\r"
                    "0\r0\r0\r0\r0\r0\r0\r0\r0\r");
        // The bottom bowled nothing, so its scratch series is 0. The handicap typed into game 1
        // alone makes its total 50.
        sheet.moveTo(1, PS::HandicapRow, 3);
        type(sheet, "50\r");
        ASSERT_EQ(sheet.cell(1, PS::ScratchRow, PS::SeriesCol), "0  ") << t.what;
        ASSERT_EQ(sheet.cell(1, PS::TotalsRow, PS::SeriesCol), "50  ") << t.what;
        if (t.asks) prompter.answer(Answer::No);
        // A handicap league decides on the total, so 50 counts as a result and nothing is asked. A
        // scratch league decides on 0 pins and asks; No makes the check return false.
        EXPECT_EQ(confirmBlankTeams(sheet, prompter), !t.asks) << t.what;
        EXPECT_EQ(prompter.shown().size(), t.asks ? 1u : 0u) << t.what;
        EXPECT_TRUE(prompter.allAnswered()) << t.what;
    }
}

TEST(PairSheet, PrintFormUnderlinesTheWins) {
    LeagueConstants c = pairLeague();
    ScriptedPrompter prompter;
    PairSheet sheet(c, 3, prompter);
    sheet.fill(pairTop(), pairBottom());
    type(sheet, pairKeys());
    const std::vector<PrintedLine> lines = printForm(sheet);
    // Each side takes ten lines, and one legend line ends the form. The top's total is at index 6,
    // and the bottom's is at 10 + 6.
    ASSERT_EQ(lines.size(), 2u * (1 + 3 + 3 + 3) + 1);
    EXPECT_EQ(lines[0].text, " Team 1                          Avg   Hnd    G1    G2    G3   "
                             "  Total   ");
    EXPECT_EQ(lines[2].text, " Bob Top                         180    16   200   190   194    "
                             "584     ");
    const PrintedLine& total = lines[6];
    EXPECT_EQ(total.text, " Total                                 120   580   580   604   "
                          "1764     ");
    // Game 1 won and game 3 tied by the top team.
    EXPECT_EQ(total.underline, (std::vector<std::pair<int, int>>{{44, 4}, {56, 4}}));
    EXPECT_EQ(lines[10 + 6].underline.size(), 3u) << "bottom: game 2, game 3 and the series";
    EXPECT_EQ(lines.back().text, "Wins are shown as underlined");
}

TEST(PairSheet, LoadsTheRowsFromTheLineupCodes) {
    test::TempFolder folder;
    League league = test::LeagueBuilder(folder.path())
                        .teams(2, 3)
                        .person(1, 2, {"Bo", "Bright", 1, 171})
                        .sub({"Sal", "Sub", 2, 133})
                        .build();
    // LineupFlags is indexed by lineup row and then team. A code below 1000 picks a position, 1000
    // leaves the row empty, and 1001 picks the sub added above.
    league.LineupFlags[1][1] = 2;    // position 2 bowls first
    league.LineupFlags[2][1] = 1001; // the sub second
    league.LineupFlags[3][1] = 1000; // nobody
    const SheetTeam t = loadSheetTeam(league, 1, 3, true);
    ASSERT_EQ(t.rows.size(), 3u);
    EXPECT_EQ(t.name, "Team 1");
    EXPECT_EQ(t.rows[0].name, "Bo Bright");
    EXPECT_EQ(t.rows[0].average, 171);
    EXPECT_EQ(t.rows[1].name, "Sal Sub");
    EXPECT_EQ(t.rows[1].sex, 2);
    // The empty row carries recNo 0 and is shown as a vacant bowler once the sheet is filled.
    EXPECT_EQ(t.rows[2].recNo, 0);
    ScriptedPrompter prompter;
    PairSheet sheet(league.constants, 3, prompter);
    sheet.fill(t, loadSheetTeam(league, 2, 3, true));
    EXPECT_EQ(sheet.cell(0, 3, 0), " Vacant Bowler");
    EXPECT_EQ(sheet.cell(0, 0, 0), " Team 1");
}

} // namespace
} // namespace tolvane
