#pragma once
// The rules of the score-sheet window: six kinds of sheet, twelve check boxes whose use depends
// on the kind, a number box (bowler rows, or extra lines between teams), the date and the comment.
// The window shows the state kept here and forwards its events; OK hands back the options to
// print with and stores the settings into a copy of the league's week and constants.

#include <array>
#include <string>

#include "reports/ScoreSheets.h"
#include "session/Prompter.h"

namespace tolvane {

class ScoreSheetForm {
public:
    // The check boxes, by index.
    enum Box {
        BowlerHandicap,
        BowlerAverage,
        TeamHandicaps,
        TotalAverages,
        TotalHandicaps,
        NoNames,
        Direct,
        Nicknames,
        TeamHdcpBox,
        Points,
        SubLine,
        HdcpInBox, // the handicap in the game boxes
        BoxCount
    };
    struct BoxState {
        bool checked = false;
        bool enabled = true;
        bool visible = true;
    };

    // Opens on the league's stored settings, the date of the coming week and the kept comment.
    ScoreSheetForm(const WeekState& week, const LeagueConstants& c, std::string date,
                   std::string comment);

    // The kind as an option index 0..5 (kind 1..6).
    int option() const { return m_option; }
    void chooseOption(int option);

    const BoxState& box(int i) const { return m_boxes[static_cast<std::size_t>(i)]; }
    void setChecked(int i, bool on);
    bool selective = false;
    bool changeFonts = false;

    // What the window shows around the boxes.
    bool bowlerRowsVisible() const { return m_rowsVisible; }
    bool extraLinesVisible() const { return m_extraVisible; }
    bool commentVisible() const { return m_commentVisible; }
    bool fontsVisible() const { return m_fontsVisible; }
    // "Add team handicap box on", "Add extra line for subs" and the plain-paper label.
    bool plainPaperVisible() const { return m_option == 3; }
    const std::string& label1() const { return m_label1; }
    const std::string& label2() const { return m_label2; }

    std::string bowlerRowsText;
    std::string extraLinesText;
    std::string date;
    std::string comment;

    // Leaving the number-of-bowlers box: a value outside 0..15 beeps and becomes BowlersPerTeam.
    void leaveBowlerRows(Prompter& prompter);
    // Leaving the extra-lines box: a value outside 0..19 becomes 0.
    void leaveExtraLines();

    // The font of the directly printed forms A, as the font dialog chose it.
    int fontSize() const { return m_fontSize > 0 ? m_fontSize : 12; }
    bool fontBold() const { return m_fontBold; }
    void setFont(int points, bool bold);

    // The options the chosen kind prints with.
    ScoreSheetOptions options() const;
    // OK: the settings into the week's header and the constants. True when the kind or the flags
    // changed (the week is then unsaved).
    bool store(WeekState& week, LeagueConstants& c) const;

private:
    int flags() const;
    int bowlerRows() const;
    int extraLines() const;

    int m_positions = 0;
    int m_storedLines = 0;
    int m_storedType = 0;
    int m_storedFlags = 0;
    int m_fontSize = 12;
    bool m_fontBold = true;
    int m_option = 0;
    std::array<BoxState, BoxCount> m_boxes{};
    bool m_rowsVisible = false, m_extraVisible = true, m_commentVisible = true;
    bool m_fontsVisible = false;
    std::string m_label1, m_label2;
};

} // namespace tolvane
