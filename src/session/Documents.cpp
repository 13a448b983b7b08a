/*
 * Decides what can be known about a document before the desktop opens it, and builds the texts
 * shown when opening or the user guide fails. checkDocument tests the folder, then the file, then
 * read permission, so the first missing piece decides the code. The message functions turn those
 * codes, or the desktop's codes, into text.
 */
#include "session/Documents.h"

#include <unistd.h>

#include "store/Text.h"

namespace tolvane {

int checkDocument(const fs::path& document) {
    std::error_code ec;
    fs::path folder = document.parent_path();
    // A bare file name has an empty parent, so the folder test is skipped for it.
    if (!folder.empty() && !fs::is_directory(folder, ec)) return DocPathNotFound;
    if (!fs::exists(document, ec)) return DocFileNotFound;
    // The POSIX access call with R_OK tests read permission for the process's real user.
    if (::access(document.c_str(), R_OK) != 0) return DocAccessDenied;
    return DocumentOpened;
}

std::string documentOpenMessage(int code) {
    switch (code) {
    // Codes not listed here, DocumentOpened among them, fall through to "Unknown error".
    case 2:
        return "File not found";
    case 3:
        return "Path not found";
    case 5:
        return "Access denied";
    case 8:
        return "Out of memory";
    case 11:
        return "Invalid EXE file or error in EXE image";
    case 26:
        return "A sharing violation occurred";
    case 27:
        return "Incomplete or invalid file association";
    case 28:
        return "DDE Time out";
    case 29:
        return "DDE transaction failed";
    case 30:
        return "DDE busy";
    case 31:
        return "No association for file extension";
    case 32:
        return "DLL not found";
    default:
        return "Unknown error";
    }
}

std::string userGuideMissingMessage(const fs::path& folder) {
    // The folder is converted to CP1252 before it is joined into the message.
    return std::string(UserGuideFile) + " was not located in the " + utf8ToCp1252(folder.string()) +
           " Directory\n\nYou can download " + UserGuideFile + " from our web page at..." +
           MakerDownloadAddress;
}

std::string userGuideFailedMessage(int code) {
    // Only DocNoAssociation gets the reader text; every other code gets the general one.
    return code == DocNoAssociation ? "Acrobat reader is not installed or not found."
                                    : "There was an error trying to read the documentation";
}

std::span<const char* const> terminalPrograms() {
    static const char* const list[] = {"x-terminal-emulator", "gnome-terminal", "konsole",
                                       "xfce4-terminal",      "mate-terminal",  "lxterminal",
                                       "qterminal",           "terminator",     "kitty",
                                       "alacritty",           "xterm"};
    // The span views a static array, so it stays valid for the whole run, and the array order is
    // the order the terminals are tried.
    return list;
}

void DeleteTempScreens(const fs::path& tempFolder) {
    std::error_code ec;
    // Each name is looked up through findInFolder, and only a regular file is removed. Errors are
    // dropped, so a missing copy is not a failure.
    for (const char* name : {"Screen.Rtf", "Screen.Txt"}) {
        fs::path p = findInFolder(tempFolder, name);
        if (fs::is_regular_file(p, ec)) fs::remove(p, ec);
    }
}

} // namespace tolvane
