// The high-score windows: the category chooser and the editor of one category, driven by keys and
// clicks on the offscreen platform. With TOLVANE_SCREENSHOTS naming a folder every window opened
// is saved there as a picture.

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "scoring/windows/HighGames.h"
#include "scoring/windows/frmEdHigh.h"
#include "scoring/windows/frmGetHiScores.h"
#include "support/LeagueBuilder.h"
#include "support/ScriptedPrompter.h"
#include "support/WindowScript.h"

using namespace tolvane;
using tolvane::test::child;
using tolvane::test::LeagueBuilder;
using tolvane::test::ScriptedPrompter;
using tolvane::test::snap;
using tolvane::test::TempFolder;

namespace {

// Category number of the table shown as "Male Scratch Game"; PageDown from it shows category 6 and
// five PageUps from there reach category 1, so categories count up from 1 on both sides of it.
constexpr int MaleScratchGame = 5;

// Name on the option button of a row, counted from 0, so row r is place r + 1; an empty place
// shows an empty caption.
QString caption(QWidget& w, int row) {
    return child<QRadioButton>(w, QString("Option1_%1").arg(row))->text();
}
// Score box of the same row, showing the entry's score or "0" for an empty place.
QLineEdit* box(QWidget& w, int row) {
    return child<QLineEdit>(w, QString("Text1_%1").arg(row));
}

// A click on an option button's indicator, where a click always lands.
void clickOption(QWidget& w, const QString& name) {
    auto* option = child<QRadioButton>(w, name);
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
}

} // namespace

// Each slot makes its own TempFolder and league, so no slot sees another's edits or committed
// tables.
class HighScoreWindowsTest : public QObject {
    Q_OBJECT

private:
    // Two teams of three; positions 1 and 3 are men, 2 women. Person 6 (team 2, position 3) has the
    // same name as person 1, so only the record number tells them apart.
    League makeLeague(const TempFolder& folder) {
        // Record numbers run team by team, so record = (team - 1) * 3 + position: 1 is "Bowler
        // 1-1", 3 "Bowler 1-3", 4 "Bowler 2-1" and 6 the renamed team 2 position 3.
        League league = LeagueBuilder(folder.path())
                            .teams(2, 3)
                            .person(2, 3, {"Bowler", "1-1", 1, 170})
                            .build();
        HighTable& t = league.HighTable;
        // Entries are {record, score}; category 5 gets three filled places (250, 240, 230) and
        // nine empty ones.
        t.at(MaleScratchGame, 1) = {1, 250};
        t.at(MaleScratchGame, 2) = {3, 240};
        t.at(MaleScratchGame, 3) = {4, 230};
        // Entries in other categories, which must not appear in the category 5 editor; category 7
        // place 1 is the one the menu test later edits.
        t.at(7, 1) = {3, 650};
        t.at(1, 1) = {2, 900};
        return league;
    }

private slots:
    void editorShowsTheCategory() {
        TempFolder folder;
        League league = makeLeague(folder);
        ScriptedPrompter prompter;
        // The editor opens on the category given as its last argument.
        frmGetHiScores w(league, prompter, MaleScratchGame);
        w.show();
        snap(w, "frmGetHiScores");
        QCOMPARE(w.windowTitle(), QString("Edit High Games"));
        QCOMPARE(child<QLabel>(w, "Label3")->text(), QString("Male Scratch Game"));
        // Twelve places, labelled from Label1_0 ("  1") to Label1_11 ("12").
        QCOMPARE(child<QLabel>(w, "Label1_0")->text(), QString("  1"));
        QCOMPARE(child<QLabel>(w, "Label1_11")->text(), QString("12"));
        QCOMPARE(caption(w, 0), QString("Bowler 1-1"));
        QCOMPARE(caption(w, 1), QString("Bowler 1-3"));
        QCOMPARE(caption(w, 3), QString());
        QCOMPARE(box(w, 2)->text(), QString("230"));
        QCOMPARE(box(w, 3)->text(), QString("0"));
        QStringList names;
        auto* list = child<QComboBox>(w, "Combo1");
        for (int i = 0; i < list->count(); ++i)
            names << list->itemText(i);
        // Only the men of positions 1 and 3 are listed, in name order; the two people named
        // "Bowler 1-1" carry their record numbers in brackets, and the others carry none.
        QCOMPARE(names,
                 (QStringList{"Bowler 1-1 (1)", "Bowler 1-1 (6)", "Bowler 1-3", "Bowler 2-1"}));
    }

    void replacingAnEntryTakesTheChosenPersonsRecord() {
        TempFolder folder;
        League league = makeLeague(folder);
        ScriptedPrompter prompter;
        frmGetHiScores w(league, prompter, MaleScratchGame);
        w.show();
        auto* list = child<QComboBox>(w, "Combo1");

        // Place 2 is chosen, then person 6; Copy puts that record in the place and keeps its score
        // of 240, and the caption shows the name without the number.
        clickOption(w, "Option1_1");
        list->setCurrentIndex(list->findText("Bowler 1-1 (6)"));
        QTest::mouseClick(child<QPushButton>(w, "Command1"), Qt::LeftButton); // Copy
        QCOMPARE(caption(w, 1), QString("Bowler 1-1"));
        // The editor works on its own copy of the table, so this differs from the league's table
        // until OK.
        QCOMPARE(w.editor().table().at(MaleScratchGame, 2), (HighEntry{6, 240}));
        // Nothing is committed before OK.
        QCOMPARE(league.HighTable.at(MaleScratchGame, 2).recNo, std::int16_t(3));

        // Enter on a row goes to the list; Enter in the list copies.
        QTest::keyClick(child<QRadioButton>(w, "Option1_2"), Qt::Key_Return);
        // Record 4 copied onto place 3, which already held record 4 at 230, leaves the entry as it
        // was.
        list->setCurrentIndex(list->findText("Bowler 2-1"));
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(w.editor().table().at(MaleScratchGame, 3), (HighEntry{4, 230}));

        // OK writes the working table into the league; place 1, never touched, stays {1, 250}.
        QTest::mouseClick(child<QPushButton>(w, "Command4"), Qt::LeftButton); // OK
        QVERIFY(w.committed());
        QCOMPARE(league.HighTable.at(MaleScratchGame, 2), (HighEntry{6, 240}));
        QCOMPARE(league.HighTable.at(MaleScratchGame, 1), (HighEntry{1, 250}));
    }

    void aNegativeScoreHidesTheEntry() {
        TempFolder folder;
        League league = makeLeague(folder);
        ScriptedPrompter prompter;
        frmGetHiScores w(league, prompter, MaleScratchGame);
        w.show();

        // Sorted by score, the table becomes 250, 230, nine empty places at 0, then -240, so the
        // edited entry drops from row 1 to row 11 and 230 moves up to row 1.
        QLineEdit* second = box(w, 1);
        second->selectAll();
        QTest::keyClicks(second, "-240");
        QTest::keyClick(second, Qt::Key_Return);
        // The hidden entry sinks below the empty places and keeps its negative score.
        QCOMPARE(caption(w, 1), QString("Bowler 2-1"));
        QCOMPARE(box(w, 1)->text(), QString("230"));
        QCOMPARE(caption(w, 11), QString("Bowler 1-3"));
        QCOMPARE(box(w, 11)->text(), QString("-240"));

        // Out of range: a beep and 0.
        QLineEdit* first = box(w, 0);
        first->selectAll();
        QTest::keyClicks(first, "40000");
        QTest::keyClick(first, Qt::Key_Return);
        QCOMPARE(prompter.beeps(), 1);
        QCOMPARE(w.editor().table().at(MaleScratchGame, 1), (HighEntry{4, 230}));

        QTest::mouseClick(child<QPushButton>(w, "Command4"), Qt::LeftButton);
        // Place 12 is the last one, so the hidden entry survives the commit at the bottom with its
        // negative score.
        QCOMPARE(league.HighTable.at(MaleScratchGame, 12), (HighEntry{3, -240}));
        snap(w, "frmGetHiScores-hidden");
    }

    void cancelLeavesTheWholeTableAsItWas() {
        TempFolder folder;
        League league = makeLeague(folder);
        // A copy taken before any edit, compared with the whole table after Cancel.
        const HighTable before = league.HighTable;
        ScriptedPrompter prompter;
        frmGetHiScores w(league, prompter, MaleScratchGame);
        w.show();

        QLineEdit* first = box(w, 0);
        first->selectAll();
        QTest::keyClicks(first, "270");
        QTest::keyClick(first, Qt::Key_PageDown); // takes the scores over, shows the next category
        QCOMPARE(child<QLabel>(w, "Label3")->text(), QString("Male Handicap Game"));
        QCOMPARE(w.editor().table().at(MaleScratchGame, 1), (HighEntry{1, 270}));
        // Five steps back from category 6 reach category 1.
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(box(w, 0), Qt::Key_PageUp);
        QCOMPARE(child<QLabel>(w, "Label3")->text(), QString("Team Scratch Game"));
        // A sixth PageUp, already at category 1, only beeps and the category stays.
        QTest::keyClick(box(w, 0), Qt::Key_PageUp);
        QCOMPARE(prompter.beeps(), 1); // before category 1 only a beep
        QCOMPARE(child<QLabel>(w, "Label3")->text(), QString("Team Scratch Game"));
        first = box(w, 0);
        first->selectAll();
        QTest::keyClicks(first, "950");

        // Although category 5 holds 270 in the working table, Cancel commits nothing from any
        // category.
        QTest::mouseClick(child<QPushButton>(w, "Command5"), Qt::LeftButton); // Cancel
        QVERIFY(!w.committed());
        QVERIFY(league.HighTable == before);
    }

    void chooserStartsAtTheFirstCategoryAndConfirmsOnDoubleClick() {
        frmEdHigh w;
        w.show();
        snap(w, "frmEdHigh");
        QCOMPARE(w.windowTitle(), QString("Edit High Scores"));
        QCOMPARE(child<QRadioButton>(w, "Option1_9")->text(), QString("Female Handiap Game"));
        QCOMPARE(child<QRadioButton>(w, "Option1_19")->text(),
                 QString("Junior  Female Handicap Series"));
        QCOMPARE(w.chosenCategory(), 1);
        // Option buttons are numbered from 0, so Option1_6 stands for category 7 and Option1_11
        // for category 12.
        clickOption(w, "Option1_6");
        QCOMPARE(w.chosenCategory(), 7);
        // Hiding and showing again must reset the choice to category 1.
        w.hide();
        w.show();
        QCOMPARE(w.chosenCategory(), 1); // each showing starts at the first category
        auto* twelfth = child<QRadioButton>(w, "Option1_11");
        // A double-click on the indicator both chooses the category and accepts the dialog.
        QTest::mouseDClick(twelfth, Qt::LeftButton, {}, QPoint(6, twelfth->height() / 2));
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QCOMPARE(w.chosenCategory(), 12);
    }

    void menuEntryRemindsChoosesAndEdits() {
        TempFolder folder;
        League league = makeLeague(folder);
        Session session;
        ScriptedPrompter prompter;

        // Cancelled in the chooser: nothing changes.
        QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
        // The reminder message comes even when the chooser is cancelled, and the league is left
        // unchanged.
        QVERIFY(!editHighGames(league, session, prompter));
        QCOMPARE(
            prompter.messages(),
            std::vector<std::string>{
                "You may also select Edit, Recompute Yearly Highs, to fix high games and series"});
        QVERIFY(!session.DataChanged);

        // The chooser on category 7, the editor takes a new score, OK.
        QTimer::singleShot(0, [] {
            auto* chooser = qobject_cast<frmEdHigh*>(QApplication::activeModalWidget());
            chooser->choose(7);
            QTimer::singleShot(0, [] {
                QWidget* editor = QApplication::activeModalWidget();
                auto* first = child<QLineEdit>(*editor, "Text1_0");
                first->setText("660");
                child<QPushButton>(*editor, "Command4")->click();
            });
            child<QPushButton>(*chooser, "Command1")->click();
        });
        QVERIFY(editHighGames(league, session, prompter));
        // The score is replaced and the record number in the place stays 3.
        QCOMPARE(league.HighTable.at(7, 1), (HighEntry{3, 660}));
        QVERIFY(session.DataChanged);
    }
};

QTEST_MAIN(HighScoreWindowsTest)
#include "HighScoreWindowsTest.moc"
