#pragma once
// The report window's rules that need no window: what a stored settings record does to the text
// (with the bounds that keep a damaged record harmless), what closing stores back, the two number
// questions of the Printer/Page-Options menu, and the file formats of Save and Save As.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "reports/Rtf.h"
#include "session/Prompter.h"
#include "store/PrintSettings.h"

namespace tolvane {

// What the window applies to the whole text for a stored record.
struct ReportWindowSettings {
    RtfCharFormat format; // font name (UTF-8), size, bold, italic, underline; strike-through off;
                          // `color` set only when the league does not print in colour
    int leftIndentTwips = 0;
    int topLines = 0; // blank lines inserted above the text
    bool pausePages = false, legalPaper = false, hideMessage = false;
};

// The settings of a record as the window applies them. Values a damaged record could hold are
// bounded: a size outside 1..500 points is 10, an indent outside 0..14400 twips and a top-line
// count outside 0..200 are 0, an empty font name is "Courier New". The true recap's grid
// (`underlineAll`) stays underlined whatever the record says. A stored copy count of 0 becomes 1
// in the record.
ReportWindowSettings applySettingsRecord(PrintSettings& record, bool colorStandings,
                                         bool underlineAll);

// What closing stores into the record: the format at the caret (font name back to Windows-1252),
// the colour only when the league does not print in colour, the top lines, the left indent and
// the first three page-break positions.
void storeWindowSettings(PrintSettings& record, const RtfCharFormat& caret, bool colorStandings,
                         int topLines, int leftIndentTwips, const std::array<int, 3>& breaks);

// A number typed in answer to the copies questions: a whole number 0..3000, else nothing.
std::optional<int> copiesAnswer(std::string_view typed);

// "&Pause After x Number Of Copies" and "&Number of Copies": the question is asked again, after a
// beep and "Must be between 0 and 3000", until the answer is 0..3000. Nothing when cancelled.
std::optional<int> askPauseCopies(Prompter& prompter);
std::optional<int> askNumberOfCopies(Prompter& prompter, int current);

// Save: the file's extension decides the format and the message after the name.
enum class SaveFormat { Rich, Text, Html };
struct SaveRule {
    SaveFormat format;
    std::string_view said; // follows the file name in the message
};
SaveRule saveRuleForName(std::string_view path);

// Save As: the chosen type decides the extension, added when the name lacks it.
enum class SaveAsType { Rtf, Txt, Htm };
std::string saveAsName(std::string_view path, SaveAsType type);

// The file name Save as PDF proposes, saying what and when: "<league> - <report> - week <n>.pdf"
// ("Thursday Night Mixed - standings - week 7.pdf"). The report is named from its title: the
// standing sheet "standings", the recaps "recap" and "true recap", the alternate sheet "alternate
// standings", any other by its title in small letters ("report" without one). A blank league name
// and week 0 are left out. Characters a file name cannot hold anywhere (path separators, control
// characters and those Windows reserves) become '-', and blanks and dots are trimmed from the
// ends, so the name always names one file in the chosen folder. Windows-1252 bytes, as the
// league's name.
std::string reportPdfName(std::string_view leagueName, std::string_view reportTitle, int weekNo);

} // namespace tolvane
