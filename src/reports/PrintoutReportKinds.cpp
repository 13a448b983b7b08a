/*
 * Registers the Print-menu printouts in the program's report list, each under a command name, a
 * title, the options it accepts, the menu item it answers to and a builder that turns a
 * ReportInput into a BuiltReport. Most builders call the matching printout function directly. The
 * newspaper and the score sheets refuse with a message when there is nothing to print, and the
 * score sheets answer any prompt through a prompter that shows nothing.
 */
#include "reports/PrintoutReportKinds.h"

#include "reports/HandicapTables.h"
#include "reports/LaneEfficiency.h"
#include "reports/LeagueListings.h"
#include "reports/NewsPaper.h"
#include "reports/OtherPrintouts.h"
#include "reports/ScoreSheetDrawing.h"
#include "session/Prompter.h"
#include "session/Session.h"
#include "store/League.h"
#include "store/Text.h"

namespace tolvane {

namespace {

// The sheets are built without selective printing, so nothing is ever asked; were it asked, the
// answer would be the safe default.
class Unasked : public Prompter {
public:
    // Messages and beeps are dropped; yes/no questions take the default the caller offers,
    // abort-retry-ignore answers Abort, OK-cancel answers Cancel and text input gives nothing.
    void message(std::string_view, std::string_view, Icon) override {}
    Answer askYesNo(std::string_view, std::string_view, Answer defaultAnswer, Icon) override {
        return defaultAnswer;
    }
    Answer askYesNoCancel(std::string_view, std::string_view, Answer defaultAnswer, Icon) override {
        return defaultAnswer;
    }
    Answer askAbortRetryIgnore(std::string_view, std::string_view, AbortRetryButtons, Answer,
                               Icon) override {
        return Answer::Abort;
    }
    Answer askOkCancel(std::string_view, std::string_view, Icon) override { return Answer::Cancel; }
    std::optional<std::string> input(std::string_view, std::string_view,
                                     std::string_view) override {
        return std::nullopt;
    }
    void beep() override {}
};

BuiltReport handicapTable(const ReportInput& in) {
    // The window's boxes as they open: the league's own percentage and base.
    const HandicapTableBoxes boxes = handicapTableBoxes(in.constants);
    return BuiltReport::text(
        handicapSheetReport(in.constants, handicapTableOptions(boxes.pct, boxes.base, false)));
}

BuiltReport newspaper(const ReportInput& in) {
    std::string text = newsPaperReport(in.folder, in.constants, in.week);
    // The report is empty only when no section is asked for, since nothing is appended here.
    if (text.empty()) return BuiltReport::refused("Nothing to print");
    return BuiltReport::text(std::move(text));
}

// The sheets of the week after this one, with the kind asked for (else the one the league keeps)
// and the league's other settings. The drawn kinds 5 and 6 are only a PDF.
BuiltReport scoreSheets(const ReportInput& in) {
    ScoreSheetOptions options = ScoreSheetOptions::stored(in.week, in.constants);
    // Without --kind the league's stored kind is used; a value outside 1..6 refuses the report.
    const auto kind = in.options.number("--kind", options.kind, 1, 6);
    if (!kind) return BuiltReport::refused("--kind takes a kind of sheet from 1 to 6");
    options.kind = *kind;
    // Kind 6 also switches the options to card figures before the sheets are built.
    if (options.kind == 6) options.setCardFigures();
    options.comment = readScoreSheetComment(in.folder);
    const League league = leagueOf(in);
    Unasked nobody;
    const auto printout =
        scoreSheetPrintout(league, comingScoreSheetWeekOf(league), options, nobody);
    if (!printout) return BuiltReport::refused("Nothing to print");
    // A drawn result gives only a PDF, titled with the score-sheet title and the trimmed league
    // name.
    if (printout->drawing)
        return BuiltReport::pdfOnly(
            drawingPdf(*printout->drawing,
                       std::string(ScoreSheetTitle) + " - " + TrimName(in.constants.LeagueName())));
    return BuiltReport::text(printout->text);
}

} // namespace

std::vector<ReportKind> printoutReportKinds() {
    // Each entry gives, in order, the command name, the title, the options it accepts, the menu
    // item and the builder; only score-sheets takes an option.
    return {
        {"handicap-table", HandicapSheetTitle, {}, "mnuPrint_12", handicapTable},
        {"average-table",
         AverageSheetTitle,
         {},
         "mnuPrint_13",
         [](const ReportInput& in) { return BuiltReport::text(averageSheetReport(in.constants)); }},
        {"lane-efficiency",
         LaneEfficiencyTitle,
         {},
         "mnuPrint_15",
         [](const ReportInput& in) {
             return BuiltReport::text(
                 laneEfficiencyReport(in.folder, in.constants, in.week, programVersionStr()));
         }},
        {"captains",
         TeamCaptainsTitle,
         {},
         "mnuPrint_17",
         [](const ReportInput& in) {
             return BuiltReport::text(teamCaptainsReport(in.folder, in.constants, in.week));
         }},
        {"nicknames",
         NicknameListingTitle,
         {},
         "mnuPrint_18",
         [](const ReportInput& in) {
             return BuiltReport::text(nicknameListingReport(in.folder, in.constants, in.week));
         }},
        {"newspaper", NewsPaperTitle, {}, "mnuNews_3", newspaper},
        {"score-sheets", ScoreSheetTitle, {{"--kind", "1..6"}}, "mnuPrint_5", scoreSheets},
    };
}

} // namespace tolvane
