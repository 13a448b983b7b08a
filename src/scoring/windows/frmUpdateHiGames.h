#pragma once
// "Update High Games": the settings the season's highs are rebuilt with. Text1 the start week,
// Text2 the games of a high series, Text3 the number of highs printed, Combo1 and Combo2 the
// precedence rules for teams and bowlers, Text4 and Text5 the games after which handicap highs
// count (teams, bowlers), Check1..Check5 the options; Command1 "&OK", Command2 "&Cancel",
// Command3 "&Help". OK checks the boxes (HighsUpdateForm) and closes with the settings to rebuild
// with; the window writes nothing itself, so Cancel leaves the league as it was.
#include <QDialog>
#include <optional>

#include "scoring/HighScoreRebuild.h"
#include "session/Prompter.h"
#include "store/League.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace tolvane {

class frmUpdateHiGames : public QDialog {
    Q_OBJECT
public:
    // `recount` opens the window with "Re count number of 175 200's" checked.
    frmUpdateHiGames(const League& league, Prompter& prompter, QWidget* parent = nullptr,
                     bool recount = false);

    // The settings confirmed by OK; nothing before.
    const std::optional<HighsUpdateForm::Confirmed>& confirmed() const { return m_confirmed; }

private:
    void ok();

    Prompter& m_prompter;
    HighsUpdateForm m_form;
    std::vector<std::string> m_files;
    std::optional<HighsUpdateForm::Confirmed> m_confirmed;
    QLineEdit *m_start, *m_series, *m_highs, *m_teamAfter, *m_bowlerAfter;
    QComboBox *m_teamRule, *m_bowlerRule;
    QCheckBox *m_zero, *m_skipZero, *m_subs, *m_recount, *m_wins;
};

} // namespace tolvane
