#pragma once
// "Top Average Options": what stands beside each name (Combo1), the direction (Option1_0 "Sort
// Form High To Low", Option1_1 "Sort From Low to High"), how many averages (Text1, at most every
// roster place of the league), how many decimals (Text2, 0 to 3) and the fewest games (Text3).
// Command1 "&OK" (Esc too), Command2 "&Cancel". The window has no close box.

#include <QDialog>
#include <optional>

#include "session/Prompter.h"
#include "stats/TopAverages.h"
#include "store/WeekState.h"

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace tolvane {

class frmTopAverages : public QDialog {
    Q_OBJECT
public:
    frmTopAverages(const TopAverageOptions& start, const WeekState& week, Prompter& prompter,
                   QWidget* parent = nullptr);
    TopAverageOptions options() const;

    // The values on OK; nothing on Cancel.
    static std::optional<TopAverageOptions> choose(const TopAverageOptions& start,
                                                   const WeekState& week, Prompter& prompter,
                                                   QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ok();
    // False (after saying so) when the count is beyond the league's roster places.
    bool countAllowed();

    const WeekState& m_week;
    Prompter& m_prompter;
    QComboBox* m_nextToName;
    QRadioButton* m_highToLow;
    QRadioButton* m_lowToHigh;
    QLineEdit* m_count;
    QLineEdit* m_decimals;
    QLineEdit* m_minGames;
};

} // namespace tolvane
