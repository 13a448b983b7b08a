/*
 * Tests how a report's viewer is chosen and stored, through three functions. viewerForLeague turns
 * a league's stored editor path, a force flag and the user's own editor into a viewer.
 * loadEditorChoice fills the choice window from that path, the league's "always" figure and the
 * user's editor. acceptEditorChoice turns the window's fields back into what is stored, or into an
 * error message. Each test walks a table of cases and tags any failure with the path it concerns.
 */
#include <gtest/gtest.h>

#include "reports/EditorChoice.h"

using namespace tolvane;

using Choice = EditorChoiceForm::Choice;

// A league folder names its viewer, but only the user's own choice of editor program is started.
TEST(EditorChoice, OnlyTheUsersOwnEditorProgramIsStarted) {
    // Trailing blanks in the stored path are ignored, but the comparison is otherwise exact, so a
    // change of case falls back to the report window. Force or an empty user editor also gives the
    // report window, while the two built-in names pick their viewers whatever the user's editor
    // is.
    struct Case {
        const char* editorPath;
        const char* usersEditor;
        bool force;
        ReportViewer viewer;
    } cases[] = {
        {"/usr/bin/gedit", "/usr/bin/gedit", false, ReportViewer::ExternalEditor},
        {"/usr/bin/gedit  ", "/usr/bin/gedit", false, ReportViewer::ExternalEditor},
        {"/usr/bin/gedit", "/usr/bin/gedit", true, ReportViewer::ReportWindow},
        {"/usr/bin/gedit", "", false, ReportViewer::ReportWindow},
        {"/tmp/payload.sh", "/usr/bin/gedit", false, ReportViewer::ReportWindow},
        {"/usr/bin/GEDIT", "/usr/bin/gedit", false, ReportViewer::ReportWindow},
        {"TO PRINT", "", false, ReportViewer::DirectPrint},
        {"ASSOCIAT", "", false, ReportViewer::Associated},
        {"RICHEDIT", "/usr/bin/gedit", false, ReportViewer::ReportWindow},
    };
    // The message names both paths, so a failing row can be found in the table.
    for (const Case& c : cases)
        EXPECT_EQ(viewerForLeague(c.editorPath, c.force, c.usersEditor), c.viewer)
            << c.editorPath << " / " << c.usersEditor;
}

TEST(EditorChoice, TheWindowOpensOnTheLeaguesSetting) {
    // The league's always figure is a float: in these rows 1 shows the box ticked, while 0 and 0.5
    // leave it clear.
    struct Case {
        const char* editorPath;
        float always;
        const char* usersEditor;
        Choice choice;
        const char* program;
        bool alwaysShown;
    } cases[] = {
        {"RICHEDIT", 0, "", Choice::ReportWindow, "", false},
        {"TOLVEDIT", 1, "", Choice::ReportWindow, "", true},
        {"TO PRINT", 0, "", Choice::DirectPrint, "", false},
        {"ASSOCIAT", 0.5f, "", Choice::Associated, "", false},
        {"/usr/bin/gedit", 0, "/usr/bin/gedit", Choice::Program, "/usr/bin/gedit", false},
        // A program the user has not chosen is shown, not selected.
        {"/tmp/payload.sh", 1, "", Choice::ReportWindow, "/tmp/payload.sh", true},
        {"/tmp/payload.sh", 0, "/usr/bin/gedit", Choice::ReportWindow, "/tmp/payload.sh", false},
        // With a built-in viewer the box offers the user's own program.
        {"RICHEDIT", 0, "/usr/bin/gedit", Choice::ReportWindow, "/usr/bin/gedit", false},
    };
    for (const Case& c : cases) {
        // Only a program equal to the user's editor selects Program. Any other path stays in the
        // program box with the report window chosen.
        EditorChoiceForm form = loadEditorChoice(c.editorPath, c.always, c.usersEditor);
        EXPECT_EQ(form.choice, c.choice) << c.editorPath;
        EXPECT_EQ(form.program, c.program) << c.editorPath;
        EXPECT_EQ(form.always, c.alwaysShown) << c.editorPath;
    }
}

TEST(EditorChoice, OkStoresTheChoiceAndRecordsAChosenProgramForTheUser) {
    // The program text is trimmed, so a box of blanks is refused. The length limit counts the
    // trimmed path: "/" plus 59 characters (60 in all) is kept, and 61 is refused. A program typed
    // while another choice is selected is not recorded as the user's editor.
    struct Case {
        Choice choice;
        std::string program;
        bool always;
        std::string error, editorPath, usersEditor;
        float alwaysStored;
    } cases[] = {
        {Choice::ReportWindow, "/usr/bin/gedit", false, "", "RICHEDIT", "", 0},
        {Choice::DirectPrint, "", true, "", "TO PRINT", "", 1},
        {Choice::Associated, "", false, "", "ASSOCIAT", "", 0},
        {Choice::Program, " /usr/bin/gedit ", true, "", "/usr/bin/gedit", "/usr/bin/gedit", 1},
        {Choice::Program, "   ", false, "Type or browse for the editor program first.", "", "", 0},
        {Choice::Program, "/" + std::string(59, 'x'), false, "", "/" + std::string(59, 'x'),
         "/" + std::string(59, 'x'), 0},
        {Choice::Program, "/" + std::string(60, 'x'), false,
         "The editor program's path can be at most 60 characters long.", "", "", 0},
    };
    for (const Case& c : cases) {
        EditorChoiceResult r = acceptEditorChoice({c.choice, c.program, c.always});
        EXPECT_EQ(r.error, c.error) << c.program;
        // A refused choice carries no stored fields, so only its message is compared.
        if (!c.error.empty()) continue;
        EXPECT_EQ(r.editorPath, c.editorPath) << c.program;
        EXPECT_EQ(r.usersEditor, c.usersEditor) << c.program;
        EXPECT_EQ(r.editorChoiceAlways, c.alwaysStored) << c.program;
    }
}
