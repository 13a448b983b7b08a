/*
 * Shows the Most Improved options window, starting from the options passed in, and reads it back
 * into MostImprovedOptions. Classes the league lacks are disabled, and focus goes to the first
 * enabled class. The recompute box is not part of the options. On OK, the window asks recompute()
 * and, when it is set and a hook was given, runs the hook over the parent before accepting. choose
 * runs the window modally and returns the options only after OK.
 */
#include "stats/windows/frmMostImproved.h"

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

frmMostImproved::frmMostImproved(const MostImprovedOptions& start, const LeagueConstants& c,
                                 std::function<void(QWidget*)> recomputeEnteringAverages,
                                 QWidget* parent)
    : QDialog(parent) {
    setObjectName("frmMostImproved");
    setWindowTitle("Most Improved");

    auto* classes = new QGroupBox("[ Print Options ]");
    auto* classLayout = new QVBoxLayout(classes);
    for (int i = 0; i < 5; ++i) {
        auto* option = new QRadioButton(classCaption(i + 1));
        option->setObjectName(QStringLiteral("Option1_%1").arg(i));
        option->setEnabled(leagueHasClass(c, i + 1));
        classLayout->addWidget(option);
        m_class[static_cast<std::size_t>(i)] = option;
    }
    // Clamping keeps the index in 0..4: which 0 checks class 1, and which 7 checks class 5.
    m_class[static_cast<std::size_t>(std::clamp(start.which, 1, 5) - 1)]->setChecked(true);

    // Two digits, so 0 to 99 games.
    m_minGames = numberBox("Text1", 2, start.minGames);
    auto* gamesLabel = new QLabel("Ignore Scores Lower Than");
    gamesLabel->setBuddy(m_minGames);
    auto* games = new QHBoxLayout;
    games->addWidget(gamesLabel);
    games->addWidget(m_minGames);
    games->addWidget(new QLabel("Games"));
    games->addStretch();

    const char* captions[] = {"Include Subs In Most Improved", "Include Bowler With 0 Entering Avg",
                              "Use Nicknames", "Recompute Entering Averages",
                              "Include decimal places for ties"};
    auto* boxes = new QVBoxLayout;
    for (int i = 0; i < 5; ++i) {
        auto* box = new QCheckBox(captions[i]);
        box->setObjectName(QStringLiteral("Check1_%1").arg(i));
        boxes->addWidget(box);
        m_check[static_cast<std::size_t>(i)] = box;
    }
    m_check[0]->setChecked(start.includeSubs);
    m_check[1]->setChecked(start.includeNoBook);
    m_check[2]->setChecked(start.useNicknames);
    // The recompute box (index 3) is never set from the options, so it always starts unchecked.
    m_check[4]->setChecked(start.decimals);
    if (!recomputeEnteringAverages) {
        m_check[3]->setEnabled(false);
        m_check[3]->setToolTip("This function is not available in this version.");
    }

    DialogButtonRow buttons =
        makeDialogButtons(this,
                          {{"Command1", "&OK",
                            [this, recomputeEnteringAverages] {
                                // The entering averages are recomputed before the list is made,
                                // with this window out of the way meanwhile.
                                if (recompute() && recomputeEnteringAverages) {
                                    hide();
                                    // The hook gets this window's parent, not this hidden window,
                                    // as the widget to open over.
                                    recomputeEnteringAverages(parentWidget());
                                    show();
                                }
                                // The window is accepted whether or not the recompute ran.
                                accept();
                            },
                            true},
                           {"Command2", "&Cancel", [this] { reject(); }},
                           helpButton("Command3", HelpTopicNo::MostImproved)},
                          ButtonPlacement::RowCentre);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(classes);
    layout->addLayout(games);
    layout->addLayout(boxes);
    layout->addLayout(buttons.layout);
    // If no class is enabled, focus is left where Qt puts it.
    for (QRadioButton* option : m_class)
        if (option->isEnabled()) {
            option->setFocus();
            break;
        }
    (new DialogKeys(this, false))->watchControls();
}

MostImprovedOptions frmMostImproved::options() const {
    MostImprovedOptions o;
    for (int i = 0; i < 5; ++i)
        if (m_class[static_cast<std::size_t>(i)]->isChecked()) o.which = i + 1;
    o.minGames = numberBoxNumber(m_minGames);
    o.includeSubs = m_check[0]->isChecked();
    o.includeNoBook = m_check[1]->isChecked();
    o.useNicknames = m_check[2]->isChecked();
    // Index 3 is skipped here because it is read through recompute().
    o.decimals = m_check[4]->isChecked();
    return o;
}

bool frmMostImproved::recompute() const {
    // A disabled box never asks for a recompute, even if it is checked.
    return m_check[3]->isEnabled() && m_check[3]->isChecked();
}

std::optional<MostImprovedOptions>
frmMostImproved::choose(const MostImprovedOptions& start, const LeagueConstants& c,
                        const std::function<void(QWidget*)>& recomputeEnteringAverages,
                        QWidget* parent) {
    frmMostImproved window(start, c, recomputeEnteringAverages, parent);
    // Any result but Accepted, Esc included, gives nothing.
    if (window.exec() != QDialog::Accepted) return std::nullopt;
    return window.options();
}

} // namespace tolvane
