// The sub chooser: which subs it lists, choosing by key and by OK, an empty list, and recalling
// when no sub is hidden.

#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include "rosters/windows/frmGetSub.h"
#include "support/LeagueBuilder.h"
#include "support/ScriptedPrompter.h"
#include "support/WindowScript.h"

using namespace tolvane;
using tolvane::test::child;
using tolvane::test::LeagueBuilder;
using tolvane::test::ScriptedPrompter;
using tolvane::test::TempFolder;
using tolvane::test::WindowScript;

// Each test drives the modal sub chooser through a WindowScript that acts on the window once it
// opens, and checks what chooseSub returns.
class GetSubWindowTest : public QObject {
    Q_OBJECT

private slots:
    void listsAndChooses() {
        TempFolder folder;
        League league = LeagueBuilder(folder.path())
                            .teams(1, 1)
                            .sub({"Zoe", "Zane", 2, 120})
                            .sub({"Hy", "Hidden", 1, 130})
                            .sub({"Al", "Adams", 1, 140})
                            .sub({"Del", "Deleted", 1, 150})
                            .build();
        // Sub 2 is marked with Hidden = 1 and sub 4 with Hidden = 2. Sub 4 then shows up in
        // neither list below.
        league.Subs[2][BowlerLine::Hidden] = 1;
        league.Subs[4][BowlerLine::Hidden] = 2;
        // Choices keep the sub's index and are ordered by last name, then first name. That is why
        // sub 3, "Adams Al", comes before sub 1.
        QCOMPARE(subChoices(league, SubList::Active),
                 (std::vector<SubChoice>{{3, "Adams Al"}, {1, "Zane Zoe"}}));
        QCOMPARE(subChoices(league, SubList::Hidden), (std::vector<SubChoice>{{2, "Hidden Hy"}}));

        ScriptedPrompter prompter;
        WindowScript script;
        script.then<frmGetSub>([](frmGetSub& w) {
            QCOMPARE(w.windowTitle(), QString("Choose Sub to Hide"));
            auto* list = child<QListWidget>(w, "List1");
            // The chooser opens on the first row. Row 1 is "Zane Zoe", so pressing Enter there
            // must return sub 1.
            QCOMPARE(list->currentRow(), 0);
            list->setCurrentRow(1);
            QTest::keyClick(list, Qt::Key_Return);
        });
        QCOMPARE(chooseSub(league, SubList::Active, "Choose Sub to Hide", prompter, nullptr),
                 std::optional<int>(1));
        QVERIFY(script.done());

        WindowScript cancel;
        cancel.then<frmGetSub>([](frmGetSub& w) {
            QTest::mouseClick(child<QPushButton>(w, "Command2"), Qt::LeftButton);
        });
        // Command2 cancels, so no sub is returned even though the hidden list has one entry.
        QCOMPARE(chooseSub(league, SubList::Hidden, "", prompter, nullptr), std::nullopt);
        // A list with entries opens the window without any message to the user.
        QVERIFY(prompter.shown().empty());
    }

    void emptyListsChooseNothing() {
        TempFolder folder;
        League league = LeagueBuilder(folder.path()).teams(1, 1).build();
        ScriptedPrompter prompter;
        // With no hidden subs, no window opens; the user gets a message and nothing is chosen.
        QCOMPARE(chooseSub(league, SubList::Hidden, "Choose Sub to Restore", prompter, nullptr),
                 std::nullopt);
        QCOMPARE(prompter.messages(), std::vector<std::string>{"No subs were hidden"});

        WindowScript script;
        script.then<frmGetSub>([](frmGetSub& w) {
            // An empty title falls back to this default. An empty active list still opens the
            // window, and OK on it chooses nothing.
            QCOMPARE(w.windowTitle(), QString("Select Sub number "));
            QTest::mouseClick(child<QPushButton>(w, "Command1"), Qt::LeftButton);
        });
        QCOMPARE(chooseSub(league, SubList::Active, "", prompter, nullptr), std::nullopt);
        QVERIFY(script.done());
    }
};

QTEST_MAIN(GetSubWindowTest)
#include "GetSubWindowTest.moc"
