#pragma once
// Which program may show a report, and the rules of the "Change Editors" window.
//
// A league's constants name the viewer of its reports (`EditorPath`): the report window, direct
// printing, the program the desktop associates with the file type, or an editor program. A league
// folder can come from anyone, so an editor program is started only when it is the one the user has
// chosen in "Change Editors" on this computer, kept in the user's own settings; a league that names
// any other program has its reports shown in the report window. The league's setting keeps its
// bytes either way.

#include <string>
#include <string_view>

#include "reports/ReportViewer.h"

namespace tolvane {

// The user's own settings for reports, kept outside every league folder.
class ReportUserSettings {
public:
    virtual ~ReportUserSettings() = default;
    // The editor program the user chose in "Change Editors" (Windows-1252 bytes, as the league's
    // setting stores it); empty when none was chosen.
    virtual std::string chosenEditor() const = 0;
    // Records the user's choice; false when it could not be stored.
    [[nodiscard]] virtual bool setChosenEditor(const std::string& path) = 0;
};

// The viewer for a league's editor setting: as chooseViewer, except that an editor program other
// than the one the user has chosen (`usersEditor`) gives the report window.
ReportViewer viewerForLeague(std::string_view editorPath, bool forceReportWindow,
                             std::string_view usersEditor);

// The "Change Editors" window's fields.
struct EditorChoiceForm {
    enum class Choice { ReportWindow, DirectPrint, Associated, Program };
    Choice choice = Choice::ReportWindow;
    std::string program; // the editor program's path (the "another program" box)
    bool always = false; // "Always show this form"
};

// The longest editor path the constants record holds.
inline constexpr std::size_t EditorPathWidth = 60;

// The window as it opens for the league's setting. A program the user has not chosen is shown in
// its box but not selected: the report window stays the choice until the user picks the program.
EditorChoiceForm loadEditorChoice(std::string_view editorPath, float editorChoiceAlways,
                                  std::string_view usersEditor);

// What OK stores: the league's `EditorPath` and `EditorChoiceAlways`, and, when an editor program
// was chosen, that program as the user's own choice. `error` is the message when nothing may be
// stored (no program typed, or a path longer than the record holds).
struct EditorChoiceResult {
    std::string error;
    std::string editorPath;
    float editorChoiceAlways = 0;
    std::string usersEditor; // empty: the user's chosen program stays as it is
};
EditorChoiceResult acceptEditorChoice(const EditorChoiceForm& form);

} // namespace tolvane
