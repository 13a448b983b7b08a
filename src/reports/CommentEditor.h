#pragma once
// The comment editor's rules: the secretary's comments printed at the foot of the standing
// sheet, whether the sheet is printed in colour, and whether the editor is passed by before the
// next sheet. The window shows a CommentEditor and stores it on OK.

#include <string>

#include "session/Prompter.h"
#include "session/Session.h"
#include "store/League.h"

namespace tolvane {

// The average of the whole-pin current averages of every roster bowler that has one, cut (not
// rounded) to two decimals; 0 when nobody has an average.
float teamAverage(const WeekState& week);
// As the window's label shows it: "Team Average " and the figure with two decimals.
std::string teamAverageText(const WeekState& week);

class CommentEditor {
public:
    explicit CommentEditor(const League& league);

    std::string comments; // Windows-1252, lines ended by CR LF
    bool colored = true;
    bool bypass = false;

    // "C&lear": the comments emptied.
    void clear() { comments.clear(); }

    // OK: the comments go into the league (a changed text marks the league data as changed);
    // the colour and bypass settings into the constants, which are written when they changed.
    // Returns an empty string, or why the constants could not be written; the two settings then
    // stay in the open league as the file holds them.
    [[nodiscard]] std::string store(League& league, Session& session) const;
};

// A bypass holds for one standing sheet: after the sheet it is cleared in the open league and in
// the constants file alike. False when the file could not be written (said through `prompter`);
// the bypass then stays set in the league as in the file.
bool endEditorBypass(League& league, Prompter& prompter);

} // namespace tolvane
