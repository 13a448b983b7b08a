#pragma once
// "Final Average": the class listed (Option1_0..4, classes the league lacks disabled), the layout
// (Option2_0 "Print with SS# and birthday", Option2_1 "Print with SS# no birthday", Option2_2
// "Print two wide just scores"), Check1_0 "Print League Heading", Check1_1 "Show hidden subs if
// eligible", Check1_2 "Use NickNames in printouts" (for this list only), Check1_3 "Do not print
// Social Security #", the fewest games (Text1); Command1 "&OK", Command2 "&Cancel" (Esc).

#include <QDialog>
#include <array>
#include <optional>

#include "stats/FinalAverages.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace tolvane {

class frmFinalAvg : public QDialog {
    Q_OBJECT
public:
    frmFinalAvg(const LeagueConstants& c, QWidget* parent = nullptr);
    FinalAverageOptions options() const;

    static std::optional<FinalAverageOptions> choose(const LeagueConstants& c, QWidget* parent);

private:
    std::array<QRadioButton*, 5> m_class{};
    std::array<QRadioButton*, 3> m_layout{};
    std::array<QCheckBox*, 4> m_check{};
    QLineEdit* m_minGames;
};

} // namespace tolvane
