#pragma once
// "Most Improved": the class listed (Option1_0..4, classes the league lacks disabled), the
// fewest games (Text1), Check1_0 "Include Subs In Most Improved", Check1_1 "Include Bowler With
// 0 Entering Avg", Check1_2 "Use Nicknames", Check1_3 "Recompute Entering Averages" (only when
// that window is handed in), Check1_4 "Include decimal places for ties"; Command1 "&OK",
// Command2 "&Cancel" (Esc), Command3 "&Help".

#include <QDialog>
#include <array>
#include <functional>
#include <optional>

#include "stats/MostImproved.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace tolvane {

class frmMostImproved : public QDialog {
    Q_OBJECT
public:
    // `recomputeEnteringAverages` opens the entering-average window over this one; without it
    // the box that asks for it is disabled.
    frmMostImproved(const MostImprovedOptions& start, const LeagueConstants& c,
                    std::function<void(QWidget*)> recomputeEnteringAverages,
                    QWidget* parent = nullptr);
    MostImprovedOptions options() const;
    bool recompute() const;

    static std::optional<MostImprovedOptions>
    choose(const MostImprovedOptions& start, const LeagueConstants& c,
           const std::function<void(QWidget*)>& recomputeEnteringAverages, QWidget* parent);

private:
    std::array<QRadioButton*, 5> m_class{};
    QLineEdit* m_minGames;
    std::array<QCheckBox*, 5> m_check{};
};

} // namespace tolvane
