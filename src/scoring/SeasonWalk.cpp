/*
 * Gives a correction to every week file of a season. seasonWeekFiles lists files whose names start
 * with two digits other than "99". visit reads each file into a fresh League with the constants
 * carried so far, lets the change act on it, and keeps the serialized bytes only when they differ
 * from the file. write adds the constants file, copies every file about to change into a dated
 * backup folder, and then writes them in turn. run calls visit and write in that order, and
 * progress is counted over twice the number of week files.
 */
#include "scoring/SeasonWalk.h"

#include <cctype>
#include <iterator>

#include "session/WeekCycle.h"
#include "store/LeagueRecords.h"
#include "store/WeekFile.h"

namespace tolvane {

namespace {

// "07b" is a week and "99x" is not. The size must exceed 2, so a name of only two digits never
// counts.
bool namedAsWeek(std::string_view file) {
    return file.size() > 2 && std::isdigit(static_cast<unsigned char>(file[0])) &&
           std::isdigit(static_cast<unsigned char>(file[1])) && file.substr(0, 2) != "99";
}

} // namespace

std::vector<std::string> seasonWeekFiles(const fs::path& leagueFolder) {
    std::vector<std::string> out;
    for (std::string& f : listWeekFiles(leagueFolder))
        if (namedAsWeek(f)) out.push_back(std::move(f));
    return out;
}

// Reads at most two leading digits: "07abc" gives 7, "7x" gives 7 and "x1" gives 0.
int weekNumberOf(std::string_view file) {
    int n = 0;
    for (std::size_t i = 0; i < file.size() && i < 2; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(file[i]))) break;
        n = n * 10 + (file[i] - '0');
    }
    return n;
}

SeasonWalk::SeasonWalk(fs::path leagueFolder, const LeagueConstants& constants, WalkOptions options)
    : m_folder(std::move(leagueFolder)), m_constants(constants), m_options(std::move(options)),
      m_files(seasonWeekFiles(m_folder)) {
    m_constants.setRecapFileCount(0);
}

bool SeasonWalk::visit(const WeekChange& change) {
    if (m_files.empty()) {
        m_result.message = NoWeekFilesMessage;
        return false;
    }
    // Sex codes are read once and put into every week, so every week sees the same codes.
    const std::vector<std::int16_t> sexCodes = readSexCodes(m_folder);
    // visit reports 1..n of 2n, and write then jumps straight to 2n. With 20 week files, visit
    // reaches 20 of 40.
    const int total = static_cast<int>(m_files.size()) * 2;
    for (std::size_t i = 0; i < m_files.size(); ++i) {
        const std::string& file = m_files[i];
        League week;
        week.folder = m_folder;
        week.constants = m_constants;
        std::string old;
        // The first unreadable week stops the walk. The bytes gathered so far are dropped, and the
        // failed file and reason are kept.
        if (std::string why = readWeekInto(m_folder, file, week, &old); !why.empty()) {
            m_result.failed = file;
            m_result.message = why + "\nNothing was changed.";
            m_weeks.clear();
            return false;
        }
        refreshSexCodes(week, sexCodes);
        sumTeamHandicapSeries(week, m_constants);
        const bool walked = change(week, i);
        // A change may raise a setting of the league (the record numbers in use).
        m_constants = week.constants;
        std::string bytes = walked ? writeWeekFile(week, m_options.version) : std::string();
        // A week the change declines, or one whose new bytes equal the old ones, is listed as
        // skipped and is not written.
        if (!walked || bytes == old)
            m_result.skipped.push_back(file);
        else
            m_weeks.push_back({file, std::move(bytes)});
        if (m_options.progress) m_options.progress(static_cast<int>(i) + 1, total);
    }
    return true;
}

void SeasonWalk::alsoWrite(std::string file, std::string bytes) {
    // A file whose bytes would not change is not queued.
    const std::optional<std::string> old = readWholeFile(findInFolder(m_folder, file));
    if (old && *old == bytes) return;
    m_others.push_back({std::move(file), std::move(bytes)});
}

WalkResult SeasonWalk::write() {
    if (!m_result.ok()) return m_result;
    std::vector<WeekFileBytes> files;
    const auto& raw = m_constants.bytes();
    // The constants are always offered, and alsoWrite drops them when they are unchanged.
    alsoWrite(ConstantsFileName,
              std::string(reinterpret_cast<const char*>(raw.data()), raw.size()));
    // The new bytes move on to the writer (a full season holds some ten megabytes of them).
    files.insert(files.end(), std::make_move_iterator(m_others.begin()),
                 std::make_move_iterator(m_others.end()));
    files.insert(files.end(), std::make_move_iterator(m_weeks.begin()),
                 std::make_move_iterator(m_weeks.end()));
    m_others.clear();
    m_weeks.clear();
    // With nothing to write, no backup folder is made.
    if (files.empty()) return m_result;

    std::vector<std::string> names;
    for (const WeekFileBytes& f : files)
        names.push_back(f.file);
    // Files are copied aside before any is written. If the copy fails, nothing is written and its
    // message is returned.
    FilesCopiedAside aside =
        copyFilesAside(m_folder, names, datedBackupFolderName(m_options.what), m_options.onError);
    if (!aside.folder) {
        m_result.message = aside.message;
        return m_result;
    }
    m_result.backupFolder = *aside.folder;
    const FilesWritten written = writeFilesInTurn(m_folder, files);
    if (!written.ok()) {
        m_result.failed = written.failedFile;
        m_result.message = written.message;
        return m_result;
    }
    m_result.changed = names;
    if (m_options.progress) {
        const int total = static_cast<int>(m_files.size()) * 2;
        m_options.progress(total, total);
    }
    return m_result;
}

// visit's return value is not needed here, because write first checks m_result, which visit has
// set.
WalkResult SeasonWalk::run(const WeekChange& change) {
    visit(change);
    return write();
}

} // namespace tolvane
