/*
 * Swaps two roster positions chosen in two identical lists built from one shared entry vector, so
 * each list's current row resolves through the same m_entries. Each swap calls SwapBowlers,
 * reports the result, notifies changed on success and reloads both lists. The window therefore
 * serves several swaps until OK.
 */
#include "rosters/windows/frmSwapMember.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "rosters/windows/RosterListWidgets.h"
#include "session/windows/DialogButtons.h"

namespace tolvane {

frmSwapMember::frmSwapMember(League& league, Prompter& prompter, QWidget* parent)
    : QDialog(parent), m_league(league), m_prompter(prompter) {
    setObjectName("frmSwapMember");
    setWindowTitle("Swap Two Bowlers");
    auto* layout = new QVBoxLayout(this);
    auto* lists = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        m_lists[i] = new QListWidget(this);
        m_lists[i]->setObjectName(QString("List%1").arg(i + 1));
        lists->addWidget(m_lists[i]);
        connect(m_lists[i], &QListWidget::itemClicked, this, [this, i] {
            if (const RosterListEntry* e = currentEntry(m_lists[i], m_entries); e && e->heading)
                m_prompter.beep();
        });
        connect(m_lists[i], &QListWidget::itemSelectionChanged, this, &frmSwapMember::picked);
    }
    layout->addLayout(lists);
    DialogButtonRow buttons =
        makeDialogButtons(this, {{"Command1", "&Swap These  Bowlers", [this] { swap(); }},
                                 {"Command2", "&OK", [this] { accept(); }}});
    m_swap = buttons.buttons[0];
    layout->addLayout(buttons.layout);
    load();
    resize(560, 480);
    m_lists[0]->setFocus();
}

void frmSwapMember::load() {
    m_entries = rosterList(m_league, "*** ", false);
    for (QListWidget* list : m_lists)
        fillRosterList(list, m_entries);
    // picked() runs again so the Swap button matches whatever selection the refilled lists hold.
    picked();
}

void frmSwapMember::picked() {
    bool both = true;
    for (QListWidget* list : m_lists) {
        const RosterListEntry* e = currentEntry(list, m_entries);
        // Each list needs a position, not a heading. The same position chosen in both lists also
        // enables Swap.
        both = both && e && !e->heading;
    }
    m_swap->setEnabled(both);
}

void frmSwapMember::swap() {
    const RosterListEntry* a = currentEntry(m_lists[0], m_entries);
    const RosterListEntry* b = currentEntry(m_lists[1], m_entries);
    if (!a || !b || a->heading || b->heading) return;
    RosterResult r = SwapBowlers(m_league, a->place, b->place);
    m_prompter.message(r.message, r.title, r ? Icon::Information : Icon::Exclamation);
    // changed may be empty, and it runs only after a successful swap.
    if (r && changed) changed();
    // Both lists are refilled after every attempt, refused or not.
    load();
}

} // namespace tolvane
