/*
 * Shows the sort options window and maps SortOptions to its controls and back. The 18 check boxes
 * are used by index: 0..3 are the sex classes, 4..15 the options listed by columnBoxes, 16
 * includes subs, and 17 is a toggle that stands for no option. showOptions and options walk the
 * same indexes, so each mirrors the other. choose shows start, runs the window modally and returns
 * the options only after OK.
 */
#include "stats/windows/frmSortOptions.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "session/windows/DialogButtons.h"
#include "stats/windows/StatsBoxes.h"

namespace tolvane {

namespace {

// The caption order fixes each box's index, which showOptions, options and columnBoxes all rely
// on; inserting a caption shifts every box after it.
constexpr const char* Captions[18] = {
    "Sort on male bowlers",
    "Sort on female bowlers",
    "Sort on junior male bowlers",
    "Sort on junior female bowlers",
    "Print only the highest game",
    "Print prebowl games",
    "Print last names first",
    "Print team numbers",
    "Print games bowled",
    "Print points won",
    "Print total pins",
    "Print scratch games",
    "Print handicap games",
    "Print scratch series",
    "Print handicap series",
    "Print high score heading",
    "Include subs in sorts",
    "Toggle state of all checkboxes",
};

// Boxes 4..15 and the options they stand for.
std::array<bool SortOptions::*, 12> columnBoxes() {
    // Element i stands for box i + 4, in caption order: scratchGames is element 7, which is box
    // 11, "Print scratch games".
    return {
        &SortOptions::highestGameOnly, &SortOptions::prebowl,        &SortOptions::lastNameFirst,
        &SortOptions::teamNumbers,     &SortOptions::gamesBowled,    &SortOptions::pointsWon,
        &SortOptions::totalPins,       &SortOptions::scratchGames,   &SortOptions::handicapGames,
        &SortOptions::scratchSeries,   &SortOptions::handicapSeries, &SortOptions::keyHeading};
}

} // namespace

frmSortOptions::frmSortOptions(const SortOptions& start, const QString& thresholdLabel,
                               QWidget* parent)
    : QDialog(parent) {
    setObjectName("frmSortOptions");
    setWindowTitle("Sort Options");
    // CustomizeWindowHint with only the title and close hints leaves no other title-bar buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    auto* boxes = new QGridLayout;
    for (int i = 0; i < 18; ++i) {
        auto* box = new QCheckBox(Captions[i]);
        box->setObjectName(QStringLiteral("Check1_%1").arg(i));
        m_check[static_cast<std::size_t>(i)] = box;
        // Nine rows per column: boxes 0..8 fill the first column and 9..17 the second, so box 11
        // lands in row 2, column 1.
        boxes->addWidget(box, i % 9, i / 9);
    }
    // Pressing the toggle inverts the class and column boxes; the subs box stays as it is.
    connect(m_check[17], &QCheckBox::clicked, this, [this] {
        // The options are read from the controls as they stand, number boxes included; any empty
        // box gets "0" written back here.
        SortOptions o = options();
        o.toggleAll();
        // showOptions never sets box 17, so the toggle keeps its own checked state and flips with
        // each click.
        showOptions(o);
    });

    // All three boxes start at 0 and get their values from showOptions at the end of the
    // constructor.
    m_games = numberBox("Text1", 3, 0);
    m_threshold = numberBox("Text2", 3, 0);
    m_handicapGames = numberBox("Text3", 3, 0);
    // The caller supplies the caption of the threshold box.
    m_thresholdLabel = new QLabel(thresholdLabel);
    m_thresholdLabel->setObjectName("Label2");
    m_thresholdLabel->setBuddy(m_threshold);
    auto* numbers = new QGridLayout;
    auto* gamesLabel = new QLabel("Don't print scores if bowler has not bowled");
    gamesLabel->setBuddy(m_games);
    numbers->addWidget(gamesLabel, 0, 0);
    numbers->addWidget(m_games, 0, 1);
    numbers->addWidget(new QLabel("games or more"), 0, 2);
    numbers->addWidget(m_thresholdLabel, 1, 0);
    numbers->addWidget(m_threshold, 1, 1);
    auto* hcpLabel = new QLabel("Ignore bowler hndcp scores through game x ");
    hcpLabel->setBuddy(m_handicapGames);
    numbers->addWidget(hcpLabel, 2, 0);
    numbers->addWidget(m_handicapGames, 2, 1);

    m_highToLow = new QRadioButton("High to low");
    m_highToLow->setObjectName("Option2_0");
    m_lowToHigh = new QRadioButton("Low to high");
    m_lowToHigh->setObjectName("Option2_1");
    auto* direction = new QHBoxLayout;
    direction->addWidget(m_highToLow);
    direction->addWidget(m_lowToHigh);
    direction->addStretch();

    DialogButtonRow buttons = makeDialogButtons(this,
                                                {{"Command1", "OK", [this] { accept(); }, true},
                                                 {"Command2", "Cancel", [this] { reject(); }},
                                                 helpButton("Command3", HelpTopicNo::SortOptions)},
                                                ButtonPlacement::RowCentre);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boxes);
    layout->addLayout(numbers);
    layout->addLayout(direction);
    layout->addLayout(buttons.layout);
    // The window is fixed at its laid-out size, so it cannot be resized.
    setFixedSize(sizeHint());

    // This runs after every control exists, since it writes to each of them.
    showOptions(start);
    (new DialogKeys(this))->watchControls();
}

void frmSortOptions::showOptions(const SortOptions& o) {
    for (std::size_t i = 0; i < 4; ++i)
        m_check[i]->setChecked(o.sexClass[i]);
    const auto columns = columnBoxes();
    for (std::size_t i = 0; i < columns.size(); ++i)
        m_check[i + 4]->setChecked(o.*columns[i]);
    m_check[16]->setChecked(o.includeSubs);
    m_games->setText(QString::number(o.minGames));
    m_threshold->setText(QString::number(o.threshold));
    m_handicapGames->setText(QString::number(o.handicapGamesAfter));
    (o.lowToHigh ? m_lowToHigh : m_highToLow)->setChecked(true);
}

SortOptions frmSortOptions::options() const {
    SortOptions o;
    for (std::size_t i = 0; i < 4; ++i)
        o.sexClass[i] = m_check[i]->isChecked();
    const auto columns = columnBoxes();
    for (std::size_t i = 0; i < columns.size(); ++i)
        o.*columns[i] = m_check[i + 4]->isChecked();
    o.includeSubs = m_check[16]->isChecked();
    // Each box holds at most three digits, so these values are 0 to 999.
    o.minGames = numberBoxNumber(m_games);
    o.threshold = numberBoxNumber(m_threshold);
    o.handicapGamesAfter = numberBoxNumber(m_handicapGames);
    // Anything but the low-to-high button, including neither button being checked, counts as high
    // to low.
    o.lowToHigh = m_lowToHigh->isChecked();
    return o;
}

std::optional<SortOptions> frmSortOptions::choose(const SortOptions& start,
                                                  const QString& thresholdLabel, QWidget* parent) {
    frmSortOptions window(start, thresholdLabel, parent);
    if (window.exec() != QDialog::Accepted) return std::nullopt;
    return window.options();
}

} // namespace tolvane
