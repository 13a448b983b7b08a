/*
 * Computes the team-average label for a week and carries the comment editor's state between the
 * open league and the window. The constructor copies the comments and the two settings out of the
 * league; store writes them back. endEditorBypass clears the bypass after a sheet through
 * storeConstants.
 */
#include "reports/CommentEditor.h"

#include <algorithm>
#include <cmath>

#include "session/StoreConstants.h"
#include "store/LeagueRecords.h"
#include "store/Numbers.h"

namespace tolvane {

float teamAverage(const WeekState& week) {
    double sum = 0;
    int count = 0;
    for (int t = 1; t <= week.teamCount(); ++t)
        for (int p = 1; p <= week.positionCount(); ++p) {
            const float average = Fix(week.Bowlers(p, t)[BowlerLine::CurAvg]);
            // A bowler without a positive whole average is left out of both the sum and the count.
            if (average <= 0) continue;
            sum += average;
            ++count;
        }
    if (count == 0) return 0;
    // Whole pins over a count of bowlers, cut to hundredths exactly: in single precision the
    // quotient times 100 can fall just short of a whole hundredth (3003 / 20 would show 150.14).
    return static_cast<float>(std::floor(sum * 100.0 / count) / 100.0);
}

std::string teamAverageText(const WeekState& week) {
    return "Team Average " + formatNumber(teamAverage(week), "##0.00");
}

CommentEditor::CommentEditor(const League& league)
    : comments(league.Comments), colored(league.constants.ColorStandings() != 0),
      bypass(league.constants.EditorBypass() != 0) {}

std::string CommentEditor::store(League& league, Session& session) const {
    // Comparing first keeps DataChanged unset when OK is pressed without an edit.
    if (comments != league.Comments) {
        league.Comments = comments;
        session.DataChanged = true;
    }
    const std::int16_t color = colored ? 1 : 0, pass = bypass ? 1 : 0;
    // When both settings already match, the constants file is not written at all.
    if (league.constants.ColorStandings() == color && league.constants.EditorBypass() == pass)
        return {};
    LeagueConstants c = league.constants;
    c.setColorStandings(color);
    c.setEditorBypass(pass);
    if (std::string error = WriteConstants(league.folder, c); !error.empty()) return error;
    // The league's constants are replaced only after the write succeeds, so on failure the open
    // league keeps what the file holds.
    league.constants = c;
    return {};
}

bool endEditorBypass(League& league, Prompter& prompter) {
    if (league.constants.EditorBypass() == 0) return true;
    LeagueConstants c = league.constants;
    c.setEditorBypass(0);
    return storeConstants(league, c, prompter);
}

} // namespace tolvane
