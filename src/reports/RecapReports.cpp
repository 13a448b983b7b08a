/*
 * Builds the classic and true recap texts in a LinePrinter and writes them through a ReportOutput.
 * The classic path starts an RTF copy before opening the text, and its result comes from finishing
 * that copy. The true recap only opens and closes the text file.
 */
#include "reports/RecapReports.h"

#include "print/LeagueHeading.h"
#include "reports/RecapWeeklyHighs.h"

namespace tolvane {

std::string ClassicRecapText(const RecapWeek& in, const ClassicRecapOptions& options,
                             std::string_view versionStr) {
    LinePrinter out;
    PrintLeagueHeading(out, in.constants, in.week.DateBowled, versionStr);
    PrintClassicRecap(out, in, options);
    // The weekly highs are added only when the constant is exactly 1.
    if (in.constants.RecapWeeklyHighs() == 1)
        PrintWeeklyHighs(out, in.week, in.constants, in.names);
    return out.text();
}

std::string TrueRecapText(const RecapWeek& in) {
    LinePrinter out;
    PrintTrueRecap(out, in, in.constants.UseNicknames() == 1);
    return out.text();
}

bool WriteClassicRecap(ReportOutput& out, const RecapWeek& in, const ClassicRecapOptions& options,
                       std::string_view versionStr) {
    out.StartRtfCopy();
    out.OpenReportText();
    out.text().print(ClassicRecapText(in, options, versionStr));
    return out.FinishRtfCopy();
}

bool WriteTrueRecap(ReportOutput& out, const RecapWeek& in) {
    out.OpenReportText();
    out.text().print(TrueRecapText(in));
    return out.closeReportText();
}

} // namespace tolvane
