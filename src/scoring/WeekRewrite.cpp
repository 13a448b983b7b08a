/*
 * Makes week-file rewrites undoable. copyFilesAside copies the files into a newly made folder of
 * the league folder and reports the folder only when every copy succeeded. writeFilesInTurn then
 * writes the new bytes one file at a time; when one fails, it writes the kept old bytes back over
 * every earlier file. The two Prompter wrappers show the failure message and return the outcome.
 */
#include "scoring/WeekRewrite.h"

namespace tolvane {

FilesCopiedAside copyFilesAside(const fs::path& leagueFolder, const std::vector<std::string>& files,
                                std::string_view folderName, const CopyErrorHandler& onError) {
    FilesCopiedAside out;
    std::string name(folderName);
    std::error_code ec;
    // The first free name wins: the given name, then "name (2)", "name (3)" and so on. An error
    // from exists ends the search at the name reached.
    for (int n = 2; fs::exists(leagueFolder / name, ec); ++n)
        name = std::string(folderName) + " (" + std::to_string(n) + ")";
    // create_directory also returns false when the name already exists, so a folder made between
    // the check and here also fails.
    if (!fs::create_directory(leagueFolder / name, ec) || ec) {
        out.message = "The folder " + name + " for the week files as they are could not be " +
                      "made (" + ec.message() + "); nothing was changed.";
        return out;
    }
    // The copy is what makes the rewrite safe: a file that could not be copied is never skipped,
    // whatever the handler answers, so no week file is rewritten without its copy.
    const CopyErrorHandler retryOrAbort = [&onError](const std::string& file,
                                                     const std::string& reason) {
        const CopyErrorChoice choice = onError ? onError(file, reason) : CopyErrorChoice::Abort;
        return choice == CopyErrorChoice::Retry ? choice : CopyErrorChoice::Abort;
    };
    const CopyResult copied =
        CopyFiles(leagueFolder, leagueFolder / name, CopyDirection::Backup, files, retryOrAbort);
    // A refused file fails the copy even without an abort, so the folder is reported only when
    // every file was copied.
    if (copied.aborted || !copied.refused.empty()) {
        out.message =
            "The week files could not all be copied into " + name + "; nothing was changed.";
        return out;
    }
    out.folder = name;
    return out;
}

std::optional<std::string> backupWeekFiles(const fs::path& leagueFolder,
                                           const std::vector<std::string>& files,
                                           std::string_view folderName,
                                           const CopyErrorHandler& onError, Prompter& prompter) {
    FilesCopiedAside copied = copyFilesAside(leagueFolder, files, folderName, onError);
    if (!copied.folder) prompter.message(copied.message, "Backup", Icon::Stop);
    return copied.folder;
}

FilesWritten writeFilesInTurn(const fs::path& leagueFolder,
                              const std::vector<WeekFileBytes>& files) {
    std::vector<WeekFileBytes> written;
    for (const WeekFileBytes& f : files) {
        const fs::path path = findInFolder(leagueFolder, f.file);
        // The old bytes are read before the write so that a later failure can write them back.
        const std::optional<std::string> old = readWholeFile(path);
        const std::string error =
            isPlainFileName(f.file) ? writeFileAtomic(path, f.bytes) : "not a valid file name";
        if (error.empty()) {
            written.push_back({f.file, old.value_or(std::string())});
            continue;
        }
        std::string undone;
        // Files are put back in the order they were written. A put-back that fails is named in the
        // message and does not stop the others.
        for (const WeekFileBytes& w : written)
            if (!writeFileAtomic(findInFolder(leagueFolder, w.file), w.bytes).empty())
                undone += "\n" + w.file + " could not be put back either.";
        return {f.file, f.file + " could not be written (" + error +
                            "); the week files were left as they were." + undone};
    }
    return {};
}

bool writeWeekFilesOrRollBack(const fs::path& leagueFolder, const std::vector<WeekFileBytes>& files,
                              Prompter& prompter, std::string_view title) {
    const FilesWritten written = writeFilesInTurn(leagueFolder, files);
    if (!written.ok()) prompter.message(written.message, title, Icon::Stop);
    return written.ok();
}

} // namespace tolvane
