// The new league's windows: Create League, Type of league, Teams and Bowlers, and the whole
// wizard typed from an empty program folder to a saved first week.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>
#include <array>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "league/NewLeague.h"
#include "league/windows/frmAverageInfo.h"
#include "league/windows/frmCreateLeague.h"
#include "league/windows/frmLeagueType.h"
#include "league/windows/frmNewLeagueOptions.h"
#include "league/windows/frmNewStart.h"
#include "session/WeekCycle.h"
#include "setup/windows/frmConfigtv.h"
#include "setup/windows/frmStartingLanes.h"
#include "shell/windows/frmTolvane.h"
#include "store/LeagueRecords.h"
#include "support/LeagueBuilder.h"
#include "support/MustWrite.h"
#include "support/ScriptedPrompter.h"
#include "support/WindowScript.h"

using namespace tolvane;
using namespace tolvane::test;

namespace {

// Shows the window and waits until it is the active one, failing the test otherwise, so that key
// events sent afterwards reach it as a user's keys would.
void showActive(QWidget& w) {
    w.show();
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
}

// Types where the focus is, as the user does.
void keys(QWidget& w, const QString& text) {
    // Sends the text to whichever widget holds the focus, falling back to the given window when
    // nothing has focus, so the test follows the window's own focus moves instead of choosing a
    // box itself.
    QTest::keyClicks(QApplication::focusWidget() ? QApplication::focusWidget() : &w, text);
}
// Single-key version of keys, with the same fallback to the window when no widget has focus.
void key(QWidget& w, Qt::Key k) {
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &w, k);
}
// Waits until a window a script step met is active with the focus inside it, so that the keys
// go where the user's would.
void settle(QWidget& w) {
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // Retried until the focus lands inside this window, because activation and the move of focus
    // can arrive in separate events.
    QTRY_VERIFY(QApplication::focusWidget() && w.isAncestorOf(QApplication::focusWidget()));
}

QString focused() {
    // Gives an empty string when nothing has focus, so a comparison with a box name fails plainly
    // instead of dereferencing null.
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

std::string cliDump(const fs::path& league) {
    // The folder path is wrapped in single quotes so that names with spaces, such as "Friday Duo",
    // stay one argument. Standard error is dropped so that only the dump's output reaches the JSON
    // parser.
    std::string command = std::string(TOLVANE_CLI) + " dump '" + league.string() + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    std::array<char, 4096> buffer;
    // Reads in 4096-byte blocks until fread returns zero at the end of output, appending only the
    // n bytes each read filled.
    while (std::size_t n = fread(buffer.data(), 1, buffer.size(), pipe))
        out.append(buffer.data(), n);
    // pclose waits for the tool to exit, so the whole output is in out before it is returned.
    pclose(pipe);
    return out;
}

// A configured league of `teams` x `positions` whose start-up has begun.
struct Startup {
    // Temporary program folder; the league folder "Duo" is made inside it.
    TempFolder program;
    League league;
    Session session;
    ScriptedPrompter prompter;
    // Optional, so that it is built only in the constructor body, after the folder and constants
    // exist and after the members it is given.
    std::optional<NewLeagueStartup> startup;

    // Adult females are on only when mixed, and nicknames are off. BowlersBowling equals
    // positions, so every position bowls. The start-up is begun and its average mode chosen before
    // any window under test is built on it.
    Startup(int teams, int positions, AverageEntryMode mode, bool mixed = true) {
        session.ProgramDir = program.path();
        MadeFolder made = MakeLeagueFolder(program.path(), "Duo");
        league.folder = made.folder;
        InitConstants(league.constants);
        league.constants.setHasAdultFemales(mixed ? 1 : 0);
        league.constants.setUseNicknames(0);
        league.NumTeams = teams;
        league.BowlersPerTeam = positions;
        league.BowlersBowling = positions;
        // Fails the test at once if the constants cannot be written, rather than letting a later
        // window check fail for an unclear reason.
        test::mustWrite(WriteConstants(league.folder, league.constants));
        startup.emplace(league, session, prompter);
        startup->begin();
        startup->setAverageMode(mode);
    }
};

} // namespace

// Each private slot is a separate test run by QTEST_MAIN. Each builds its own temporary folders,
// so no test depends on another's files.
class NewLeagueWindowsTest : public QObject {
    Q_OBJECT
private slots:
    // Typing "monday;men" drops the semicolon with one beep, leaving "mondaymen". The name "monday
    // men" then meets the existing "Monday Men" folder although its letter case differs, so it is
    // refused. "Tuesday Trios" is accepted, and its folder is created.
    void createLeagueTakesOnlyNameCharactersAndRefusesAnExistingFolder() {
        TempFolder program;
        // The existing folder that the typed name must collide with.
        fs::create_directory(program.path() / "Monday Men");
        Session session;
        session.ProgramDir = program.path();
        session.ProgramFilesDir = TOLVANE_SHARE_DIR;
        ScriptedPrompter prompter;
        frmCreateLeague w(session, prompter);
        showActive(w);
        auto* name = child<QLineEdit>(w, "Text2");
        name->setFocus();
        QTest::keyClicks(name, "monday;men");
        QCOMPARE(name->text(), QString("mondaymen"));
        QCOMPARE(prompter.beeps(), 1);
        name->clear();
        QTest::keyClicks(name, "monday men");
        QTest::keyClick(name, Qt::Key_Return);
        // Refused with the reason; the window stays with the name cleared.
        QVERIFY(w.isVisible());
        QCOMPARE(prompter.messages(),
                 std::vector<std::string>{unableToCreateMessage("monday men")});
        QCOMPARE(name->text(), QString());
        // With the box emptied, OK is disabled again.
        QVERIFY(!child<QPushButton>(w, "Command1")->isEnabled());
        QTest::keyClicks(name, "Tuesday Trios");
        QTest::keyClick(name, Qt::Key_Return);
        QVERIFY(w.result().has_value());
        // The new folder keeps the letters as they were typed.
        QCOMPARE(w.result()->folder, std::string("Tuesday Trios"));
        QVERIFY(w.result()->newEmptyFolder);
        QVERIFY(fs::is_directory(program.path() / "Tuesday Trios"));
    }

    // The name of a folder whose start-up was suspended offers to resume it; No leaves it as it
    // is and the name taken.
    void createLeagueOffersToResumeASuspendedStartUp() {
        TempFolder program;
        fs::create_directory(program.path() / "Monday Men");
        // Marks the folder as a suspended start-up.
        test::mustWrite(writeFileAtomic(program.path() / "Monday Men" / SuspendedStartFile, "x"));
        Session session;
        session.ProgramDir = program.path();
        session.ProgramFilesDir = TOLVANE_SHARE_DIR;
        // Runs the same typing twice, answering No and then Yes. Each run uses a fresh window and
        // prompter on the same folder.
        for (Answer answer : {Answer::No, Answer::Yes}) {
            ScriptedPrompter prompter;
            prompter.answer(answer);
            frmCreateLeague w(session, prompter);
            showActive(w);
            auto* name = child<QLineEdit>(w, "Text2");
            name->setFocus();
            QTest::keyClicks(name, "monday men");
            QTest::keyClick(name, Qt::Key_Return);
            // Both runs meet the resume question first, with Yes as its default.
            QCOMPARE(prompter.shown().front().title, std::string("[Resume Configuration]"));
            QCOMPARE(prompter.shown().front().defaultAnswer, Answer::Yes);
            if (answer == Answer::No) {
                QVERIFY(w.isVisible());
                QCOMPARE(prompter.messages(),
                         std::vector<std::string>{unableToCreateMessage("monday men")});
                // After No the name counts as taken, so the window shows the same refusal as for
                // any existing folder and stays open.
                continue;
            }
            QVERIFY(w.result().has_value());
            QVERIFY(w.result()->resume);
            QVERIFY(!w.result()->newEmptyFolder);
            // The result names the folder in its stored case, "Monday Men", not as typed.
            QCOMPARE(w.result()->folder, std::string("Monday Men"));
        }
        // Neither answer removed the suspended marker.
        QVERIFY(existsInFolder(program.path() / "Monday Men", SuspendedStartFile));
    }

    // Next, and the last page's OK, ask about a team left without a name; No stays on the page
    // with the name box to type in.
    void aTeamWithoutANameIsAskedAbout() {
        // Two teams of one bowler with zeroed averages; no team is named yet.
        Startup s(2, 1, AverageEntryMode::ZeroBoth);
        frmNewStart w(*s.startup, s.league, s.prompter);
        showActive(w);
        // The answer is queued before the key that raises the question, so the prompter has it
        // ready when asked.
        s.prompter.answer(Answer::No);
        // Page Down on an unnamed team 1 asks the question; No keeps the page at "# 1" with the
        // focus back in TeamName.
        key(w, Qt::Key_PageDown);
        QCOMPARE(child<QLabel>(w, "lblTeamNo")->text(), QString("# 1"));
        QCOMPARE(focused(), QString("TeamName"));
        QCOMPARE(s.prompter.shown().back().text,
                 std::string("Team 1 has no name.\nGo on and leave it without a name?"));
        s.prompter.answer(Answer::Yes);
        child<QPushButton>(w, "cmdNext")->click();
        QCOMPARE(child<QLabel>(w, "lblTeamNo")->text(), QString("# 2"));
        s.prompter.answer(Answer::No);
        // The first No answers the no-name question for team 2, so the window stays open for
        // typing.
        child<QPushButton>(w, "cmdAbort")->click(); // "&OK" on the last page
        QVERIFY(w.isVisible());
        keys(w, "Pin Pals");
        // Once the name is typed, no no-name question comes, only the completion question, which
        // this Yes answers.
        s.prompter.answer(Answer::Yes); // "Startup completed. Leave this portion and save?"
        child<QPushButton>(w, "cmdAbort")->click();
        QCOMPARE(w.end(), TeamEntryEnd::Finished);
        // Checks that every queued answer was consumed.
        QVERIFY(s.prompter.allAnswered());
        // Pages count from 1; page 2 holds the name typed on the last page.
        QCOMPARE(s.startup->page(2).name, std::string("Pin Pals"));
    }

    // An existing "test league" folder means the dummy league is already there, so its check box
    // is hidden from the start.
    void theDummyLeagueIsNotOfferedTwice() {
        TempFolder program;
        fs::create_directory(program.path() / "test league");
        Session session;
        session.ProgramDir = program.path();
        session.ProgramFilesDir = TOLVANE_SHARE_DIR;
        ScriptedPrompter prompter;
        frmCreateLeague w(session, prompter);
        QVERIFY(child<QCheckBox>(w, "Check1")->isHidden());
    }

    // Only CONSTANT.Tvx is in the program-files folder. Ticking the dummy box lists the five other
    // templates in one message, hides the box and leaves the name empty.
    void missingTemplatesHideTheDummyBoxWithTheirNames() {
        TempFolder program, programFiles;
        test::mustWrite(writeFileAtomic(programFiles.path() / "CONSTANT.Tvx", "x"));
        Session session;
        session.ProgramDir = program.path();
        session.ProgramFilesDir = programFiles.path();
        ScriptedPrompter prompter;
        frmCreateLeague w(session, prompter);
        showActive(w);
        child<QCheckBox>(w, "Check1")->click();
        QVERIFY(child<QCheckBox>(w, "Check1")->isHidden());
        QCOMPARE(child<QLineEdit>(w, "Text2")->text(), QString());
        QCOMPARE(prompter.messages(),
                 std::vector<std::string>{"TeamRec.Tvx\nBowlrRec.Tvx\nLanes.Tvx\n06JUN24.Tvx\n"
                                          "00Start.Tvx\nAre missing and we cannot create\nthe "
                                          "dummy league without them."});
        // Nothing was created in the program folder while templates were missing.
        QVERIFY(fs::is_empty(program.path()));
    }

    // OK stays disabled until a radio button is chosen; here Option1_2 yields AllFemale.
    void leagueTypeOkWaitsForAChoice() {
        frmLeagueType w;
        showActive(w);
        auto* ok = child<QPushButton>(w, "Command1");
        QVERIFY(!ok->isEnabled());
        child<QRadioButton>(w, "Option1_2")->click();
        QVERIFY(ok->isEnabled());
        ok->click();
        QCOMPARE(w.chosen(), std::optional<LeagueType>(LeagueType::AllFemale));
    }

    // The window starts on CopyToEntering, and Option1_1 switches it to EnteringOnly. Command3
    // shows the explanation through the prompter.
    void averageInformationPreselectsTheFirstChoice() {
        ScriptedPrompter prompter;
        frmAverageInfo w(prompter);
        QCOMPARE(w.chosen(), AverageEntryMode::CopyToEntering);
        child<QRadioButton>(w, "Option1_1")->click();
        QCOMPARE(w.chosen(), AverageEntryMode::EnteringOnly);
        child<QPushButton>(w, "Command3")->click();
        QVERIFY(QString::fromStdString(prompter.messages().at(0))
                    .startsWith("This option will do the following..."));
    }

    // Three teams of two, entering averages only, without nicknames. Only two bowler rows and the
    // entering-average heading are shown.
    void teamsAndBowlersPagesThroughTheTeams() {
        Startup s(3, 2, AverageEntryMode::EnteringOnly);
        frmNewStart w(*s.startup, s.league, s.prompter);
        showActive(w);
        QCOMPARE(w.windowTitle(), QString("Team and Bowler Stats"));
        QCOMPARE(child<QLabel>(w, "lblTeamNo")->text(), QString("# 1"));
        // Back is off on the first team.
        QVERIFY(!child<QPushButton>(w, "cmdBack")->isEnabled());
        QCOMPARE(child<QLabel>(w, "lblHeading_5")->text(), QString("Entering\nAverage"));
        QVERIFY(child<QLineEdit>(w, "txtNick_0")->isHidden()); // no nicknames
        QVERIFY(!child<QLineEdit>(w, "txtFirst_1")->isHidden());
        QVERIFY(child<QLineEdit>(w, "txtFirst_2")->isHidden()); // two per team
        QVERIFY(child<QCheckBox>(w, "chkProperCase")->isChecked());

        // Proper case while typing; Enter and the arrows move between the boxes.
        QCOMPARE(focused(), QString("TeamName"));
        // Proper case capitalises each word while typing, so "the strikers" becomes "The
        // Strikers".
        keys(w, "the strikers");
        QCOMPARE(child<QLineEdit>(w, "TeamName")->text(), QString("The Strikers"));
        key(w, Qt::Key_Return);
        QCOMPARE(focused(), QString("txtFirst_0"));
        key(w, Qt::Key_Down);
        QCOMPARE(focused(), QString("txtMid_0"));
        key(w, Qt::Key_Up);
        // Up returns to txtFirst_0, so "mary" goes into the first name and later reads "Mary".
        keys(w, "mary");
        // The sex boxes are one choice.
        child<QCheckBox>(w, "chkF_0")->click();
        // Ticking JF after F clears F and leaves M off, so only one sex box stays checked.
        child<QCheckBox>(w, "chkJF_0")->click();
        QVERIFY(!child<QCheckBox>(w, "chkF_0")->isChecked());
        QVERIFY(!child<QCheckBox>(w, "chkM_0")->isChecked());

        // Page Down stores the page; on the last page Next is off and Abort reads OK.
        key(w, Qt::Key_PageDown);
        QCOMPARE(child<QLabel>(w, "lblTeamNo")->text(), QString("# 2"));
        // F11 fills the default name "Team 2" and moves to the first bowler. F12 fills "Team2B1"
        // and moves to the next row.
        key(w, Qt::Key_F11);
        QCOMPARE(child<QLineEdit>(w, "TeamName")->text(), QString("Team 2"));
        QCOMPARE(focused(), QString("txtFirst_0"));
        key(w, Qt::Key_F12);
        QCOMPARE(child<QLineEdit>(w, "txtFirst_0")->text(), QString("Team2B1"));
        QCOMPARE(focused(), QString("txtFirst_1"));
        // Next from team 2 reaches team 3, the last page.
        child<QPushButton>(w, "cmdNext")->click();
        QVERIFY(!child<QPushButton>(w, "cmdNext")->isEnabled());
        QCOMPARE(child<QPushButton>(w, "cmdAbort")->text(), QString("&OK"));
        // Two Page Ups return to team 1, whose page was stored when Page Down left it, so its text
        // and the JF tick come back.
        key(w, Qt::Key_PageUp);
        key(w, Qt::Key_PageUp);
        QCOMPARE(child<QPushButton>(w, "cmdAbort")->text(), QString("&Abort"));
        QCOMPARE(child<QLineEdit>(w, "TeamName")->text(), QString("The Strikers"));
        QCOMPARE(child<QLineEdit>(w, "txtFirst_0")->text(), QString("Mary"));
        QVERIFY(child<QCheckBox>(w, "chkJF_0")->isChecked());
        // Team 2's page was stored when Next left it, holding the F11 and F12 values.
        TeamPage page = s.startup->page(2);
        QCOMPARE(page.name, std::string("Team 2"));
        QCOMPARE(page.rows[0].first, std::string("Team2B1"));
    }

    // No adult females and zeroed averages: the average box, the sex boxes and their label are all
    // hidden.
    void anAllMaleLeagueWithoutAveragesHidesThoseBoxes() {
        Startup s(2, 1, AverageEntryMode::ZeroBoth, false);
        frmNewStart w(*s.startup, s.league, s.prompter);
        QVERIFY(child<QLineEdit>(w, "txtAvg_0")->isHidden());
        QVERIFY(child<QCheckBox>(w, "chkM_0")->isHidden());
        QVERIFY(child<QLabel>(w, "lblSex")->isHidden());
    }

    void suspendNoAsksAgainBeforeDiscarding() {
        Startup s(2, 1, AverageEntryMode::CopyToEntering);
        frmNewStart w(*s.startup, s.league, s.prompter);
        showActive(w);
        // No, then "keep them": the window stays and nothing is deleted.
        s.prompter.answer(Answer::No);
        s.prompter.answer(Answer::No);
        child<QPushButton>(w, "cmdSuspend")->click();
        QVERIFY(w.isVisible());
        QVERIFY(existsInFolder(s.league.folder, TeamFileName));
        // Esc is Abort with its question; No stays.
        s.prompter.answer(Answer::No);
        // Esc raises the same question as Abort.
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(w.isVisible());
        // Suspend, Yes: saved for a later resume.
        s.prompter.answer(Answer::Yes);
        child<QPushButton>(w, "cmdSuspend")->click();
        QVERIFY(!w.isVisible());
        QCOMPARE(w.end(), TeamEntryEnd::Suspended);
        // Yes writes the suspended marker, closes the window and ends as Suspended.
        QVERIFY(existsInFolder(s.league.folder, SuspendedStartFile));
        QCOMPARE(s.prompter.messages().back(),
                 std::string("Data has been saved. Run Tolvane again to resume"));
    }

    // The whole wizard, typed, from an empty program folder: Create League, New League Options,
    // the configuration's tabs, Average information and the two team pages.
    void theWholeWizardFromAnEmptyProgramFolder() {
        // program receives the new league; temp is handed to the main window as its temporary
        // folder.
        TempFolder program, temp;
        Session session;
        session.ProgramDir = program.path();
        session.ProgramFilesDir = TOLVANE_SHARE_DIR;
        League league;
        ScriptedPrompter prompter;
        prompter.answer(Answer::Yes); // "Startup completed. Leave this portion and save?"
        frmTolvane window(session, league, prompter);
        window.setTempFolder(temp.path());

        // Each then step handles the next window of its type in order. done tells whether every
        // step ran, and unexpected is reported as the failure message when it is not empty.
        WindowScript script;
        script
            .then<frmCreateLeague>([](frmCreateLeague& w) {
                settle(w);
                keys(w, "Friday Duo");
                key(w, Qt::Key_Return);
            })
            .then<frmNewLeagueOptions>([](frmNewLeagueOptions& w) {
                settle(w);
                key(w, Qt::Key_Return);
            })
            .then<frmConfigtv>([](frmConfigtv& w) {
                settle(w);
                // Types the league name into the focused box of the configuration, then fills
                // three boxes before stepping through the tabs.
                keys(w, "Friday Duo");
                child<QPushButton>(w, "cmdOK")->click();
                for (auto [box, value] :
                     {std::pair{"Text2_0", "2"}, {"Text2_1", "2"}, std::pair{"Text2_2", "2"}}) {
                    // Selecting the old text first makes the typed value replace it rather than
                    // append to it.
                    auto* edit = child<QLineEdit>(w, box);
                    edit->setFocus();
                    edit->selectAll();
                    QTest::keyClicks(edit, value);
                }
                // Reaching the schedule tab builds the first schedule and asks for its lanes.
                WindowScript lanes;
                // A nested script answers the lanes window with Command2 while OK is being
                // clicked.
                lanes.then<frmStartingLanes>(
                    [](frmStartingLanes& l) { child<QPushButton>(l, "Command2")->click(); });
                // At most twelve OK clicks, stopping as soon as the window closes, so a stuck tab
                // fails the later checks instead of looping forever.
                for (int i = 0; i < 12 && w.isVisible(); ++i)
                    child<QPushButton>(w, "cmdOK")->click();
            })
            .then<frmAverageInfo>([](frmAverageInfo& w) {
                settle(w);
                key(w, Qt::Key_Return);
            })
            .then<frmNewStart>([](frmNewStart& w) {
                settle(w);
                QCOMPARE(focused(), QString("TeamName"));
                // Return moves through row 0 in order: first, middle, last, suffix, nickname and
                // average, then the sex boxes. This types bowler "Ann Q Lee III" with average 155.
                keys(w, "pin pals");
                key(w, Qt::Key_Return);
                keys(w, "ann");
                key(w, Qt::Key_Return);
                keys(w, "q");
                key(w, Qt::Key_Return);
                keys(w, "lee");
                key(w, Qt::Key_Return);
                keys(w, "III");
                key(w, Qt::Key_Return);
                key(w, Qt::Key_Return); // no nickname
                keys(w, "155");
                key(w, Qt::Key_Return);
                // Return passes M, and Space ticks F, which the saved record shows as SexCode 2.
                key(w, Qt::Key_Return); // M
                key(w, Qt::Key_Space);  // F checked
                key(w, Qt::Key_PageDown);
                QCOMPARE(child<QLabel>(w, "lblTeamNo")->text(), QString("# 2"));
                // F11 names team 2 "Team 2"; then "bob" and "ray" go into the first bowler with
                // the box between them skipped.
                key(w, Qt::Key_F11);
                keys(w, "bob");
                key(w, Qt::Key_Return);
                key(w, Qt::Key_Return);
                keys(w, "ray");
                // OK on the last page finishes, and the queued Yes saves.
                child<QPushButton>(w, "cmdAbort")->click(); // "&OK" on the last page
            });
        QVERIFY(window.Main());
        // Windows appear asynchronously, so the script's completion is polled for up to ten
        // seconds.
        QTRY_VERIFY_WITH_TIMEOUT(script.done(), 10000);
        QVERIFY2(script.unexpected().isEmpty(), qPrintable(script.unexpected()));

        const fs::path folder = program.path() / "Friday Duo";
        // Polled, because the week file may be written after the last window closes; 00Start.Tvl
        // must be the only week file.
        QTRY_COMPARE_WITH_TIMEOUT(listWeekFiles(folder), std::vector<std::string>{"00Start.Tvl"},
                                  5000);
        QCOMPARE(session.LeagueFile, std::string("00Start.Tvl"));
        QVERIFY(prompter.allAnswered());
        QCOMPARE(prompter.messages().back(), startupCompleteMessage());
        // Record 1 is Ann, the first bowler of team 1.
        BowlrRec ann = GetBowlerRec(folder, 1);
        QCOMPARE(ann.Suffix(), std::string("III"));
        QCOMPARE(ann.SexCode(), std::int16_t(2));

        // The main window's caption box shows the league and the week file.
        QCOMPARE(child<QLineEdit>(window, "Text1")->text(), QString("Friday Duo: 00Start.Tvl"));
        QVERIFY(window.menuItem("mnuFiles_2")->isEnabled());

        // The saved league opens as any league does.
        League reopened;
        reopened.folder = folder;
        reopened.constants = ReadConstants(folder).constants;
        Session again;
        again.LeagueFile = "00Start.Tvl";
        // Reloads through LoadWeek as any league does; it loads without asking for the league
        // type.
        LoadWeekResult load = LoadWeek(reopened, again, prompter);
        QVERIFY(load.loaded);
        QVERIFY(!load.showLeagueType);
        QCOMPARE(reopened.NumTeams, 2);

        // The command-line dump reads the saved files apart from the program's own loading.
        auto dump = nlohmann::json::parse(cliDump(folder));
        QCOMPARE(dump["file"].get<std::string>(), std::string("00Start.Tvl"));
        QCOMPARE(dump["constants"]["LeagueName"].get<std::string>(), std::string("Friday Duo"));
        QCOMPARE(dump["header"]["NumTeams"].get<int>(), 2);
        QCOMPARE(dump["teams"][0]["name"].get<std::string>(), std::string("Pin Pals"));
        QCOMPARE(dump["teams"][1]["name"].get<std::string>(), std::string("Team 2"));
        // The name parts are joined with single spaces, with the proper-case "Q" and the suffix
        // kept.
        QCOMPARE(dump["bowlers"][0]["name"].get<std::string>(), std::string("Ann Q Lee III"));
        QCOMPARE(dump["bowlers"][0]["line"]["BookAvg"].get<int>(), 155);
        QCOMPARE(dump["bowlers"][0]["line"]["SexCode"].get<int>(), 2);
        // Bob's row is the third in the dump, with record number 3; only the first three letters
        // of his name are compared.
        QCOMPARE(dump["bowlers"][2]["name"].get<std::string>().substr(0, 3), std::string("Bob"));
        QCOMPARE(dump["bowlers"][2]["line"]["RecNo"].get<int>(), 3);
    }
};

QTEST_MAIN(NewLeagueWindowsTest)
#include "NewLeagueWindowsTest.moc"
