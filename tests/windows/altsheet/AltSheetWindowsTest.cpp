// The alternate standing sheet's windows and the standing sheet's configuration window: what they
// show, what OK stores and what Cancel leaves alone.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

#include "altsheet/windows/frmAltStandings.h"
#include "altsheet/windows/frmConfigureAltStandings.h"
#include "reports/windows/frmConfigurePrintouts.h"
#include "scoring/SeasonFixture.h"
#include "scoring/windows/frmUpdateHiGames.h"
#include "session/WeekCycle.h"
#include "store/LeagueRecords.h"
#include "store/WeekFile.h"
#include "support/LeagueBuilder.h"
#include "support/ScriptedPrompter.h"
#include "support/SmallLeague.h"
#include "support/WindowScript.h"

using namespace tolvane;
using namespace tolvane::test;

namespace {

// child ends the test with qFatal when no button has that name.
void click(QWidget& window, const char* button) {
    QTest::mouseClick(child<QPushButton>(window, button), Qt::LeftButton);
}

// The main window's part of a walk: no unsaved data to ask about, and the newest week (with the
// constants as written) loaded again afterwards.
RecomputeSteps reloadingSteps(Season& s, int& reloads) {
    RecomputeSteps steps;
    steps.askSaveData = [] { return Answer::Yes; };
    // Captures s and reloads by reference, so both must outlive the returned steps. Each reload is
    // counted so a test can check it ran exactly once.
    steps.reloadLatestWeek = [&s, &reloads] {
        ++reloads;
        // The newest week is the last file listWeekFiles returns. The constants are read back from
        // disk, so settings the window stored take effect.
        s.session.LeagueFile = listWeekFiles(s.folder()).back();
        s.league.constants = ReadConstants(s.folder()).constants;
        // Inside this lambda QFAIL returns only from the lambda, not from the test slot.
        if (!LoadWeek(s.league, s.session, s.prompter).loaded) QFAIL("the newest week not loaded");
    };
    return steps;
}

} // namespace

// Each slot builds its own league, so no slot depends on another's files.
class AltSheetWindowsTest : public QObject {
    Q_OBJECT

private slots:
    // A missing list shows the fourteen items unselected; Space selects, the toolbar moves, OK
    // writes the list and the switches.
    void listWindowSelectsMovesAndStoresOnOk() {
        TempFolder folder;
        League league = buildSmallLeague(folder.path());
        // Starting at 1 lets the NoColor action show up as the stored 0.
        league.constants.setColorStandings(1);
        Session session;
        ScriptedPrompter prompter;
        frmAltStandings window(league, session, prompter, StatsHooks{});
        window.show();
        snap(window, "frmAltStandings");
        QCOMPARE(window.windowTitle(), QString("Alternate Standing Sheet"));
        auto* list = child<QListWidget>(window, "List1");
        QCOMPARE(list->count(), 14);
        // Label1 shows how many items are selected.
        QCOMPARE(child<QLabel>(window, "Label1")->text(), QString("0"));

        list->setCurrentRow(3); // "Print Standings2"
        // Space marks the current item with '>' and moves it to the top, behind any earlier
        // selections.
        QTest::keyClick(list, Qt::Key_Space);
        QCOMPARE(list->item(0)->text(), QString(">Print Standings2"));
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(child<QLabel>(window, "Label1")->text(), QString("1"));
        // The heading item sits at row 1 because the first selection moved above it. Once marked
        // it stays below that selection, and Up then swaps it to the top, where Up turns disabled.
        list->setCurrentRow(1); // "Print Heading, League Name etc"
        QTest::keyClick(list, Qt::Key_Space);
        QCOMPARE(list->item(1)->text(), QString(">Print Heading, League Name etc"));
        child<QAction>(window, "Up")->trigger();
        QCOMPARE(list->item(0)->text(), QString(">Print Heading, League Name etc"));
        QVERIFY(!child<QAction>(window, "Up")->isEnabled());
        // NoColor, Go and Check1 change the switches that are read back from disk after OK.
        child<QAction>(window, "NoColor")->trigger();
        child<QAction>(window, "Go")->trigger();
        child<QCheckBox>(window, "Check1")->setChecked(true);

        // Command1 accepts the window and writes the list and the switches.
        QTest::mouseClick(child<QPushButton>(window, "Command1"), Qt::LeftButton);
        QCOMPARE(window.result(), int(QDialog::Accepted));
        const std::optional<std::string> file = readWholeFile(folder.path() / "Menu.Tvk");
        QVERIFY(file);
        // The file begins with the selected items in their new order, each '>'-marked and
        // CRLF-ended, followed by the unselected ones. rfind at position 0 checks only that
        // prefix.
        QVERIFY(file->rfind(">Print Heading, League Name etc\r\n>Print Standings2\r\nPrint Lane "
                            "Schedule\r\n",
                            0) == 0);
        const LeagueConstants stored = ReadConstants(folder.path()).constants;
        QCOMPARE(int(stored.ColorStandings()), 0);
        QCOMPARE(int(stored.BypassPrintOptions()), 1);
        QCOMPARE(int(stored.AltBypass()), 1);
    }

    void listWindowCancelKeepsFileAndSettings() {
        TempFolder folder;
        League league = buildSmallLeague(folder.path());
        // A two-item list on disk replaces the default fourteen.
        const std::string menu = ">Print Subs\r\nPrint Comments\r\n";
        QVERIFY(writeFileAtomic(folder.path() / "Menu.Tvk", menu).empty());
        // The constants' bytes are kept so the test can show that Escape writes nothing.
        const std::optional<std::string> constants = readWholeFile(folder.path() / "Constant.Tvk");
        Session session;
        ScriptedPrompter prompter;
        frmAltStandings window(league, session, prompter, StatsHooks{});
        window.show();
        auto* list = child<QListWidget>(window, "List1");
        QCOMPARE(list->count(), 2);
        list->setCurrentRow(1);
        QTest::keyClick(list, Qt::Key_Space);
        child<QAction>(window, "Color")->trigger();
        // Escape rejects this window, unlike the counts window below, where Escape accepts.
        QTest::keyClick(&window, Qt::Key_Escape);
        QCOMPARE(window.result(), int(QDialog::Rejected));
        QCOMPARE(readWholeFile(folder.path() / "Menu.Tvk"), std::optional<std::string>(menu));
        QCOMPARE(readWholeFile(folder.path() / "Constant.Tvk"), constants);
    }

    // The counts window: digits only, Cancel discards, Esc stores as OK does.
    void countsWindowTakesDigitsAndCancelDiscards() {
        TempFolder folder;
        // 0 posts no week.
        League league = buildSmallLeague(folder.path(), 0);
        league.constants.setCountGameA(175);
        ScriptedPrompter prompter;
        {
            frmConfigureAltStandings window(league, prompter);
            window.show();
            snap(window, "frmConfigureAltStandings");
            QCOMPARE(window.windowTitle(), QString("Track High Games"));
            auto* box = child<QLineEdit>(window, "Text1_0");
            box->selectAll();
            // Non-digits are dropped as they are typed, so "1-8.0:" leaves "180".
            QTest::keyClicks(box, "1-8.0:");
            QCOMPARE(box->text(), QString("180"));
            // Command2 cancels, so the league keeps 175.
            QTest::mouseClick(child<QPushButton>(window, "Command2"), Qt::LeftButton);
            QCOMPARE(int(league.constants.CountGameA()), 175);
        }
        {
            // A second window on the same league, starting again from 175.
            frmConfigureAltStandings window(league, prompter);
            window.show();
            auto* box = child<QLineEdit>(window, "Text1_0");
            box->setText("190");
            child<QRadioButton>(window, "Option1_1")->setChecked(true);
            // Index 4 is stored as AltNextToName 5, and Option1_1 stores AltAverageOrder 0.
            child<QComboBox>(window, "Combo1")->setCurrentIndex(4);
            // Escape accepts here and writes the constants to disk.
            QTest::keyClick(&window, Qt::Key_Escape);
            QCOMPARE(window.result(), int(QDialog::Accepted));
            const LeagueConstants stored = ReadConstants(folder.path()).constants;
            QCOMPARE(int(stored.CountGameA()), 190);
            QCOMPARE(int(stored.AltAverageOrder()), 0);
            QCOMPARE(int(stored.AltNextToName()), 5);
        }
    }

    // The configuration window: a change shows in the preview at once; Cancel after several
    // changes leaves the files and the league exactly as they were.
    void configurationPreviewsAndCancelRestoresEverything() {
        TempFolder folder;
        League league = buildSmallLeague(folder.path());
        Session session;
        session.LeagueFile = "02Week.Tvl";
        ScriptedPrompter prompter;
        // Saving first creates the week file whose bytes Cancel must leave alone.
        QVERIFY(SaveWeek(league, session, prompter));
        const auto constants = readWholeFile(folder.path() / "Constant.Tvk");
        const auto week = readWholeFile(folder.path() / "02Week.Tvl");
        // The whole working state as week-file text, compared after Cancel to show the league in
        // memory is unchanged too.
        const std::string state = writeWeekFile(league, "x");

        frmConfigurePrintouts window(league, session, prompter);
        window.show();
        // The preview is a separate window, shown so its text can be read and pictured.
        window.preview()->show();
        snap(window, "frmConfigurePrintouts");
        snap(*window.preview(), "frmPreview");
        QCOMPARE(window.windowTitle(), QString("Configure Standing Sheets"));
        QVERIFY(window.preview()->text().contains("Pos. No. Team Name"));
        auto* tabs = child<QTabWidget>(window, "SSTab1");
        // On tab 5, checking item 1 of List4 removes the sub Maria Novak from the preview text at
        // once.
        tabs->setCurrentIndex(5);
        QVERIFY(window.preview()->text().contains("Maria Novak"));
        child<QListWidget>(window, "List4")->item(1)->setCheckState(Qt::Checked);
        QVERIFY(!window.preview()->text().contains("Maria Novak"));

        tabs->setCurrentIndex(0);
        auto* team = child<QListWidget>(window, "List1");
        team->item(ZeroCurrentItem)->setCheckState(Qt::Unchecked);
        team->item(DoubleSpaceItem)->setCheckState(Qt::Checked);
        // Choosing Option2_1 turns off the two columns of wins and losses, and the window says so
        // in a message.
        child<QRadioButton>(window, "Option2_1")->click();
        QCOMPARE(prompter.messages().back(),
                 std::string("Turning off print two columns of wins and losses"));
        tabs->setCurrentIndex(1);
        auto* secretary = child<QLineEdit>(window, "Text1_0");
        // 9 is outside 0..4. editingFinished is emitted by hand, which shows the message and
        // resets the box to 0.
        secretary->setText("9");
        emit secretary->editingFinished();
        QCOMPARE(prompter.messages().back(), std::string("Must be a number between 0 and  4"));
        QCOMPARE(secretary->text(), QString("0"));

        // Despite the changes on several tabs, Escape must leave the constants, the week file and
        // the working state as they were, and the data unmarked.
        QTest::keyClick(&window, Qt::Key_Escape);
        QCOMPARE(window.result(), int(QDialog::Rejected));
        QCOMPARE(readWholeFile(folder.path() / "Constant.Tvk"), constants);
        QCOMPARE(readWholeFile(folder.path() / "02Week.Tvl"), week);
        QCOMPARE(writeWeekFile(league, "x"), state);
        QVERIFY(!session.DataChanged);
    }

    // Closing the window by its frame keeps the settings as OK does, and asks to save.
    void configurationCloseBoxActsAsOk() {
        TempFolder folder;
        League league = buildSmallLeague(folder.path());
        Session session;
        session.LeagueFile = "02Week.Tvl";
        ScriptedPrompter prompter;
        QVERIFY(SaveWeek(league, session, prompter));
        frmConfigurePrintouts window(league, session, prompter);
        window.show();
        child<QTabWidget>(window, "SSTab1")->setCurrentIndex(4);
        // Item 3 of List3 changes ExtraLineBetween, a constant; unchecking item 0 changes
        // TotalHandicaps, a week setting.
        child<QListWidget>(window, "List3")->item(3)->setCheckState(Qt::Checked);
        child<QListWidget>(window, "List3")->item(0)->setCheckState(Qt::Unchecked);
        // No to the save question, so the changed week is not saved and DataChanged stays set.
        prompter.answer(Answer::No);
        // Closing through the frame stores the settings as OK would, then asks to save.
        window.close();
        QCOMPARE(int(ReadConstants(folder.path()).constants.ExtraLineBetween()), 1);
        QCOMPARE(int(league.constants.ExtraLineBetween()), 1);
        QCOMPARE(league.TotalHandicaps, 0); // a week setting: the week is now unsaved
        QVERIFY(session.DataChanged);
        QVERIFY(prompter.allAnswered());
        QCOMPARE(prompter.shown().back().text,
                 std::string("Would you like save the modifications now?"));
    }

    // "&Recompute High Games": asked first (Enter says No, and No writes nothing); Yes rebuilds
    // the season's highs through the rebuild window, the preview shows the rebuilt list, and a
    // week setting changed before stays pending. Cancel then cannot take the rebuilt files back.
    void recomputeHighGamesRebuildsTheSeasonAndThePreviewShowsIt() {
        Season s;
        for (int w = 1; w <= 3; ++w)
            s.post(varyingWeekScores(w));
        // The newest week lost its high-score list; the rebuild makes it again.
        s.league.HighTable.clear();
        QVERIFY(SaveWeek(s.league, s.session, s.prompter));
        // A snapshot of the folder's files, compared after the No answer to show nothing was
        // written.
        const auto before = s.files();
        const int totalHandicaps = s.league.TotalHandicaps;
        int reloads = 0;

        frmConfigurePrintouts window(s.league, s.session, s.prompter);
        auto* recompute = child<QPushButton>(window, "Command3");
        QVERIFY(!recompute->isEnabled()); // nothing to reload the league with yet
        // Supplying the steps enables the button.
        window.setRecomputeSteps(reloadingSteps(s, reloads));
        QVERIFY(recompute->isEnabled());
        window.show();
        auto* tabs = child<QTabWidget>(window, "SSTab1");
        tabs->setCurrentIndex(4);
        auto* bowlers = child<QListWidget>(window, "List3");
        // TotalHandicaps is flipped from whatever it was, so the test can check the pending week
        // setting after the rebuild.
        bowlers->item(0)->setCheckState(totalHandicaps ? Qt::Unchecked : Qt::Checked);
        tabs->setCurrentIndex(3);
        // Tab 3 previews the high games, which are empty before the rebuild.
        const QString emptyHighs = window.preview()->text();

        // Answering No records the question with its title and its No default, and leaves the
        // files unchanged.
        s.prompter.answer(Answer::No);
        click(window, "Command3");
        QCOMPARE(s.prompter.shown().back().title, std::string(RecomputeHighsTitle));
        QCOMPARE(s.prompter.shown().back().defaultAnswer, Answer::No);
        QVERIFY(s.files() == before);

        s.prompter.answer(Answer::Yes);
        // The script is queued before the click, because the click opens frmUpdateHiGames modally
        // and only the script's timer can act on it.
        WindowScript script;
        script.then<frmUpdateHiGames>([](frmUpdateHiGames& w) {
            // The recount box is unchecked here, unlike in the counts window's rebuild below.
            QVERIFY(!child<QCheckBox>(w, "Check4")->isChecked());
            click(w, "Command1");
        });
        click(window, "Command3");
        QVERIFY(script.done());
        QCOMPARE(reloads, 1);
        // The rebuilt list reaches the league, the newest week file and the window's working copy.
        // The flipped TotalHandicaps stays only in the working copy.
        QVERIFY(!(s.league.HighTable == HighTable{}));
        QVERIFY(s.week("03Week3.Tvl").HighTable == s.league.HighTable);
        QVERIFY(window.config().working().HighTable == s.league.HighTable);
        QVERIFY(window.preview()->text() != emptyHighs);
        QCOMPARE(window.config().working().TotalHandicaps, totalHandicaps ? 0 : 1);
        QCOMPARE(s.league.TotalHandicaps, totalHandicaps);

        const auto rebuilt = s.files();
        // Escape rejects the window, but the rebuilt files stay as the rebuild wrote them.
        QTest::keyClick(&window, Qt::Key_Escape);
        QCOMPARE(window.result(), int(QDialog::Rejected));
        QVERIFY(s.files() == rebuilt);
        QCOMPARE(s.league.TotalHandicaps, totalHandicaps);
    }

    // Enter on a sort option goes on to the next tab instead of closing the window.
    void enterOnASortOptionMovesToTheNextTab() {
        TempFolder folder;
        League league = buildSmallLeague(folder.path());
        Session session;
        ScriptedPrompter prompter;
        frmConfigurePrintouts window(league, session, prompter);
        window.show();
        auto* tabs = child<QTabWidget>(window, "SSTab1");
        QCOMPARE(tabs->currentIndex(), 0);
        // Return on a sort option moves to tab 1, with no prompt and without closing.
        QTest::keyClick(child<QRadioButton>(window, "Option2_2"), Qt::Key_Return);
        QCOMPARE(tabs->currentIndex(), 1);
        QVERIFY(window.isVisible());
        QVERIFY(prompter.shown().empty());
    }

    // "&Re Count 175, 200 Games": the new thresholds stored, then the highs rebuilt with the
    // recount box checked, so every week's counters count with the new thresholds.
    void countsWindowRecountsWithItsNewThresholds() {
        Season s;
        for (int w = 1; w <= 3; ++w)
            s.post(varyingWeekScores(w));
        int reloads = 0;
        StatsHooks hooks;
        hooks.recompute = reloadingSteps(s, reloads);
        frmAltStandings window(s.league, s.session, s.prompter, hooks);
        window.show();
        WindowScript script;
        // Command4 opens the counts window modally. Inside its step, a nested script handles the
        // rebuild window that opens from it; as the newest script it answers, while the outer one
        // waits.
        script.then<frmConfigureAltStandings>([&](frmConfigureAltStandings& counts) {
            child<QLineEdit>(counts, "Text1_0")->setText("150");
            WindowScript rebuild;
            rebuild.then<frmUpdateHiGames>([](frmUpdateHiGames& w) {
                QVERIFY(child<QCheckBox>(w, "Check4")->isChecked());
                click(w, "Command1");
            });
            // Command4 stores the threshold 150 and starts the rebuild with its recount box
            // checked.
            click(counts, "Command4");
            QVERIFY(rebuild.done());
        });
        click(window, "Command4");
        QVERIFY(script.done());
        QCOMPARE(reloads, 1);
        QCOMPARE(int(ReadConstants(s.folder()).constants.CountGameA()), 150);
        int count = 0;
        // Count1 of team 2's first bowler is cumulative: each week adds its games from 150 up to,
        // but not including, 200.
        for (int w = 1; w <= 3; ++w) {
            // Week w's file is named like 03Week3.Tvl; the leading "0" holds only for single-digit
            // weeks.
            const std::string file = "0" + std::to_string(w) + "Week" + std::to_string(w) + ".Tvl";
            const BowlerLine b = s.week(file).Bowlers(1, 2);
            for (int g = 0; g < 3; ++g) {
                const float game = b[BowlerLine::Game1 + g];
                count += game >= 150 && game < 200;
            }
            QCOMPARE(int(b[BowlerLine::Count1]), count);
        }
        // At least one game must count, so the comparisons are not passed by zeros alone.
        QVERIFY(count > 0);
        // The reload brought the last week's count into the league in memory.
        QCOMPARE(int(s.league.Bowlers(1, 2)[BowlerLine::Count1]), count);
    }
};

// QTEST_MAIN runs the slots under a QApplication, which the windows need.
QTEST_MAIN(AltSheetWindowsTest)
#include "AltSheetWindowsTest.moc"
