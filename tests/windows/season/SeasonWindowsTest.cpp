// The season windows on the offscreen platform: Start New Season and Remove Subs carried through
// to a new season or cancelled with nothing changed, the split window's boxes and preview, and
// the pairing window opening the split on a split-season week.

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTreeWidget>
#include <QtTest>

#include "season/SeasonFixture.h"
#include "season/windows/frmRemoveSubs.h"
#include "season/windows/frmSplitSeason.h"
#include "season/windows/frmStartSeason.h"
#include "setup/windows/frmPairTeam.h"
#include "support/SmallLeague.h"
#include "support/WindowScript.h"

using namespace tolvane;
using tolvane::test::child;
using tolvane::test::ScriptedPrompter;
using tolvane::test::TempFolder;
using tolvane::test::WindowScript;

namespace {

// The week, its options and its order, to compare before and after a window.
struct LeagueState {
    std::string week;
    std::string constants;
    std::vector<std::int16_t> order;
    bool operator==(const LeagueState&) const = default;
};
LeagueState stateOf(const League& league) {
    const auto& bytes = league.constants.bytes();
    return {writeWeekFile(league, "v"), std::string(bytes.begin(), bytes.end()), league.TeamOrder};
}

} // namespace

class SeasonWindowsTest : public QObject {
    Q_OBJECT

private slots:
    // OK with the subs kept: Remove Subs lists the active subs by last name; the checked one
    // leaves. Cancel there: the league and its folder as they were.
    void startNewSeasonThroughRemoveSubs() {
        for (bool cancelSubs : {true, false}) {
            test::SeasonFixture f;
            const auto before = test::filesIn(f.folder);
            const LeagueState stateBefore = stateOf(f.league);
            f.prompter.answer(Answer::Yes); // the warning
            WindowScript script;
            script
                .then<frmStartSeason>([](frmStartSeason& w) {
                    QCOMPARE(w.windowTitle(), QString("Start New Season"));
                    QVERIFY(!child<QCheckBox>(w, "Check1")->isChecked());
                    QVERIFY(child<QCheckBox>(w, "Check4")->isChecked());
                    QCOMPARE(child<QLineEdit>(w, "Text1")->text(), QString("21"));
                    auto* date = child<QLineEdit>(w, "MaskEdBox1");
                    QCOMPARE(date->text(), QString("09-11-2024"));
                    date->setFocus();
                    date->selectAll();
                    QTest::keyClicks(date, "09032025");
                    // Enter in the date box is OK, which opens Remove Subs: posted, so that the
                    // script meets that window after this step.
                    QTimer::singleShot(0, date, [date] { QTest::keyClick(date, Qt::Key_Return); });
                })
                .then<frmRemoveSubs>([cancelSubs](frmRemoveSubs& w) {
                    auto* list = child<QTreeWidget>(w, "List1");
                    QCOMPARE(list->topLevelItemCount(), 2);
                    QCOMPARE(list->topLevelItem(0)->text(0), QString("Abbot"));
                    QCOMPARE(list->topLevelItem(1)->text(0), QString("Zeller"));
                    child<QPushButton>(w, "Command3")->click(); // Select All
                    list->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
                    child<QPushButton>(w, cancelSubs ? "Command2" : "Command1")->click();
                });
            const auto result = startSeasonOverWindow(f.league, f.session, f.prompter, nullptr);
            QVERIFY(script.done());
            QVERIFY(script.unexpected().isEmpty());
            QCOMPARE(f.prompter.shown()[1].title, std::string("Start New Season"));
            QCOMPARE(f.prompter.shown()[1].defaultAnswer, Answer::No);
            if (cancelSubs) {
                QVERIFY(!result);
                QVERIFY(test::filesIn(f.folder) == before);
                QVERIFY(stateOf(f.league) == stateBefore);
                continue;
            }
            QVERIFY(result && result->started);
            QCOMPARE(f.league.NumSubs, 1);
            QCOMPARE(GetBowlerRec(f.folder, 51).LastName(), std::string("Abbot"));
            QCOMPARE(f.league.DateBowled, std::string("09-03-2025"));
            QCOMPARE(listWeekFiles(f.folder), std::vector<std::string>{"00Start.Tvl"});
        }
    }

    // Sorting on percentages greys out the season's other boxes; each click shows in the
    // preview. Cancel leaves the standings, the options and the team order as they were; OK
    // keeps the zeroed week and marks it changed.
    void splitWindowPreviewsAndCancelsOrKeeps() {
        for (bool ok : {false, true}) {
            TempFolder folder;
            League league = test::buildSmallLeague(folder.path(), 2);
            const LeagueState before = stateOf(league);
            Session session;
            ScriptedPrompter prompter;
            WindowScript script;
            script.then<frmSplitSeason>([ok](frmSplitSeason& w) {
                QCOMPARE(w.windowTitle(), QString("Split Season"));
                auto* preview = child<QTextEdit>(w, "RichTextBox1");
                const QString zeroed = preview->toPlainText();
                QVERIFY(!zeroed.isEmpty());
                QVERIFY(child<QCheckBox>(w, "Check4")->isChecked()); // zero current won/lost
                child<QCheckBox>(w, "Check4")->click();
                QVERIFY(preview->toPlainText() != zeroed);
                child<QCheckBox>(w, "Check4")->click();
                QCOMPARE(preview->toPlainText(), zeroed);
                child<QCheckBox>(w, "Check14")->click(); // sort on percentages
                for (const char* season : {"Check6", "Check7", "Check8"})
                    QVERIFY(!child<QCheckBox>(w, season)->isEnabled());
                QVERIFY(!child<QCheckBox>(w, "Check1")->isChecked());
                child<QPushButton>(w, ok ? "Command1" : "Command2")->click();
            });
            const bool split = splitSeasonWindow(league, session, prompter, nullptr);
            QVERIFY(script.done());
            QCOMPARE(split, ok);
            if (!ok) {
                QVERIFY(stateOf(league) == before);
                QVERIFY(!session.DataChanged);
                continue;
            }
            QVERIFY(session.DataChanged);
            QCOMPARE(league.constants.StandingsSortKey(), 2);
            for (int t = 1; t <= league.NumTeams; ++t)
                QCOMPARE(league.Teams[t][TeamLine::WonCur], 0.0f);
            QVERIFY(league.TeamOrder == before.order);
        }
    }

    // A split-season week asks once; Yes opens the split over the pairing, which stays for the
    // week's OK. Without the split window (a re-input) nothing is asked.
    void pairingOpensTheSplitOnASplitWeek() {
        for (bool withSplit : {true, false}) {
            TempFolder folder;
            League league = test::LeagueBuilder(folder.path()).teams(4, 2).build();
            RotationTable rotation;
            rotation.weeks = {{1, 2, 3, 4}, {3, 1, 4, 2}};
            Schedule s = Schedule::build(rotation, 4, 2, "09-04-2025", 7, false, 1);
            s.setHeadings(1, 0, 0);
            s.setNote(1, SplitSeasonNote); // week 2
            QCOMPARE(s.write(folder.path() / "Lanes.Tvk"), std::string());
            league.WeekNo = 2;
            league.StartLane = 1;
            Session session;
            ScriptedPrompter prompter;
            if (withSplit) prompter.answer(Answer::Yes);
            int splits = 0;
            SplitSeasonHook hook;
            if (withSplit)
                hook = [&](QWidget* over) {
                    ++splits;
                    QVERIFY(qobject_cast<frmPairTeam*>(over));
                };
            WindowScript script;
            script.then<frmPairTeam>([](frmPairTeam& w) {
                QTRY_VERIFY(w.isVisible());
                QTest::qWait(50); // the question comes once the window shows
                child<QPushButton>(w, "Command1")->click();
            });
            QCOMPARE(showPairTeam(nullptr, league, session, prompter, {}, {}, hook),
                     PairTeamOutcome::Ok);
            QVERIFY(script.done());
            QCOMPARE(splits, withSplit ? 1 : 0);
            QCOMPARE(prompter.shown().size(), std::size_t(withSplit ? 1 : 0));
            QVERIFY(prompter.allAnswered());
        }
    }
};

QTEST_MAIN(SeasonWindowsTest)
#include "SeasonWindowsTest.moc"
