#pragma once
// The window of "Update A Team's Score" and "Update A Bowler or Sub's Score": Combo1 chooses whose
// figures the grid MSFlexGrid1 shows, one row per week file. The first cell typed fixes the row
// (yellow) and locks the list; OK ("Command1") writes the correction into that week and its
// differences into the later weeks, then the grid is read again for the next correction.
// "Command2" (Cancel, also Esc) asks first when a row was changed; "Command3" opens help.
#include <QDialog>
#include <memory>

#include "scoring/ScoreCorrection.h"
#include "session/Prompter.h"
#include "session/Session.h"
#include "store/League.h"

class QComboBox;
class QPushButton;
class QTableView;
class QVBoxLayout;

namespace tolvane {

class ScoreCorrectionModel;

class ScoreCorrectionWindow : public QDialog {
    Q_OBJECT
public:
    // Whether any week file was written while the window was open.
    bool written() const { return m_written; }
    // Why the week files could not be read (the window shows no grid then).
    const std::string& readError() const { return m_season.message; }
    ScoreCorrection* correction() const { return m_correction.get(); }

protected:
    ScoreCorrectionWindow(League& league, Session& session, Prompter& prompter, bool team,
                          QWidget* parent);
    // Fills the list; the subclass calls it once its own controls exist.
    void fillList();
    virtual std::vector<CorrectionChoice> choices() const = 0;
    virtual void updateOk();
    // After a correction was written and the grid read again.
    virtual void committed() {}
    void reject() override;

    QVBoxLayout* m_layout = nullptr;
    QPushButton* m_ok = nullptr;
    League& m_league;
    Prompter& m_prompter;

private:
    void choose(int index);
    void clicked(const QModelIndex& index);
    void commit();

    Session& m_session;
    QString m_title;
    SeasonWeeks m_season;
    std::vector<CorrectionChoice> m_choices;
    std::unique_ptr<ScoreCorrection> m_correction;
    ScoreCorrectionModel* m_model = nullptr;
    QComboBox* m_list = nullptr;
    QTableView* m_grid = nullptr;
    bool m_written = false;
};

} // namespace tolvane
