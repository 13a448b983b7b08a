// The application forms' answers and pages, and the Earned Awards window's settings.

#include <gtest/gtest.h>

#include "awards/AwardForm.h"
#include "awards/EarnedAwardsForm.h"
#include "store/LeagueRecords.h"
#include "support/LeagueBuilder.h"

using namespace tolvane;

namespace {

// Builds a one-team league of two bowlers, Hal then Ivy. Ivy gets an address, both card numbers
// and a 600 series, so each form's answers can be traced to her record and line.
class AwardFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        league = test::LeagueBuilder(folder.path())
                     .teams(1, 2)
                     .person(1, 1, {"Hal", "Moss", 1, 0})
                     .person(1, 2, {"Ivy", "Reed", 2, 0})
                     .build();
        // Center name and date are the league answers the forms show.
        league.constants.setCenterName("Starlite Lanes");
        league.constants.setMailAwardsName("Ruth Ostrowski");
        league.DateBowled = "09-12-2024";
        BowlrRec ivy = GetBowlerRec(folder.path(), 2);
        ivy.setAddress1("12 Elm St");
        ivy.setAddress2("Apt 4");
        ivy.setCity("Riverside");
        ivy.setWibcCardPart1(1234);
        ivy.setWibcCardPart2(56789);
        ivy.setAbcCardPart1(999);
        ivy.setAbcCardPart2(1);
        ASSERT_EQ(PutBowlerRec(folder.path(), 2, ivy), "");
        // Ivy's line is bowler 2 of team 1: 210 + 200 + 190 = 600 on 30 games, with book 150 and
        // prior 175. That meets the 175-or-less band.
        BowlerLine& line = league.Bowlers(2, 1);
        line[BowlerLine::Game1] = 210;
        line[BowlerLine::Game2] = 200;
        line[BowlerLine::Game3] = 190;
        line[BowlerLine::Games] = 30;
        line[BowlerLine::BookAvg] = 150;
        line[BowlerLine::PriorAvg] = 175;
    }
    test::TempFolder folder;
    League league;
};

} // namespace

TEST_F(AwardFormTest, WomensFormIsFilledForTheFirstWoman) {
    AwardForm form(AwardFormKind::Women, league);
    // Both bowlers are candidates, and the women's form starts on Ivy.
    ASSERT_EQ(form.candidates().size(), 2u);
    EXPECT_EQ(form.value(FormField::BowlerName), "Ivy Reed");
    EXPECT_EQ(form.value(FormField::Address), "12 Elm St Apt 4");
    // The card is the first part right-aligned in five characters, a dash, then the second part
    // left-aligned in seven. 1234 and 56789 give this, and 999 and 1 give the men's form below.
    EXPECT_EQ(form.value(FormField::CardNumber), " 1234-56789  ");
    EXPECT_EQ(form.value(FormField::DateBowled), "09-12-2024");
    EXPECT_EQ(form.value(FormField::Series), "600");
    EXPECT_EQ(form.value(FormField::Average), "175");
    EXPECT_EQ(form.value(FormField::AverageGames), "27"); // the games before this week
    EXPECT_EQ(form.value(FormField::CenterName), "Starlite Lanes");
    // The week's 600 series at 175 is checked among the women's categories.
    const auto& list = form.achievements();
    // Only one achievement is ticked: the one matching the week's earned award.
    for (std::size_t i = 0; i < list.size(); ++i)
        EXPECT_EQ(form.achieved(static_cast<int>(i)),
                  list[i] == "Female 600 Series (175 Avg. or Less)")
            << list[i];

    // Last season's final average is the book 150, with no games count. This league holds no
    // highest average from last season, so that source leaves the answer empty.
    form.setAverageSource(AverageSource::LastSeasonFinal);
    EXPECT_EQ(form.value(FormField::Average), "150");
    EXPECT_EQ(form.value(FormField::AverageGames), "");
    form.setAverageSource(AverageSource::HighestLastSeason);
    EXPECT_EQ(form.value(FormField::Average), "");

    // The men's form takes the men's card number, and starts on the first man.
    AwardForm men(AwardFormKind::Men, league);
    EXPECT_EQ(men.value(FormField::BowlerName), "Hal Moss");
    // choose(1) picks Ivy, candidate index 1, and the men's form prints her men's card parts 999
    // and 1.
    men.choose(1);
    EXPECT_EQ(men.value(FormField::CardNumber), "  999-1      ");
}

TEST_F(AwardFormTest, StoresOnlyTheLeagueAnswersThatChanged) {
    AwardForm form(AwardFormKind::Women, league);
    // A new form compares its league answers to the constants it was made from.
    EXPECT_FALSE(form.leagueDataChanged());
    form.setValue(FormField::BowlerName, "Someone Else"); // a bowler answer is never stored
    EXPECT_FALSE(form.leagueDataChanged());
    form.setValue(FormField::AssociationNo, "12345678901234"); // held to its 10 characters
    EXPECT_EQ(form.value(FormField::AssociationNo), "1234567890");
    // Leaving the league box is a league answer, so the form now has changes.
    form.setBowledInLeague(false);
    EXPECT_TRUE(form.leagueDataChanged());
    LeagueConstants c = league.constants;
    // Only the league answers are copied in: 0 for the league box, the 10-character association
    // number, and the unchanged center name.
    form.storeLeagueData(c);
    EXPECT_EQ(c.AssociationNo(), "1234567890");
    EXPECT_EQ(c.AwardInLeague(), 0);
    EXPECT_EQ(c.CenterName(), "Starlite Lanes");
    // leagueDataStored takes the stored constants as the new baseline.
    form.leagueDataStored(c);
    EXPECT_FALSE(form.leagueDataChanged());
}

TEST_F(AwardFormTest, CalibratedPagePutsEachAnswerAtItsPlaceMovedByTheOffsets) {
    AwardForm form(AwardFormKind::Women, league);
    // The offsets are +2 mm across and -1 mm down. Each answer is found on the page by its text.
    FormPage page = form.calibratedPage(2, -1);
    EXPECT_TRUE(page.legal);
    for (const FormPlace& place : formPlaces(AwardFormKind::Women)) {
        const std::string& v = form.value(place.field);
        const auto it = std::find_if(page.items.begin(), page.items.end(),
                                     [&](const FormText& t) { return t.text == v; });
        // Empty answers are skipped.
        if (v.empty()) continue;
        ASSERT_NE(it, page.items.end()) << v;
        EXPECT_DOUBLE_EQ(it->xMm, place.xMm + 2);
        EXPECT_DOUBLE_EQ(it->yMm, place.yMm - 1);
    }
    // Without continuous paper, both the calibrated page and the summary page report not legal,
    // whatever the offsets.
    form.setNoContinuousPaper(true);
    EXPECT_FALSE(form.calibratedPage(0, 0).legal);
    EXPECT_FALSE(form.summaryPage().legal);
}

TEST(EarnedAwardsForm, StoresTheBoxesAndNumbers) {
    LeagueConstants c;
    InitConstants(c);
    // The form starts from the constants' defaults: after-posting is ticked and the youth
    // switch-over is at 9 games.
    EarnedAwardsForm form(c, 1);
    EXPECT_TRUE(form.checked(EarnedAwardsForm::AfterPosting));
    EXPECT_EQ(form.number(EarnedAwardsForm::YabaAfterGames), "9");
    for (int b = 0; b < EarnedAwardsForm::BoxCount; ++b)
        form.setChecked(static_cast<EarnedAwardsForm::Box>(b), false);
    // With every box cleared there is nothing to print.
    EXPECT_FALSE(form.printEnabled());
    // The newspaper box alone prints only where the newspaper report can be added.
    form.setChecked(EarnedAwardsForm::News, true);
    // The argument tells whether a newspaper report can be added. Once the senior box is ticked,
    // printing is enabled either way, and also by the call without the argument.
    EXPECT_TRUE(form.printEnabled(true));
    EXPECT_FALSE(form.printEnabled(false));
    form.setChecked(EarnedAwardsForm::Senior, true);
    EXPECT_TRUE(form.printEnabled(false));
    EXPECT_TRUE(form.printEnabled());
    form.setNumber(EarnedAwardsForm::MaleHiGame, "250");
    form.setNumber(EarnedAwardsForm::FemaleOverSeries, "");
    form.setNumber(EarnedAwardsForm::MaleHiSeries, "7x"); // refused as typed
    // 99999 is stored as 32767, the largest signed 16-bit value. The empty and refused entries
    // both end up as 0.
    form.setNumber(EarnedAwardsForm::YabaAfterGames, "99999");
    form.storeInto(c);
    // Cleared boxes become 0 switches and the ticked senior box becomes 1.
    EXPECT_EQ(c.IncludeAbcAwards(), 0);
    EXPECT_EQ(c.IncludeSeniorAwards(), 1);
    EXPECT_EQ(c.SpecMaleHiGame(), 250);
    EXPECT_EQ(c.SpecMaleHiSeries(), 0);
    EXPECT_EQ(c.SpecFemaleOverAvgSeries(), 0);
    EXPECT_EQ(c.YabaAwardsAfterGames(), 32767);
    EXPECT_EQ(form.awardsAfterPosting(), 0);
}
