/*
 * A modal list of sub choices is shown in columns, with each item carrying its sub number. OK or
 * the list's chosen signal runs choose, which accepts when the list has a current choice and
 * rejects otherwise. chooseSub builds the choices from the league and returns the accepted sub
 * number, or nothing.
 */
#include "rosters/windows/frmGetSub.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "session/HelpTopics.h"
#include "session/windows/Codec.h"

namespace tolvane {

frmGetSub::frmGetSub(std::vector<SubChoice> choices, const QString& caption, QWidget* parent)
    : QDialog(parent), m_choices(std::move(choices)) {
    setObjectName("frmGetSub");
    // An empty caption falls back to the default title.
    setWindowTitle(caption.isEmpty() ? QString("Select Sub number ") : caption);
    m_list = new ChoiceList(this);
    m_list->setObjectName("List1");
    // Items run top to bottom and wrap into new columns, re-flowing when the window is resized.
    m_list->setFlow(QListView::TopToBottom);
    m_list->setWrapping(true);
    m_list->setResizeMode(QListView::Adjust);
    for (const SubChoice& c : m_choices) {
        auto* item = new QListWidgetItem(toQString(c.name), m_list);
        item->setData(Qt::UserRole, c.sub);
    }
    if (m_list->count() > 0) m_list->setCurrentRow(0);
    connect(m_list, &ChoiceList::chosen, this, &frmGetSub::choose);

    const char* captions[] = {"&OK", "&Cancel", "&New Sub", "&Swap Sub With Bowler", "&Help"};
    auto* buttons = new QHBoxLayout;
    QPushButton* b[5];
    for (int i = 0; i < 5; ++i) {
        b[i] = new QPushButton(captions[i], this);
        b[i]->setObjectName(QString("Command%1").arg(i + 1));
        b[i]->setAutoDefault(false);
        buttons->addWidget(b[i]);
    }
    // "&New Sub" and "&Swap Sub With Bowler" are hidden and connected to nothing; only OK, Cancel
    // and Help act.
    b[2]->hide();
    b[3]->hide();
    connect(b[0], &QPushButton::clicked, this, &frmGetSub::choose);
    connect(b[1], &QPushButton::clicked, this, &QDialog::reject);
    connect(b[4], &QPushButton::clicked, this, [this] {
        // Help does nothing unless a showHelp callback was set.
        if (showHelp) showHelp(HelpTopicNo::ChooseSub);
    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addLayout(buttons);
    m_list->setFocus();
}

void frmGetSub::choose() {
    // With no current choice the window rejects, so chooseSub returns nothing.
    m_chosen = m_list->currentChoice();
    if (m_chosen)
        accept();
    else
        reject();
}

std::optional<int> chooseSub(const League& league, SubList which, const QString& caption,
                             Prompter& prompter, QWidget* parent) {
    std::vector<SubChoice> choices = subChoices(league, which);
    // Only the hidden list reports being empty; an empty list of another kind opens an empty
    // window.
    if (which == SubList::Hidden && choices.empty()) {
        prompter.message("No subs were hidden");
        return std::nullopt;
    }
    frmGetSub window(std::move(choices), caption, parent);
    if (window.exec() != QDialog::Accepted) return std::nullopt;
    return window.chosenSub();
}

} // namespace tolvane
