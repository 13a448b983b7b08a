/*
 * Chains two modal dialogs: the category the chooser returns opens the editor of that category,
 * and DataChanged is set only when the editor is both accepted and committed.
 */
#include "scoring/windows/HighGames.h"

#include "scoring/windows/frmEdHigh.h"
#include "scoring/windows/frmGetHiScores.h"

namespace tolvane {

bool editHighGames(League& league, Session& session, Prompter& prompter, QWidget* parent,
                   const std::function<void()>& help) {
    prompter.message(
        "You may also select Edit, Recompute Yearly Highs, to fix high games and series");
    frmEdHigh chooser(parent);
    if (help) QObject::connect(&chooser, &frmEdHigh::helpRequested, &chooser, [&help] { help(); });
    if (chooser.exec() != QDialog::Accepted) return false;
    frmGetHiScores editor(league, prompter, chooser.chosenCategory(), parent);
    // Accepting the editor alone is not enough; it must also report a commit.
    if (editor.exec() != QDialog::Accepted || !editor.committed()) return false;
    session.DataChanged = true;
    return true;
}

} // namespace tolvane
