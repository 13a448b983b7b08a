/*
 * Shows the Final Average options window and reads its controls back into FinalAverageOptions.
 * Only the class buttons depend on the league constants, which disable the classes the league
 * lacks. Every other control starts from a default-constructed FinalAverageOptions, so nothing
 * chosen earlier is shown again. choose runs the window modally and reads the options only after
 * OK.
 */
#include "stats/windows/frmFinalAvg.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "session/windows/DialogButtons.h"
#include "stats/windows/StatsBoxes.h"

namespace tolvane {

frmFinalAvg::frmFinalAvg(const LeagueConstants& c, QWidget* parent) : QDialog(parent) {
    setObjectName("frmFinalAvg");
    setWindowTitle("Final Average");
    // The default options supply the starting state of the check boxes and of the games box.
    const FinalAverageOptions start;

    auto* options = new QGroupBox("[ Print Options ]");
    auto* optionLayout = new QVBoxLayout(options);
    for (int i = 0; i < 5; ++i) {
        auto* option = new QRadioButton(classCaption(i + 1));
        option->setObjectName(QStringLiteral("Option1_%1").arg(i));
        option->setEnabled(leagueHasClass(c, i + 1));
        optionLayout->addWidget(option);
        m_class[static_cast<std::size_t>(i)] = option;
    }
    // Class 5 (index 4) starts checked; the radio buttons in the group box exclude one another.
    m_class[4]->setChecked(true);
    const char* layouts[] = {"Print with SS# and birthday", "Print with SS# no birthday",
                             "Print two wide just scores"};
    auto* layoutBox = new QGroupBox;
    auto* layoutLayout = new QVBoxLayout(layoutBox);
    for (int i = 0; i < 3; ++i) {
        auto* option = new QRadioButton(layouts[i]);
        option->setObjectName(QStringLiteral("Option2_%1").arg(i));
        layoutLayout->addWidget(option);
        m_layout[static_cast<std::size_t>(i)] = option;
    }
    m_layout[0]->setChecked(true);

    const char* captions[] = {"Print League Heading", "Show hidden subs if eligible",
                              "Use NickNames in printouts", "Do not print Social Security #"};
    auto* boxes = new QVBoxLayout;
    for (int i = 0; i < 4; ++i) {
        auto* box = new QCheckBox(captions[i]);
        box->setObjectName(QStringLiteral("Check1_%1").arg(i));
        boxes->addWidget(box);
        m_check[static_cast<std::size_t>(i)] = box;
    }
    m_check[0]->setChecked(start.withHeading);
    m_check[1]->setChecked(start.showHiddenSubs);
    m_check[2]->setChecked(start.useNicknames);
    m_check[3]->setChecked(start.noSsNumber);

    // Two digits, so the fewest games is 0 to 99.
    m_minGames = numberBox("Text1", 2, start.minGames);
    auto* gamesLabel = new QLabel("Ignore scores with number of games games bowled less than");
    gamesLabel->setBuddy(m_minGames);
    auto* games = new QHBoxLayout;
    games->addWidget(gamesLabel);
    games->addWidget(m_minGames);
    games->addStretch();

    DialogButtonRow buttons = makeDialogButtons(this,
                                                {{"Command1", "&OK", [this] { accept(); }, true},
                                                 {"Command2", "&Cancel", [this] { reject(); }}},
                                                ButtonPlacement::RowCentre);
    auto* top = new QHBoxLayout;
    top->addWidget(options);
    auto* right = new QVBoxLayout;
    right->addWidget(layoutBox);
    right->addLayout(boxes);
    top->addLayout(right);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(games);
    layout->addLayout(buttons.layout);
    (new DialogKeys(this, false))->watchControls();
}

FinalAverageOptions frmFinalAvg::options() const {
    FinalAverageOptions o;
    for (int i = 0; i < 5; ++i)
        if (m_class[static_cast<std::size_t>(i)]->isChecked()) o.which = i + 1;
    // Button 0, and the case where none is checked, both give the SS# and birthday layout.
    o.layout = m_layout[1]->isChecked()   ? FinalLayout::SsNoBirthday
               : m_layout[2]->isChecked() ? FinalLayout::TwoWide
                                          : FinalLayout::SsAndBirthday;
    o.withHeading = m_check[0]->isChecked();
    o.showHiddenSubs = m_check[1]->isChecked();
    o.useNicknames = m_check[2]->isChecked();
    o.noSsNumber = m_check[3]->isChecked();
    o.minGames = numberBoxNumber(m_minGames);
    return o;
}

std::optional<FinalAverageOptions> frmFinalAvg::choose(const LeagueConstants& c, QWidget* parent) {
    frmFinalAvg window(c, parent);
    // The window lives on the stack, and its options are read before it is destroyed; any result
    // but Accepted gives nothing.
    if (window.exec() != QDialog::Accepted) return std::nullopt;
    return window.options();
}

} // namespace tolvane
