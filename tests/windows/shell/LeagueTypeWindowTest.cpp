// "Type of league": OK waits for a choice, and the choice comes back; closing the window chooses
// nothing.

#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "league/windows/frmLeagueType.h"
#include "support/WindowScript.h"

using namespace tolvane;
using tolvane::test::child;
using tolvane::test::WindowScript;

class LeagueTypeWindowTest : public QObject {
    Q_OBJECT

private slots:
    // The script step runs inside choose while its window is open; it only records whether OK was
    // enabled before any option was clicked, and the check on okAtFirst waits until choose has
    // returned.
    void okReturnsTheChosenType() {
        bool okAtFirst = true;
        WindowScript script;
        script.then<frmLeagueType>([&](frmLeagueType& w) {
            QCOMPARE(w.windowTitle(), QString("Type of league"));
            QCOMPARE(child<QRadioButton>(w, "Option1_3")->text(), QString("Adult Junior League"));
            okAtFirst = child<QPushButton>(w, "Command1")->isEnabled();
            child<QRadioButton>(w, "Option1_1")->click();
            child<QPushButton>(w, "Command1")->click();
        });
        std::optional<LeagueType> type = frmLeagueType::choose(nullptr);
        QVERIFY(script.done());
        QVERIFY(!okAtFirst);
        // Option1_1 was clicked just before OK, so choose is expected to return AllMale.
        QVERIFY(type == LeagueType::AllMale);
    }

    void closingChoosesNothing() {
        WindowScript script;
        script.then<frmLeagueType>([](frmLeagueType& w) {
            child<QRadioButton>(w, "Option1_0")->click();
            // reject ends the dialog the way closing it does; the click on Option1_0 just before
            // shows that a pending choice is dropped, so choose returns an empty optional.
            w.reject();
        });
        QVERIFY(!frmLeagueType::choose(nullptr).has_value());
        QVERIFY(script.done());
    }
};

QTEST_MAIN(LeagueTypeWindowTest)
#include "LeagueTypeWindowTest.moc"
