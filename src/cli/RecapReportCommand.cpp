/*
 * Builds the bytes of the classic or the true recap for one week read on its own. The week is
 * copied into a fresh League with the folder and constants, and the team order is taken from the
 * lane schedule's pairing. The recap text is then turned into rich text, plain text, HTML or PDF.
 */
#include "cli/RecapReportCommand.h"

#include "reports/RecapReports.h"
#include "reports/ReportDocument.h"
#include "reports/TextPdf.h"
#include "session/Session.h"
#include "setup/Schedule.h"
#include "store/League.h"

namespace tolvane {

namespace {

// The report text as the rich copy the Print menu writes beside it.
std::string richCopy(std::string_view text) {
    // The rich copy is the header and colour table, then the whole text as one dark red segment,
    // then the closing part.
    return std::string(RtfReportHeader) + std::string(RtfReportColorTable) +
           segmentPrefix(SegmentColor::DarkRed, false) + rtfSegmentBody(text) +
           std::string(RtfReportEnd);
}

} // namespace

bool isRecapReport(const std::string& report) {
    return report == "recap" || report == "true-recap";
}

std::optional<std::string> recapReportBytes(const ReportCommand& command,
                                            const LeagueConstants& constants, const WeekState& week,
                                            std::string& /*error*/) {
    // The week's order comes from the lane schedule, as the Print menu takes it.
    League league;
    // Assigning through the WeekState base copies only the week's part, so the folder and
    // constants must be set right after.
    static_cast<WeekState&>(league) = week;
    league.folder = command.folder;
    league.constants = constants;
    PairingSource source;
    source.fromTeamLines = true;
    LoadWeekPairing(league, 0, source);
    const std::vector<int> order(league.TeamOrder.begin(), league.TeamOrder.end());

    const RecapNames names = RecapNames::read(command.folder);
    const RecapWeek in{league, constants, order, names};
    // Only "recap" gives the classic sheet; every other name, "true-recap" included, takes the
    // true recap.
    const bool classic = command.report == "recap";
    const std::string text =
        classic ? ClassicRecapText(in, ClassicRecapOptions::fromConstants(constants),
                                   programVersionStr())
                : TrueRecapText(in);
    const char* title = classic ? ClassicRecapTitle : "True Recap Sheet";
    switch (command.format) {
    case SheetFormat::Rtf:
        return richCopy(text);
    case SheetFormat::Text:
        return reportTextForm(text, false);
    case SheetFormat::Html:
        return AddHtmlCode(reportTextForm(text, false), constants.LeagueName());
    case SheetFormat::Pdf:
        return textPdf(reportTextLines(splitLines(text), false),
                       std::string(title) + " - " + constants.LeagueName());
    }
    // Reached only for a format value outside the four enumerators.
    return std::nullopt;
}

} // namespace tolvane
