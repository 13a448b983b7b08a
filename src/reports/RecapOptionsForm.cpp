/*
 * Converts between the recap options window and the league constants: fromConstants fills the form
 * from them and store writes it back. printOptions and changesWeekData both go through those two
 * functions, so the form and the constants share a single mapping.
 */
#include "reports/RecapOptionsForm.h"

namespace tolvane {

RecapOptionsForm RecapOptionsForm::fromConstants(const LeagueConstants& c) {
    RecapOptionsForm f;
    const int kind = c.RecapHdcpKind();
    // A stored RecapHdcpKind of 2..4 maps to options 1..3, and any other stored value, 1 included,
    // starts on option 0; store writes kind + 1 back.
    f.kind = kind >= 2 && kind <= 4 ? kind - 1 : 0;
    const int flags = c.RecapPrintFlags();
    // RecapPrintFlags is a two-bit sum: 1 for zero scores and 2 for by team number, so 3 sets both
    // boxes.
    f.printZeroScores = flags == 1 || flags == 3;
    f.byTeamNumber = flags == 2 || flags == 3;
    f.useNicknames = c.UseNicknames() == 1;
    f.scratchTotals = c.RecapTeamScratchTotals() == 1;
    f.weeklyHighs = true;
    f.matchWinsEnabled = c.MatchPointSystem() != 0;
    f.teamScratch = c.RecapTeamScratch() == 1;
    f.teamPoints = c.RecapTeamPoints() == 1;
    f.bypass = c.RecapBypass() == 1;
    return f;
}

void RecapOptionsForm::store(LeagueConstants& c) const {
    c.setRecapHdcpKind(static_cast<std::int16_t>(kind + 1));
    if (kind == 3) c.setBowlingOrder(1);
    c.setRecapPrintFlags(
        static_cast<std::int16_t>((printZeroScores ? 1 : 0) + (byTeamNumber ? 2 : 0)));
    c.setUseNicknames(useNicknames ? 1 : 0);
    c.setRecapTeamScratchTotals(scratchTotals ? 1 : 0);
    c.setRecapWeeklyHighs(weeklyHighs ? 1 : 0);
    c.setRecapTeamScratch(teamScratch ? 1 : 0);
    c.setRecapTeamPoints(teamPoints ? 1 : 0);
    c.setRecapBypass(bypass ? 1 : 0);
}

ClassicRecapOptions RecapOptionsForm::printOptions() const {
    LeagueConstants c;
    store(c);
    return ClassicRecapOptions::fromConstants(c, matchWinsEnabled && matchWinsToDate);
}

bool RecapOptionsForm::changesWeekData(const LeagueConstants& before) const {
    const RecapOptionsForm was = fromConstants(before);
    return was.kind != kind || was.printZeroScores != printZeroScores ||
           was.byTeamNumber != byTeamNumber;
}

} // namespace tolvane
