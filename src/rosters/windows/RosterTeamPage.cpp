/*
 * Shows one team of the teams grid at a time: a drop-down of team names, the team number and 27
 * captioned boxes, each tied to one teams-grid column from FirstColumn on. Choosing a team with
 * the drop-down, Back or Next runs showTeam, which copies that row's cells into the boxes. Leaving
 * a box runs store, which writes its text into the model and shows the row again. m_filling is set
 * while the page itself changes the drop-down or the box texts, so the drop-down handler and store
 * ignore the signals those changes raise.
 */
#include "rosters/windows/RosterTeamPage.h"

#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "rosters/windows/RosterBoxKeys.h"
#include "session/windows/Codec.h"

namespace tolvane {

namespace {

// The caption of each box, by teams-grid column.
QString boxCaption(int col) {
    // The six game columns from Game1 give "Game 1".."Game 6", and Hcp1..Hcp6 give "Hndcp Game
    // 1".."6"; for example, Game1 + 2 gives "Game 3".
    if (col >= TeamCol::Game1 && col < TeamCol::Game1 + 6)
        return QString("Game %1").arg(col - TeamCol::Game1 + 1);
    if (col >= TeamCol::Hcp1 && col <= TeamCol::Hcp6)
        return QString("Hndcp Game %1").arg(col - TeamCol::Hcp1 + 1);
    // From the series to the division, in the grid's order.
    static const char* const captions[] = {"Series",
                                           "Scratch totals",
                                           "Handicap totals",
                                           "Games won today",
                                           "Current number of wins",
                                           "Current number of losses",
                                           "Season number of wins",
                                           "Season number of losses",
                                           "Peterson Points",
                                           "Games Bowled",
                                           "High game scratch",
                                           "High game handicap",
                                           "High series scratch",
                                           "High series handicap",
                                           "Division (0 - 9)"};
    // The table holds 15 captions, so col - TeamCol::Series must lie in 0..14. Six game columns,
    // six handicap columns and these 15 make up the page's 27 boxes.
    return captions[col - TeamCol::Series];
}

} // namespace

RosterTeamPage::RosterTeamPage(RosterEditModel& model, Prompter& prompter, QWidget* parent)
    : QWidget(parent), m_model(model), m_prompter(prompter) {
    auto* layout = new QGridLayout(this);
    m_teams = new QComboBox(this);
    m_teams->setObjectName("Combo1");
    m_teamNo = new QLabel(this);
    m_teamNo->setObjectName("Label4");
    layout->addWidget(m_teams, 0, 0, 1, 2);
    layout->addWidget(new QLabel("Team No", this), 0, 2);
    layout->addWidget(m_teamNo, 0, 3);
    // Each box takes its maximum length and its visibility from the grid column it edits, so the
    // page accepts and hides the same columns as the grid.
    const auto& cols = model.columns(RosterGrid::Teams);
    for (int i = 0; i < Boxes; ++i) {
        const int col = FirstColumn + i;
        auto* caption = new QLabel(boxCaption(col), this);
        auto* box = new QLineEdit(this);
        box->setObjectName(QString("Text4_%1").arg(i));
        box->setMaxLength(cols[col].maxLength);
        box->installEventFilter(this);
        caption->setBuddy(box);
        const bool shown = cols[col].visible();
        caption->setVisible(shown);
        box->setVisible(shown);
        // Boxes 0..13 fill grid columns 0 and 1, and boxes 14..26 fill columns 2 and 3, starting
        // under the drop-down's row; for example, box 15 goes to row 2, columns 2 and 3.
        layout->addWidget(caption, 1 + i % 14, (i / 14) * 2);
        layout->addWidget(box, 1 + i % 14, (i / 14) * 2 + 1);
        m_boxes[i] = box;
        // editingFinished fires on Enter and on loss of focus; store returns without writing when
        // the text is unchanged.
        connect(box, &QLineEdit::editingFinished, this, [this, i] { store(i); });
    }
    m_back = new QPushButton("&Back", this);
    m_back->setObjectName("Command3");
    m_next = new QPushButton("&Next", this);
    m_next->setObjectName("Command4");
    layout->addWidget(m_back, 15, 0);
    layout->addWidget(m_next, 15, 1);
    layout->setRowStretch(16, 1);
    connect(m_back, &QPushButton::clicked, this, [this] { step(-1); });
    connect(m_next, &QPushButton::clicked, this, [this] { step(1); });
    connect(m_teams, &QComboBox::currentIndexChanged, this, [this](int row) {
        // clear and addItem in fill raise this signal, so it is ignored while m_filling is set,
        // and fill shows the team itself.
        if (!m_filling) showTeam(row);
    });
}

void RosterTeamPage::fill() {
    // Keeps the shown team's place across a refill; currentIndex is -1 when the drop-down is
    // empty, so it starts from 0.
    int keep = std::max(0, m_teams->currentIndex());
    m_filling = true;
    m_teams->clear();
    for (int r = 0; r < m_model.rowCount(RosterGrid::Teams); ++r)
        m_teams->addItem(toQString(m_model.cell(RosterGrid::Teams, r, TeamCol::Name).text));
    // With no teams, count() - 1 is -1, which leaves nothing chosen, and showTeam(-1) blanks the
    // page.
    m_teams->setCurrentIndex(std::min(keep, m_teams->count() - 1));
    m_filling = false;
    showTeam(m_teams->currentIndex());
}

int RosterTeamPage::currentTeamRow() const {
    return m_teams->currentIndex();
}

void RosterTeamPage::showTeam(int row) {
    const bool valid = row >= 0 && row < m_model.rowCount(RosterGrid::Teams);
    m_filling = true;
    m_teamNo->setText(valid ? QString::number(m_model.rows(RosterGrid::Teams)[row].team) : "");
    for (int i = 0; i < Boxes; ++i)
        m_boxes[i]->setText(
            valid ? toQString(m_model.cell(RosterGrid::Teams, row, FirstColumn + i).text) : "");
    m_filling = false;
    // Back is off on the first team and Next on the last; both are off when no team is chosen.
    m_back->setEnabled(valid && row > 0);
    m_next->setEnabled(valid && row + 1 < m_model.rowCount(RosterGrid::Teams));
}

void RosterTeamPage::store(int box) {
    const int row = currentTeamRow();
    if (m_filling || row < 0) return;
    const int col = FirstColumn + box;
    QString text = m_boxes[box]->text().trimmed();
    // The emptied box is stored as "0" before the comparison, so an already-zero cell is not
    // rewritten.
    if (text.isEmpty()) text = "0"; // an emptied box
    // The text is compared in its stored byte form, so leaving a box unchanged writes nothing and
    // emits no edited signal.
    if (fromQString(text) == m_model.cell(RosterGrid::Teams, row, col).text) return;
    // A value the model refuses only beeps; showTeam below puts the stored value back in the box.
    // edited is emitted in either case.
    if (!m_model.setCell(RosterGrid::Teams, row, col, fromQString(text))) m_prompter.beep();
    showTeam(row); // derived figures (series, totals) and the stored form of the value
    emit edited();
}

void RosterTeamPage::step(int by) {
    int row = currentTeamRow() + by;
    // A step past either end does nothing. Setting the index raises currentIndexChanged, which
    // shows the team.
    if (row >= 0 && row < m_teams->count()) m_teams->setCurrentIndex(row);
}

bool RosterTeamPage::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box || event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // The box's position in m_boxes is the box number that store and the movement helpers use.
    const int index =
        static_cast<int>(std::find(m_boxes.begin(), m_boxes.end(), box) - m_boxes.begin());
    const auto storeHere = [&] { store(index); };
    const auto moveTo = [&](int by) { moveAmongBoxes(m_boxes, index, by, storeHere); };
    // Navigation keys that the helper handles are consumed here, and it stores the box through
    // storeHere.
    if (moveAmongBoxesByKey(key->key(), m_boxes, index, storeHere)) return true;
    const QString text = key->text();
    if (text.size() == 1 && text[0].isPrint() && !(key->modifiers() & Qt::ControlModifier)) {
        const QChar c = text[0];
        // Only digits and '.' reach the box, so a minus sign or a letter is refused. Control-key
        // combinations and non-printing keys pass on to the box unchanged.
        if (!c.isDigit() && c != '.') {
            // A key the page does not take beeps and moves on.
            m_prompter.beep();
            moveTo(1);
            return true;
        }
    }
    return false;
}

} // namespace tolvane
