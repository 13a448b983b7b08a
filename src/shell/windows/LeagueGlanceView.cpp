/*
 * A Qt widget that shows a league summary: the title, the week line, a row of step buttons with a
 * next-step hint, and a grid holding next week's pairings, the standings and the week's highs. The
 * constructor builds the labels and buttons once. setGlance refills their text and maps the
 * buttons onto the glance's steps, keeping each step's menu item. A click then passes that item to
 * m_onStep. Record text always goes through toQString.
 */
#include "shell/windows/LeagueGlanceView.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "session/windows/Codec.h"
#include "store/Numbers.h"

namespace tolvane {

namespace {

// Plain-text format shows record text containing markup characters literally. The text can be
// selected with the mouse for copying.
QLabel* makeLabel(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QString pairsText(const LeagueGlance& g) {
    QString text = toQString(g.nextWeekLine);
    for (const GlancePair& p : g.nextPairs)
        text += "\n  Lanes " + toQString(p.lanes) + ":  " + toQString(p.top) + "  v  " +
                toQString(p.bottom);
    return text;
}

QString standingsText(const LeagueGlance& g) {
    // Empty standings give a one-line placeholder instead of a bare heading.
    if (g.standings.empty()) return "Standings: nothing won or lost yet";
    QString text = "Standings";
    for (const GlanceStanding& s : g.standings)
        text += "\n  " + QString::number(s.place) + ".  " + toQString(s.team) + "   " +
                toQString(numberDigits(s.won)) + " - " + toQString(numberDigits(s.lost));
    return text;
}

QString highsText(const LeagueGlance& g) {
    if (g.highs.empty()) return "This week's highs: none yet";
    QString text = "This week's highs";
    for (const GlanceHigh& h : g.highs)
        text += "\n  " + toQString(h.what) + ":  " + toQString(h.name) + "  " +
                QString::number(h.score);
    return text;
}

} // namespace

LeagueGlanceView::LeagueGlanceView(QWidget* parent) : QWidget(parent) {
    setObjectName("LeagueGlance");
    setAutoFillBackground(true);
    m_title = makeLabel("GlanceLeague", this);
    QFont big = m_title->font();
    big.setBold(true);
    // The title is bold at 1.6 times the label's default point size.
    big.setPointSizeF(big.pointSizeF() * 1.6);
    m_title->setFont(big);
    m_week = makeLabel("GlanceWeek", this);
    QFont bold = m_week->font();
    bold.setBold(true);
    m_week->setFont(bold);
    m_next = makeLabel("GlanceNextWeek", this);
    m_standings = makeLabel("GlanceStandings", this);
    m_highs = makeLabel("GlanceHighs", this);
    m_nextStep = makeLabel("GlanceNextStep", this);

    auto* stepsRow = new QHBoxLayout;
    // Exactly four buttons are created here. Any glance steps beyond the fourth are never shown.
    for (int k = 0; k < 4; ++k) {
        auto* button = new QPushButton(this);
        button->setObjectName(QString("GlanceStep_%1").arg(k + 1));
        // With auto-default off, the button does not take the Enter key from the window.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, k] {
            // The bound check is needed because a button past the current steps has no entry in
            // m_items. A missing m_onStep makes the click do nothing.
            if (m_onStep && k < static_cast<int>(m_items.size()))
                m_onStep(m_items[static_cast<std::size_t>(k)]);
        });
        stepsRow->addWidget(button);
        m_steps.push_back(button);
    }
    stepsRow->addStretch(1);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(32);
    grid->addWidget(m_next, 0, 0);
    grid->addWidget(m_standings, 0, 1);
    // The highs span both columns of the second row.
    grid->addWidget(m_highs, 1, 0, 1, 2);
    // The empty third column takes any extra width, keeping the two text columns packed at the
    // left.
    grid->setColumnStretch(2, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 16, 24, 16);
    layout->addWidget(m_title);
    layout->addWidget(m_week);
    layout->addSpacing(8);
    layout->addLayout(stepsRow);
    layout->addWidget(m_nextStep);
    layout->addSpacing(8);
    layout->addLayout(grid);
    layout->addStretch(1);
}

void LeagueGlanceView::setGlance(const LeagueGlance& g) {
    m_title->setText(toQString(g.leagueName));
    m_week->setText(toQString(g.weekLine));
    m_next->setText(pairsText(g));
    m_standings->setText(standingsText(g));
    m_highs->setText(highsText(g));
    m_nextStep->setText(toQString(g.nextStep));
    // m_items is rebuilt in button order, so index k always names the step of button k.
    m_items.clear();
    for (std::size_t k = 0; k < m_steps.size(); ++k) {
        QPushButton* button = m_steps[k];
        if (k >= g.steps.size()) {
            // Buttons without a step are hidden. One hidden by an earlier glance is shown again
            // below when its step returns.
            button->hide();
            continue;
        }
        const GlanceStep& step = g.steps[k];
        m_items.push_back(step.menuItem);
        // A tick for what is done this week; the button still runs the step again.
        button->setText((step.done ? QString::fromUtf8("\u2713 ") : QString()) +
                        toQString(step.caption));
        button->setToolTip(step.done ? "Done this week" : QString());
        button->setVisible(true);
    }
}

} // namespace tolvane
