/*
 * Tests the model behind the league setup window, with no real window. Each test loads a
 * LeagueConstants record and ConfigCounts into a ConfigForm, then drives its boxes by name with
 * setText, setChecked and selectOption, and reads back text, enabled, checked or visible. Leaving
 * a box with leave runs that box's check; a ScriptedPrompter records the message shown, and a
 * refused box goes back to its earlier text. checkBeforeStore plays the part of OK and checks
 * again, and store writes what the boxes show back into a record and counts. The order is always
 * load first, then edits and leaves, then checkBeforeStore and store.
 */
#include <gtest/gtest.h>

#include <functional>

#include "setup/ConfigForm.h"
#include "support/ScriptedPrompter.h"

using namespace tolvane;

namespace {

// A new league's record as its window gets it: the defaults and a start date.
LeagueConstants newLeagueRecord() {
    // InitConstants gives the defaults that NewLeagueShowsTheInitialValues expects. A complete
    // start date is set because a record without one makes checkBeforeStore refuse and send focus
    // to the date box.
    LeagueConstants c;
    InitConstants(c);
    c.setStartDate("09-05-2024");
    return c;
}

// The true passed to load marks a new league. Tests on it see rosterSetHere true and the team
// count box enabled, while a load with false locks the team count and roster.
ConfigForm newLeagueForm() {
    ConfigForm form;
    form.load(newLeagueRecord(), ConfigCounts{}, true);
    return form;
}

// One row of the table in EveryBoxChecksItsEntry. Each row runs on a fresh form, and before may be
// null when the box needs no switch turned on first.
struct Entry {
    const char* name;
    std::function<void(ConfigForm&)> before; // what is done before the entry
    const char* box;
    const char* typed;
    const char* shows;   // the box's text afterwards
    const char* message; // the message shown, "" for none
};

} // namespace

TEST(ConfigForm, EveryBoxChecksItsEntry) {
    // Selects team handicap option Option2_n. Rows that test Text3_0 or Text3_1 need an option
    // that enables those boxes.
    auto method = [](int option) {
        return [option](ConfigForm& f) { f.selectOption("Option2_" + std::to_string(option)); };
    };
    // Ticks a check box before the entry, for boxes that only take entries once their switch is
    // on.
    auto check = [](const char* box) { return [box](ConfigForm& f) { f.setChecked(box, true); }; };
    // The text is compared as it stands, three lines joined by newlines.
    const std::string oddTeams = "You must be an even number, from 2 to 58\nSelect blind team from "
                                 "the Blinds menu\nif have an odd number of teams";
    // On a refusal the box shows its value from before the entry, for example 7 teams goes back to
    // the default 6. Percentage boxes read 80 as 80 % and show ".80", read 1 as 100 % and show
    // "1.00", and show a typed fraction such as .9 as ".90". A negative percentage becomes ".00"
    // and non-numeric text becomes "0", both without a message.
    const Entry entries[] = {
        {"odd team count", nullptr, "Text2_0", "7", "6", oddTeams.c_str()},
        {"too many teams", nullptr, "Text2_0", "60", "6",
         "You must enter a number between 2 and 58"},
        {"empty team count", nullptr, "Text2_0", "", "6",
         "You must enter a number between 2 and 58"},
        {"even team count", nullptr, "Text2_0", "8", "8", ""},
        {"bowling out of range", nullptr, "Text2_1", "10", "3",
         "You must enter a number between 1 and 9"},
        {"bowling above the roster, left for the roster box", nullptr, "Text2_1", "4", "4", ""},
        {"roster out of range", nullptr, "Text2_2", "16", "3",
         "You must enter a number between 1 and 15"},
        {"80 is 80 %", nullptr, "Text3_2", "80", ".80", ""},
        {"1 is 100 %", nullptr, "Text3_4", "1", "1.00", ""},
        {"a fraction stays", nullptr, "Text3_2", ".9", ".90", ""},
        {"negative percentage", nullptr, "Text3_2", "-5", ".00", ""},
        {"team percentage", method(2), "Text3_0", "85", ".85", ""},
        {"percentage above 100 %", nullptr, "Text3_2", "150", ".80",
         "Must be a number from 0 to 100"},
        {"team percentage above 100 %", method(1), "Text3_0", "250", ".00",
         "Must be a number from 0 to 100"},
        {"team base", method(1), "Text3_1", "2500", "0",
         "You must enter a number between 0 and 2000"},
        {"bowler base", nullptr, "Text3_3", "2001", "200",
         "You must enter a number between 0 and 2000"},
        {"points per game", nullptr, "Text4_0", "11", "1",
         "You must enter a number between 0 and 10"},
        {"not a number", nullptr, "Text4_0", "abc", "0", ""},
        {"match points", check("Check3"), "Text6_1", "12", "0",
         "You must enter a number between 0 and 10"},
        {"games", nullptr, "Text7_0", "7", "3", "Must be between 1 and 6"},
        {"highest game", nullptr, "Text7_1", "250", "300", "Must be 300 or higher"},
        {"blind pins", nullptr, "Text5_0", "95", "10", "Must be a number from 0 to 90"},
        {"blind fraction", nullptr, "Text5_1", ".1", ".10", ""},
        {"vacant score negated", nullptr, "Text5_2", "130", "-130", ""},
        {"vacant score too low", nullptr, "Text5_4", "-400", "-120",
         "Must be a number from -300 to 0"},
        {"vacant handicap", nullptr, "Text5_3", "200", "10", "Must be a number from 0 to 199"},
        {"within pins", check("Check4_2"), "Text5_7", "150", "0", "Must be a number from 0 to 100"},
        {"decimals", nullptr, "Text9_0", "4", "0", "Must be a number from 0 to 3"},
        {"average floor", nullptr, "Text9_2", "100", "0", "Must be a number from 0 to 99"},
        {"average floor at its top", nullptr, "Text9_2", "99", "99", ""},
        {"team average floor", nullptr, "Text9_3", "1000", "0", "Must be a number from 0 to 999"},
        {"full handicap", nullptr, "Text11_0", "2001", "999", "Must be a number from 0 to 2000"},
        {"minimum team handicap", nullptr, "Text11_1", "5", "0", "Must be a number from -99 to 0"},
        {"maximum team handicap", nullptr, "Text11_2", "0", "999",
         "Must be a number from 2 to 999 and should never be 0"},
        {"team high game bonus", nullptr, "Text8_0", "7", "0", "Must be a number from 0 to 6"},
        {"margin pins", nullptr, "Text8_8", "0", "25", "Must be a number from 1 to 201"},
        {"margin pins in range", nullptr, "Text8_8", "1", "1", ""},
        {"female bonus", nullptr, "Text8_7", "11", "0", "Must be a number from 0 to 10"},
        {"Peterson pins", nullptr, "Text8_4", "101", "50", "Must be a number from 0 to 100"},
        {"weeks", nullptr, "Text10_1", "53", "32", "Must be a number from 1 to 52"},
        {"weeks bowled", nullptr, "Text10_3", "33", "0", "Must be a number from 0 to 32"},
        {"days between", nullptr, "Text10_6", "31", "7", "Must be a number from 1 to 30"},
        {"days between at its top", nullptr, "Text10_6", "30", "30", ""},
    };
    // A new form for each row, so one row's accepted value cannot change the bounds of the next.
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.name);
        ConfigForm form = newLeagueForm();
        if (e.before) e.before(form);
        test::ScriptedPrompter prompter;
        // setText only places the text. The check runs in leave, as when focus moves off the box.
        form.setText(e.box, e.typed);
        ConfigForm::LeaveResult r = form.leave(e.box, prompter);
        EXPECT_EQ(form.text(e.box), e.shows);
        // A row expects acceptance exactly when it expects no message.
        EXPECT_EQ(r.accepted, std::string(e.message).empty());
        // When a message is expected it must be the only one, so a single leave never shows two.
        if (std::string(e.message).empty())
            EXPECT_TRUE(prompter.messages().empty());
        else
            EXPECT_EQ(prompter.messages(), std::vector<std::string>{e.message});
    }
}

TEST(ConfigForm, StoresWhatTheBoxesShow) {
    ConfigForm form = newLeagueForm();
    test::ScriptedPrompter prompter;
    // Types into a box and leaves it, failing the test if any of these entries is refused.
    auto enter = [&](const char* box, const char* text) {
        form.setText(box, text);
        EXPECT_TRUE(form.leave(box, prompter).accepted) << box;
    };
    enter("Text3_2", "80");
    enter("Text3_4", "1");
    enter("Text8_4", "75");
    enter("Text5_2", "110");
    enter("Text5_0", ".9");
    // The surrounding spaces are trimmed and the phone text is stored left-aligned in its 14-byte
    // field at offset 170. The eight characters of "555-0100" are followed by six spaces.
    enter("Text1_4", "  555-0100  ");
    // Check8_1 on is stored as EuroDates -1.
    form.setChecked("Check8_1", true);
    // Option2_2 is team handicap method 4. It enables the percentage box but not the base box, so
    // the base is stored as 0.
    form.selectOption("Option2_2");
    enter("Text3_0", "90");

    // record returns the record the form was loaded with. store then writes the boxes over that
    // copy.
    LeagueConstants c = form.record();
    ConfigCounts counts;
    form.store(c, counts);
    EXPECT_EQ(c.MaleHdcpPct(), 0.80f);
    EXPECT_EQ(c.FemaleHdcpPct(), 1.0f);
    EXPECT_EQ(c.PetersonPins(), 50);
    EXPECT_EQ(c.VacantMaleScore(), -110);
    EXPECT_EQ(c.BlindMalePins(), 0.9f);
    EXPECT_EQ(c.rawText(170, 14), "555-0100      ");
    EXPECT_EQ(c.EuroDates(), -1);
    EXPECT_EQ(c.TeamHdcpMethod(), 4);
    EXPECT_EQ(c.TeamHdcpPct(), 0.90f);
    EXPECT_EQ(c.TeamHdcpBase(), 0);
}

TEST(ConfigForm, AnUntouchedFormKeepsEveryByte) {
    // Odd bytes the window never shows exactly: a NUL inside a name, a blind pin fraction that
    // shows rounded, reserved space.
    LeagueConstants record = newLeagueRecord();
    // Fills the reserved space with a pattern of each index truncated to a byte, so any byte the
    // form rewrites would differ.
    for (std::size_t i = 1288; i < 2048; ++i)
        record.bytes()[i] = static_cast<std::uint8_t>(i);
    record.setLeagueName("Monday Mixers");
    // A NUL inside the league name. The name box cannot show it, yet an untouched form must store
    // it back unchanged.
    record.bytes()[20] = 0;
    // A blind pin fraction the box shows rounded. Storing an untouched box must not write the
    // rounded value.
    record.setBlindMalePins(0.125f);
    // Method 3 keeps both the team percentage and team base boxes enabled, so they show the record
    // values rather than 0.
    record.setTeamHdcpMethod(3);
    record.setTeamHdcpPct(0.855f);
    record.setTeamHdcpBase(700);
    record.setEuroDates(1);
    // A vacant female handicap shows 0 while its set-handicap box is off, and is stored so.
    record.setVacantFemaleHdcp(0);

    ConfigForm form;
    // The first count is the team count and the fourth is weeks bowled, as the other tests' bounds
    // show.
    ConfigCounts counts{8, 4, 5, 12, 3};
    form.load(record, counts, false);
    LeagueConstants stored = record;
    ConfigCounts storedCounts;
    form.store(stored, storedCounts);
    // Compares the raw bytes of every field that fields() lists, by its offset and width, not just
    // the decoded values.
    for (const FieldInfo& f : LeagueConstants::fields())
        EXPECT_EQ(stored.rawText(f.offset, f.width), record.rawText(f.offset, f.width)) << f.name;
    EXPECT_EQ(storedCounts, counts);
    // Loading and storing without any edit must not report a change that affects week data.
    EXPECT_FALSE(form.weekDataChanged());
}

// Each option maps to a stored method: Option2_0 is 2, Option2_1 is 3, Option2_2 is 4 and
// Option2_3 is 1. Option2_3 also disables the four bowler boxes and shows 0 in them.
TEST(ConfigForm, TeamHandicapMethodsEnableTheirBoxes) {
    LeagueConstants record = newLeagueRecord();
    record.setTeamHdcpPct(0.9f);
    record.setTeamHdcpBase(700);
    struct Case {
        const char* option;
        int method;
        bool pct, base, bowlers;
        const char* pctText;
        const char* baseText;
    } cases[] = {
        {"Option2_0", 2, false, false, true, "0", "0"},
        {"Option2_1", 3, true, true, true, ".90", "700"},
        {"Option2_2", 4, true, false, true, ".90", "0"},
        {"Option2_3", 1, false, false, false, "0", "0"},
    };
    // Each case loads a fresh form, so the option is selected from the record's state and not from
    // a previous case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        ConfigForm form;
        form.load(record, ConfigCounts{}, false);
        form.selectOption(c.option);
        EXPECT_EQ(form.teamHdcpMethod(), c.method);
        EXPECT_EQ(form.enabled("Text3_0"), c.pct);
        EXPECT_EQ(form.enabled("Text3_1"), c.base);
        // Enabled boxes show the record values .90 and 700. Disabled ones show 0.
        EXPECT_EQ(form.text("Text3_0"), c.pctText);
        EXPECT_EQ(form.text("Text3_1"), c.baseText);
        for (const char* box : {"Text3_2", "Text3_3", "Text3_4", "Text3_5"}) {
            EXPECT_EQ(form.enabled(box), c.bowlers) << box;
            if (!c.bowlers) {
                EXPECT_EQ(form.text(box), "0") << box;
            }
        }
    }
    // Back from scratch bowling the bowler boxes show the record again.
    ConfigForm form;
    form.load(record, ConfigCounts{}, false);
    // Option2_3 zeroes the bowler boxes, and Option2_0 must then refill them from the record, for
    // example ".80" and "200", rather than keep the zeros.
    form.selectOption("Option2_3");
    form.selectOption("Option2_0");
    EXPECT_EQ(form.text("Text3_2"), ".80");
    EXPECT_EQ(form.text("Text3_5"), "200");
}

TEST(ConfigForm, BowlerCategoriesEnableTheHandicapPairs) {
    struct Case {
        bool adultMale, adultFemale, juniorMale, juniorFemale;
        // The male pair is enabled when adult male or junior male is checked, and the female pair
        // when adult female or junior female is. A disabled pair shows 0.
        bool male, female;
    } cases[] = {
        {true, true, false, false, true, true},     {false, true, false, false, false, true},
        {false, false, true, false, true, false},   {false, false, false, true, false, true},
        {false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.adultMale << c.adultFemale << c.juniorMale << c.juniorFemale);
        ConfigForm form = newLeagueForm();
        form.setChecked("Check2_1", c.adultMale);
        form.setChecked("Check2_2", c.adultFemale);
        form.setChecked("Check2_3", c.juniorMale);
        form.setChecked("Check2_4", c.juniorFemale);
        EXPECT_EQ(form.enabled("Text3_2"), c.male);
        EXPECT_EQ(form.enabled("Text3_3"), c.male);
        EXPECT_EQ(form.text("Text3_2"), c.male ? ".80" : "0");
        EXPECT_EQ(form.text("Text3_3"), c.male ? "200" : "0");
        EXPECT_EQ(form.enabled("Text3_4"), c.female);
        EXPECT_EQ(form.text("Text3_5"), c.female ? "200" : "0");
    }
    // A typed value survives a change of another category; the stored 0 follows a pair that goes.
    ConfigForm form = newLeagueForm();
    test::ScriptedPrompter prompter;
    // A typed 90 becomes ".90". It must survive junior male being checked, because the male pair
    // stays enabled.
    form.setText("Text3_2", "90");
    form.leave("Text3_2", prompter);
    form.setChecked("Check2_3", true);
    EXPECT_EQ(form.text("Text3_2"), ".90");
    // Turning both male categories off disables the male pair, so store writes 0 instead of the
    // typed .90. The female base, still enabled, keeps 200.
    form.setChecked("Check2_1", false);
    form.setChecked("Check2_3", false);
    LeagueConstants c = form.record();
    ConfigCounts counts;
    form.store(c, counts);
    EXPECT_EQ(c.MaleHdcpPct(), 0.0f);
    EXPECT_EQ(c.MaleHdcpBase(), 0);
    EXPECT_EQ(c.FemaleHdcpBase(), 200);
}

TEST(ConfigForm, SwitchesZeroAndRefillTheirBoxes) {
    LeagueConstants record = newLeagueRecord();
    // Record values chosen so each switch has a non-zero value to restore: 2 match points, vacant
    // team 5 and the vacant-team handicap-zero flag set.
    record.setMatchPointSystem(1);
    record.setIndPointsPerGame(2);
    record.setVacantTeamNo(5);
    record.setVacantTeamHdcpZero(1);
    ConfigForm form;
    form.load(record, ConfigCounts{}, false);

    // Check2_0 off zeroes all four bowler handicap boxes, and turning it back on refills them from
    // the record.
    form.setChecked("Check2_0", false);
    for (const char* box : {"Text3_2", "Text3_3", "Text3_4", "Text3_5"})
        EXPECT_EQ(form.text(box), "0");
    form.setChecked("Check2_0", true);
    EXPECT_EQ(form.text("Text3_2"), ".80");
    EXPECT_EQ(form.text("Text3_5"), "200");

    EXPECT_TRUE(form.enabled("Text6_0"));
    // Check3 off disables the match points box and shows 0. Back on, it shows the record's 2
    // again.
    form.setChecked("Check3", false);
    EXPECT_FALSE(form.enabled("Text6_0"));
    EXPECT_EQ(form.text("Text6_0"), "0");
    form.setChecked("Check3", true);
    EXPECT_EQ(form.text("Text6_0"), "2");

    // A non-zero VacantTeamNo loads Check4_2 checked, with the team number shown.
    EXPECT_TRUE(form.checked("Check4_2"));
    EXPECT_EQ(form.text("Text5_6"), "5");
    // Unchecking the vacant team also unchecks and disables Check4_3 and zeroes the number box.
    // Rechecking restores Check4_3 and the number 5 from the record.
    form.setChecked("Check4_2", false);
    EXPECT_FALSE(form.checked("Check4_3"));
    EXPECT_FALSE(form.enabled("Check4_3"));
    EXPECT_FALSE(form.enabled("Text5_6"));
    EXPECT_EQ(form.text("Text5_6"), "0");
    form.setChecked("Check4_2", true);
    EXPECT_TRUE(form.checked("Check4_3"));
    EXPECT_EQ(form.text("Text5_6"), "5");

    // Check4_0 off disables the vacant handicap box and zeroes it.
    form.setChecked("Check4_0", false);
    EXPECT_FALSE(form.enabled("Text5_3"));
    EXPECT_EQ(form.text("Text5_3"), "0");
}

TEST(ConfigForm, BlindTeamNumberKeepsItsValueWhenRefused) {
    ConfigForm form = newLeagueForm();
    test::ScriptedPrompter prompter;
    form.setChecked("Check4_2", true);
    // 4 is accepted with the default 6 teams, and becomes the value a later refusal goes back to.
    form.setText("Text5_6", "4");
    EXPECT_TRUE(form.leave("Text5_6", prompter).accepted);
    // 7 is above the team count, so the box returns to the last accepted 4 rather than to the
    // record's 0. The message names the current bound of 6.
    form.setText("Text5_6", "7");
    EXPECT_FALSE(form.leave("Text5_6", prompter).accepted);
    EXPECT_EQ(form.text("Text5_6"), "4");
    EXPECT_EQ(prompter.messages(), std::vector<std::string>{"Must be a number from 0 to 6"});
}

// Checking the vacant-team box fills its number box from the record (0 in a new league); leaving
// that box must never be refused again and again, whatever it was filled with.
TEST(ConfigForm, VacantTeamNumberNeverHoldsTheFocus) {
    // One case per starting value of the vacant team number as Check4_2 fills it from the record.
    struct Case {
        const char* what;
        int recordTeam; // VacantTeamNo of the record
        int teams;
        const char* shown; // the box after it is first left
        bool refused;
    } cases[] = {
        {"new league, no vacant team yet", 0, 6, "0", false},
        {"record names a team the league no longer has", 8, 6, "6", true},
        {"record holds a negative team", -3, 6, "0", true},
    };
    // The first leave may refuse once and clamp the box. A record team of 8 with 6 teams shows 6,
    // and -3 shows 0. The second leave must pass silently, since the box then holds a value in
    // range and focus is never held for good.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        LeagueConstants record = newLeagueRecord();
        record.setVacantTeamNo(static_cast<std::int16_t>(k.recordTeam));
        ConfigForm form;
        form.load(record, ConfigCounts{k.teams, 3, 3, 0, 1}, false);
        form.setChecked("Check4_2", true);
        test::ScriptedPrompter prompter;
        EXPECT_EQ(form.leave("Text5_6", prompter).accepted, !k.refused);
        EXPECT_EQ(form.text("Text5_6"), k.shown);
        test::ScriptedPrompter again;
        EXPECT_TRUE(form.leave("Text5_6", again).accepted);
        EXPECT_TRUE(again.messages().empty());
    }
}

// The date box takes only MM-DD-YYYY with two-digit month and day, a four-digit year other than
// 0000, and a real calendar day. So 02-29 is accepted in 2024 but refused in 2025, and 02-30 is
// always refused.
TEST(ConfigForm, DateBoxTakesOnlyACompleteDate) {
    struct Case {
        const char* typed;
        bool accepted;
    } cases[] = {
        {"09-12-2024", true},  {"02-29-2024", true},  {"", false},           {"02-29-2025", false},
        {"02-30-2024", false}, {"13-01-2024", false}, {"00-10-2024", false}, {"09-00-2024", false},
        {"09-12-20", false},   {"09-1-2024", false},  {"9/12/2024", false},  {"09-12-0000", false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.typed);
        LeagueConstants record = newLeagueRecord();
        record.setStartDate("09-05-2024");
        ConfigForm form;
        form.load(record, ConfigCounts{}, false);
        test::ScriptedPrompter prompter;
        form.setText("MaskEdBox1", k.typed);
        // On refusal the box returns to the loaded 09-05-2024, focus goes back to MaskEdBox1 and
        // IncompleteDateMessage is shown once.
        ConfigForm::LeaveResult r = form.leave("MaskEdBox1", prompter);
        EXPECT_EQ(r.accepted, k.accepted);
        if (k.accepted) {
            EXPECT_EQ(form.text("MaskEdBox1"), k.typed);
            EXPECT_TRUE(prompter.messages().empty());
        } else {
            EXPECT_EQ(r.focus, "MaskEdBox1");
            EXPECT_EQ(form.text("MaskEdBox1"), "09-05-2024");
            EXPECT_EQ(prompter.messages(),
                      std::vector<std::string>{std::string(IncompleteDateMessage)});
        }
    }
}

// A record stored without a start date (or with half of one) gets no schedule dates from it: OK
// sends the secretary to the date box, as leaving the box would, until a date is typed.
TEST(ConfigForm, OkRefusesAStoredDateThatIsNotComplete) {
    // An empty date and a date with a two-digit year are both incomplete.
    for (const char* stored : {"", "09-12-20"}) {
        SCOPED_TRACE(stored);
        LeagueConstants record = newLeagueRecord();
        record.setStartDate(stored);
        ConfigForm form;
        form.load(record, ConfigCounts{6, 3, 3, 2, 1}, false);
        test::ScriptedPrompter prompter;
        // With nothing left, OK itself must find the incomplete date, refuse, and send focus to
        // the date box.
        ConfigForm::LeaveResult r = form.checkBeforeStore(prompter);
        EXPECT_FALSE(r.accepted);
        EXPECT_EQ(r.focus, "MaskEdBox1");
        EXPECT_EQ(prompter.messages(),
                  std::vector<std::string>{std::string(IncompleteDateMessage)});
        // Once a complete date is typed and accepted, OK passes without a message and store writes
        // that date.
        form.setText("MaskEdBox1", "09-12-2024");
        ASSERT_TRUE(form.leave("MaskEdBox1", prompter).accepted);
        test::ScriptedPrompter quiet;
        EXPECT_TRUE(form.checkBeforeStore(quiet).accepted);
        LeagueConstants stored2 = record;
        ConfigCounts counts;
        form.store(stored2, counts);
        EXPECT_EQ(stored2.StartDate(), "09-12-2024");
    }
}

// Each box is checked as it is left; OK checks again the boxes whose bound is another box, since
// that box may have changed after them.
TEST(ConfigForm, OkChecksBoxesAgainstTheirFinalBounds) {
    {
        // 6 is accepted while there are 6 teams, and the team count then drops to 4. OK clamps the
        // vacant team number to 4 and refuses once with the new bound in its message. A second OK
        // then passes.
        SCOPED_TRACE("vacant team above a lowered team count");
        ConfigForm form = newLeagueForm();
        test::ScriptedPrompter prompter;
        form.setChecked("Check4_2", true);
        form.setText("Text5_6", "6");
        ASSERT_TRUE(form.leave("Text5_6", prompter).accepted);
        form.setText("Text2_0", "4");
        ASSERT_TRUE(form.leave("Text2_0", prompter).accepted);
        ConfigForm::LeaveResult r = form.checkBeforeStore(prompter);
        EXPECT_FALSE(r.accepted);
        EXPECT_EQ(r.focus, "Text5_6");
        EXPECT_EQ(form.text("Text5_6"), "4");
        EXPECT_EQ(prompter.messages(), std::vector<std::string>{"Must be a number from 0 to 4"});
        test::ScriptedPrompter quiet;
        EXPECT_TRUE(form.checkBeforeStore(quiet).accepted);
    }
    {
        // Weeks bowled is loaded as 10 and the season is cut to 8. Leaving the weeks box is
        // accepted, so only OK catches weeks bowled above the season and clamps it to 8.
        SCOPED_TRACE("weeks bowled above a shortened season");
        ConfigForm form;
        form.load(newLeagueRecord(), ConfigCounts{6, 3, 3, 10, 1}, false);
        test::ScriptedPrompter prompter;
        form.setText("Text10_1", "8");
        ASSERT_TRUE(form.leave("Text10_1", prompter).accepted);
        ConfigForm::LeaveResult r = form.checkBeforeStore(prompter);
        EXPECT_FALSE(r.accepted);
        EXPECT_EQ(r.focus, "Text10_3");
        EXPECT_EQ(form.text("Text10_3"), "8");
        EXPECT_EQ(prompter.messages(), std::vector<std::string>{"Must be a number from 0 to 8"});
    }
    {
        // A vacant team number of 0 with its box unchecked does not take part in the OK check.
        SCOPED_TRACE("a vacant team number left unchecked is not in the way");
        LeagueConstants record = newLeagueRecord();
        ConfigForm form;
        form.load(record, ConfigCounts{6, 3, 3, 2, 1}, false);
        test::ScriptedPrompter prompter;
        EXPECT_TRUE(form.checkBeforeStore(prompter).accepted);
        EXPECT_TRUE(prompter.messages().empty());
    }
}

// What a box shows is what OK stores, also when the rules zeroed or disabled it on opening; a box
// showing its record value unchanged keeps the field's exact bytes.
TEST(ConfigForm, ZeroedAndDisabledBoxesAreStoredAsShown) {
    // Each setting below makes load zero or disable a box. store must then write the shown 0
    // rather than the record's non-zero value.
    LeagueConstants record = newLeagueRecord();
    record.setTeamHdcpMethod(2); // team percentage and base shown 0 and disabled
    record.setTeamHdcpPct(0.9f);
    record.setTeamHdcpBase(700);
    record.setMatchPointSystem(0); // match points shown 0 and disabled
    record.setIndPointsPerGame(2);
    record.setVacantTeamNo(0); // the vacant-team options shown off and disabled
    record.setVacantTeamHdcpZero(1);
    record.setVacantMaleSetHdcp(0); // the vacant male handicap shown 0
    record.setVacantMaleHdcp(15);
    // 0.8333 shows as ".83". An untouched box keeps the exact float and does not store the rounded
    // text.
    record.setMaleHdcpPct(0.8333f); // shown ".83", untouched
    ConfigForm form;
    form.load(record, ConfigCounts{6, 3, 3, 0, 1}, false);
    EXPECT_EQ(form.text("Text3_0"), "0");
    EXPECT_FALSE(form.checked("Check4_3"));

    LeagueConstants stored = record;
    ConfigCounts counts;
    form.store(stored, counts);
    EXPECT_EQ(stored.TeamHdcpPct(), 0.0f);
    EXPECT_EQ(stored.TeamHdcpBase(), 0);
    EXPECT_EQ(stored.IndPointsPerGame(), 0);
    EXPECT_EQ(stored.VacantTeamHdcpZero(), 0);
    EXPECT_EQ(stored.VacantMaleHdcp(), 0);
    EXPECT_EQ(stored.MaleHdcpPct(), 0.8333f);
    EXPECT_EQ(stored.TeamHdcpMethod(), 2);

    // A method outside the four options shows the first option, and is stored as it.
    record.setTeamHdcpMethod(7);
    // Loading again on the same form replaces all of its state.
    form.load(record, ConfigCounts{6, 3, 3, 0, 1}, false);
    stored = record;
    form.store(stored, counts);
    EXPECT_EQ(stored.TeamHdcpMethod(), 2);
}

TEST(ConfigForm, BowlersBowlingNeverExceedTheRoster) {
    // A new league gets the one-line message. An existing league gets the four lines that point to
    // the roster commands.
    const std::string oneLine = "You must enter a number between 1 and maximum bowlers";
    const std::string fourLines =
        oneLine +
        "\nTo change the number of bowlers on a team, you must\n"
        "Go to Edit, Add Remove Teams and Bowlers and Increment\nnumber of bowlers bowling and "
        "then return to this screen";

    // An existing league, weeks bowled or not: the roster is changed by the roster commands, so
    // the bowling box is checked as it is left, with the message that names them.
    for (int weeks : {0, 5}) {
        SCOPED_TRACE(weeks);
        test::ScriptedPrompter prompter;
        ConfigForm form;
        // With an existing league the roster box is locked, so bowling 5 against a roster of 4 is
        // refused at once. The box goes back to 4 and keeps focus.
        form.load(newLeagueRecord(), ConfigCounts{6, 4, 4, weeks, 1}, false);
        EXPECT_FALSE(form.rosterSetHere());
        form.setText("Text2_1", "5");
        ConfigForm::LeaveResult r = form.leave("Text2_1", prompter);
        EXPECT_FALSE(r.accepted);
        EXPECT_EQ(r.focus, "Text2_1");
        EXPECT_EQ(form.text("Text2_1"), "4");
        EXPECT_EQ(prompter.messages(), std::vector<std::string>{fourLines});
    }

    // A new league sets the roster size after the bowlers bowling: the pair is checked when the
    // roster box is left and on OK, the bowling box coming down to the roster size.
    struct Case {
        const char* what;
        const char* bowling;
        const char* roster; // nullptr: the roster box is not visited before OK
        bool atOk;          // the check runs on OK rather than on leaving the roster box
        const char* bowlingAfter;
        bool refused;
    } cases[] = {
        {"roster raised to fit", "5", "6", false, "5", false},
        {"roster raised to equal", "5", "5", false, "5", false},
        {"roster left at its default", "5", "3", false, "3", true},
        {"roster lowered below the default bowling", nullptr, "2", false, "2", true},
        {"OK before the roster box", "5", nullptr, true, "3", true},
        {"OK with a fitting pair", "5", "7", true, "5", false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        test::ScriptedPrompter prompter;
        ConfigForm form = newLeagueForm();
        EXPECT_TRUE(form.rosterSetHere());
        if (k.bowling) {
            form.setText("Text2_1", k.bowling);
            ASSERT_TRUE(form.leave("Text2_1", prompter).accepted);
            EXPECT_TRUE(prompter.messages().empty());
        }
        // Every case visits the roster box, runs OK, or both, so r is always assigned before it is
        // checked.
        ConfigForm::LeaveResult r;
        if (k.roster) {
            form.setText("Text2_2", k.roster);
            r = form.leave("Text2_2", prompter);
        }
        if (k.atOk) r = form.checkBeforeStore(prompter);
        EXPECT_EQ(r.accepted, !k.refused);
        EXPECT_EQ(form.text("Text2_1"), k.bowlingAfter);
        if (k.refused) {
            EXPECT_EQ(r.focus, "Text2_1");
            EXPECT_EQ(prompter.messages(), std::vector<std::string>{oneLine});
        } else {
            EXPECT_TRUE(prompter.messages().empty());
        }
        // Whatever happened, what OK stores fits.
        test::ScriptedPrompter quiet;
        EXPECT_TRUE(form.checkBeforeStore(quiet).accepted);
    }
}

// Total is points per game times games plus points per series: 1×3+1 is 4 and 2×3+2 is 8. Checking
// Check12 doubles the total, so 8 becomes 16.
TEST(ConfigForm, TotalPointsLabel) {
    struct Case {
        const char *perGame, *perSeries, *games;
        bool both, match;
        const char* total;
    } cases[] = {
        {"1", "1", "3", false, false, "4"},
        {"2", "2", "3", false, false, "8"},
        {"2", "2", "3", true, false, "16"},
        {"1", "1", "3", false, true, "22"}, // + 3 bowlers x 3 games x 2 + 3 bowlers x 0
    };
    for (const Case& c : cases) {
        ConfigForm form = newLeagueForm();
        form.setText("Text4_0", c.perGame);
        form.setText("Text4_1", c.perSeries);
        form.setText("Text7_0", c.games);
        form.setChecked("Check12", c.both);
        // Match points are added per bowler bowling, using the default of 3 bowlers.
        if (c.match) {
            form.setChecked("Check3", true);
            form.setText("Text6_0", "2");
        }
        EXPECT_EQ(form.totalPointsText(), c.total);
    }
}

TEST(ConfigForm, NewLeagueShowsTheInitialValues) {
    ConfigForm form = newLeagueForm();
    const std::pair<const char*, const char*> texts[] = {
        {"Text1_11", "Optional Officer"},
        {"Text2_0", "6"},
        {"Text2_1", "3"},
        {"Text2_2", "3"},
        {"Text3_0", "0"},
        {"Text3_1", "0"},
        {"Text3_2", ".80"},
        {"Text3_3", "200"},
        {"Text4_0", "1"},
        {"Text6_0", "0"},
        {"Text7_0", "3"},
        {"Text7_1", "300"},
        {"Text5_0", "10"},
        {"Text5_2", "-120"},
        {"Text5_3", "10"},
        {"Text5_5", "0"},
        {"Text5_6", "0"},
        {"Text9_2", "0"},
        {"Text11_0", "999"},
        {"Text11_2", "999"},
        {"Text8_8", "25"},
        {"Text8_4", "0"},
        {"Text10_1", "32"},
        {"Text10_3", "0"},
        {"Text10_6", "7"},
    };
    // The expected texts are the InitConstants defaults as the boxes format them, for example
    // percentages as ".80".
    for (auto [box, text] : texts)
        EXPECT_EQ(form.text(box), text) << box;
    for (const char* on : {"Check1", "Check2_0", "Check2_1", "Check2_2", "Check4_0", "Check7_0",
                           "Check7_1", "Check8_0", "Option2_0"})
        EXPECT_TRUE(form.checked(on)) << on;
    for (const char* off :
         {"Check13", "Check9", "Check2_3", "Check4_1", "Check4_2", "Check3", "Check8_1"})
        EXPECT_FALSE(form.checked(off)) << off;
    EXPECT_TRUE(form.enabled("Text2_0"));
    EXPECT_FALSE(form.visible("Label2_0"));
    EXPECT_EQ(form.totalPointsText(), "4");
    // Every tab is visible at first. Check9 then hides Scoring, Points, Blinds and Custom1 but
    // leaves Custom2.
    for (int tab = 0; tab < ConfigTabCount; ++tab)
        EXPECT_TRUE(form.tabVisible(tab));
    form.setChecked("Check9", true);
    for (int tab : {TabScoring, TabPoints, TabBlinds, TabCustom1})
        EXPECT_FALSE(form.tabVisible(tab));
    EXPECT_TRUE(form.tabVisible(TabCustom2));
}

TEST(ConfigForm, ExistingLeagueLocksTheTeamCountAndRoster) {
    ConfigForm form;
    // Counts with weeks already bowled make this an existing league: the team count and roster
    // boxes are locked, and the bowling box stays editable.
    form.load(newLeagueRecord(), ConfigCounts{8, 4, 4, 3, 1}, false);
    EXPECT_FALSE(form.enabled("Text2_0"));
    EXPECT_FALSE(form.enabled("Text2_2"));
    EXPECT_TRUE(form.enabled("Text2_1"));
    EXPECT_TRUE(form.visible("Label2_1"));
    // The tested values of lastActiveControl for two tabs.
    EXPECT_EQ(form.lastActiveControl(TabTeams), "Text2_1");
    EXPECT_EQ(form.lastActiveControl(TabOfficers), "Text1_13");
    // From Officers the next tab is Scoring when the flag is false and Teams when it is true. From
    // Custom2 it wraps around to Schedule.
    EXPECT_EQ(nextTabMovingForward(TabOfficers, false), TabScoring);
    EXPECT_EQ(nextTabMovingForward(TabOfficers, true), TabTeams);
    EXPECT_EQ(nextTabMovingForward(TabCustom2, false), TabSchedule);
}

TEST(ConfigForm, TypingHelpers) {
    // A lone minus sign is kept so a negative can be typed. Empty or non-numeric text becomes "0",
    // and a leading zero is kept.
    EXPECT_EQ(ConfigForm::typingText11("-"), "-");
    EXPECT_EQ(ConfigForm::typingText11(""), "0");
    EXPECT_EQ(ConfigForm::typingText11("x"), "0");
    EXPECT_EQ(ConfigForm::typingText11("-5"), "-5");
    EXPECT_EQ(ConfigForm::typingText11("05"), "05");
    // The key is capitalised at the start and after a space. It is left as typed after a letter or
    // an apostrophe, and digits pass through unchanged.
    EXPECT_EQ(ConfigForm::properCaseKey("", 'w'), 'W');
    EXPECT_EQ(ConfigForm::properCaseKey("Mary ", 'a'), 'A');
    EXPECT_EQ(ConfigForm::properCaseKey("M", 'a'), 'a');
    EXPECT_EQ(ConfigForm::properCaseKey("O'", 'b'), 'b');
    EXPECT_EQ(ConfigForm::properCaseKey("", '5'), '5');
}
