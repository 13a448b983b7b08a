// Every question of the core whose one answer deletes, overwrites, posts or throws away typed
// work, asked through its real flow: Enter (the default button) must give the other answer.

#include <gtest/gtest.h>

#include <functional>

#include "files/FileCommands.h"
#include "files/RemoveLeague.h"
#include "reports/StandingSheetConfig.h"
#include "scoring/PairSheetFixture.h"
#include "season/StartOver.h"
#include "setup/PairTeam.h"
#include "setup/ScheduleEditor.h"
#include "shell/LeagueChoice.h"
#include "shell/LeagueFolders.h"
#include "support/ScriptedPrompter.h"

using namespace tolvane;
using test::makeLeague;
using test::ScriptedPrompter;

namespace {

// File windows that choose the league "Mine" to remove and offer nothing else.
class RemoveMine : public FileWindows {
public:
    // Offers no place in either direction. The subclasses below override it to supply a backup
    // destination or a restore source.
    std::optional<BackupPlace> choosePlace(CopyDirection) override { return std::nullopt; }
    std::optional<std::vector<std::string>> chooseFiles(const std::string&,
                                                        const std::vector<std::string>&) override {
        return std::nullopt;
    }
    CopyErrorChoice copyError(const std::string&, const std::string&) override {
        return CopyErrorChoice::Abort;
    }
    // Ignores the offered list and always picks "Mine", so the removal flows in the table act on
    // the open league.
    std::optional<std::string> chooseLeagueToRemove(const std::vector<std::string>&) override {
        return "Mine";
    }
};

// A program folder with the league "Mine" open at its newest week.
struct OpenLeague {
    // Members are built in declaration order, so league, session, prompter and windows all exist
    // before the shell that is bound to them.
    test::TempFolder programDir;
    League league;
    Session session;
    // The prompter belongs to the caller and must outlive this object.
    ScriptedPrompter& prompter;
    test::FakeWindows windows;
    Shell shell{league, session, prompter, windows};
    fs::path folder;

    explicit OpenLeague(ScriptedPrompter& p,
                        std::initializer_list<test::WeekSpec> weeks = {{"00Start.Tvl", 0},
                                                                       {"01Sep05.Tvl", 1}})
        : prompter(p) {
        // The session's folders are set before the league is made and opened.
        session.ProgramDir = programDir.path();
        session.ProgramFilesDir = TOLVANE_SHARE_DIR;
        shell.DisableMenus();
        folder = makeLeague(programDir.path(), "Mine", weeks);
        // Opening the league can itself ask a question, so a driver must queue any answer for it
        // before it constructs the object.
        ChangeLeague(shell);
    }
};

struct Question {
    const char* flow; // what the secretary did
    std::string title;
    std::string text;
    Answer safe; // the answer Enter must give
    // Runs the flow to the question, answering every question the safe way.
    std::function<void(ScriptedPrompter&)> drive;
};

// Answers the next `n` questions with `a`.
void answer(ScriptedPrompter& p, Answer a, int n = 1) {
    // Answers are queued up front and taken in order as the flow asks its questions.
    for (int i = 0; i < n; ++i)
        p.answer(a);
}

} // namespace

TEST(QuestionDefaults, EveryDestructiveQuestionDefaultsToTheSafeAnswer) {
    using PS = PairSheet;
    // Each driver queues the safe answer for its question, plus whatever answers get past the
    // earlier questions, and then runs the flow.
    const std::vector<Question> questions = {
        {"File, Delete a League: the first question", RemoveLeagueTitle,
         removeLeagueQuestion("Mine"), Answer::No,
         [](ScriptedPrompter& p) {
             OpenLeague l(p);
             RemoveMine windows;
             answer(p, Answer::No);
             RemoveLeagueCommand(l.shell, windows, trashIn(l.programDir.path() / "trash"));
         }},
        {"File, Delete a League: the confirmation", RemoveLeagueTitle,
         removeLeagueConfirmation("Mine"), Answer::No,
         [](ScriptedPrompter& p) {
             OpenLeague l(p);
             RemoveMine windows;
             // Yes passes the first question, so the flow reaches the confirmation, where No stops
             // it.
             answer(p, Answer::Yes);
             answer(p, Answer::No);
             RemoveLeagueCommand(l.shell, windows, trashIn(l.programDir.path() / "trash"));
         }},
        {"File, Delete a League: the trash cannot take the folder", RemoveLeagueTitle,
         permanentRemovalQuestion("Mine", "another file system"), Answer::No,
         [](ScriptedPrompter& p) {
             OpenLeague l(p);
             RemoveMine windows;
             // Two Yes answers pass both earlier questions.
             answer(p, Answer::Yes, 2);
             answer(p, Answer::No);
             // The trash function returns a non-empty reason, so the folder cannot go to the
             // trash. The reason then appears in the question about removing it permanently.
             RemoveLeagueCommand(l.shell, windows, [](const fs::path&) {
                 return std::string("another file system");
             });
         }},
        {"File, Backup into another league's folder", BackupCaption, "", Answer::No,
         [](ScriptedPrompter& p) {
             OpenLeague l(p);
             // Supplies a destination and accepts every offered file, so the flow reaches the
             // overwrite question.
             struct Backup : RemoveMine {
                 BackupPlace to;
                 std::optional<BackupPlace> choosePlace(CopyDirection) override { return to; }
                 std::optional<std::vector<std::string>>
                 chooseFiles(const std::string&, const std::vector<std::string>& offered) override {
                     return offered;
                 }
             } windows;
             // The destination is another league's folder, and its constants get a different
             // league name so it differs from the open league.
             windows.to = {makeLeague(l.programDir.path(), "Theirs", {{"00Start.Tvl", 0}}), false};
             LeagueConstants theirs = l.league.constants;
             theirs.setLeagueName("Their League");
             test::mustWrite(WriteConstants(windows.to.path, theirs));
             answer(p, Answer::No);
             BackupCommand(l.shell, windows);
         }},
        {"File, Backup onto an existing archive", BackupCaption, "", Answer::No,
         [](ScriptedPrompter& p) {
             OpenLeague l(p);
             struct Backup : RemoveMine {
                 BackupPlace to;
                 std::optional<BackupPlace> choosePlace(CopyDirection) override { return to; }
                 std::optional<std::vector<std::string>>
                 chooseFiles(const std::string&, const std::vector<std::string>& offered) override {
                     return offered;
                 }
             } windows;
             // An archive already exists at the destination before the backup runs.
             windows.to = {l.programDir.path() / "Mine.zip", true};
             ASSERT_EQ(writeFileAtomic(windows.to.path, "an older backup"), "");
             answer(p, Answer::No);
             BackupCommand(l.shell, windows);
         }},
        {"File, Delete Files: Delete", "Delete Files", "Do you want delete 01SEP05.TVL?",
         Answer::No,
         [](ScriptedPrompter& p) {
             OpenLeague l(p);
             answer(p, Answer::No);
             deleteWeekFile(l.shell, "01Sep05.Tvl");
         }},
        {"File, Restore over the league's files", RestoreCaption,
         "These files of the league will be replaced by the backup:\n\n    01Sep05.Tvl\n\n"
         "Restore them?",
         Answer::No,
         [](ScriptedPrompter& p) {
             OpenLeague l(p);
             // The backup holds a week file with the same name as one of the open league's files,
             // so restoring it would replace that file.
             fs::path backup =
                 makeLeague(l.programDir.path() / "elsewhere", "Backup", {{"01Sep05.Tvl", 1}});
             struct Restore : RemoveMine {
                 fs::path from;
                 std::optional<BackupPlace> choosePlace(CopyDirection) override {
                     return BackupPlace{from, false};
                 }
                 std::optional<std::vector<std::string>>
                 chooseFiles(const std::string&, const std::vector<std::string>&) override {
                     return std::vector<std::string>{"01Sep05.Tvl"};
                 }
             } windows;
             windows.from = backup;
             answer(p, Answer::No);
             RestoreCommand(l.shell, windows, false);
         }},
        {"the open week with unsaved changes (No throws them away)", "Save Data",
         "Data has not been saved! Save it Now?", Answer::Yes,
         [](ScriptedPrompter& p) {
             OpenLeague l(p);
             // Marking the week as changed makes AskSaveData ask its question. Cancel leaves
             // without saving and without throwing anything away.
             l.session.DataChanged = true;
             answer(p, Answer::Cancel);
             l.shell.AskSaveData();
         }},
        {"Configure Standing Sheet, OK with a week setting changed (Yes writes the week file)",
         "Save data", "Would you like save the modifications now?", Answer::No,
         [](ScriptedPrompter& p) {
             OpenLeague l(p);
             StandingSheetConfig config(l.league);
             // Sets the first bowlers item from whether the league has no total handicaps, so
             // commit finds a week setting changed.
             config.setListItem(ConfigList::Bowlers, 0, l.league.TotalHandicaps == 0);
             answer(p, Answer::No);
             (void)config.commit(l.league, l.session, p);
         }},
        {"a suspended new league (No deletes what was typed)", "[Resume Configuration]",
         "Would you like resume entering the configuration?", Answer::Yes,
         [](ScriptedPrompter& p) {
             // Queued before OpenLeague, because its constructor opens the league and the resume
             // question comes during that opening.
             answer(p, Answer::Cancel);
             OpenLeague l(p, {{"00Start.$$$", 0}});
         }},
        {"the last pair with a blank team, before posting", "One or more blank teams",
         "You have not entered scores for both teams\nDo you really wish to continue?", Answer::No,
         [](ScriptedPrompter& p) {
             // The sheet keeps this object, so it must outlive the sheet.
             const LeagueConstants league = test::pairLeague(); // the sheet keeps it
             PS sheet(league, 3, p);
             sheet.fill(test::pairTop(), test::pairBottom());
             // Each "\r" ends a typed game as the Enter key would.
             for (char ch : std::string_view("150\r160\r170\r"))
                 sheet.key(ch);
             answer(p, Answer::No);
             confirmBlankTeams(sheet, p);
         }},
        {"three games of the blind score typed", "Blind Scores",
         "Should Ann Top's three games of 140 be blind scores, instead of a triplicate?",
         Answer::No,
         [](ScriptedPrompter& p) {
             // Queued before the typing, because the question comes while the third 140 is
             // entered.
             answer(p, Answer::No);
             const LeagueConstants league = test::pairLeague(); // the sheet keeps it
             PS sheet(league, 3, p);
             sheet.fill(test::pairTop(), test::pairBottom());
             for (char ch : std::string_view("140\r140\r140\r"))
                 sheet.key(ch);
         }},
        {"Redo Schedule", "[ Redo Schedule ]",
         "This option will reset the schedule to default settings\n"
         "       Would you like to reset them now?",
         Answer::No,
         [](ScriptedPrompter& p) {
             test::TempFolder folder;
             ScheduleEditor editor(folder.path(), TOLVANE_SHARE_DIR);
             ScheduleBoxes boxes;
             boxes.numTeams = 4;
             boxes.weeks = 6;
             boxes.daysBetween = 7;
             boxes.startDate = "09-04-2025";
             answer(p, Answer::No);
             // Redo asks before it resets the boxes. No leaves them as they are.
             editor.redo(boxes, p);
         }},
        {"File, StartThis League Over: the warning", StartSeasonTitle, startSeasonWarning(),
         Answer::No,
         [](ScriptedPrompter& p) {
             answer(p, Answer::No);
             confirmStartOver(p);
         }},
        {"a split-season week before its scores", "Zero wins and losses", "", Answer::No,
         [](ScriptedPrompter& p) {
             test::TempFolder folder;
             League league = test::LeagueBuilder(folder.path()).teams(4, 2).build();
             RotationTable rotation;
             rotation.weeks = {{1, 2, 3, 4}, {4, 1, 2, 3}, {3, 1, 4, 2}};
             Schedule s = Schedule::build(rotation, 4, 3, "09-04-2025", 7, false, 5);
             s.setHeadings(5, 0, 0);
             // Puts the split-season note on the schedule, and the question about zeroing wins and
             // losses depends on that note.
             s.setNote(2, SplitSeasonNote);
             ASSERT_EQ(s.write(folder.path() / "Lanes.Tvk"), "");
             league.StartLane = 5;
             league.WeekNo = 3;
             PairTeamPresenter pairing(league);
             answer(p, Answer::No);
             pairing.askSplitSeason(p);
         }},
    };
    for (const Question& q : questions) {
        SCOPED_TRACE(q.flow);
        ScriptedPrompter p;
        q.drive(p);
        // Fails when a flow stops before using every queued answer, so a driver that never reaches
        // its question cannot pass unnoticed.
        EXPECT_TRUE(p.allAnswered());
        // Takes the last yes/no or yes/no/cancel prompt whose title matches. An empty expected
        // text matches any text under that title.
        const ScriptedPrompter::Shown* asked = nullptr;
        for (const ScriptedPrompter::Shown& s : p.shown())
            if ((s.kind == "yesNo" || s.kind == "yesNoCancel") && s.title == q.title &&
                (q.text.empty() || s.text == q.text))
                asked = &s;
        ASSERT_NE(asked, nullptr) << "not asked: " << q.title;
        // Only the default button is checked against the safe answer; the scripted answers given
        // in the flow do not affect it.
        EXPECT_EQ(asked->defaultAnswer, q.safe) << q.title;
    }
}
