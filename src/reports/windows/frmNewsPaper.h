#pragma once
// "News Paper Report": the thresholds and sections of the configured newspaper report. Controls:
// Text1_0..Text1_6 (team game, team series, male game, male series, female game, female series,
// how many team scores), Check1_0..Check1_2 (team, male, female high scores), Command1 "OK",
// Command2 "Cancel". No close box; Esc cancels; Enter and the arrow keys move between the boxes.

#include <QDialog>
#include <array>

#include "reports/NewsPaper.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace tolvane {

class frmNewsPaper : public QDialog {
    Q_OBJECT
public:
    explicit frmNewsPaper(const LeagueConstants& c, QWidget* parent = nullptr);

    const NewsPaperForm& form() const { return m_form; }

    // Shows the window; OK stores the settings into `c` (the caller writes the record). False
    // when cancelled.
    static bool choose(LeagueConstants& c, QWidget* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showForm();
    void focusBox(int index);

    NewsPaperForm m_form;
    std::array<QLineEdit*, NewsPaperForm::BoxCount> m_boxes{};
    std::array<QCheckBox*, NewsPaperForm::CheckCount> m_checks{};
    QPushButton* m_ok = nullptr;
};

} // namespace tolvane
