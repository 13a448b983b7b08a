/*
 * Decides which viewer a league's editor setting leads to, and moves the "Change Editors" window's
 * fields to and from that setting. viewerForLeague narrows chooseViewer's answer by the user's own
 * chosen editor. loadEditorChoice builds the form from the stored path. acceptEditorChoice turns
 * the form back into the values to store, or into an error.
 */
#include "reports/EditorChoice.h"

#include "store/Text.h"

namespace tolvane {

ReportViewer viewerForLeague(std::string_view editorPath, bool forceReportWindow,
                             std::string_view usersEditor) {
    ReportViewer viewer = chooseViewer(editorPath, forceReportWindow);
    if (viewer != ReportViewer::ExternalEditor) return viewer;
    std::string chosen = TrimName(usersEditor);
    // Both sides are trimmed before comparing. An empty user choice never matches, so a league
    // naming a program when the user chose none gets the report window.
    if (chosen.empty() || TrimName(editorPath) != chosen) return ReportViewer::ReportWindow;
    return viewer;
}

EditorChoiceForm loadEditorChoice(std::string_view editorPath, float editorChoiceAlways,
                                  std::string_view usersEditor) {
    EditorChoiceForm form;
    form.always = editorChoiceAlways == 1.0f;
    std::string path = TrimName(editorPath);
    // The report window is not forced here, so the stored path alone decides the kind.
    switch (chooseViewer(path, false)) {
    case ReportViewer::ReportWindow:
        form.choice = EditorChoiceForm::Choice::ReportWindow;
        break;
    case ReportViewer::DirectPrint:
        form.choice = EditorChoiceForm::Choice::DirectPrint;
        break;
    case ReportViewer::Associated:
        form.choice = EditorChoiceForm::Choice::Associated;
        break;
    case ReportViewer::ExternalEditor:
        // The path goes into the program box even when the report window ends up selected.
        form.program = path;
        form.choice = viewerForLeague(path, false, usersEditor) == ReportViewer::ExternalEditor
                          ? EditorChoiceForm::Choice::Program
                          : EditorChoiceForm::Choice::ReportWindow;
        break;
    }
    // When the league names no program, the box is filled with the user's own choice.
    if (form.program.empty()) form.program = TrimName(usersEditor);
    return form;
}

EditorChoiceResult acceptEditorChoice(const EditorChoiceForm& form) {
    EditorChoiceResult r;
    r.editorChoiceAlways = form.always ? 1.0f : 0.0f;
    switch (form.choice) {
    case EditorChoiceForm::Choice::ReportWindow:
        // The three non-program choices store fixed keywords as the path; usersEditor stays empty,
        // so the user's chosen program is kept.
        r.editorPath = "RICHEDIT";
        return r;
    case EditorChoiceForm::Choice::DirectPrint:
        r.editorPath = "TO PRINT";
        return r;
    case EditorChoiceForm::Choice::Associated:
        r.editorPath = "ASSOCIAT";
        return r;
    case EditorChoiceForm::Choice::Program:
        break;
    }
    std::string path = TrimName(form.program);
    if (path.empty()) {
        r.error = "Type or browse for the editor program first.";
        return r;
    }
    // The check counts bytes of the trimmed path: 61 bytes is refused, 60 is accepted.
    if (path.size() > EditorPathWidth) {
        // A longer path would be cut when it is stored and then name a program that is not there.
        r.error = "The editor program's path can be at most 60 characters long.";
        return r;
    }
    r.editorPath = path;
    r.usersEditor = path;
    return r;
}

} // namespace tolvane
