/*
 * The men's association award window: the shared award form window with the men's kind, caption
 * and help topic.
 */
#include "awards/windows/frmABCForm.h"

namespace tolvane {

frmABCForm::frmABCForm(League& league, Session& session, Prompter& prompter, QWidget* parent)
    : AwardFormWindow(AwardFormKind::Men, "frmABCForm", QStringLiteral("ABC Awards"),
                      HelpTopicNo::Awards, league, session, prompter, parent) {}

} // namespace tolvane
