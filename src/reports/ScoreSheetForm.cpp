/*
 * Keeps the state behind the score-sheet window. The constructor loads the stored kind, flags and
 * league settings, and chooseOption decides which controls apply to the chosen kind. The leave
 * methods correct typed numbers, and options and store turn the state back into print options and
 * stored settings. The six figure boxes map to flag bits through FlagBoxes, while each other box
 * maps to one league constant.
 */
#include "reports/ScoreSheetForm.h"

#include <algorithm>

#include "store/Numbers.h"

namespace tolvane {

namespace {

// The boxes that stand for the flag bits, in bit order.
constexpr std::array<std::pair<int, int>, 6> FlagBoxes = {
    {{ScoreSheetForm::BowlerHandicap, PrintBowlerHandicap},
     {ScoreSheetForm::BowlerAverage, PrintBowlerAverage},
     {ScoreSheetForm::TeamHandicaps, PrintTeamHandicaps},
     {ScoreSheetForm::TotalAverages, TotalBowlerAverages},
     {ScoreSheetForm::TotalHandicaps, TotalBowlerHandicaps},
     {ScoreSheetForm::HdcpInBox, HandicapInBox}}};

// Clamping before the cast keeps a huge typed number from overflowing int: 1e9 becomes 1000000,
// which then fails the callers' range checks.
int whole(const std::string& text) {
    return static_cast<int>(std::clamp(Val(text), -1.0e6, 1.0e6));
}

} // namespace

ScoreSheetForm::ScoreSheetForm(const WeekState& week, const LeagueConstants& c,
                               std::string dateText, std::string commentText)
    : date(std::move(dateText)), comment(std::move(commentText)), m_positions(week.positionCount()),
      m_storedLines(week.ScoreSheetLines), m_storedType(week.ScoreSheetType),
      m_storedFlags(week.ScoreSheetFlags) {
    for (const auto& [index, bit] : FlagBoxes)
        m_boxes[static_cast<std::size_t>(index)].checked = (week.ScoreSheetFlags & bit) != 0;
    m_boxes[NoNames].checked = c.ScoreSheetNoNames() != 0;
    m_boxes[Direct].checked = c.ScoreSheetDirect() != 0;
    m_boxes[Nicknames].checked = c.UseNicknames() != 0;
    m_boxes[TeamHdcpBox].checked = c.ScoreSheetTeamHdcpBox() != 0;
    m_boxes[Points].checked = c.ScoreSheetPoints() != 0;
    m_boxes[SubLine].checked = c.ScoreSheetSubLine() != 0;
    // A stored value of 20 or more is shown as 0.
    extraLinesText = std::to_string(week.ScoreSheetValue >= 20 ? 0 : week.ScoreSheetValue);
    m_fontSize = c.ScoreSheetFontSize();
    m_fontBold = c.ScoreSheetFontBold() != 0;
    // Stored types 0 and 1 both open on option 0. A type 0 league with no font size opens with 12
    // pt bold.
    const int type = std::clamp(week.ScoreSheetType, 0, 6);
    if (type == 0 && m_fontSize == 0) {
        m_fontSize = 12;
        m_fontBold = true;
    }
    // Sheets that are not text are never sent straight to the printer from here.
    if (type >= 3 && type <= 5) m_boxes[Direct].checked = false;
    // chooseOption runs last, so its card presets and enabling override the checks loaded above.
    chooseOption(type == 0 ? 0 : type - 1);
}

void ScoreSheetForm::chooseOption(int option) {
    // Every call resets visibility first, so nothing the previous kind showed carries over.
    m_option = std::clamp(option, 0, 5);
    m_fontsVisible = false;
    m_boxes[Direct].visible = true;
    m_commentVisible = true;
    m_rowsVisible = false;
    m_extraVisible = false;
    if (m_option == 0) {
        m_extraVisible = true;
        m_label1 = "Extra lines between";
        m_label2 = "teams on scoresheets";
    } else if (m_option == 4) {
        m_label1.clear();
        m_label2.clear();
        m_commentVisible = false;
        m_boxes[Direct].visible = false;
        m_fontsVisible = true;
    } else {
        // The plain-paper sheets, the full sheet and the card have a row per bowler.
        m_rowsVisible = true;
        // The number box shows the rows last stored or left, or the roster's position count when
        // that is 0.
        bowlerRowsText = std::to_string(m_storedLines != 0 ? m_storedLines : m_positions);
        m_label1 = "Number of bowlers";
        m_label2 = "To print 0 - 15";
    }
    if (m_option == 5) {
        // Indexes 0 to 4 and 11 are the six figure boxes, the same flags setCardFigures sets, and
        // 6 is Direct. NoNames, Direct, TeamHdcpBox, Points and SubLine are then greyed out. These
        // checks stay set if another kind is chosen later.
        for (int i : {0, 1, 2, 3, 4, 6, 11})
            m_boxes[static_cast<std::size_t>(i)].checked = true;
        for (int i : {5, 6, 8, 9, 10})
            m_boxes[static_cast<std::size_t>(i)].enabled = false;
    } else {
        for (int i : {4, 5, 6, 8, 9, 10})
            m_boxes[static_cast<std::size_t>(i)].enabled = true;
    }
    m_boxes[TeamHdcpBox].visible = m_option == 3;
    m_boxes[SubLine].visible = m_option == 3;
}

void ScoreSheetForm::setChecked(int i, bool on) {
    m_boxes[static_cast<std::size_t>(i)].checked = on;
}

// A value outside the range beeps and is replaced by the position count. Whatever the box then
// holds becomes the stored rows, which chooseOption shows again.
void ScoreSheetForm::leaveBowlerRows(Prompter& prompter) {
    const int value = whole(bowlerRowsText);
    if (value < 0 || value > MaxPositions) {
        prompter.beep();
        bowlerRowsText = std::to_string(m_positions);
    }
    m_storedLines = whole(bowlerRowsText);
}

void ScoreSheetForm::leaveExtraLines() {
    const int value = whole(extraLinesText);
    if (value < 0 || value >= 20) extraLinesText = "0";
}

int ScoreSheetForm::flags() const {
    int f = 0;
    for (const auto& [index, bit] : FlagBoxes)
        if (m_boxes[static_cast<std::size_t>(index)].checked) f |= bit;
    return f;
}

int ScoreSheetForm::bowlerRows() const {
    // While the box is hidden, the last stored rows apply, clamped to 0..MaxPositions.
    if (!m_rowsVisible) return std::clamp(m_storedLines, 0, MaxPositions);
    const int value = whole(bowlerRowsText);
    return value >= 0 && value <= MaxPositions ? value : m_positions;
}

void ScoreSheetForm::setFont(int points, bool bold) {
    m_fontSize = std::clamp(points, 1, 72);
    m_fontBold = bold;
}

int ScoreSheetForm::extraLines() const {
    const int value = whole(extraLinesText);
    return value >= 0 && value < 20 ? value : 0;
}

ScoreSheetOptions ScoreSheetForm::options() const {
    ScoreSheetOptions o;
    // The kind is the option plus one, so option 4 gives kind 5 (form A) and option 5 gives kind 6
    // (the card).
    o.kind = m_option + 1;
    o.flags = flags();
    o.bowlerRows = bowlerRows();
    o.extraLines = extraLines();
    o.noNames = m_boxes[NoNames].checked;
    o.points = m_boxes[Points].checked;
    o.subLine = m_boxes[SubLine].checked;
    o.teamHdcpBox = m_boxes[TeamHdcpBox].checked;
    o.printTeamHdcp = m_boxes[TeamHandicaps].checked;
    o.selective = selective;
    o.comment = comment;
    o.fontSize = m_fontSize > 0 ? m_fontSize : 12;
    o.fontBold = m_fontBold;
    return o;
}

bool ScoreSheetForm::store(WeekState& week, LeagueConstants& c) const {
    const int newFlags = flags();
    const int newType = m_option + 1;
    // Compared only with the kind and flags read at construction. The rows, extra lines and
    // constants are written but never count as a change.
    const bool changed = newFlags != m_storedFlags || newType != m_storedType;
    week.ScoreSheetFlags = newFlags;
    week.ScoreSheetType = newType;
    week.ScoreSheetLines = bowlerRows();
    week.ScoreSheetValue = extraLines();
    c.setScoreSheetNoNames(m_boxes[NoNames].checked ? 1 : 0);
    c.setScoreSheetDirect(m_boxes[Direct].checked ? 1 : 0);
    c.setUseNicknames(m_boxes[Nicknames].checked ? 1 : 0);
    c.setScoreSheetTeamHdcpBox(m_boxes[TeamHdcpBox].checked ? 1 : 0);
    c.setScoreSheetPoints(m_boxes[Points].checked ? 1 : 0);
    c.setScoreSheetSubLine(m_boxes[SubLine].checked ? 1 : 0);
    c.setPrintTeamHdcp(m_boxes[TeamHandicaps].checked ? 1 : 0);
    c.setScoreSheetFontSize(static_cast<std::int16_t>(m_fontSize));
    c.setScoreSheetFontBold(m_fontBold ? 1 : 0);
    return changed;
}

} // namespace tolvane
