/*
 * Extends the score correction window with two check boxes inserted into its layout. One pushes
 * the correction's zero-book-average flag each time the OK state is refreshed. The other rebuilds
 * the list with the subs separated. Each commit unchecks the zero box again.
 */
#include "scoring/windows/frmUpdateBowlerScores.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace tolvane {

frmUpdateBowlerScores::frmUpdateBowlerScores(League& league, Session& session, Prompter& prompter,
                                             QWidget* parent)
    : ScoreCorrectionWindow(league, session, prompter, false, parent) {
    setObjectName("frmUpdateBowlerScores");
    m_zeroBook = new QCheckBox("Zero book average from selected row down", this);
    m_zeroBook->setObjectName("Check1");
    m_separate = new QCheckBox("Separate subs from bowlers", this);
    m_separate->setObjectName("Check2");
    connect(m_zeroBook, &QCheckBox::toggled, this, [this] { updateOk(); });
    connect(m_separate, &QCheckBox::toggled, this, [this] { fillList(); });
    auto* checks = new QHBoxLayout;
    checks->addWidget(m_zeroBook);
    checks->addWidget(m_separate);
    checks->addStretch();
    // Index 2 places the row of checks as the third item of the base window's layout.
    m_layout->insertLayout(2, checks);
    fillList();
}

void frmUpdateBowlerScores::committed() {
    m_zeroBook->setChecked(false);
}

std::vector<CorrectionChoice> frmUpdateBowlerScores::choices() const {
    return personChoices(m_league, m_separate && m_separate->isChecked());
}

void frmUpdateBowlerScores::updateOk() {
    // The flag is set on the current correction before the base decides whether OK is enabled.
    // Checking the box therefore takes effect at once.
    if (m_zeroBook && correction()) correction()->setZeroBookAverage(m_zeroBook->isChecked());
    ScoreCorrectionWindow::updateOk();
}

} // namespace tolvane
