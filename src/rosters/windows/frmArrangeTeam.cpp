/*
 * Builds a dialog in which the user gives a new team order by picking teams one at a time from the
 * left list (List1) into the right list (List2). m_names holds each team's name at index team - 1,
 * each left item carries its team number in Qt::UserRole, and m_order collects the picked numbers
 * in their new order. OK is enabled only once the left list is empty; ok passes m_order and the
 * blind team number to ArrangeTeams and closes only on success. arrangeTeamOrder runs the dialog
 * modally.
 */
#include "rosters/windows/frmArrangeTeam.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "rosters/RosterLists.h"
#include "session/windows/Codec.h"
#include "session/windows/DialogButtons.h"

namespace tolvane {

frmArrangeTeam::frmArrangeTeam(League& league, Prompter& prompter, QWidget* parent)
    : QDialog(parent), m_league(league), m_prompter(prompter) {
    setObjectName("frmArrangeTeam");
    setWindowTitle("Select Team");
    for (int t = 1; t <= league.NumTeams; ++t)
        m_names.push_back(teamName(league, t));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Double click on each team one at a time in the new order", this));
    auto* lists = new QHBoxLayout;
    m_old = new QListWidget(this);
    m_old->setObjectName("List1");
    m_new = new QListWidget(this);
    m_new->setObjectName("List2");
    for (QListWidget* list : {m_old, m_new}) {
        list->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        lists->addWidget(list);
    }
    layout->addLayout(lists);
    m_old->installEventFilter(this);
    connect(m_old, &QListWidget::itemDoubleClicked, this, &frmArrangeTeam::moveChosen);

    auto* blindRow = new QHBoxLayout;
    auto* blindLabel = new QLabel("Blind team number (0 if not used)", this);
    // The validator and the two-character limit allow 0..99; an empty box reads as 0 in ok.
    m_blind = new QLineEdit(QString::number(league.constants.VacantTeamNo()), this);
    m_blind->setObjectName("Text1");
    m_blind->setMaxLength(2);
    m_blind->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), m_blind));
    blindLabel->setBuddy(m_blind);
    blindRow->addWidget(blindLabel);
    blindRow->addWidget(m_blind);
    layout->addLayout(blindRow);
    // The blind box is shown only when the league already has a vacant team. When it is hidden,
    // its text is "0", so ok passes 0.
    const bool blindShown = league.constants.VacantTeamNo() != 0;
    blindLabel->setVisible(blindShown);
    m_blind->setVisible(blindShown);

    DialogButtonRow buttons =
        makeDialogButtons(this, {{"Command1", "&OK", [this] { ok(); }},
                                 {"Command2", "&Cancel", [this] { reject(); }},
                                 {"Command3", "&Redo", [this] { redo(); }},
                                 helpButton("Command4", HelpTopicNo::ArrangeTeams)});
    m_ok = buttons.buttons[0];
    layout->addLayout(buttons.layout);
    resize(620, 460);
    // The constructor fills the lists through redo, the same path as the Redo button.
    redo();
}

void frmArrangeTeam::redo() {
    m_order.clear();
    m_old->clear();
    m_new->clear();
    for (std::size_t i = 0; i < m_names.size(); ++i) {
        auto* item = new QListWidgetItem(
            toQString(teamChoiceText(static_cast<int>(i) + 1, m_names[i])), m_old);
        item->setData(Qt::UserRole, static_cast<int>(i) + 1);
    }
    // With the first team current, Enter or Space picks it at once.
    if (m_old->count() > 0) m_old->setCurrentRow(0);
    m_ok->setEnabled(false);
    m_old->setFocus();
}

void frmArrangeTeam::moveChosen() {
    QListWidgetItem* item = m_old->currentItem();
    if (!item) return;
    const int team = item->data(Qt::UserRole).toInt();
    m_order.push_back(team);
    // Each team's new position is the count of picks so far; for example, the third pick is shown
    // as position 3.
    m_new->addItem(toQString(arrangedTeamText(static_cast<int>(m_order.size()),
                                              m_names[static_cast<std::size_t>(team - 1)])));
    delete m_old->takeItem(m_old->row(item));
    m_ok->setEnabled(m_old->count() == 0);
    // After the last pick, focus goes to the blind box if it is shown, otherwise to OK.
    if (m_old->count() == 0)
        (m_blind->isVisible() ? static_cast<QWidget*>(m_blind) : m_ok)->setFocus();
}

void frmArrangeTeam::ok() {
    if (m_old->count() != 0) return;
    RosterResult r = ArrangeTeams(m_league, m_order, m_blind->text().toInt());
    // On failure the dialog stays open with the picks kept, so the user can press Redo or Cancel.
    if (!r) {
        m_prompter.beep();
        m_prompter.message(r.message, r.title, Icon::Exclamation);
        return;
    }
    accept();
}

// The Cancel button, Escape and closing the window all come here, so the message appears before
// every close without OK.
void frmArrangeTeam::reject() {
    m_prompter.message("You must arrange all teams and click OK for any action to be taken");
    QDialog::reject();
}

bool frmArrangeTeam::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_old && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // These keys pick the current team, like a double click, and are consumed so the list does
        // not also act on them.
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            moveChosen();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool arrangeTeamOrder(League& league, Prompter& prompter, QWidget* parent) {
    // Returns true only when ok accepted the dialog, that is, after ArrangeTeams succeeded.
    frmArrangeTeam window(league, prompter, parent);
    return window.exec() == QDialog::Accepted;
}

} // namespace tolvane
