#pragma once
// "Print Score Sheets": the kind of sheet and what it shows, for the coming week. Controls: the
// frame "Type of Score Sheets" with Option1_0..Option1_5, Check1_0..Check1_11 (the figures and
// options of the sheets), Check2 "Selectivly print score sheets", Check3 "Change printer fonts",
// MaskEdBox1 "Date for printout", Text1 (the number of bowlers) and Text2 (extra lines between
// teams) under Label1/Label2, Label3 "plain paper score sheets", Text3 "Comments" with Command4
// "Clear Comment Field", Command1 "OK", Command2 "&Cancel", Command3 "&Help". The rules are the
// ScoreSheetForm's; the window shows it and changes nothing of the league.

#include <QDialog>
#include <array>
#include <optional>

#include "reports/ScoreSheetForm.h"
#include "session/Prompter.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace tolvane {

class frmScoreSheet : public QDialog {
    Q_OBJECT
public:
    frmScoreSheet(const WeekState& week, const LeagueConstants& c, const ScoreSheetWeek& coming,
                  std::string comment, Prompter& prompter, QWidget* parent = nullptr);

    const ScoreSheetForm& form() const { return m_form; }

    // Shows the window; the choices as OK left them, nothing when cancelled (a cancelled font
    // dialog cancels too).
    static std::optional<ScoreSheetForm> choose(const WeekState& week, const LeagueConstants& c,
                                                const ScoreSheetWeek& coming, std::string comment,
                                                Prompter& prompter, QWidget* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showForm();
    void ok();

    ScoreSheetForm m_form;
    Prompter& m_prompter;
    std::array<QRadioButton*, 6> m_options{};
    std::array<QCheckBox*, ScoreSheetForm::BoxCount> m_boxes{};
    QCheckBox* m_selective = nullptr;
    QCheckBox* m_fonts = nullptr;
    QLineEdit* m_date = nullptr;
    QLineEdit* m_rows = nullptr;
    QLineEdit* m_extra = nullptr;
    QLabel* m_label1 = nullptr;
    QLabel* m_label2 = nullptr;
    QLabel* m_plainPaper = nullptr;
    QLabel* m_commentLabel = nullptr;
    QPlainTextEdit* m_comment = nullptr;
    QPushButton* m_clearComment = nullptr;
    QPushButton* m_okButton = nullptr;
};

} // namespace tolvane
