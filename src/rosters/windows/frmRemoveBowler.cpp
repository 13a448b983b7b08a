/*
 * Removes one roster bowler in one of three ways. The list mixes team headings and positions, and
 * picked() copies the chosen position into Text1 and enables the commit button. The radio buttons
 * rename that button after the chosen way. commitRemove maps the options to a RemovedBowler value,
 * calls RemoveBowler with the position's recNo and the high-games box, reports the result, and
 * closes only on success.
 */
#include "rosters/windows/frmRemoveBowler.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "rosters/windows/RosterListWidgets.h"
#include "session/windows/DialogButtons.h"

namespace tolvane {

namespace {
// These captions double as the commit button's caption. Index i here must match m_options[i] and
// the RemovedBowler mapping in commitRemove.
const char* const OptionCaptions[] = {"Move the bowler to the sub list",
                                      "Hide this bowler as a sub",
                                      "Remove all traces of this bowler"};
}

frmRemoveBowler::frmRemoveBowler(League& league, Prompter& prompter, QWidget* parent)
    : QDialog(parent), m_league(league), m_prompter(prompter) {
    setObjectName("frmRemoveBowler");
    setWindowTitle("Remove Bowler");
    auto* layout = new QVBoxLayout(this);
    m_list = new QListWidget(this);
    m_list->setObjectName("List1");
    m_entries = rosterList(league, "*** ", true);
    fillRosterList(m_list, m_entries);
    layout->addWidget(m_list);
    m_chosen = new QLineEdit(this);
    m_chosen->setObjectName("Text1");
    m_chosen->setReadOnly(true);
    layout->addWidget(m_chosen);
    for (int i = 0; i < 3; ++i) {
        m_options[i] = new QRadioButton(OptionCaptions[i], this);
        m_options[i]->setObjectName(QString("Option1_%1").arg(i));
        layout->addWidget(m_options[i]);
        connect(m_options[i], &QRadioButton::toggled, this, [this, i](bool on) {
            // toggled fires for the option turned off as well as the one turned on; only the one
            // turned on renames the button.
            if (on) m_commit->setText(OptionCaptions[i]);
        });
    }
    m_highs = new QCheckBox("Remove bowler from all high games", this);
    m_highs->setObjectName("Check1");
    m_highs->setChecked(true);
    m_highs->setToolTip(
        "With this box checked, the removed bowler's high games will be erased on the standing "
        "sheets.");
    layout->addWidget(m_highs);
    DialogButtonRow buttons =
        makeDialogButtons(this, {{"Command1", OptionCaptions[0], [this] { commitRemove(); }},
                                 {"Command2", "&Cancel", [this] { reject(); }}});
    // The button is taken before any option is checked, because checking one renames it through
    // m_commit.
    m_commit = buttons.buttons[0];
    m_commit->setEnabled(false);
    // Checking option 0 runs its toggled handler, which can now reach m_commit; the caption it
    // sets is the one the button already has.
    m_options[0]->setChecked(true);
    layout->addLayout(buttons.layout);
    connect(m_list, &QListWidget::itemClicked, this, [this] {
        if (const RosterListEntry* e = currentEntry(m_list, m_entries); e && e->heading)
            m_prompter.beep();
    });
    connect(m_list, &QListWidget::itemSelectionChanged, this, &frmRemoveBowler::picked);
    resize(400, 520);
    m_list->setFocus();
}

void frmRemoveBowler::picked() {
    const RosterListEntry* e = currentEntry(m_list, m_entries);
    const bool position = e && !e->heading;
    m_chosen->setText(position ? toQString(e->text) : QString());
    m_commit->setEnabled(position);
}

void frmRemoveBowler::commitRemove() {
    const RosterListEntry* e = currentEntry(m_list, m_entries);
    if (!e || e->heading) return;
    RemovedBowler how = RemovedBowler::ToSubList;
    // Later checks override earlier ones. Radio buttons under one parent are exclusive, so only
    // one applies, and with none checked the removal goes to the sub list.
    if (m_options[1]->isChecked()) how = RemovedBowler::Hidden;
    if (m_options[2]->isChecked()) how = RemovedBowler::Deleted;
    // Unlike the replace and swap windows, this passes the entry's recNo rather than its place.
    RosterResult r = RemoveBowler(m_league, e->recNo, how, m_highs->isChecked());
    m_prompter.message(r.message, r.title, r ? Icon::Information : Icon::Exclamation);
    // A refused result keeps the window open with the same selection.
    if (!r) return;
    m_removed = true;
    accept();
}

} // namespace tolvane
