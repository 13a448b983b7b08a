/*
 * A modal dialog that swaps an active sub with a roster position. The constructor builds the two
 * lists and the button row, then load refills m_entries, m_subs and both lists from the league.
 * Any change of selection calls picked, which enables the swap button only while a position row
 * (not a team heading) and a sub are both selected. swap calls SwapSubWithBowler and shows its
 * message. On success it runs the changed callback, and it always reloads so the lists show the
 * league as it now stands.
 */
#include "rosters/windows/frmSwapSub.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "rosters/windows/RosterListWidgets.h"
#include "session/windows/DialogButtons.h"

namespace tolvane {

frmSwapSub::frmSwapSub(League& league, Prompter& prompter, QWidget* parent)
    : QDialog(parent), m_league(league), m_prompter(prompter) {
    setObjectName("frmSwapSub");
    setWindowTitle("Swap Sub With Bowler");
    auto* layout = new QVBoxLayout(this);
    auto* lists = new QHBoxLayout;
    m_bowlers = new QListWidget(this);
    m_bowlers->setObjectName("List1");
    m_subList = new QListWidget(this);
    m_subList->setObjectName("List2");
    lists->addWidget(m_bowlers);
    lists->addWidget(m_subList);
    layout->addLayout(lists);
    // Clicking a team heading row only beeps, because a heading is not a position that can be
    // swapped.
    connect(m_bowlers, &QListWidget::itemClicked, this, [this] {
        if (const RosterListEntry* e = currentEntry(m_bowlers, m_entries); e && e->heading)
            m_prompter.beep();
    });
    connect(m_bowlers, &QListWidget::itemSelectionChanged, this, &frmSwapSub::picked);
    connect(m_subList, &QListWidget::itemSelectionChanged, this, &frmSwapSub::picked);
    DialogButtonRow buttons =
        makeDialogButtons(this, {{"Command1", "&Swap This  Bowlers And Sub", [this] { swap(); }},
                                 {"Command2", "&OK", [this] { accept(); }}});
    // The first button of the row is kept so that picked can enable or disable it.
    m_swap = buttons.buttons[0];
    layout->addLayout(buttons.layout);
    // load has to run after m_swap is set, because it ends by calling picked, which uses m_swap.
    load();
    resize(560, 480);
    m_bowlers->setFocus();
}

void frmSwapSub::load() {
    // Both vectors are refilled together with the lists, so each list's rows keep matching the
    // vector that currentEntry reads for them.
    m_entries = rosterList(m_league, "***", false);
    m_subs = activeSubList(m_league);
    fillRosterList(m_bowlers, m_entries);
    fillSubList(m_subList, m_subs);
    picked();
}

void frmSwapSub::picked() {
    const RosterListEntry* e = currentEntry(m_bowlers, m_entries);
    m_swap->setEnabled(e && !e->heading && currentEntry(m_subList, m_subs));
}

void frmSwapSub::swap() {
    const RosterListEntry* e = currentEntry(m_bowlers, m_entries);
    const SubListEntry* s = currentEntry(m_subList, m_subs);
    if (!e || e->heading || !s) return;
    // r tests true on success; the message is shown either way, with the exclamation icon on
    // failure.
    RosterResult r = SwapSubWithBowler(m_league, s->sub, e->place);
    m_prompter.message(r.message, r.title, r ? Icon::Information : Icon::Exclamation);
    // changed may be empty, so it is tested before the call, and it runs only when the swap
    // succeeded.
    if (r && changed) changed();
    // The lists are reloaded even after a failure, which keeps them in step with the league.
    load();
}

void showSwapSub(League& league, Prompter& prompter, QWidget* parent,
                 const std::function<void()>& changed) {
    // With no active sub the window has nothing to offer, so only the message is shown.
    if (activeSubList(league).empty()) {
        prompter.message("No Subs to swap");
        return;
    }
    frmSwapSub window(league, prompter, parent);
    // It is set after construction, because only swap uses it and swap cannot run before exec.
    window.changed = changed;
    window.exec();
}

} // namespace tolvane
