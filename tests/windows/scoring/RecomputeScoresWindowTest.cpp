// The Edit menu's corrections over the season through their windows: a team's week corrected in
// the grid and carried into the later weeks, Cancel after an edit asking first, the highs rebuilt
// from the options window, and the questions that must come before anything is written.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

#include "scoring/AverageRecompute.h"
#include "scoring/ScoreCorrection.h"
#include "scoring/SeasonFixture.h"
#include "scoring/windows/RecomputeScores.h"
#include "scoring/windows/frmEnteringAvg.h"
#include "scoring/windows/frmUpdateHiGames.h"
#include "scoring/windows/frmUpdateTeamScores.h"
#include "support/WindowScript.h"

using namespace tolvane;
using tolvane::test::child;
using tolvane::test::Season;
using tolvane::test::varyingWeekScores;
using tolvane::test::WindowScript;

namespace {

// Posts weeks 1 up to weeks, in order, each with its own varyingWeekScores.
void postWeeks(Season& s, int weeks) {
    for (int w = 1; w <= weeks; ++w)
        s.post(varyingWeekScores(w));
}

void click(QWidget& window, const char* button) {
    QTest::mouseClick(child<QPushButton>(window, button), Qt::LeftButton);
}

// The lambdas hold references to reloads and reports, so both ints must outlive the command that
// runs these steps; askSaveData answers No, so no save question opens.
RecomputeSteps stepsFor(int& reloads, int& reports) {
    RecomputeSteps steps;
    steps.askSaveData = [] { return Answer::No; };
    steps.reloadLatestWeek = [&reloads] { ++reloads; };
    steps.showHighScoresReport = [&reports] { ++reports; };
    return steps;
}

} // namespace

class RecomputeScoresWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Week 4 and team 2's game 2 of week 3 are read before any window opens and serve as the
    // expected values after the correction.
    void aTeamsGameIsCorrectedInTheGridAndCarriedOn() {
        Season s;
        postWeeks(s, 5);
        const WeekState week4 = s.week("04Week4.Tvl");
        const float game2 = s.week("03Week3.Tvl").Teams[2][TeamLine::Game2];
        int reloads = 0, reports = 0;
        bool refused = false;
        WindowScript script;
        script.then<frmUpdateTeamScores>([&](frmUpdateTeamScores& w) {
            auto* list = child<QComboBox>(w, "Combo1");
            auto* grid = child<QTableView>(w, "MSFlexGrid1");
            // Command1 stays disabled until a cell has been changed.
            QVERIFY(!child<QPushButton>(w, "Command1")->isEnabled());
            list->setCurrentIndex(1);
            // setCurrentIndex alone does not emit activated, which Qt emits only for a user's
            // choice, so the signal is sent by hand to load the chosen team's weeks.
            emit list->activated(1);
            // Six rows for five posted weeks, with week 3 on row 3, so one row comes before week
            // 1.
            QCOMPARE(grid->model()->rowCount(), 6);
            QCOMPARE(grid->model()->index(3, 0).data().toString(), QString("03WEEK3.TVL"));
            // Game 2 of week 3 raised by 30.
            const QModelIndex cell = grid->model()->index(3, ScoreCorrection::FirstGameCol + 1);
            QVERIFY(grid->model()->setData(cell, QString::number(static_cast<double>(game2 + 30)),
                                           Qt::EditRole));
            // While the edit is unsaved, the team list is locked and Command1 is open.
            QVERIFY(!list->isEnabled());
            QVERIFY(child<QPushButton>(w, "Command1")->isEnabled());
            // Another week may not be touched before this one is written.
            const QModelIndex other = grid->model()->index(4, ScoreCorrection::FirstGameCol);
            // The model refuses edits on a second week's row; the click is still sent so that the
            // window's refusal message can be seen.
            QVERIFY(!(grid->model()->flags(other) & Qt::ItemIsEditable));
            emit grid->clicked(other);
            // Recorded here and checked after the command returns.
            refused = !s.prompter.messages().empty() &&
                      s.prompter.messages().back() == oneWeekAtATimeMessage(3);
            click(w, "Command1");
            // Ready for the next correction: the list is open again and the grid re-read.
            QVERIFY(list->isEnabled());
            // Week 4's pins total now carries the +30 made to week 3, read from the grid that was
            // reloaded after Command1.
            QCOMPARE(grid->model()->index(4, ScoreCorrection::PinsS).data().toString(),
                     QString::number(static_cast<double>(week4.Teams[2][TeamLine::PinsScr] + 30)));
            // Command2 closes the window once nothing is left unsaved.
            click(w, "Command2");
        });
        UpdateTeamScoresCommand(s.league, s.session, s.prompter, nullptr,
                                stepsFor(reloads, reports));
        QVERIFY(script.done());
        QVERIFY(refused);
        // The latest week is reloaded once, after the correction was written.
        QCOMPARE(reloads, 1);
        QCOMPARE(s.week("03Week3.Tvl").Teams[2][TeamLine::Game2], game2 + 30);
        QCOMPARE(s.week("04Week4.Tvl").Teams[2][TeamLine::PinsScr],
                 week4.Teams[2][TeamLine::PinsScr] + 30);
        // Week 4's own game 2 is unchanged; only its PinsScr moved, by 30.
        QCOMPARE(s.week("04Week4.Tvl").Teams[2][TeamLine::Game2], week4.Teams[2][TeamLine::Game2]);
    }

    // Cancel is asked twice: No keeps the window open with the edit in place, Yes closes it;
    // nothing is written and nothing reloaded.
    void cancelAfterAnEditAsksAndWritesNothing() {
        Season s;
        postWeeks(s, 3);
        const auto before = s.files();
        int reloads = 0, reports = 0;
        WindowScript script;
        script.then<frmUpdateTeamScores>([&](frmUpdateTeamScores& w) {
            auto* list = child<QComboBox>(w, "Combo1");
            auto* grid = child<QTableView>(w, "MSFlexGrid1");
            // activated(0), sent without setCurrentIndex, loads the grid for the list's first
            // entry.
            emit list->activated(0);
            grid->model()->setData(grid->model()->index(2, ScoreCorrection::FirstGameCol), "99",
                                   Qt::EditRole);
            s.prompter.answer(Answer::No); // stay
            click(w, "Command2");
            QVERIFY(w.isVisible());
            s.prompter.answer(Answer::Yes); // abandon the change
            click(w, "Command2");
        });
        UpdateTeamScoresCommand(s.league, s.session, s.prompter, nullptr,
                                stepsFor(reloads, reports));
        QVERIFY(script.done());
        // The last question shown was the abort question, and its default answer is No.
        QCOMPARE(s.prompter.shown().back().title, std::string(AbortUpdateTitle));
        QCOMPARE(s.prompter.shown().back().defaultAnswer, Answer::No);
        QCOMPARE(reloads, 0);
        QVERIFY(s.files() == before);
    }

    // Text1 gives 4 as the start week, and 13 is refused as a highs count; OK then rebuilds the
    // highs and calls the report step once.
    void theHighsAreRebuiltFromTheWindowAndShown() {
        Season s;
        postWeeks(s, 6);
        const auto before = s.files();
        int reloads = 0, reports = 0;
        WindowScript script;
        script.then<frmUpdateHiGames>([&](frmUpdateHiGames& w) {
            child<QLineEdit>(w, "Text1")->setText("4");
            child<QLineEdit>(w, "Text3")->setText("13"); // too many highs: said, then 3
            click(w, "Command1");
        });
        UpdateHighScoresCommand(s.league, s.session, s.prompter, nullptr,
                                stepsFor(reloads, reports));
        QVERIFY(script.done());
        QVERIFY(!s.prompter.messages().empty());
        // front() holds the count message: it is the first message shown, before any other.
        QCOMPARE(s.prompter.messages().front(), std::string(HighsCountMessage));
        QCOMPARE(reports, 1);
        // Weeks before the start week are left byte for byte.
        const auto after = s.files();
        // The start file and weeks 1 to 3 stay byte for byte, because the start week given was 4.
        for (const char* file : {"00START.Tvl", "01Week1.Tvl", "02Week2.Tvl", "03Week3.Tvl"})
            QCOMPARE(after.at(file), before.at(file));
    }

    // Progress is off with three weeks posted and on once a fourth is added, so the cutoff lies
    // between those two counts.
    void onlyWalksOverMoreThanAFewFilesShowProgress() {
        Season s;
        postWeeks(s, 3);
        QVERIFY(!WindowWalk(nullptr, "Test", s.session, s.folder(), s.prompter).options().progress);
        s.post(varyingWeekScores(4));
        WindowWalk walk(nullptr, "Test", s.session, s.folder(), s.prompter);
        QVERIFY(walk.options().progress);
        // what carries the title passed to WindowWalk.
        QCOMPARE(walk.options().what, std::string("Test"));
    }

    void cancellingTheHighsWindowWritesNothing() {
        Season s;
        postWeeks(s, 2);
        const auto before = s.files();
        int reloads = 0, reports = 0;
        WindowScript script;
        // Command2 closes the highs window at once, so no report runs and no file changes.
        script.then<frmUpdateHiGames>([&](frmUpdateHiGames& w) { click(w, "Command2"); });
        UpdateHighScoresCommand(s.league, s.session, s.prompter, nullptr,
                                stepsFor(reloads, reports));
        QVERIFY(script.done());
        QCOMPARE(reports, 0);
        QVERIFY(s.files() == before);
    }

    // The first Command1 meets a No and leaves every file and the button as they were; the second
    // meets Yes, zeroes the averages and disables the button; Command3 then closes the window.
    void enteringAveragesAreZeroedOnlyWhenTheUserSaysYes() {
        Season s;
        postWeeks(s, 2);
        const auto before = s.files();
        // BowlrRec.Tvk is read on its own as well, to check that opening the window left it
        // unchanged.
        const std::string records = test::readFile(s.folder() / "BowlrRec.Tvk");
        int reloads = 0, reports = 0;
        WindowScript script;
        script.then<frmEnteringAvg>([&](frmEnteringAvg& w) {
            // Opening the window wrote nothing.
            QVERIFY(s.files() == before);
            QCOMPARE(test::readFile(s.folder() / "BowlrRec.Tvk"), records);
            s.prompter.answer(Answer::No);
            click(w, "Command1");
            QVERIFY(s.files() == before);
            QVERIFY(child<QPushButton>(w, "Command1")->isEnabled());
            s.prompter.answer(Answer::Yes);
            click(w, "Command1");
            QVERIFY(!child<QPushButton>(w, "Command1")->isEnabled());
            click(w, "Command3");
        });
        EnteringAveragesCommand(s.league, s.session, s.prompter, nullptr,
                                stepsFor(reloads, reports));
        QVERIFY(script.done());
        QCOMPARE(s.prompter.messages().back(), std::string(EnteringZeroedMessage));
        // Bowlers(1, 1) in week 2 now has a BookAvg of 0.
        QCOMPARE(s.week("02Week2.Tvl").Bowlers(1, 1)[BowlerLine::BookAvg], 0.0f);
    }

    // With No, the question is shown with No as its default and no file changes; the same command
    // with Yes recomputes and reports HandicapsRecomputedMessage.
    void handicapsAreRecomputedAfterTheQuestionOnly() {
        Season s;
        postWeeks(s, 2);
        const auto before = s.files();
        int reloads = 0, reports = 0;
        // The answer is queued before the command runs, because the command asks before doing any
        // work.
        s.prompter.answer(Answer::No);
        RecomputeHandicapsCommand(s.league, s.session, s.prompter, nullptr,
                                  stepsFor(reloads, reports));
        QCOMPARE(s.prompter.shown().back().defaultAnswer, Answer::No);
        QCOMPARE(s.prompter.shown().back().title, std::string(RecomputeHandicapsTitle));
        QVERIFY(s.files() == before);
        s.prompter.answer(Answer::Yes);
        RecomputeHandicapsCommand(s.league, s.session, s.prompter, nullptr,
                                  stepsFor(reloads, reports));
        QCOMPARE(s.prompter.messages().back(), std::string(HandicapsRecomputedMessage));
    }
};

// QTEST_MAIN builds a main that runs each private slot as a test function.
QTEST_MAIN(RecomputeScoresWindowTest)
#include "RecomputeScoresWindowTest.moc"
