/*
 * Asks for the fewest games a bowler must have bowled to be printed from the bowler grid. choose
 * runs the window modally and returns the number on OK, or nothing on Cancel. Unlike the other
 * option windows here, no DialogKeys is installed, so Enter and the arrows keep Qt's usual
 * handling.
 */
#include "stats/windows/frmSortBowlerOptions.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "session/windows/DialogButtons.h"
#include "stats/windows/StatsBoxes.h"

namespace tolvane {

frmSortBowlerOptions::frmSortBowlerOptions(QWidget* parent) : QDialog(parent) {
    setObjectName("frmSortBowlerOptions");
    setWindowTitle("Sort Options");
    auto* explanation = new QLabel(
        "Everything on the bowler grid is printed, in the order and with the gender selection it "
        "has now, except the bowlers who have not bowled the games below.");
    explanation->setWordWrap(true);
    // Three digits (0 to 999), starting at 21 each time the window opens.
    m_games = numberBox("Text1", 3, 21);
    auto* label = new QLabel("Don't print scores if bowler has not bowled");
    label->setBuddy(m_games);
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(m_games);
    row->addWidget(new QLabel("games or more"));
    row->addStretch();
    DialogButtonRow buttons = makeDialogButtons(this,
                                                {{"Command1", "&OK", [this] { accept(); }, true},
                                                 {"Command2", "&Cancel", [this] { reject(); }}},
                                                ButtonPlacement::RowCentre);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(explanation);
    layout->addLayout(row);
    layout->addLayout(buttons.layout);
}

int frmSortBowlerOptions::games() const {
    return numberBoxNumber(m_games);
}

std::optional<int> frmSortBowlerOptions::choose(QWidget* parent) {
    frmSortBowlerOptions window(parent);
    if (window.exec() != QDialog::Accepted) return std::nullopt;
    return window.games();
}

} // namespace tolvane
