/*
 * Checks how the week, month and day rename boxes vet and normalise typed text, how they are
 * filled from an existing name, and how renameWeekFile applies them in a folder. The box checks
 * run table-wise through checkBox. Each folder case starts from a fresh temporary folder, and a
 * refusal is judged by its message and by both files keeping their bytes.
 */
#include <gtest/gtest.h>

#include "files/WeekFileRename.h"
#include "support/LeagueBuilder.h"

using namespace tolvane;

namespace {

struct BoxCase {
    const char* typed;
    const char* kept; // nullptr: refused
};

// Runs every case through one box check: an accepted entry must come back as kept, and a refused
// one must carry this box's own refusal text.
void checkBox(RenameBoxCheck (*check)(std::string_view), const char* refusal,
              std::initializer_list<BoxCase> cases) {
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.typed);
        RenameBoxCheck r = check(c.typed);
        if (c.kept) {
            EXPECT_TRUE(r.accepted());
            EXPECT_EQ(r.text, c.kept);
        } else {
            EXPECT_EQ(r.refusal, refusal);
        }
    }
}

} // namespace

TEST(WeekFileRename, WhatEachBoxTakes) {
    // A single week digit is zero-padded ("7" becomes "07"), while three digits, empty text,
    // letters or a sign are refused.
    checkBox(checkRenameWeek, WeekBoxRefusal,
             {{"7", "07"},
              {"00", "00"},
              {"99", "99"},
              {"100", nullptr},
              {"", nullptr},
              {"x1", nullptr},
              {"-1", nullptr}});
    // Three letters keep only the first capital, so "DEC" becomes "Dec"; "XX" is kept lowercased
    // as "xx", while "Ja" and a trailing digit are refused.
    checkBox(checkRenameMonth, MonthBoxRefusal,
             {{"jan", "Jan"},
              {"DEC", "Dec"},
              {"sTa", "Sta"},
              {"XXX", "Xxx"},
              {"XX", "xx"},
              {"Jun1", nullptr},
              {"Ja", nullptr},
              {"", nullptr}});
    // Days 1 to 31 pass as typed, with or without a leading zero, as does "99"; letters are
    // lowercased ("RT" to "rt"); zero, "32", three digits and a lone "r" are refused.
    checkBox(checkRenameDay, DayBoxRefusal,
             {{"1", "1"},
              {"9", "9"},
              {"05", "05"},
              {"31", "31"},
              {"99", "99"},
              {"RT", "rt"},
              {"Xx", "xx"},
              {"0", nullptr},
              {"00", nullptr},
              {"32", nullptr},
              {"123", nullptr},
              {"r", nullptr}});
    EXPECT_TRUE(renameBoxAccepts('a'));
    EXPECT_TRUE(renameBoxAccepts('7'));
    for (char c : {'.', '/', '\\', ' ', '-', '*'})
        EXPECT_FALSE(renameBoxAccepts(c)) << c;
}

TEST(WeekFileRename, TheBoxesStartFromTheName) {
    // "00Start.Tvl" splits into 00, Sta and rt, and those boxes rebuild the same name.
    RenameBoxes b = renameBoxesOf("00Start.Tvl");
    EXPECT_EQ(b.week, "00");
    EXPECT_EQ(b.month, "Sta");
    EXPECT_EQ(b.day, "rt");
    EXPECT_EQ(renamedFileName(b), "00Start.Tvl");
    b = renameBoxesOf("3.Tvl");
    EXPECT_EQ(renamedFileName(b), "3.Tvl");
}

TEST(WeekFileRename, RenameCases) {
    struct Case {
        const char* what;
        RenameBoxes boxes;
        const char* newName; // nullptr: refused
        const char* message;
    };
    // Every case renames 01sep12.tvl next to 00START.TVL. A clash with the other file is found
    // regardless of case, but the file's own name in another case is allowed.
    const std::vector<Case> cases = {
        {"valid, made whole", {"2", "sep", "19"}, "02Sep19.Tvl", ""},
        {"day 31", {"03", "Oct", "31"}, "03Oct31.Tvl", ""},
        {"bad month", {"02", "Sex", "19"}, nullptr, MonthBoxRefusal},
        {"bad week", {"1x", "Sep", "19"}, nullptr, WeekBoxRefusal},
        {"bad day", {"02", "Sep", "40"}, nullptr, DayBoxRefusal},
        {"another file has it in another case",
         {"00", "STA", "RT"},
         nullptr,
         "A week file named 00START.TVL already exists."},
        {"its own name in another case", {"01", "SEP", "12"}, "01Sep12.Tvl", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempFolder folder;
        ASSERT_EQ(writeFileAtomic(folder.path() / "00START.TVL", "start"), "");
        ASSERT_EQ(writeFileAtomic(folder.path() / "01sep12.tvl", "week 1"), "");
        RenameResult r = renameWeekFile(folder.path(), "01sep12.tvl", c.boxes);
        if (c.newName) {
            ASSERT_TRUE(r.newName) << r.message;
            EXPECT_EQ(*r.newName, c.newName);
            EXPECT_EQ(readWholeFile(folder.path() / c.newName), "week 1");
            // Two files left means the old name is gone rather than copied.
            EXPECT_EQ(listWeekFiles(folder.path()).size(), 2u);
        } else {
            EXPECT_FALSE(r.newName);
            EXPECT_EQ(r.message, c.message);
            EXPECT_EQ(readWholeFile(folder.path() / "01sep12.tvl"), "week 1");
            EXPECT_EQ(readWholeFile(folder.path() / "00START.TVL"), "start");
        }
    }
}

TEST(WeekFileRename, TheSeasonStartConfirmedUnchangedKeepsItsName) {
    test::TempFolder folder;
    ASSERT_EQ(writeFileAtomic(folder.path() / "00Start.Tvl", "start"), "");
    RenameResult r = renameWeekFile(folder.path(), "00Start.Tvl", renameBoxesOf("00Start.Tvl"));
    ASSERT_TRUE(r.newName);
    EXPECT_EQ(*r.newName, "00Start.Tvl");
    EXPECT_EQ(listWeekFiles(folder.path()), (std::vector<std::string>{"00Start.Tvl"}));
}
