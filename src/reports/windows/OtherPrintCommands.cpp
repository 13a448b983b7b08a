/*
 * Runs the Print menu commands for the handicap sheet, the newspaper reports and the score sheets.
 * Each asks its window first and returns on cancel. It then builds the report text and passes it
 * to showText, which writes Screen.Txt through ReportOutput and opens the report viewer. Settings
 * chosen in a window go into league.constants and are written back by writeConstants; a failed
 * write is reported, but the command goes on.
 */
#include "reports/windows/OtherPrintCommands.h"

#include "print/ReportOutput.h"
#include "reports/NewsPaper.h"
#include "reports/OtherPrintouts.h"
#include "reports/ReportWindowRules.h"
#include "reports/windows/ShowReport.h"
#include "reports/windows/frmNewsPaper.h"
#include "reports/windows/frmPrintHndcp.h"
#include "reports/windows/frmScoreSheet.h"
#include "reports/windows/frmSheetPreview.h"
#include "reports/windows/frmToPrint.h"
#include "session/windows/Codec.h"
#include "store/LeagueRecords.h"
#include "store/Text.h"

namespace tolvane {

namespace {

// Writes the text as "Screen.Txt" and shows it; a failed write is said instead.
void showText(League& league, Session& session, Prompter& prompter, std::string_view title,
              const std::string& text, QWidget* parent, ReportRequest request = {}) {
    session.ReportTitle = std::string(title);
    ReportOutput out(league.folder);
    out.OpenReportText();
    out.text().print(text);
    (void)out.closeReportText();
    // A false finishReport ends the command before the viewer opens.
    if (!out.finishReport(prompter)) return;
    // Plain text is forced on, while the caller's other request flags, such as underlineAll, are
    // kept.
    request.plainText = true;
    ShowReport(league, session, prompter, request, parent);
}

bool writeConstants(const League& league, Prompter& prompter) {
    if (std::string error = WriteConstants(league.folder, league.constants); !error.empty()) {
        prompter.message("Can't save file " + std::string(ConstantsFileName) + "\n" + error, "",
                         Icon::Exclamation);
        return false;
    }
    return true;
}

} // namespace

void HandicapSheetCommand(League& league, Session& session, Prompter& prompter, QWidget* parent) {
    const auto options = frmPrintHndcp::choose(league.constants, parent);
    if (!options) return;
    showText(league, session, prompter, HandicapSheetTitle,
             handicapSheetReport(league.constants, *options), parent);
}

void PresetNewsCommand(League& league, Session& session, Prompter& prompter, QWidget* parent) {
    showText(league, session, prompter, NewsPaperTitle,
             presetNewsPaperReport(league.folder, league.constants, league), parent);
}

void ConfigureNewsCommand(League& league, Session& session, Prompter& prompter, QWidget* parent) {
    // The window edits a copy, so a cancel leaves the league's constants as they were. On OK the
    // copy replaces them and is written, and the report runs even if the write fails.
    LeagueConstants changed = league.constants;
    if (!frmNewsPaper::choose(changed, parent)) return;
    league.constants = changed;
    (void)writeConstants(league, prompter);
    showText(league, session, prompter, NewsPaperTitle,
             newsPaperReport(league.folder, league.constants, league), parent);
}

void ScoreSheetCommand(League& league, Session& session, Prompter& prompter, QWidget* parent) {
    const ScoreSheetWeek coming = comingScoreSheetWeekOf(league);
    const std::optional<ScoreSheetForm> form = frmScoreSheet::choose(
        league, league.constants, coming, readScoreSheetComment(league.folder), prompter, parent);
    if (!form) return;

    // OK keeps the settings: the week's sheet settings, the constants and the comment file.
    if (form->store(league, league.constants)) session.DataChanged = true;
    (void)writeConstants(league, prompter);
    // The comment file is a text file: lines end with CR LF.
    std::string comment;
    // CR characters are dropped and every LF gets a CR in front of it, so both "a\nb" and "a\r\nb"
    // become "a\r\nb".
    for (char ch : form->comment) {
        if (ch == '\r') continue;
        if (ch == '\n') comment += '\r';
        comment += ch;
    }
    // A failed comment write is reported, and the sheets still print.
    if (std::string error =
            writeFileAtomic(findInFolder(league.folder, ScoreSheetCommentFileName), comment);
        !error.empty())
        prompter.message("Can't save file " + std::string(ScoreSheetCommentFileName) + "\n" + error,
                         "", Icon::Exclamation);

    ScoreSheetWeek week = coming;
    // The typed date replaces the coming week's date only when it is exactly 10 characters with no
    // space.
    if (form->date.size() == 10 && form->date.find(' ') == std::string::npos)
        week.date = form->date;
    const ScoreSheetOptions options = form->options();
    const auto printout = scoreSheetPrintout(league, week, options, prompter);
    if (!printout) return;
    // Drawn sheets skip the text report and open in their own preview, given a PDF file name built
    // from the league name, the title and the week number.
    if (printout->drawing) {
        std::string leagueName = TrimName(league.constants.LeagueName());
        frmSheetPreview preview(
            *printout->drawing,
            fileNameToQString(reportPdfName(leagueName, ScoreSheetTitle, week.weekNo)), prompter,
            parent);
        preview.exec();
        return;
    }
    // Kind 3 is the graphic sheet: it gets its own title and, when shown in the viewer, every line
    // underlined.
    const bool graphic = options.kind == 3;
    const std::string_view title = graphic ? ScoreSheetGraphicTitle : ScoreSheetTitle;
    // When the league's ScoreSheetDirect flag is set, kinds up to 4 go to the print window instead
    // of the viewer.
    if (league.constants.ScoreSheetDirect() != 0 && options.kind <= 4) {
        session.ReportTitle = std::string(title);
        ReportOutput out(league.folder);
        out.OpenReportText();
        out.text().print(printout->text);
        (void)out.closeReportText();
        if (!out.finishReport(prompter)) return;
        frmToPrint window(league, prompter, ReportRequest{.plainText = true}, parent);
        window.exec();
        // Plain-paper sheets go to the printer directly only the once.
        if (options.kind >= 3) {
            // Writing the cleared flag sends later runs of these kinds to the viewer.
            league.constants.setScoreSheetDirect(0);
            (void)writeConstants(league, prompter);
        }
        return;
    }
    showText(league, session, prompter, title, printout->text, parent,
             ReportRequest{.underlineAll = graphic});
}

} // namespace tolvane
