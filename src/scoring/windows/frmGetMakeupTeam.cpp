/*
 * Lets the user tick exactly two teams for a makeup pair from a check-box list filled by
 * MakeupSession::teamItems, with either only makeup teams or all teams. ticked() keeps m_order in
 * the order the boxes were ticked, so the first tick becomes top and the second bottom when OK
 * builds chosen(). fill() and the reset in ticked() set m_filling so that their own check-state
 * changes are not recorded. If the makeup-only list is empty when the window first appears, a
 * message is shown and the list switches to all teams.
 */
#include "scoring/windows/frmGetMakeupTeam.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "session/HelpTopics.h"
#include "session/windows/Codec.h"
#include "session/windows/DialogButtons.h"

namespace tolvane {

frmGetMakeupTeam::frmGetMakeupTeam(const MakeupSession& session, Prompter& prompter,
                                   QWidget* parent)
    : QDialog(parent), m_session(session), m_prompter(prompter) {
    setObjectName("frmGetMakeupTeam");
    setWindowTitle("Select Makeup Team");
    m_list = new QListWidget(this);
    m_list->setObjectName("List1");
    m_list->setFont(QFont("Liberation Mono"));
    // itemChanged also fires for check-state changes made in code; ticked() ignores those while
    // m_filling is set.
    connect(m_list, &QListWidget::itemChanged, this, &frmGetMakeupTeam::ticked);
    m_only = new QRadioButton("Show Only Makup Teams", this);
    m_only->setObjectName("Option1");
    m_all = new QRadioButton("Show All Teams", this);
    m_all->setObjectName("Option2");
    m_only->setChecked(true);
    connect(m_only, &QRadioButton::clicked, this, [this] { fill(true); });
    connect(m_all, &QRadioButton::clicked, this, [this] { fill(false); });
    m_exclude = new QCheckBox("Exclude makeups in  highs", this);
    m_exclude->setObjectName("Check1");
    m_exclude->setToolTip("Click here to make makeup bowlers not eligible for high games");
    DialogButtonRow buttons =
        makeDialogButtons(this, {{"Command1", "&OK", [this] { ok(); }, true},
                                 {"Command2", "&Cancel", [this] { reject(); }},
                                 {"Command3", "&Help", [this] {
                                      // Help does nothing unless a showHelp callback has been set.
                                      if (showHelp) showHelp(HelpTopicNo::MakeupTeam);
                                  }}});
    m_ok = buttons.buttons[0];
    auto* options = new QHBoxLayout;
    options->addWidget(m_only);
    options->addWidget(m_all);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addLayout(options);
    layout->addWidget(m_exclude);
    layout->addLayout(buttons.layout);
    fill(true);
}

void frmGetMakeupTeam::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // m_shown limits the empty-list check to the first show; showing the window again does not
    // repeat it.
    if (m_shown) return;
    m_shown = true;
    if (m_list->count() == 0 && m_only->isChecked()) {
        m_prompter.message(NoMakeupTeamsMessage, "Select Makeup Team", Icon::Exclamation);
        m_all->setChecked(true);
        fill(false);
    }
}

void frmGetMakeupTeam::fill(bool onlyMakeupTeams) {
    m_filling = true;
    m_list->clear();
    // Ticks do not survive a refill, so the order is cleared as well and OK stays disabled until
    // two new ticks.
    m_order.clear();
    for (const MakeupTeamItem& item : m_session.teamItems(onlyMakeupTeams)) {
        auto* entry = new QListWidgetItem(toQString(item.text), m_list);
        // The team number is kept under Qt::UserRole, where ticked() reads it.
        entry->setData(Qt::UserRole, item.team);
        entry->setFlags(entry->flags() | Qt::ItemIsUserCheckable);
        entry->setCheckState(Qt::Unchecked);
    }
    m_filling = false;
    m_ok->setEnabled(false);
}

void frmGetMakeupTeam::ticked(QListWidgetItem* item) {
    if (m_filling) return;
    const int team = item->data(Qt::UserRole).toInt();
    if (item->checkState() == Qt::Checked) {
        m_order.push_back(team);
    } else {
        // Unticking removes that team wherever it sits; after ticking 4 then 7, unticking 4 leaves
        // [7].
        m_order.erase(std::remove(m_order.begin(), m_order.end(), team), m_order.end());
    }
    // A third tick clears every tick, not just the new one; ticking 4, 7 and 2 shows the message
    // and leaves nothing ticked.
    if (m_order.size() > 2) {
        m_prompter.message("Only two teams at a time can be selected", "Select Makeup Team");
        // The selection starts again.
        m_filling = true;
        for (int i = 0; i < m_list->count(); ++i)
            m_list->item(i)->setCheckState(Qt::Unchecked);
        m_filling = false;
        m_order.clear();
    }
    m_ok->setEnabled(m_order.size() == 2);
}

void frmGetMakeupTeam::ok() {
    if (m_order.size() != 2) {
        // With other than two teams ticked, OK does nothing, except that an empty list closes the
        // dialog as a cancel.
        if (m_list->count() == 0) reject();
        return;
    }
    // top is the first team ticked and bottom the second.
    m_chosen = MakeupTeams{m_order[0], m_order[1], m_exclude->isChecked()};
    accept();
}

} // namespace tolvane
