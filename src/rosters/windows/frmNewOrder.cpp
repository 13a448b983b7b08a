/*
 * Rebuilds one team's roster order by moving names one at a time from the old list to the new one.
 * Each move appends the entry's recNo to m_recNos, whose order becomes the new lineup. Each
 * old-list item stores its index into m_entries, so items can be taken out without losing their
 * entry. OK hands m_recNos to ArrangeRoster only once the old list is empty; redo() drops a
 * partial order and reloads.
 */
#include "rosters/windows/frmNewOrder.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "session/windows/Codec.h"
#include "session/windows/DialogButtons.h"

namespace tolvane {

frmNewOrder::frmNewOrder(League& league, int team, QWidget* parent)
    : QDialog(parent), m_league(league), m_team(team) {
    setObjectName("frmNewOrder");
    setWindowTitle("Arrange Bowler's Lineup");
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    m_old = new QListWidget(this);
    m_old->setObjectName("List1");
    m_new = new QListWidget(this);
    m_new->setObjectName("List2");
    grid->addWidget(new QLabel("Old Order", this), 0, 0);
    grid->addWidget(new QLabel("New Order", this), 0, 1);
    grid->addWidget(m_old, 1, 0);
    grid->addWidget(m_new, 1, 1);
    layout->addLayout(grid);
    m_old->installEventFilter(this);
    connect(m_old, &QListWidget::itemDoubleClicked, this, &frmNewOrder::moveChosen);
    DialogButtonRow buttons =
        makeDialogButtons(this, {{"Command1", "&OK", [this] { ok(); }},
                                 {"Command2", "&Cancel", [this] { reject(); }},
                                 {"Command3", "&Move All", [this] { moveAll(); }},
                                 {"Command4", "&Redo", [this] { redo(); }},
                                 helpButton("Command5", HelpTopicNo::NewOrder)});
    m_ok = buttons.buttons[0];
    layout->addLayout(buttons.layout);
    resize(480, 420);
    // redo() also does the first fill. m_ok must already be set here, because redo() enables it.
    redo();
}

void frmNewOrder::redo() {
    m_entries = teamRosterList(m_league, m_team);
    m_recNos.clear();
    m_old->clear();
    m_new->clear();
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        auto* item = new QListWidgetItem(toQString(m_entries[i].text), m_old);
        // The item keeps its index into m_entries rather than relying on its row, because rows
        // shift as items are taken out of m_old.
        item->setData(Qt::UserRole, static_cast<int>(i));
    }
    if (m_old->count() > 0) m_old->setCurrentRow(0);
    // OK is enabled only when the old list is empty. A team with no entries therefore starts with
    // OK enabled and an empty order.
    m_ok->setEnabled(m_old->count() == 0);
    m_old->setFocus();
}

void frmNewOrder::moveChosen() {
    QListWidgetItem* item = m_old->currentItem();
    if (!item) return;
    const RosterListEntry& e =
        m_entries[static_cast<std::size_t>(item->data(Qt::UserRole).toInt())];
    m_recNos.push_back(e.recNo);
    m_new->addItem(toQString(e.text));
    // takeItem only detaches the item from the list, so it is deleted here.
    delete m_old->takeItem(m_old->row(item));
    m_ok->setEnabled(m_old->count() == 0);
    if (m_old->count() == 0) m_ok->setFocus();
}

void frmNewOrder::moveAll() {
    while (m_old->count() > 0) {
        // moveChosen works on the current item, so each pass selects row 0. The names keep their
        // old order; three names go over as entries 0, 1, 2.
        m_old->setCurrentRow(0);
        moveChosen();
    }
}

void frmNewOrder::ok() {
    // Refuses while names remain, so a partial order never reaches ArrangeRoster. A false result
    // from ArrangeRoster keeps the dialog open.
    if (m_old->count() != 0) return;
    if (ArrangeRoster(m_league, m_team, m_recNos)) accept();
}

bool frmNewOrder::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_old && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter, Return or Space on the old list moves the current name and is not passed on to
        // the dialog.
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            moveChosen();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool arrangeRosterOrder(League& league, int team, QWidget* parent) {
    frmNewOrder window(league, team, parent);
    return window.exec() == QDialog::Accepted;
}

} // namespace tolvane
