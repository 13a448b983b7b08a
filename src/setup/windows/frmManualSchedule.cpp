/*
 * A dialog for pairing teams by hand: each double-click in the team list fills the next lane, and
 * a two-row grid shows lane headings on top and the chosen values below. All state lives in
 * m_pairing. Each double-click or Redo changes it, then fill() redraws the list, the grid's second
 * row and whether OK is enabled. The comment box is copied into m_pairing.comment only when OK is
 * pressed, so callers read pairing() after an accepted exec(). Enter in the comment box goes
 * through eventFilter rather than a default button.
 */
#include "setup/windows/frmManualSchedule.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "session/windows/Codec.h"
#include "session/windows/DialogButtons.h"
#include "session/windows/HelpWindow.h"
#include "setup/ConfigLayout.h"

namespace tolvane {

frmManualSchedule::frmManualSchedule(std::vector<std::string> teamNames,
                                     const std::vector<int>& laneHeadings, QWidget* parent)
    : QDialog(parent), m_pairing(std::move(teamNames), static_cast<int>(laneHeadings.size())) {
    setObjectName("frmManualSchedule");
    setWindowTitle("Manually Pair Teams");
    auto* layout = new QVBoxLayout(this);
    m_list = new QListWidget(this);
    m_list->setObjectName("List1");
    layout->addWidget(m_list);
    m_grid = new QTableWidget(2, static_cast<int>(laneHeadings.size()), this);
    m_grid->setObjectName("MSFlexGrid1");
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setDefaultSectionSize(28);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setMaximumHeight(70);
    for (int k = 0; k < static_cast<int>(laneHeadings.size()); ++k)
        m_grid->setItem(0, k, new QTableWidgetItem(QString::number(laneHeadings[k])));
    layout->addWidget(m_grid);
    auto* label = new QLabel("Enter a comment for this week", this);
    label->setObjectName("Label1");
    layout->addWidget(label);
    // The box starts with whatever comment the pairing already holds.
    m_comment = new QLineEdit(toQString(m_pairing.comment), this);
    m_comment->setObjectName("Text1");
    m_comment->installEventFilter(this);
    layout->addWidget(m_comment);

    auto* buttons = new QHBoxLayout;
    auto button = [&](const char* name, const char* caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        // No button takes Enter through autoDefault; Enter in the comment box is decided by
        // eventFilter instead.
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    m_ok = button("Command1", "&OK");
    connect(m_ok, &QPushButton::clicked, this, [this] {
        m_pairing.comment = fromQString(m_comment->text());
        accept();
    });
    connect(button("Command2", "&Cancel"), &QPushButton::clicked, this, &QDialog::reject);
    connect(button("Command3", "&Redo"), &QPushButton::clicked, this, [this] {
        // Focus goes back to the list so choosing can start over at once.
        m_pairing.redo();
        fill();
        m_list->setFocus();
    });
    connect(button("Command4", "&Help"), &QPushButton::clicked, this,
            [] { ShowHelp(HelpTopicNo::Configuration); });
    layout->addLayout(buttons);

    connect(m_list, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        // fill() adds available() to the list in order, so the clicked row is the index choose()
        // expects; a refused choice redraws nothing.
        if (!m_pairing.choose(m_list->row(item))) return;
        fill();
        // With every lane filled, the user can type the comment and press Enter to finish.
        if (m_pairing.complete()) m_comment->setFocus();
    });
    fill();
}

void frmManualSchedule::fill() {
    m_list->clear();
    for (const std::string& team : m_pairing.available())
        m_list->addItem(toQString(team));
    // Example: 4 lanes with 2 chosen gives values in columns 0 and 1 and blank cells in 2 and 3.
    // Each call replaces row 1's items, and setItem deletes the old ones.
    for (int k = 0; k < m_grid->columnCount(); ++k) {
        const auto& chosen = m_pairing.chosen();
        m_grid->setItem(1, k,
                        new QTableWidgetItem(k < static_cast<int>(chosen.size())
                                                 ? QString::number(chosen[k])
                                                 : QString()));
    }
    m_ok->setEnabled(m_pairing.complete());
}

bool frmManualSchedule::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_comment && event->type() == QEvent::KeyPress) {
        int key = static_cast<QKeyEvent*>(event)->key();
        // Enter clicks OK when every lane is filled, which saves the comment and accepts.
        // Otherwise focus goes to the team list so choosing can go on. The key is consumed either
        // way.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (m_ok->isEnabled())
                m_ok->click();
            else
                m_list->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace tolvane
