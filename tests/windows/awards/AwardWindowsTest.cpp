// The awards windows on the offscreen platform: Earned Awards (its boxes, what the print buttons
// store and the report they show), and the two association award forms of the practice league
// printed to PDF, on plain paper and onto the association's form.

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

#include "awards/windows/frmABCForm.h"
#include "awards/windows/frmAwardsForm.h"
#include "awards/windows/frmEarnedAwards.h"
#include "league/PracticeLeague.h"
#include "reports/windows/ShowReport.h"
#include "session/WeekCycle.h"
#include "store/LeagueRecords.h"
#include "store/WeekFile.h"
#include "support/LeagueBuilder.h"
#include "support/MustWrite.h"
#include "support/ScriptedPrompter.h"
#include "support/WindowScript.h"

using namespace tolvane;
using tolvane::test::child;
using tolvane::test::ScriptedPrompter;
using tolvane::test::TempFolder;

namespace {

// A man averaging 140 who bowled 212, and a woman averaging 175 with a 600 series; nicknames on.
League awardsLeague(const TempFolder& folder) {
    League league = test::LeagueBuilder(folder.path())
                        .teams(1, 2)
                        .person(1, 1, {"Hal", "Moss", 1, 140})
                        .person(1, 2, {"Ivy", "Reed", 2, 175})
                        .build();
    // The nickname goes into the stored bowler record read back from the folder, not into the
    // league in memory; the first test checks that the report leaves it out.
    BowlrRec hal = GetBowlerRec(folder.path(), 1);
    hal.setNickname("Hammer");
    test::mustWrite(PutBowlerRec(folder.path(), 1, hal));
    league.BowlersBowling = 2;
    league.DateBowled = "09-12-2024";
    // Row 0 is Hal and row 1 is Ivy: Hal's 212 is the game an average of 140 makes an award, and
    // Ivy's 210 + 200 + 190 is the 600 series.
    const float games[2][3] = {{212, 150, 150}, {210, 200, 190}};
    for (int p = 1; p <= 2; ++p) {
        BowlerLine& line = league.Bowlers(p, 1);
        for (int g = 0; g < 3; ++g)
            line[BowlerLine::Game1 + g] = games[p - 1][g];
        line[BowlerLine::Games] = 30;
        // Both averages on each line now agree, so no award depends on which one is read.
        line[BowlerLine::PriorAvg] = line[BowlerLine::BookAvg];
    }
    // Nicknames are on so the first test can show the report drops them for its run.
    league.constants.setUseNicknames(1);
    league.constants.setIncludeAbcAwards(1);
    // Only the men's association awards are included; the women's are off.
    league.constants.setIncludeWibcAwards(0);
    league.constants.setEditorPath("ASSOCIAT");
    league.constants.setEditorChoiceAlways(0);
    // Starts at 0 so clicking Check1_4 in the first test can be seen turning it into 1.
    league.AwardsAfterPosting = 0;
    // The settings are written to the folder, so later comparisons with ReadConstants start from
    // the same values the league holds.
    test::mustWrite(WriteConstants(folder.path(), league.constants));
    return league;
}

// Runs pdftotext with layout kept and output to stdout ("-"), waiting up to 20 seconds; if the
// tool cannot run, the result is empty and the golden comparison fails.
QString pdfText(const QString& path) {
    QProcess p;
    p.start("pdftotext", {"-layout", path, "-"});
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Reads the page count from the "Pages:" line of pdfinfo; mid(6) skips those six characters, and
// -1 means no such line was printed.
int pdfPages(const QString& path) {
    QProcess p;
    p.start("pdfinfo", {path});
    p.waitForFinished(20000);
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split('\n'))
        if (line.startsWith("Pages:")) return line.mid(6).trimmed().toInt();
    return -1;
}

// Compared with the golden text; TOLVANE_UPDATE_GOLDEN=1 writes it instead.
void expectGoldenText(const QString& name, const QString& actual) {
    const QString path = QStringLiteral(TOLVANE_TEST_DATA "/golden/reports/") + name;
    QFile file(path);
    // In update mode the text is written and the function returns without comparing, so the check
    // passes.
    if (qEnvironmentVariable("TOLVANE_UPDATE_GOLDEN") == "1") {
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(actual.toUtf8());
        return;
    }
    // QVERIFY2 returns from this helper when the golden file is missing, before any comparison.
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable("missing golden file " + name));
    QCOMPARE(actual, QString::fromUtf8(file.readAll()));
}

} // namespace

class AwardWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void earnedAwardsStoresTheSettingsAndShowsTheReportWithoutNicknames() {
        TempFolder folder;
        League league = awardsLeague(folder);
        Session session;
        ScriptedPrompter prompter;
        // The launchers are global; they are saved here and restored right after the click so
        // later tests open reports normally.
        ReportLaunchers saved = reportLaunchers();
        int shown = 0;
        // Counts report launches instead of opening anything; ++shown > 0 is always true, so every
        // launch succeeds.
        reportLaunchers().openUrl = [&](const QUrl&) { return ++shown > 0; };

        frmEarnedAwards window(league, session, prompter);
        auto* weekly = child<QPushButton>(window, "Command1");
        auto* yearly = child<QPushButton>(window, "Command2");
        // Before any box changes, the weekly print is available.
        QVERIFY(weekly->isEnabled());
        // Without a newspaper report the box cannot add one.
        QVERIFY(!child<QCheckBox>(window, "Check1_6")->isEnabled());
        // Every box unchecked: nothing to print.
        for (int b = 0; b < 8; ++b)
            if (auto* box = child<QCheckBox>(window, QString("Check1_%1").arg(b)); box->isChecked())
                box->click();
        // With all eight boxes unchecked, both print buttons are disabled; unchecking them does
        // not mark the data changed.
        QVERIFY(!weekly->isEnabled() && !yearly->isEnabled());
        QVERIFY(!session.DataChanged);
        // Showing the awards after posting is the week's setting: it changes at once.
        child<QCheckBox>(window, "Check1_4")->click();
        QCOMPARE(league.AwardsAfterPosting, 1);
        QVERIFY(session.DataChanged);
        QVERIFY(weekly->isEnabled());
        child<QCheckBox>(window, "Check1_0")->click(); // the men's awards again
        child<QLineEdit>(window, "Text1_0")->setText("210");
        // setText does not emit textEdited, so the signal is sent by hand as a typed edit would
        // send it.
        child<QLineEdit>(window, "Text1_0")->textEdited("210");
        child<QCheckBox>(window, "Check1_2")->click(); // the men's specials

        // Printing the weekly report stores the settings and writes Screen.Txt before launching
        // it.
        weekly->click();
        reportLaunchers() = saved;
        // The report was launched exactly once.
        QCOMPARE(shown, 1);
        const LeagueConstants stored = ReadConstants(folder.path()).constants;
        QCOMPARE(int(stored.IncludeAbcAwards()), 1);
        QCOMPARE(int(stored.IncludeSpecMale()), 1);
        QCOMPARE(int(stored.SpecMaleHiGame()), 210);
        // The in-memory constants equal what was stored, so nothing is left unsaved.
        QCOMPARE(league.constants, stored);
        // A missing report reads as empty, which makes every find below fail.
        const std::string report = readWholeFile(folder.path() / "Screen.Txt").value_or("");
        QVERIFY(report.find("[Male 200 Game if Average is 140 or Less]") != std::string::npos);
        // 212 is at least the 210 typed into Text1_0, so Hal also earns the men's high game
        // special.
        QVERIFY(report.find("[Male High Game Special (210 And Over) ]") != std::string::npos);
        // The printout goes by real names for this run; the league keeps its nicknames.
        QVERIFY(report.find("Hal Moss") != std::string::npos);
        QVERIFY(report.find("Hammer") == std::string::npos);
        // Real names are used only for the printout; the league's own nickname setting stays 1.
        QCOMPARE(int(league.constants.UseNicknames()), 1);
        // The woman's 600 series is not checked: the women's awards are off.
        QVERIFY(report.find("Ivy") == std::string::npos);
        // A successful print leaves no message.
        QVERIFY(prompter.messages().empty());
    }

    void noAwardSaysSoAndTheYearlyReportLeavesTheOpenWeekAlone() {
        TempFolder folder;
        League league = awardsLeague(folder);
        // A start week and the week 01Sep12 go into the folder for the yearly report to read.
        test::mustWrite(writeFileAtomic(folder.path() / "00Start.Tvl", writeWeekFile(league, "x")));
        WeekState quiet = league;
        // A copy of the week with Hal's 212 lowered to 160, so his games no longer reach the 200
        // game award.
        quiet.Bowlers(1, 1)[BowlerLine::Game1] = 160;
        test::mustWrite(
            writeFileAtomic(folder.path() / "01Sep12.Tvl", writeWeekFile(quiet, "7.1.01")));
        // The open week as written before the yearly report, compared afterwards to show it was
        // not changed.
        const std::string before = writeWeekFile(league, "7.1.01");
        Session session;
        ScriptedPrompter prompter;
        ReportLaunchers saved = reportLaunchers();
        reportLaunchers().openUrl = [](const QUrl&) { return true; };
        frmEarnedAwards window(league, session, prompter);
        child<QPushButton>(window, "Command2")->click();
        reportLaunchers() = saved;
        QCOMPARE(prompter.messages(),
                 std::vector<std::string>{"No Awards Pending for this week or category not "
                                          "checked"});
        QCOMPARE(writeWeekFile(league, "7.1.01"), before);
        // The report is still written, but holds no men's award section.
        QVERIFY(readWholeFile(folder.path() / "Screen.Txt")->find("[Male") == std::string::npos);
    }

    void formsOfThePracticeLeaguePrintToOnePage() {
        struct Case {
            bool men;
            bool calibrated;
            const char* golden;
        };
        // Each window is printed both on plain paper and calibrated, each against its own golden
        // text.
        const Case cases[] = {{true, false, "awardform-abc-practice.txt"},
                              {false, false, "awardform-wibc-practice.txt"},
                              {true, true, "awardform-abc-practice-calibrated.txt"},
                              {false, true, "awardform-wibc-practice-calibrated.txt"}};
        for (const Case& c : cases) {
            TempFolder folder;
            ScriptedPrompter prompter;
            // Each case starts from a fresh copy of the practice league.
            QVERIFY(CopyPracticeLeague(TOLVANE_SHARE_DIR, folder.path(), prompter));
            League league;
            league.folder = folder.path();
            league.constants = ReadConstants(folder.path()).constants;
            WeekFileRead read = readWeekState(folder.path(), "06Jun24.Tvl");
            QVERIFY(read.week);
            // Only the WeekState part of the league is replaced by the week read from 06Jun24.Tvl;
            // the folder and constants set above stay.
            static_cast<WeekState&>(league) = *read.week;
            Session session;
            // Both form windows are driven through their shared base, so the same steps print
            // either one.
            std::unique_ptr<AwardFormWindow> window;
            if (c.men)
                window = std::make_unique<frmABCForm>(league, session, prompter);
            else
                window = std::make_unique<frmAwardsForm>(league, session, prompter);
            child<QCheckBox>(*window, "Check3")->setChecked(c.calibrated);
            // Both fields are set to 0 in every case, so only the window and the calibrated box
            // differ between cases.
            child<QLineEdit>(*window, "Text2_0")->setText("0");
            child<QLineEdit>(*window, "Text2_1")->setText("0");
            const QString pdf = QString::fromStdString((folder.path() / "form.pdf").string());
            QVERIFY(window->saveAsPdf(pdf));
            // Each form must fit on a single page.
            QCOMPARE(pdfPages(pdf), 1);
            expectGoldenText(c.golden, pdfText(pdf));
        }
    }

    void leavingWithChangedLeagueAnswersAsksFirst() {
        TempFolder folder;
        League league = awardsLeague(folder);
        Session session;
        ScriptedPrompter prompter;
        frmABCForm window(league, session, prompter);
        // Shown so that isVisible tells whether reject closed the window.
        window.show();
        auto* center = child<QLineEdit>(window, "Text1_2");
        center->setText("Starlite Lanes");
        // The edit is sent as typed so the window counts the answers as changed and asks before
        // leaving.
        center->textEdited("Starlite Lanes");
        // The answer is queued before reject asks; No keeps the window open.
        prompter.answer(Answer::No);
        window.reject();
        QVERIFY(window.isVisible());
        QCOMPARE(prompter.shown().back().text, std::string("Do you really wish to abort?"));
        prompter.answer(Answer::Yes);
        window.reject();
        QVERIFY(!window.isVisible());
        // Nothing was stored.
        QCOMPARE(ReadConstants(folder.path()).constants, league.constants);
    }
};

// QTEST_MAIN provides the application the windows need, and the moc include is required because
// the Q_OBJECT class is declared in this source file.
QTEST_MAIN(AwardWindowsTest)
#include "AwardWindowsTest.moc"
