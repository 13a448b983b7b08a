// The finance windows driven as the treasurer uses them: the payments window's Cancel and Exit,
// the financial sheet's OK and Cancel, the prize fund keeping its amounts, and the calculator
// with the hook that lets other windows open it.

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

#include "finance/FinanceSheet.h"
#include "finance/PrizeFund.h"
#include "finance/windows/PaymentsGridModel.h"
#include "finance/windows/frmCalc.h"
#include "finance/windows/frmCharges.h"
#include "finance/windows/frmFinance.h"
#include "finance/windows/frmPrizeFund2.h"
#include "reports/windows/frmRichText.h"
#include "session/windows/CalculatorHook.h"
#include "store/LeagueRecords.h"
#include "store/WeekFile.h"
#include "support/LeagueBuilder.h"
#include "support/ScriptedPrompter.h"
#include "support/WindowScript.h"

using namespace tolvane;
using tolvane::test::child;
using tolvane::test::LeagueBuilder;
using tolvane::test::ScriptedPrompter;
using tolvane::test::TempFolder;
using tolvane::test::WindowScript;

namespace {

// Two teams of three, fee 10 for 30 weeks, week 5 not filled in yet, every bowler paid 30
// before it; bowler 3 of team 1 bowled no pins this week.
League paymentsLeague(const fs::path& folder) {
    League league = LeagueBuilder(folder).teams(2, 3).sub({"Sue", "Sub", 2, 140}).build();
    league.constants.setWeeklyFee(10);
    league.constants.setWeeksInSeason(30);
    // Both options are set to zero so the payments window below runs with fixed settings for them.
    league.constants.setHideChargeColumn(0);
    league.constants.setAskSpecialFund(0);
    league.WeekNo = 5;
    league.DateBowled = "10-02-2025";
    for (int t = 1; t <= 2; ++t)
        for (int p = 1; p <= 3; ++p) {
            league.Bowlers(p, t)[BowlerLine::PaidBefore] = 30;
            league.Bowlers(p, t)[BowlerLine::PaidToDate] = 30;
            // Only bowler 3 of team 1 gets a series of 0. That bowler is grid row 2, the row
            // expected in red.
            league.Bowlers(p, t)[BowlerLine::ScrSeries] = p == 3 && t == 1 ? 0 : 450;
        }
    return league;
}

std::string fileOf(const League& league, const char* name) {
    // A missing or unreadable file reads as empty text.
    return readWholeFile(league.file(name)).value_or("");
}

// What the payments window may change: the records, the constants, the comment and the week.
std::string everything(const League& league) {
    // Joins every file the payments window may write, plus the week file as writeWeekFile would
    // write it from memory now, with | between parts. One comparison then catches a change on disk
    // or in the League.
    return fileOf(league, BowlerFileName) + "|" + fileOf(league, TeamFileName) + "|" +
           fileOf(league, ConstantsFileName) + "|" + fileOf(league, CommentFileName) + "|" +
           writeWeekFile(league, "7.1.01");
}

QString cell(frmCharges& w, int row, int column) {
    auto* grid = child<QTableView>(w, "MSFlexGrid1");
    // Reads a cell's display text through the grid's model, the text the user sees.
    return grid->model()->index(row, column).data().toString();
}

// A new offset for bowler 2 of team 1 and the sponsor box ticked.
void changeOffsetAndSponsor(frmCharges& w) {
    auto* grid = child<QTableView>(w, "MSFlexGrid1");
    // Row 1 is bowler 2 of team 1, the bowler whose stored offset exitKeepsEveryChange checks for
    // 3.
    QVERIFY(grid->model()->setData(grid->model()->index(1, PaymentsGridModel::Offset), "3",
                                   Qt::EditRole));
    // A real click at a point inside the check box toggles it, as the next line confirms.
    QTest::mouseClick(child<QCheckBox>(w, "Check2"), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(child<QCheckBox>(w, "Check2")->isChecked());
}

void leaveBox(QLineEdit* box, const QString& text) {
    // setText clears the modified flag, so the flag is set again before editingFinished is
    // emitted, as when a user types in the box and then leaves it.
    box->setText(text);
    box->setModified(true);
    Q_EMIT box->editingFinished();
}

} // namespace

class FinanceWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void paymentsPageShowsTheWeekFilledIn() {
        TempFolder folder;
        League league = paymentsLeague(folder.path());
        Session session;
        ScriptedPrompter prompter;
        frmCharges w(league, session, prompter);
        // Pre-filled with this week's fee: paid 40 to date, one fee owed, 10 under, 260 to go.
        QCOMPARE(cell(w, 0, PaymentsGridModel::Today), QString("10.00"));
        // Paid 30 before plus the 10 filled in gives 40. Against 5 weeks at 10, which is 50, that
        // leaves -10. Against 30 weeks at 10, which is 300, 260 remain.
        QCOMPARE(cell(w, 0, PaymentsGridModel::ToDate), QString("40.00"));
        QCOMPARE(cell(w, 0, PaymentsGridModel::Charges), QString(" 1"));
        QCOMPARE(cell(w, 0, PaymentsGridModel::PlusMinus), QString("-10.00"));
        QCOMPARE(cell(w, 0, PaymentsGridModel::Payoff), QString("260.00"));
        QCOMPARE(child<QLabel>(w, "LabelTotal_0")->text(), QString("30.00"));
        QCOMPARE(child<QLabel>(w, "LabelTotal_3")->text(), QString("780.00"));
        // The bowler without pins this week is red, the others are not.
        auto* model = child<QTableView>(w, "MSFlexGrid1")->model();
        // Only the bowler with no pins this week, row 2, has a foreground colour set.
        QVERIFY(model->index(2, PaymentsGridModel::Name).data(Qt::ForegroundRole).isValid());
        QVERIFY(!model->index(0, PaymentsGridModel::Name).data(Qt::ForegroundRole).isValid());
        // Typing today's payment moves paid to date, the charges and the totals.
        QVERIFY(model->setData(model->index(0, PaymentsGridModel::Today), "30", Qt::EditRole));
        // Today goes from 10 to 30: to date becomes 30 + 30 = 60, which is 10 over the 50 owed,
        // and the today total rises by the same 20, from 30.00 to 50.00.
        QCOMPARE(cell(w, 0, PaymentsGridModel::ToDate), QString("60.00"));
        QCOMPARE(cell(w, 0, PaymentsGridModel::PlusMinus), QString("10.00"));
        QCOMPARE(child<QLabel>(w, "LabelTotal_0")->text(), QString("50.00"));
        // The dialog was shown without a script, so it is closed directly as rejected.
        w.done(QDialog::Rejected);
    }

    void cancelLeavesRecordsAndWeekByteForByte() {
        TempFolder folder;
        League league = paymentsLeague(folder.path());
        // Taken before the window opens, so any byte written by Cancel would show in the
        // comparison after.
        const std::string before = everything(league);
        Session session;
        ScriptedPrompter prompter;
        WindowScript script;
        script.then<frmCharges>([](frmCharges& w) {
            changeOffsetAndSponsor(w);
            QTest::mouseClick(child<QPushButton>(w, "Command2"), Qt::LeftButton);
        });
        // Cancel makes editWeeklyPayments return false, and the session is not marked changed.
        QVERIFY(!editWeeklyPayments(league, session, prompter, nullptr));
        QVERIFY(script.done());
        QCOMPARE(everything(league), before);
        QVERIFY(!session.DataChanged);

        // Escape asks first; No keeps the window, Yes leaves it, again changing nothing.
        prompter.answer(Answer::No);
        prompter.answer(Answer::Yes);
        WindowScript escape;
        escape.then<frmCharges>([](frmCharges& w) {
            changeOffsetAndSponsor(w);
            QTest::keyClick(&w, Qt::Key_Escape);
            QVERIFY(w.isVisible());
            QTest::keyClick(&w, Qt::Key_Escape);
        });
        QVERIFY(!editWeeklyPayments(league, session, prompter, nullptr));
        QVERIFY(escape.done());
        // Both queued answers were used, so each Escape asked once.
        QVERIFY(prompter.allAnswered());
        QCOMPARE(everything(league), before);
    }

    void exitKeepsEveryChange() {
        TempFolder folder;
        League league = paymentsLeague(folder.path());
        Session session;
        ScriptedPrompter prompter;
        WindowScript script;
        script.then<frmCharges>([](frmCharges& w) {
            changeOffsetAndSponsor(w);
            QTest::mouseClick(child<QPushButton>(w, "Command1"), Qt::LeftButton);
        });
        QVERIFY(editWeeklyPayments(league, session, prompter, nullptr));
        QVERIFY(script.done());
        // The new offset lands in the bowler's stored record, found through the RecNo kept in the
        // League.
        QCOMPARE(
            GetBowlerRec(league.folder, static_cast<int>(league.Bowlers(2, 1)[BowlerLine::RecNo]))
                .PayOffset(),
            3);
        QCOMPARE(GetTeamRec(league.folder, 1).SponsorPaid(), 1.0f);
        // Exit keeps the pre-filled 10 as well: 30 + 10 = 40 paid to date, and PaymentsFilled
        // becomes -1.
        QCOMPARE(league.Bowlers(1, 1)[BowlerLine::PaidToDate], 40.0f);
        QCOMPARE(league.PaymentsFilled, -1.0f);
        QVERIFY(session.DataChanged);
    }

    void financialSheetOkWritesAndCancelDoesNot() {
        TempFolder folder;
        League league = LeagueBuilder(folder.path()).teams(4, 3).build();
        Session session;
        ScriptedPrompter prompter;
        WindowScript cancel;
        cancel.then<frmFinance>([](frmFinance& w) {
            // Typing a figure and cancelling must leave no finance file at all.
            QTest::keyClicks(child<QLineEdit>(w, "Text1_2"), "2.50");
            QTest::mouseClick(child<QPushButton>(w, "Command2"), Qt::LeftButton);
        });
        editFinanceSheet(league, session, prompter, nullptr);
        QVERIFY(cancel.done());
        QVERIFY(!fs::exists(league.file(FinanceFileName)));

        WindowScript ok;
        ok.then<frmFinance>([](frmFinance& w) {
            // 4 teams of 3 bowling 30 weeks at 2.50 and 0.10 a week each.
            QTest::keyClicks(child<QLineEdit>(w, "Text1_67"), "30");
            QTest::keyClicks(child<QLineEdit>(w, "Text1_2"), "2.50");
            QTest::keyClicks(child<QLineEdit>(w, "Text1_3"), ".10");
            // 4 teams of 3 bowlers for 30 weeks make 12 x 30 = 360. 2.50 + 0.10 = 2.60 a week, and
            // 360 x 2.60 = 936.00.
            QCOMPARE(child<QLabel>(w, "LabelTotal_TotalBowlers")->text(), QString("360"));
            QCOMPARE(child<QLabel>(w, "LabelTotal_PerPersonWeek")->text(), QString("2.60"));
            QCOMPARE(child<QLabel>(w, "LabelTotal_TotalIncome")->text(), QString("936.00"));
            QTest::mouseClick(child<QPushButton>(w, "Command1"), Qt::LeftButton);
        });
        editFinanceSheet(league, session, prompter, nullptr);
        QVERIFY(ok.done());
        const FinanceSheetRead read = ReadFinanceSheet(league);
        QVERIFY(read.found);
        // Box Text1_2 is stored as amount 2, and the total income is stored as the bowling fees.
        QCOMPARE(read.sheet.amount(2), Cents::parse("2.50"));
        QCOMPARE(read.sheet.amount(FinanceBox::BowlingFees), Cents::parse("936"));
    }

    void prizeFundKeepsTheAmountsTyped() {
        TempFolder folder;
        League league = LeagueBuilder(folder.path()).teams(2, 2).build();
        league.Teams[1][TeamLine::WonYear] = 12.5f;
        Session session;
        ScriptedPrompter prompter;
        prompter.answer(Answer::Yes); // " Exit Prize Fund?"
        WindowScript script;
        script.then<frmPrizeFund2>([](frmPrizeFund2& w) {
            // The first team's wins come from the standings.
            QCOMPARE(child<QLineEdit>(w, "Text0_0")->text(), QString("12.5"));
            leaveBox(child<QLineEdit>(w, "Text0_2"), "3");
            leaveBox(child<QLineEdit>(w, "Text0_4"), "40");
            leaveBox(child<QLineEdit>(w, "Text0_6"), "10");
            // Leaving a box shows its amount with two decimals.
            QCOMPARE(child<QLineEdit>(w, "Text0_2")->text(), QString("3.00"));
            QCOMPARE(child<QLabel>(w, "LabelTotal0")->text(), QString("67.50"));
            // Closing asks whether to exit the prize fund. The Yes queued above lets the window
            // close, after which the amounts file exists.
            w.close();
        });
        editPrizeFund(league, session, prompter, nullptr);
        QVERIFY(script.done());
        QVERIFY(prompter.allAnswered());
        QVERIFY(fs::exists(league.file(PrizeAmountsFileName)));

        // Opened again, the first team shows what was typed.
        prompter.answer(Answer::Yes);
        WindowScript again;
        again.then<frmPrizeFund2>([](frmPrizeFund2& w) {
            const QString place = child<QLineEdit>(w, "Text0_4")->text();
            const QString total = child<QLabel>(w, "LabelTotal0")->text();
            w.close();
            // The texts are read before close and compared after it: a failing QCOMPARE returns
            // from the step, so this order makes sure the window is still closed.
            QCOMPARE(place, QString("40.00"));
            QCOMPARE(total, QString("67.50"));
        });
        editPrizeFund(league, session, prompter, nullptr);
        QVERIFY(again.done());
    }

    void calculatorKeysAndHandicap() {
        TempFolder folder;
        League league = LeagueBuilder(folder.path()).teams(2, 2).build();
        // Zero percent and zero base count as unset, so the window falls back to .8 and 200.
        league.constants.setMaleHdcpPct(0);
        league.constants.setMaleHdcpBase(0);
        ScriptedPrompter prompter;
        // Made with new and never deleted here, because the window deletes itself when closed.
        auto* w = new frmCalc(league.constants, prompter);
        w->show();
        // Unset handicap figures start at .8 of 200, with an average of 160.
        QCOMPARE(child<QLineEdit>(*w, "Text1_0")->text(), QString(".8"));
        QCOMPARE(child<QLineEdit>(*w, "Text1_1")->text(), QString("200"));
        // 200 - 160 = 40, and 40 x .8 = 32. With an average of 210, 200 - 210 = -10 and -10 x .8 =
        // -8.
        QCOMPARE(child<QLabel>(*w, "Difference")->text(), QString("40"));
        QCOMPARE(child<QLabel>(*w, "FinalHandicap")->text(), QString("32"));
        child<QLineEdit>(*w, "Text1_2")->setText("210");
        QCOMPARE(child<QLabel>(*w, "Difference")->text(), QString("-10"));
        QCOMPARE(child<QLabel>(*w, "FinalHandicap")->text(), QString("-8"));

        w->setFocus();
        // Each operation applies to the running result, so 12+3*2 works out as (12 + 3) x 2 = 30.
        QTest::keyClicks(w, "12+3*2=");
        QCOMPARE(w->readout(), QString("30"));
        // c clears the readout. Dividing 5 by 0 shows a message through the prompter instead of a
        // result, and that is the only message so far.
        QTest::keyClicks(w, "c5/0=");
        QCOMPARE(prompter.messages(), std::vector<std::string>{"Can't divide by zero"});
        w->close(); // deletes itself
    }

    void windowsOpenTheCalculatorOnlyThroughTheHook() {
        TempFolder folder;
        League league = LeagueBuilder(folder.path()).teams(2, 2).build();
        Session session;
        ScriptedPrompter prompter;
        // No opener is set yet.
        QVERIFY(!calculatorAvailable());
        QWidget* openedOver = nullptr;
        // The opener records which window asked to open the calculator over itself.
        setCalculatorOpener([&openedOver](QWidget* over) { openedOver = over; });
        {
            // Kept in its own block so this report is destroyed before the opener is cleared.
            frmRichText report(league, session, prompter, ReportRequest{true});
            QAction* button = report.findChild<QAction*>("tbCalculator");
            QVERIFY(button && button->isEnabled());
            button->trigger();
            // The toolbar action passes its own report window to the opener.
            QCOMPARE(openedOver, static_cast<QWidget*>(&report));
        }
        // With the opener cleared, a report made afterwards has its calculator action disabled.
        setCalculatorOpener({});
        frmRichText report(league, session, prompter, ReportRequest{true});
        QVERIFY(!report.findChild<QAction*>("tbCalculator")->isEnabled());
    }
};

QTEST_MAIN(FinanceWindowsTest)
#include "FinanceWindowsTest.moc"
