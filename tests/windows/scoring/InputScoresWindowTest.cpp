// The score entry window on the offscreen platform: a whole pair typed with the keyboard alone,
// Next and Back between pairs, and Cancel with its question.

#include <QCheckBox>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

#include "scoring/Explain.h"
#include "scoring/PairSheetFixture.h"
#include "scoring/windows/frmInputScores.h"
#include "support/LeagueBuilder.h"
#include "support/ScriptedPrompter.h"
#include "support/WindowScript.h"

using namespace tolvane;
using tolvane::test::child;
using tolvane::test::LeagueBuilder;
using tolvane::test::ScriptedPrompter;
using tolvane::test::TempFolder;

namespace {

// The league of the core fixture: the same people, averages and handicaps, in teams 1 and 2.
League fixtureLeague(const TempFolder& folder, int teams) {
    LeagueBuilder builder(folder.path());
    builder.teams(teams, 3);
    const SheetTeam sides[2] = {test::pairTop(), test::pairBottom()};
    for (int t = 0; t < 2; ++t)
        for (int p = 0; p < 3; ++p) {
            const SheetPerson& who = sides[t].rows[static_cast<std::size_t>(p)];
            const auto blank = who.name.find(' ');
            builder.person(
                t + 1, p + 1,
                {who.name.substr(0, blank), who.name.substr(blank + 1), who.sex, who.average});
        }
    League league = builder.build();
    league.constants = test::pairLeague();
    for (int t = 0; t < 2; ++t)
        for (int p = 0; p < 3; ++p)
            league.Bowlers(p + 1, t + 1)[BowlerLine::CurHcp] =
                sides[t].rows[static_cast<std::size_t>(p)].handicap;
    for (int t = 1; t <= teams; ++t)
        for (int r = 1; r <= 3; ++r)
            league.LineupFlags[r][t] = static_cast<std::int16_t>(r);
    league.StartLane = 1;
    return league;
}

// Types keys into whichever grid holds the cursor, Enter as the Return key.
void typeKeys(frmInputScores& window, WeekEntry& entry, std::string_view keys) {
    for (char ch : keys) {
        auto* grid =
            child<QTableView>(window, QString("MSFlexGrid1_%1").arg(entry.sheet().curSide()));
        if (ch == '\r')
            QTest::keyClick(grid, Qt::Key_Return);
        else
            QTest::keyClick(grid, ch);
    }
}

} // namespace

class InputScoresWindowTest : public QObject {
    Q_OBJECT

private slots:
    void aFullPairTypedByKeyboardGivesTheCoreSheet() {
        TempFolder folder;
        League league = fixtureLeague(folder, 2);
        ScriptedPrompter prompter;
        WeekEntry entry(league, prompter);
        entry.show(0);
        frmInputScores window(entry, prompter);
        window.activatePair();
        window.show();
        QCOMPARE(window.windowTitle(), QString("Teams 1 and 2 on Lanes { 1 -  2 }"));
        typeKeys(window, entry, test::pairKeys());

        ScriptedPrompter corePrompter;
        PairSheet core(test::pairLeague(), 3, corePrompter);
        core.fill(test::pairTop(), test::pairBottom());
        for (char ch : std::string_view(test::pairKeys()))
            core.key(ch);
        const PairSheet& shown = entry.sheet();
        for (int s = 0; s < 2; ++s) {
            for (int r = 0; r < PairSheet::Rows; ++r)
                for (int c = 0; c < PairSheet::Cols; ++c) {
                    QCOMPARE(shown.cell(s, r, c), core.cell(s, r, c));
                    QCOMPARE(shown.colour(s, r, c), core.colour(s, r, c));
                }
            QCOMPARE(shown.side(s).won, core.side(s).won);
        }
        // What the window shows is the sheet.
        auto* bottom = child<QTableView>(window, "MSFlexGrid1_1");
        QCOMPARE(bottom->model()->index(12, 4).data().toString(), QString("604"));
        QCOMPARE(child<QCheckBox>(window, "Check1_0")->text(), QString("W"));
        QVERIFY(child<QCheckBox>(window, "Check1_0")->isChecked());
        QVERIFY(!child<QCheckBox>(window, "Check2_0")->isChecked());
        QVERIFY(!child<QCheckBox>(window, "Check1_3")->isVisible());
        QVERIFY(child<QCheckBox>(window, "Check1_6")->isVisible());
        QVERIFY(bottom->isRowHidden(4));
        QVERIFY(!bottom->isRowHidden(3));
        QVERIFY(bottom->isColumnHidden(6));
        // The last pair cannot be posted yet.
        auto* ok = child<QPushButton>(window, "Command1");
        QVERIFY(!ok->isEnabled());
        QCOMPARE(ok->toolTip(), QString(frmInputScores::PostingNotAvailableTip));
        QVERIFY(!child<QPushButton>(window, "Command4")->isEnabled());
        QVERIFY(prompter.shown().empty());

        // The printed form comes out as a PDF.
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString pdf = QString::fromStdString((folder.path() / "form.pdf").string());
        printer.setOutputFileName(pdf);
        window.printForm(printer);
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.read(4) == "%PDF");
    }

    void nextAndBackKeepTheTypedPair() {
        TempFolder folder;
        League league = fixtureLeague(folder, 4);
        league.constants.setShowLineupFirst(0);
        ScriptedPrompter prompter;
        WeekEntry entry(league, prompter);
        entry.show(0);
        frmInputScores window(entry, prompter);
        window.activatePair();
        window.show();
        QVERIFY(!child<QPushButton>(window, "Command3")->isEnabled());
        typeKeys(window, entry, "150\r160\r170\r");
        auto* grid = child<QTableView>(window, "MSFlexGrid1_0");
        QTest::keyClick(grid, Qt::Key_F7);
        QCOMPARE(entry.pairIndex(), 1);
        QCOMPARE(window.windowTitle(), QString("Teams 3 and 4 on Lanes { 3 -  4 }"));
        QCOMPARE(entry.sheet().cell(0, 1, 3), std::string("0"));
        QVERIFY(child<QPushButton>(window, "Command3")->isEnabled());
        QTest::keyClick(grid, Qt::Key_F6);
        QCOMPARE(entry.pairIndex(), 0);
        QCOMPARE(entry.sheet().cell(0, 1, PairSheet::SeriesCol), std::string("480  "));
        QCOMPARE(entry.sheet().curRow(), 1);
        // OK on a pair that is not the last goes on to the next one.
        QTest::mouseClick(child<QPushButton>(window, "Command1"), Qt::LeftButton);
        QCOMPARE(entry.pairIndex(), 1);
    }

    // The arrows walk through the team rows without holding them, so a later correction reaches
    // the team's game and the marks; a press in the Team Handicap row holds them for the figures
    // the secretary is about to type there.
    void arrowsLeaveTheTeamRowsFreeAPressHoldsThem() {
        TempFolder folder;
        League league = fixtureLeague(folder, 2);
        ScriptedPrompter prompter;
        WeekEntry entry(league, prompter);
        entry.show(0);
        frmInputScores window(entry, prompter);
        window.activatePair();
        window.show();
        typeKeys(window, entry, test::pairKeys());
        auto* grid = child<QTableView>(window, "MSFlexGrid1_0");
        auto pressCell = [&](int row, int col) {
            const QRect cell = grid->visualRect(grid->model()->index(row, col));
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        };
        pressCell(1, 4);
        QCOMPARE(entry.sheet().curCol(), 4);
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(grid, Qt::Key_Down);
        QCOMPARE(entry.sheet().curRow(), int(PairSheet::HandicapRow));
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(grid, Qt::Key_Up);
        QCOMPARE(entry.sheet().curRow(), 1);
        QVERIFY(!entry.sheet().teamRowsLocked());
        // Ann's second game corrected from 160 to 200 turns game 2 round.
        QVERIFY(!child<QCheckBox>(window, "Check1_1")->isChecked());
        typeKeys(window, entry, "200\r");
        QTest::keyClick(grid, Qt::Key_Escape);
        QCOMPARE(entry.sheet().cell(0, PairSheet::ScratchRow, 4), std::string("500"));
        QVERIFY(child<QCheckBox>(window, "Check1_1")->isChecked());
        pressCell(PairSheet::HandicapRow, 4);
        QVERIFY(entry.sheet().teamRowsLocked());
    }

    // With "show the lineup first" on, OK opens the lineup window on the next pair, except while
    // a posted week is entered again.
    void okOpensTheLineupOnTheNextPairExceptInAReInput() {
        for (const bool reInput : {false, true}) {
            TempFolder folder;
            League league = fixtureLeague(folder, 4);
            league.constants.setShowLineupFirst(1);
            ScriptedPrompter prompter;
            WeekEntry entry(league, prompter);
            entry.show(0);
            frmInputScores window(entry, prompter);
            window.reInput = reInput;
            int lineups = 0;
            window.lineupWindow = [&]() -> std::optional<std::array<bool, 2>> {
                ++lineups;
                return std::array<bool, 2>{false, false};
            };
            window.activatePair();
            window.show();
            QCOMPARE(lineups, 0);
            QTest::mouseClick(child<QPushButton>(window, "Command1"), Qt::LeftButton);
            QCOMPARE(entry.pairIndex(), 1);
            QCOMPARE(lineups, reInput ? 0 : 1);
        }
        // The form prints in Courier New, 10 point bold.
        const QFont font = frmInputScores::printFont();
        QCOMPARE(font.family(), QString("Courier New"));
        QCOMPARE(font.pointSize(), 10);
        QVERIFY(font.bold());
    }

    // Typed to the end of the pair, the cursor lands on OK, which shows its focus frame and takes
    // Enter; so does any other button the focus is on.
    void enterOnTheFocusedOkPressesItAndTheFocusShows() {
        TempFolder folder;
        League league = fixtureLeague(folder, 4);
        league.constants.setShowLineupFirst(0);
        ScriptedPrompter prompter;
        WeekEntry entry(league, prompter);
        entry.show(0);
        frmInputScores window(entry, prompter);
        window.activatePair();
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        typeKeys(window, entry, test::pairKeys());
        auto* ok = child<QPushButton>(window, "Command1");
        QCOMPARE(QApplication::focusWidget(), ok);
        QStyleOptionButton option;
        option.initFrom(ok);
        QVERIFY(option.state & QStyle::State_HasFocus);
        QVERIFY(option.state & QStyle::State_KeyboardFocusChange); // the frame is drawn
        QTest::keyClick(ok, Qt::Key_Return);
        QCOMPARE(entry.pairIndex(), 1);
        // Back, focused and Entered, goes back.
        auto* back = child<QPushButton>(window, "Command3");
        back->setFocus();
        QTest::keyClick(back, Qt::Key_Return);
        QCOMPARE(entry.pairIndex(), 0);
        QVERIFY(prompter.shown().empty());
    }

    // A refused key beeps and says why in the window until the next key is taken.
    void aRefusedKeySaysWhyInTheWindow() {
        TempFolder folder;
        League league = fixtureLeague(folder, 2);
        league.constants.setMaxGameScore(300);
        ScriptedPrompter prompter;
        WeekEntry entry(league, prompter);
        entry.show(0);
        frmInputScores window(entry, prompter);
        window.activatePair();
        window.show();
        auto* reason = child<QLabel>(window, "lblRefusal");
        typeKeys(window, entry, "301\r");
        QCOMPARE(prompter.beeps(), 1);
        QCOMPARE(reason->text(), QString("301 is more than the highest game of 300."));
        typeKeys(window, entry, "15-");
        QCOMPARE(prompter.beeps(), 2);
        QCOMPARE(reason->text(),
                 QString("A minus sign (a blind or vacancy score) can only begin a score."));
        typeKeys(window, entry, "0\r");
        QCOMPARE(reason->text(), QString());
        QCOMPARE(entry.sheet().cell(0, 1, 3), std::string("150"));
    }

    // Explain tells the arithmetic of the row the cursor is on, and leaves the cursor there: a
    // bowler's posted average and handicap, then the team handicap and the points so far.
    void explainShowsTheArithmeticOfTheCursorsRow() {
        TempFolder folder;
        League league = fixtureLeague(folder, 2);
        ScriptedPrompter prompter;
        WeekEntry entry(league, prompter);
        entry.show(0);
        frmInputScores window(entry, prompter);
        window.activatePair();
        window.show();
        auto* explain = child<QToolButton>(window, "Explain");
        QTest::mouseClick(explain, Qt::LeftButton);
        QCOMPARE(prompter.shown().size(), std::size_t(1));
        QCOMPARE(prompter.shown().back().title, std::string("Explain"));
        const std::string bowler = prompter.shown().back().text;
        QVERIFY2(bowler.rfind("Ann Top:\n", 0) == 0, bowler.c_str());
        QVERIFY2(bowler.find(explainAverage(league.constants, league.Bowlers(1, 1)).text) !=
                     std::string::npos,
                 bowler.c_str());
        QVERIFY2(bowler.find("\nhandicap 40 = 80 % of (200 - 150)") != std::string::npos,
                 bowler.c_str());
        QCOMPARE(entry.sheet().curRow(), 1);

        typeKeys(window, entry, test::pairKeys());
        entry.sheet().moveTo(1, PairSheet::TotalsRow, PairSheet::FirstGameCol);
        QTest::mouseClick(explain, Qt::LeftButton);
        const std::string team = prompter.shown().back().text;
        QVERIFY2(team.find("team handicap 104 = the bowlers' handicaps 32 + 48 + 24 = 104") !=
                     std::string::npos,
                 team.c_str());
        // The week is not posted: the points are what the games typed so far would give.
        QVERIFY2(team.find("\nnot posted yet; the games typed so far would give points of the "
                           "week ") != std::string::npos,
                 team.c_str());
    }

    void cancelAsksAndOnlyYesLeaves() {
        TempFolder folder;
        League league = fixtureLeague(folder, 2);
        ScriptedPrompter prompter;
        WeekEntry entry(league, prompter);
        entry.show(0);
        frmInputScores window(entry, prompter);
        window.activatePair();
        window.show();
        prompter.answer(Answer::No);
        QTest::mouseClick(child<QPushButton>(window, "Command2"), Qt::LeftButton);
        QVERIFY(window.isVisible());
        QCOMPARE(prompter.shown().back().title, std::string("Abort Data Entry"));
        QCOMPARE(prompter.shown().back().text,
                 std::string("Do you really wish to abort data entry?"));
        // Escape in a grid recalculates and never leaves.
        QTest::keyClick(child<QTableView>(window, "MSFlexGrid1_0"), Qt::Key_Escape);
        QVERIFY(window.isVisible());
        prompter.answer(Answer::Yes);
        QTest::mouseClick(child<QPushButton>(window, "Command2"), Qt::LeftButton);
        QVERIFY(!window.isVisible());
        QCOMPARE(window.result(), int(QDialog::Rejected));
        QVERIFY(prompter.allAnswered());
    }
};

QTEST_MAIN(InputScoresWindowTest)
#include "InputScoresWindowTest.moc"
