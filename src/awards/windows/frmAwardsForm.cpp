/*
 * The women's association award window: the shared award form window with the women's kind, its
 * caption and the WIBC form help topic.
 */
#include "awards/windows/frmAwardsForm.h"

namespace tolvane {

frmAwardsForm::frmAwardsForm(League& league, Session& session, Prompter& prompter, QWidget* parent)
    : AwardFormWindow(AwardFormKind::Women, "frmAwardsForm", QStringLiteral("WIBC  Awards"),
                      HelpTopicNo::WibcAwardForm, league, session, prompter, parent) {}

} // namespace tolvane
