#include "cli/ReportCommand.h"

#include <ostream>

#include "cli/RecapReportCommand.h"
#include "print/ReportText.h"
#include "reports/ReportDocument.h"
#include "reports/StandingSheet.h"
#include "reports/TextPdf.h"
#include "session/WeekCycle.h"
#include "session/WeekFileNames.h"
#include "store/LeagueRecords.h"

namespace tolvane {

std::optional<SheetFormat> sheetFormat(const std::string& name) {
    if (name == "txt") return SheetFormat::Text;
    if (name == "rtf") return SheetFormat::Rtf;
    if (name == "pdf") return SheetFormat::Pdf;
    if (name == "html") return SheetFormat::Html;
    return std::nullopt;
}

std::optional<std::string> reportBytes(const ReportCommand& command, std::string& error) {
    if (command.report != "standings" && !isRecapReport(command.report)) {
        error =
            "unknown report " + command.report + " (the reports are: standings, recap, true-recap)";
        return std::nullopt;
    }
    std::error_code ec;
    if (!fs::is_directory(command.folder, ec)) {
        error = command.folder.string() + ": not a league folder";
        return std::nullopt;
    }
    std::string week = command.week;
    if (week.empty()) {
        const auto weeks = listWeekFiles(command.folder);
        if (weeks.empty()) {
            error = command.folder.string() + ": no week file";
            return std::nullopt;
        }
        week = weeks.back();
    }
    // Only read: a repair of the constants is not written into the league folder.
    const ConstantsRead constants = ReadConstants(command.folder, ConstantsRepair::InMemoryOnly);
    if (!constants.found) {
        error = (command.folder / ConstantsFileName).string() + ": the league has no constants";
        return std::nullopt;
    }
    const WeekFileRead read = readWeekState(command.folder, week);
    if (!read.week) {
        error = read.message;
        return std::nullopt;
    }
    if (isRecapReport(command.report))
        return recapReportBytes(command, constants.constants, *read.week, error);
    const RichSheet sheet = standingSheetForWeek(command.folder, constants.constants, *read.week);
    switch (command.format) {
    case SheetFormat::Rtf:
        return sheet.rtf();
    case SheetFormat::Text:
        return richSheetText(sheet.rtf());
    case SheetFormat::Html:
        return AddHtmlCode(richSheetText(sheet.rtf()), constants.constants.LeagueName());
    case SheetFormat::Pdf:
        return textPdf(splitLines(richSheetText(sheet.rtf())),
                       std::string(StandingSheetTitle) + " - " + constants.constants.LeagueName());
    }
    return std::nullopt;
}

int runReportCommand(const ReportCommand& command, std::ostream& out, std::ostream& err) {
    std::string error;
    const auto bytes = reportBytes(command, error);
    if (!bytes) {
        err << error << "\n";
        return 1;
    }
    if (command.out.empty()) {
        out.write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
        return out ? 0 : 1;
    }
    const std::string written = writeFileAtomic(command.out, *bytes);
    if (!written.empty()) {
        err << command.out.string() << ": " << written << "\n";
        return 1;
    }
    return 0;
}

} // namespace tolvane
