#pragma once
// Opening documents with the program the desktop associates with them, the user guide, the
// terminal of "S&hell to Dos" and the temporary report copies. The desktop calls themselves are
// made by the windows; the decisions and the texts are here.

#include <span>
#include <string>

#include "store/LeagueFolder.h"

namespace tolvane {

// Result codes of opening a document: above 32 is success; the others name the failure.
inline constexpr int DocumentOpened = 33;
inline constexpr int DocFileNotFound = 2;
inline constexpr int DocPathNotFound = 3;
inline constexpr int DocAccessDenied = 5;
inline constexpr int DocNoAssociation = 31;

// What can be told about a document before it is handed to the desktop: 3 when its folder is
// missing, 2 when the file is, 5 when it cannot be read, else DocumentOpened.
int checkDocument(const fs::path& document);

// The message shown for a failed result code (32 or below).
std::string documentOpenMessage(int code);

// The user guide in the program files folder.
inline constexpr const char* UserGuideFile = "Tolvane.pdf";
inline constexpr const char* MakerDownloadAddress = "https://tolvane.example/download";
// Tolvane.pdf is not in `folder`.
std::string userGuideMissingMessage(const fs::path& folder);
// Opening the guide failed with `code`.
std::string userGuideFailedMessage(int code);

// Terminal programs "S&hell to Dos" tries, in order.
std::span<const char* const> terminalPrograms();
inline constexpr const char* NoTerminalMessage =
    "No terminal program was found (tried x-terminal-emulator and the usual terminals).";

// The report copies left in the temporary folder ("Screen.Rtf", "Screen.Txt") are removed when
// the program ends.
void DeleteTempScreens(const fs::path& tempFolder);

} // namespace tolvane
