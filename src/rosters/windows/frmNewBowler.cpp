/*
 * Lets the newest sub take over a roster position. The sub's name is shown read-only, and the list
 * mixes team headings with positions. picked() keeps Text2 and the replace button in step with the
 * selection. replace() passes the position's place to ReplaceWithNewestSub, reports the result,
 * and closes only on success, which sets the flag replaced() returns.
 */
#include "rosters/windows/frmNewBowler.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "rosters/windows/RosterListWidgets.h"
#include "session/windows/DialogButtons.h"

namespace tolvane {

frmNewBowler::frmNewBowler(League& league, Prompter& prompter, QWidget* parent)
    : QDialog(parent), m_league(league), m_prompter(prompter) {
    setObjectName("frmNewBowler");
    setWindowTitle("Add New Bowler");
    auto* layout = new QVBoxLayout(this);
    auto* newName = new QLineEdit(this);
    newName->setObjectName("Text1");
    newName->setReadOnly(true);
    // The sub at index NumSubs is the one shown. With NumSubs below 1, Text1 stays empty.
    if (league.NumSubs >= 1)
        newName->setText(toQString(personName(
            league,
            static_cast<int>(
                league.Subs[static_cast<std::size_t>(league.NumSubs)][BowlerLine::RecNo]))));
    layout->addWidget(new QLabel("New bowler", this));
    layout->addWidget(newName);
    m_list = new QListWidget(this);
    m_list->setObjectName("List1");
    m_entries = rosterList(league, "***", true);
    fillRosterList(m_list, m_entries);
    layout->addWidget(m_list);
    m_chosen = new QLineEdit(this);
    m_chosen->setObjectName("Text2");
    m_chosen->setReadOnly(true);
    layout->addWidget(m_chosen);
    DialogButtonRow buttons =
        makeDialogButtons(this, {{"Command1", "&Replace  Bowler With  Sub", [this] { replace(); }},
                                 {"Command2", "&Cancel", [this] { reject(); }}});
    m_replace = buttons.buttons[0];
    // Stays disabled until picked() sees a position rather than a team heading.
    m_replace->setEnabled(false);
    layout->addLayout(buttons.layout);
    // Clicking a team heading only beeps; picked() handles the selection change through
    // itemSelectionChanged.
    connect(m_list, &QListWidget::itemClicked, this, [this] {
        if (const RosterListEntry* e = currentEntry(m_list, m_entries); e && e->heading)
            m_prompter.beep();
    });
    connect(m_list, &QListWidget::itemSelectionChanged, this, &frmNewBowler::picked);
    resize(380, 480);
    m_list->setFocus();
}

void frmNewBowler::picked() {
    const RosterListEntry* e = currentEntry(m_list, m_entries);
    const bool position = e && !e->heading;
    m_chosen->setText(position ? toQString(e->text) : QString());
    m_replace->setEnabled(position);
}

void frmNewBowler::replace() {
    const RosterListEntry* e = currentEntry(m_list, m_entries);
    // Checks the selection again, so no row or a heading never reaches ReplaceWithNewestSub.
    if (!e || e->heading) return;
    RosterResult r = ReplaceWithNewestSub(m_league, e->place);
    m_prompter.message(r.message, r.title, r ? Icon::Information : Icon::Exclamation);
    // A refused result is shown with the exclamation icon, and the dialog stays open for another
    // choice.
    if (!r) return;
    m_replaced = true;
    accept();
}

} // namespace tolvane
