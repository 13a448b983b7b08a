// The recap windows on the offscreen platform: the print options and what OK stores, the
// individual recap window's list and selection, and the Print menu's individual recap flow from
// the week files to the report, with the open league left as it was.

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "reports/RecapReports.h"
#include "reports/RecapsDat.h"
#include "reports/windows/RecapCommands.h"
#include "reports/windows/ShowReport.h"
#include "reports/windows/frmInRecap.h"
#include "reports/windows/frmPrcpOptions.h"
#include "store/LeagueRecords.h"
#include "store/WeekFile.h"
#include "support/LeagueBuilder.h"
#include "support/MustWrite.h"
#include "support/ScriptedPrompter.h"
#include "support/SmallLeague.h"
#include "support/WindowScript.h"

using namespace tolvane;
using tolvane::test::child;
using tolvane::test::ScriptedPrompter;
using tolvane::test::TempFolder;
using tolvane::test::WindowScript;

class RecapWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void printOptionsStoreOnOkAndNothingOnCancel() {
        TempFolder folder;
        League league = test::buildSmallLeague(folder.path(), 0);
        league.constants.setRecapWeeklyHighs(0);
        league.constants.setMatchPointSystem(0);
        league.constants.setBowlingOrder(0);
        test::mustWrite(WriteConstants(folder.path(), league.constants));
        Session session;
        ScriptedPrompter prompter;

        WindowScript cancel;
        cancel.then<frmPrcpOptions>([](frmPrcpOptions& w) {
            QVERIFY(child<QCheckBox>(w, "Check5")->isChecked());
            QVERIFY(!child<QCheckBox>(w, "Check7")->isEnabled());
            child<QRadioButton>(w, "Option1_3")->click();
            child<QPushButton>(w, "Command2")->click();
        });
        QVERIFY(!frmPrcpOptions::choose(league, session, prompter, nullptr));
        QVERIFY(cancel.done());
        QCOMPARE(ReadConstants(folder.path()).constants.RecapHdcpKind(),
                 league.constants.RecapHdcpKind());
        QVERIFY(!session.DataChanged);

        WindowScript ok;
        ok.then<frmPrcpOptions>([](frmPrcpOptions& w) {
            child<QRadioButton>(w, "Option1_3")->click();
            child<QCheckBox>(w, "Check2")->setChecked(true);
            child<QCheckBox>(w, "Check9")->setChecked(true);
            child<QPushButton>(w, "Command1")->click();
        });
        std::optional<ClassicRecapOptions> chosen =
            frmPrcpOptions::choose(league, session, prompter, nullptr);
        QVERIFY(ok.done());
        QVERIFY(chosen);
        QCOMPARE(chosen->hdcpKind, 4);
        QVERIFY(chosen->byTeamNumber);
        QVERIFY(!chosen->matchWinsToDate);
        const LeagueConstants stored = ReadConstants(folder.path()).constants;
        QCOMPARE(int(stored.RecapHdcpKind()), 4);
        QCOMPARE(int(stored.BowlingOrder()), 1);
        QCOMPARE(int(stored.RecapPrintFlags()), 2);
        QCOMPARE(int(stored.RecapWeeklyHighs()), 1);
        QCOMPARE(int(stored.RecapBypass()), 1);
        QVERIFY(session.DataChanged);
    }

    void classicRecapFromThePrintMenuPrintsWithTheChosenOptions() {
        TempFolder folder;
        League league = test::buildSmallLeague(folder.path(), 2);
        league.constants.setEditorPath("ASSOCIAT");
        league.constants.setEditorChoiceAlways(0);
        league.constants.setRecapBypass(0);
        Session session;
        session.VersionStr = "7.1.01";
        ScriptedPrompter prompter;
        ReportLaunchers saved = reportLaunchers();
        QStringList opened;
        reportLaunchers().openUrl = [&](const QUrl& url) {
            opened << url.fileName();
            return true;
        };
        RecapSteps steps;
        steps.teamOrder = [&] {
            return std::vector<int>(league.TeamOrder.begin(), league.TeamOrder.end());
        };

        WindowScript cancel;
        cancel.then<frmPrcpOptions>([](frmPrcpOptions& w) { w.reject(); });
        ClassicRecapCommand(league, session, prompter, steps, nullptr);
        QVERIFY(cancel.done());
        QVERIFY(opened.isEmpty());
        QVERIFY(!existsInFolder(folder.path(), "Screen.Txt"));

        WindowScript ok;
        ok.then<frmPrcpOptions>([](frmPrcpOptions& w) {
            child<QRadioButton>(w, "Option1_2")->click();
            child<QCheckBox>(w, "Check5")->setChecked(false);
            child<QPushButton>(w, "Command1")->click();
        });
        ClassicRecapCommand(league, session, prompter, steps, nullptr);
        reportLaunchers() = saved;
        QVERIFY(ok.done());
        QCOMPARE(opened, QStringList{"Screen.Txt"});
        QCOMPARE(QString::fromStdString(session.ReportTitle), QString("Recap Sheet"));
        ClassicRecapOptions averages = ClassicRecapOptions::fromConstants(league.constants);
        QCOMPARE(averages.hdcpKind, 3);
        const RecapNames names = RecapNames::read(folder.path());
        const RecapWeek week{league, league.constants, steps.teamOrder(), names};
        const std::string text = *readWholeFile(folder.path() / "Screen.Txt");
        QCOMPARE(text, ClassicRecapText(week, averages, "7.1.01"));
        QVERIFY(text.find("High weekly bowlers") == std::string::npos);
        QVERIFY(readWholeFile(folder.path() / "Screen.Rtf")->rfind("{\\rtf1", 0) == 0);
    }

    void individualRecapWindowListsAndChooses() {
        TempFolder folder;
        League league = test::buildSmallLeague(folder.path(), 2);
        ScriptedPrompter prompter;
        const RecapNames names = RecapNames::read(folder.path());
        std::vector<RecapListEntry> entries = individualRecapList(league, names, false);
        QCOMPARE(entries.size(), std::size_t(4 + 12 + 2)); // the BLIND sub is not listed

        WindowScript script;
        script.then<frmInRecap>([](frmInRecap& w) {
            auto* list = child<QListWidget>(w, "List1");
            auto* ok = child<QPushButton>(w, "Command1");
            QCOMPARE(list->item(4)->text(), QString("Alice Archer     "));
            QCOMPARE(list->item(16)->text(), QString("Maria Novak        "));
            QVERIFY(!ok->isEnabled());
            QCOMPARE(child<QLineEdit>(w, "Text1")->text(), QString("09-05-2024"));
            QCOMPARE(child<QLineEdit>(w, "Text2")->text(), QString("00-00-0000"));
            child<QRadioButton>(w, "Option1_1")->click();
            QVERIFY(ok->isEnabled());
            child<QRadioButton>(w, "Option1_0")->click();
            QVERIFY(!ok->isEnabled());
            list->item(1)->setCheckState(Qt::Checked);
            list->item(16)->setCheckState(Qt::Checked);
            child<QLineEdit>(w, "Text2")->setText("04-30-2025");
            child<QCheckBox>(w, "Check6")->setChecked(true);
            ok->click();
        });
        auto result = frmInRecap::choose(league, prompter, entries, nullptr);
        QVERIFY(script.done());
        QVERIFY(result);
        QCOMPARE(result->chosen.size(), std::size_t(2));
        QCOMPARE(result->chosen[0], entries[1]);
        QCOMPARE(result->chosen[1], entries[16]);
        QVERIFY(result->options.ignoreNotBowled);
        QVERIFY(result->options.selective);
        QCOMPARE(QString::fromStdString(ReadConstants(folder.path()).constants.EndDate()),
                 QString("04-30-2025"));
    }

    void individualRecapsFromThePrintMenuLeaveTheLeagueAlone() {
        TempFolder folder;
        League league = test::buildSmallLeague(folder.path(), 2);
        league.constants.setEditorPath("ASSOCIAT");
        league.constants.setEditorChoiceAlways(0);
        test::mustWrite(writeFileAtomic(folder.path() / "00Start.Tvl", "TV"));
        test::mustWrite(
            writeFileAtomic(folder.path() / "02Sep12.Tvl", writeWeekFile(league, "7.1.01")));
        const std::string before = writeWeekFile(league, "7.1.01");
        Session session;
        ScriptedPrompter prompter;
        ReportLaunchers saved = reportLaunchers();
        int opened = 0;
        reportLaunchers().openUrl = [&](const QUrl&) { return ++opened > 0; };

        std::vector<std::string> offered;
        RecapSteps steps;
        steps.askSaveData = [] { return true; };
        steps.chooseWeekFiles = [&](const std::vector<std::string>& files) {
            offered = files;
            return std::optional<std::vector<std::string>>(files);
        };
        WindowScript script;
        script.then<frmInRecap>([](frmInRecap& w) {
            child<QListWidget>(w, "List1")->item(0)->setCheckState(Qt::Checked);
            child<QPushButton>(w, "Command1")->click();
        });
        IndividualRecapsCommand(league, session, prompter, steps, nullptr);
        reportLaunchers() = saved;
        QVERIFY(script.done());
        QCOMPARE(script.unexpected(), QString());
        QCOMPARE(offered, std::vector<std::string>{"02Sep12.Tvl"});
        QCOMPARE(opened, 1);
        const std::string report = *readWholeFile(folder.path() / "Screen.Txt");
        QVERIFY(report.find("Alley Cats") != std::string::npos);
        QVERIFY(report.find("09-12 ") != std::string::npos);
        QCOMPARE(writeWeekFile(league, "7.1.01"), before);
        // "Selective" was the choice: the data file is gone again
        QVERIFY(!existsInFolder(folder.path(), RecapsFileName));
        QVERIFY(prompter.messages().empty());
    }
};

QTEST_MAIN(RecapWindowsTest)
#include "RecapWindowsTest.moc"
