#pragma once
// "Split Season": the standings options and zeroings of a season split, over a live preview of
// the standing sheet (RichTextBox1). The boxes (Check1..Check14, in the order of SplitBox) sit in
// the frames "[ Won Lost ]" (current, Frame1), "[ Won Lost ]" (season, Frame2), "[ Zero Pins
// Games, and Averages ]" (Frame3), "[ High Games ]" (Frame4) and "[ Percentages ]" (Frame5); a
// box that the others make meaningless is disabled. Every change rebuilds the preview from the
// week as it stood when the window opened (SplitSeason). Command1 "&OK" gives the league the
// zeroed week and the options and marks the week changed; Command2 "&Cancel" (Esc) leaves the
// league as it was; Command3 "&Help".

#include <QDialog>
#include <array>

#include "season/SplitSeason.h"
#include "session/Prompter.h"
#include "session/Session.h"

class QCheckBox;
class QTextEdit;

namespace tolvane {

class frmSplitSeason : public QDialog {
    Q_OBJECT
public:
    frmSplitSeason(League& league, Session& session, Prompter& prompter, QWidget* parent = nullptr);

private:
    void clicked(SplitBox box, bool on);
    void showBoxes();
    void refreshSheets();

    League& m_league;
    Session& m_session;
    Prompter& m_prompter;
    SplitSeason m_split;
    std::array<QCheckBox*, SplitBoxCount> m_boxes{};
    QTextEdit* m_preview = nullptr;
};

// The split window over `parent`; true when OK split the season.
bool splitSeasonWindow(League& league, Session& session, Prompter& prompter, QWidget* parent);

} // namespace tolvane
