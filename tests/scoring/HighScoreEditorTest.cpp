// The high-score editor's working copy: what stays hidden, the replacement names, the score boxes.

#include <gtest/gtest.h>

#include "scoring/HighScoreEditor.h"

namespace tolvane {
namespace {

constexpr int MaleSG = 5, MaleHS = 8;

// Builds league constants from the InitConstants defaults and changes only the bowler precedence
// rule, so each test's outcome depends on that rule alone.
LeagueConstants league(int bowlerRule) {
    LeagueConstants c;
    InitConstants(c);
    c.setBowlerPrecedence(static_cast<std::int16_t>(bowlerRule));
    return c;
}

// Reads all HighTable::Ranks score boxes as the editor shows them, with rank 1 at index 0. A test
// edits one value and passes the array back through applyScores.
std::array<int, HighTable::Ranks> scoresOf(const HighScoreEditor& e) {
    std::array<int, HighTable::Ranks> s{};
    for (int r = 1; r <= HighTable::Ranks; ++r)
        s[static_cast<std::size_t>(r - 1)] = e.score(r);
    return s;
}

TEST(HighScoreEditor, AnEntryHiddenByHandStaysHiddenAfterOtherEdits) {
    const LeagueConstants c = league(1);
    HighTable t;
    t.at(MaleSG, 1) = {1, 250};
    t.at(MaleSG, 2) = {3, 230};
    // A negative score marks an entry as hidden, and the editor keeps that mark even though no
    // precedence rule would hide it.
    t.at(MaleSG, 3) = {2, -240}; // hidden in an earlier session: no rule hides it
    HighScoreEditor e(t, c, {}, MaleSG);
    auto scores = scoresOf(e);
    // Typing a new score at rank 1 counts as an edit, so applyScores reorders the list and returns
    // true.
    scores[0] = 260;
    EXPECT_TRUE(e.applyScores(scores));
    EXPECT_EQ(e.table().at(MaleSG, 12), (HighEntry{2, -240}))
        << "hidden entries sink below the empty places";
    EXPECT_FALSE(e.applyScores(scoresOf(e))) << "nothing typed, nothing reordered";

    scores = scoresOf(e);
    // Index 11 is rank 12, where the hidden -240 sank. Typing a positive 240 shows it again, and
    // it sorts between 260 and 230.
    scores[11] = 240; // shown again by hand
    e.applyScores(scores);
    EXPECT_EQ(e.table().at(MaleSG, 2), (HighEntry{2, 240}));
    EXPECT_TRUE(e.changed());
}

TEST(HighScoreEditor, PrecedenceFollowsANewOwner) {
    const LeagueConstants c = league(2); // the series top three claim the games
    HighTable t;
    t.at(MaleHS, 1) = {2, 700};
    t.at(MaleSG, 1) = {3, 240};
    t.at(MaleSG, 2) = {2, -250};
    HighScoreEditor e(t, c, {}, MaleHS);
    // Gives rank 1 of the editor's category (MaleHS) to record 3. Record 2 leaves the series top
    // three, so its game shows again; record 3 is now claimed, so its 240 is hidden at rank 12.
    e.replaceRecord(1, 3);
    e.applyScores(scoresOf(e));
    EXPECT_EQ(e.table().at(MaleSG, 1), (HighEntry{2, 250})) << "no longer claimed: shown again";
    EXPECT_EQ(e.table().at(MaleSG, 12), (HighEntry{3, -240}));
}

TEST(HighScoreEditor, ReplacementNamesAreSortedAndTellNamesakesApart) {
    HighScoreNames names;
    // Record 3 has an empty name and sorts last as "Zzzzz". The two "pat Lee" records get their
    // record numbers in parentheses, and person 1 appears once although listed twice.
    names.people = {{1, "pat Lee"}, {2, "Ann Ray"}, {3, ""}, {4, "pat Lee"}, {5, "Bob Orr"}};
    names.peopleBySex[1] = {1, 3, 4, 5, 1}; // person 1 is on the roster and the sub list
    names.peopleBySex[2] = {2};
    names.teams = {{1, "Pins"}, {2, "Alleys"}};
    names.teamList = {1, 2};
    std::vector<std::pair<std::string, int>> men;
    for (const ReplacementName& n : names.replacements(MaleSG))
        men.emplace_back(n.text, n.recNo);
    EXPECT_EQ(men, (std::vector<std::pair<std::string, int>>{
                       {"Bob Orr", 5}, {"pat Lee (1)", 1}, {"pat Lee (4)", 4}, {"Zzzzz", 3}}));
    // Category 1 lists team names, sorted, so "Alleys" comes before "Pins".
    EXPECT_EQ(names.replacements(1).front().text, "Alleys");
    EXPECT_EQ(names.nameOf(1, 2), "Alleys");
    EXPECT_EQ(names.nameOf(MaleSG, 0), "");
}

TEST(HighScoreEditor, ScoreBoxes) {
    struct Case {
        const char* text;
        int value;
        bool beep;
    };
    // Blank and non-numeric text read as 0 without a beep. 40000 and -32768 are refused with a
    // beep and read as 0, while 32767 and -150 are kept.
    for (const Case& t :
         {Case{"", 0, false}, Case{"  ", 0, false}, Case{"abc", 0, false},
          Case{"-150", -150, false}, Case{" 212", 212, false}, Case{"32767", 32767, false},
          Case{"40000", 0, true}, Case{"-32768", 0, true}}) {
        const ScoreBoxValue v = readScoreBox(t.text);
        EXPECT_EQ(v.value, t.value) << t.text;
        EXPECT_EQ(v.beep, t.beep) << t.text;
    }
}

} // namespace
} // namespace tolvane
