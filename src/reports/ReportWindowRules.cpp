/*
 * Turns a stored settings record into bounded window settings on opening and stores the caret's
 * format back on closing. Asks the two copies questions through a Prompter, repeating each until
 * copiesAnswer accepts a typed answer or the prompter is cancelled. Decides the format for Save
 * from the file's extension, the extension Save As adds, and the name Save as PDF proposes.
 */
#include "reports/ReportWindowRules.h"

#include "reports/ReportSettings.h"
#include "store/Text.h"

namespace tolvane {

namespace {

// Takes the text after the last dot. It is empty when there is no dot or the last dot sits in a
// folder name: "x.Rtf" gives "Rtf", "a.b\c" gives nothing.
std::string_view extensionOf(std::string_view path) {
    std::size_t slash = path.find_last_of("/\\");
    std::size_t dot = path.rfind('.');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
        return {};
    return path.substr(dot + 1);
}

bool endsWithIgnoreCase(std::string_view text, std::string_view tail) {
    return text.size() >= tail.size() &&
           equalsIgnoreCase(text.substr(text.size() - tail.size()), tail);
}

std::optional<int> askCopies(Prompter& prompter, std::string_view prompt, std::string_view title,
                             std::string_view defaultText) {
    // A nullopt from input means the question was cancelled. A rejected answer beeps, says why and
    // asks again with the same default.
    for (;;) {
        auto typed = prompter.input(prompt, title, defaultText);
        if (!typed) return std::nullopt;
        if (auto n = copiesAnswer(*typed)) return n;
        prompter.beep();
        prompter.message("Must be between 0 and 3000");
    }
}

} // namespace

ReportWindowSettings applySettingsRecord(PrintSettings& record, bool colorStandings,
                                         bool underlineAll) {
    ReportWindowSettings w;
    std::string font = cp1252ToUtf8(TrimName(record.RtFontName()));
    w.format.font = font.empty() ? "Courier New" : font;
    float size = record.RtFontSize();
    // Every bound below is a comparison that is false for NaN, so a NaN size, indent or line count
    // also falls back.
    w.format.size = size >= 1.0f && size <= 500.0f ? size : 10.0f;
    w.format.bold = record.RtBold() != 0;
    w.format.italic = record.RtItalic() != 0;
    w.format.strike = false;
    w.format.underline = record.RtUnderline() != 0 || underlineAll;
    if (!colorStandings) w.format.color = colorFromNumber(record.RtColor());
    float indent = record.RtLeftIndent();
    // 1440 gives one inch of indent; 14400 itself is out of range and gives 0.
    w.leftIndentTwips = indent > 0 && indent < 14400 ? static_cast<int>(indent) : 0;
    float lines = record.RtTopLines();
    w.topLines = lines > 0 && lines <= 200 ? static_cast<int>(lines) : 0;
    w.pausePages = record.RtPausePages() != 0;
    w.legalPaper = record.RtLegalPaper() != 0;
    w.hideMessage = record.RtHideMessage() != 0;
    // This is the record's only change here. A negative count stays as stored.
    if (record.RtCopies() == 0) record.setRtCopies(1);
    return w;
}

void storeWindowSettings(PrintSettings& record, const RtfCharFormat& caret, bool colorStandings,
                         int topLines, int leftIndentTwips, const std::array<int, 3>& breaks) {
    record.setRtFontName(utf8ToCp1252(caret.font));
    record.setRtFontSize(caret.size);
    // True is stored as -1, false as 0; reading takes any non-zero value as true.
    record.setRtBold(caret.bold ? -1 : 0);
    record.setRtItalic(caret.italic ? -1 : 0);
    record.setRtStrikeThru(caret.strike ? -1 : 0);
    record.setRtUnderline(caret.underline ? -1 : 0);
    // With no colour at the caret, the value-initialised Rgb is stored as colour number 0.
    if (!colorStandings) record.setRtColor(colorNumber(caret.color.value_or(Rgb{})));
    record.setRtTopLines(static_cast<float>(topLines));
    record.setRtLeftIndent(static_cast<float>(leftIndentTwips));
    // Narrowed to 16 bits; FindPageBreak keeps only positions the record can hold.
    record.setRtBreak1(static_cast<std::int16_t>(breaks[0]));
    record.setRtBreak2(static_cast<std::int16_t>(breaks[1]));
    record.setRtBreak3(static_cast<std::int16_t>(breaks[2]));
}

std::optional<int> copiesAnswer(std::string_view typed) {
    std::string t = TrimName(typed);
    // Nine digits at most, so stoi cannot overflow an int. Signs, inner blanks and decimal points
    // are refused: "0012" gives 12, "3001" gives nothing.
    if (t.empty() || t.size() > 9 || t.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    int n = std::stoi(t);
    if (n > 3000) return std::nullopt;
    return n;
}

std::optional<int> askPauseCopies(Prompter& prompter) {
    return askCopies(prompter, "Pause after how many pages 0 to 3000",
                     "Enter the number of copies before pausing", "0");
}

std::optional<int> askNumberOfCopies(Prompter& prompter, int current) {
    return askCopies(prompter, "How many copies?",
                     "Enter the number of copies you would like to print", std::to_string(current));
}

// Any other extension, or none, saves as text.
SaveRule saveRuleForName(std::string_view path) {
    std::string_view ext = extensionOf(path);
    if (equalsIgnoreCase(ext, "rtf")) return {SaveFormat::Rich, " Saved in RichText format"};
    if (equalsIgnoreCase(ext, "htm") || equalsIgnoreCase(ext, "html"))
        return {SaveFormat::Html, " Saved in html format"};
    return {SaveFormat::Text, " Saved in text format"};
}

// The extension is compared in any case: "week.TXT" stays as it is for Txt, while "week" becomes
// "week.Txt".
std::string saveAsName(std::string_view path, SaveAsType type) {
    std::string_view extension = type == SaveAsType::Rtf   ? ".Rtf"
                                 : type == SaveAsType::Txt ? ".Txt"
                                                           : ".htm";
    std::string name(path);
    if (!endsWithIgnoreCase(name, extension)) name += extension;
    return name;
}

namespace {

// The part of a file name made from outside text: every character a file name cannot hold
// becomes '-', and the ends lose their blanks and dots (a leading dot hides a file, a trailing
// one is dropped by Windows).
std::string fileNamePart(std::string_view text) {
    // For example "..A/B. " becomes "A-B": the slash turns to '-', then the two dots in front and
    // the dot and blank at the end are trimmed. Text of nothing but blanks and dots gives an empty
    // part.
    std::string out;
    for (char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        const bool unsafe = byte < 32 || byte == 127 ||
                            std::string_view("/\\:*?\"<>|").find(ch) != std::string_view::npos;
        out += unsafe ? '-' : ch;
    }
    const auto first = out.find_first_not_of(" .");
    if (first == std::string::npos) return {};
    return out.substr(first, out.find_last_not_of(" .") - first + 1);
}

std::string reportWord(std::string_view title) {
    // The four known kinds get fixed words. Any other title is trimmed and lowered in ASCII
    // letters only, so Windows-1252 letters stay as they are.
    switch (reportKindForTitle(title)) {
    case 1:
        return "standings";
    case 2:
        return "true recap";
    case 3:
        return "recap";
    case 4:
        return "alternate standings";
    default:
        break;
    }
    std::string word = TrimName(title);
    for (char& ch : word)
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    return word;
}

} // namespace

std::string reportPdfName(std::string_view leagueName, std::string_view reportTitle, int weekNo) {
    std::string name = fileNamePart(leagueName);
    std::string report = fileNamePart(reportWord(reportTitle));
    // A title that leaves nothing once trimmed and cleaned is named "report".
    if (report.empty()) report = "report";
    if (!name.empty()) name += " - ";
    name += report;
    // League "Mixed", standings, week 3 gives "Mixed - standings - week 3.pdf". A blank league
    // name gives "standings - week 3.pdf".
    if (weekNo > 0) name += " - week " + std::to_string(weekNo);
    return name + ".pdf";
}

} // namespace tolvane
