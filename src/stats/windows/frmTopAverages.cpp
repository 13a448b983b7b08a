/*
 * Shows the top-average choices taken from start and reads them back through options(). The count
 * is checked against the week's limit by topAverageCountError when Enter is pressed in Text1 and
 * again on OK or Esc. choose runs the window modally and returns the values only when it is
 * accepted.
 */
#include "stats/windows/frmTopAverages.h"

#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "session/windows/DialogButtons.h"
#include "stats/windows/StatsBoxes.h"

namespace tolvane {

frmTopAverages::frmTopAverages(const TopAverageOptions& start, const WeekState& week,
                               Prompter& prompter, QWidget* parent)
    : QDialog(parent), m_week(week), m_prompter(prompter) {
    setObjectName("frmTopAverages");
    setWindowTitle("Top Average Options");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    m_nextToName = new QComboBox;
    m_nextToName->setObjectName("Combo1");
    m_nextToName->addItems({"Bowler's handicap", "Individual points or wins", "Leave it blank"});
    // nextToName is stored from 1 and the combo counts from 0. The clamp sends out-of-range values
    // such as 0 or 5 to the first or last entry.
    m_nextToName->setCurrentIndex(std::clamp(start.nextToName, 1, 3) - 1);
    auto* nextLabel = new QLabel("Options To Print Next To Bowler's Names");
    nextLabel->setBuddy(m_nextToName);

    m_highToLow = new QRadioButton("Sort Form High To Low");
    m_highToLow->setObjectName("Option1_0");
    m_lowToHigh = new QRadioButton("Sort From Low to High");
    m_lowToHigh->setObjectName("Option1_1");
    (start.lowToHigh ? m_lowToHigh : m_highToLow)->setChecked(true);

    m_count = numberBox("Text1", 3, start.count);
    m_decimals = numberBox("Text2", 1, std::clamp(start.decimals, 0, 3));
    // The pattern accepts an empty box or one digit from 0 to 3.
    m_decimals->setValidator(
        new QRegularExpressionValidator(QRegularExpression("[0-3]?"), m_decimals));
    m_minGames = numberBox("Text3", 2, start.minGames);

    auto* boxes = new QGridLayout;
    boxes->addWidget(new QLabel("Number of averages"), 0, 0);
    auto* countLabel =
        new QLabel(QStringLiteral("to print, from 1 to %1").arg(topAverageCountLimit(week)));
    boxes->addWidget(countLabel, 1, 0);
    boxes->addWidget(m_count, 1, 1);
    boxes->addWidget(new QLabel("Number of decimal places  to show. From 0 to 3"), 2, 0);
    boxes->addWidget(m_decimals, 2, 1);
    boxes->addWidget(new QLabel("3 decimal places will return a 2 place Carryover"), 3, 0);
    boxes->addWidget(new QLabel("Don't print bowlers with games  Less than x games "), 4, 0);
    boxes->addWidget(m_minGames, 4, 1);

    connect(m_count, &QLineEdit::editingFinished, this, [this] {
        // editingFinished also fires when focus leaves the box. Checking hasFocus limits the check
        // to Enter, so clicking Cancel is not blocked by a bad count.
        if (m_count->hasFocus()) countAllowed();
    });

    DialogButtonRow buttons = makeDialogButtons(this,
                                                {{"Command1", "&OK", [this] { ok(); }, true},
                                                 {"Command2", "&Cancel", [this] { reject(); }}},
                                                ButtonPlacement::RowCentre);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(nextLabel);
    layout->addWidget(m_nextToName);
    layout->addWidget(m_highToLow);
    layout->addWidget(m_lowToHigh);
    layout->addLayout(boxes);
    layout->addLayout(buttons.layout);
    (new DialogKeys(this, false))->watchControls();
}

TopAverageOptions frmTopAverages::options() const {
    TopAverageOptions o;
    o.nextToName = m_nextToName->currentIndex() + 1;
    o.lowToHigh = m_lowToHigh->isChecked();
    o.count = numberBoxNumber(m_count);
    // The result is clamped again so decimals stay within 0 to 3 whatever the box reads.
    o.decimals = std::clamp(numberBoxNumber(m_decimals), 0, 3);
    o.minGames = numberBoxNumber(m_minGames);
    return o;
}

// On an error, focus returns to Text1 with its text selected, so typing replaces the bad count.
bool frmTopAverages::countAllowed() {
    const std::optional<std::string> error = topAverageCountError(numberBoxNumber(m_count), m_week);
    if (!error) return true;
    m_prompter.message(*error);
    m_prompter.beep();
    m_count->setFocus();
    m_count->selectAll();
    return false;
}

void frmTopAverages::ok() {
    if (countAllowed()) accept();
}

void frmTopAverages::keyPressEvent(QKeyEvent* event) {
    // Esc takes the values, as OK does.
    if (event->key() == Qt::Key_Escape) {
        // Because Esc goes through ok(), a bad count keeps the window open just as OK does.
        ok();
        return;
    }
    QDialog::keyPressEvent(event);
}

std::optional<TopAverageOptions> frmTopAverages::choose(const TopAverageOptions& start,
                                                        const WeekState& week, Prompter& prompter,
                                                        QWidget* parent) {
    frmTopAverages window(start, week, prompter, parent);
    // The options are read only from an accepted window, while its controls still exist.
    if (window.exec() != QDialog::Accepted) return std::nullopt;
    return window.options();
}

} // namespace tolvane
