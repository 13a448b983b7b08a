#pragma once
// Converting an old edition's league folder into the current files. Everything is read and
// checked first; the outputs are then written whole into a temporary folder and placed into an
// explicit destination folder together, the league files that were there moved into a dated
// subfolder (PlaceFiles.h): a failed write leaves the destination as it was. Problems are
// collected per file and step; a week file that cannot be read or refers to records that are not
// there is reported and not written, and when no week file can be converted nothing is written.

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "converter/OldWeekFile.h"
#include "store/WeekState.h"

namespace tolvane::upvane {

namespace fs = std::filesystem;

// new elements [newFirst, newFirst + count) take old elements [oldFirst, oldFirst + count).
struct ElementMove {
    int newFirst;
    int oldFirst;
    int count;
};
std::span<const ElementMove> teamLineMoves();
std::span<const ElementMove> bowlerLineMoves(); // a team position's line
std::span<const ElementMove> subLineMoves();    // a line of the sub list
// New header positions 1..23 from old positions; positions not listed are computed (4, the
// number of subs written) or reserved.
std::span<const ElementMove> headerMoves();

// The sub number an old person code names (codes above 1000); 0 for a bowler record number.
int subNumberOfCode(int code);

struct ConversionProblem {
    std::string file; // the file the problem is about
    std::string step; // "reading", "converting", "writing", ...
    std::string message;
};

struct ConversionOptions {
    // Write into a destination that already holds current-format league files.
    bool replaceExisting = false;
};

struct ConversionReport {
    std::vector<std::string> converted; // the new week files, in order
    std::vector<std::string> written;   // every file written, in order
    std::vector<ConversionProblem> problems;
    bool destinationRefused = false; // it holds a league and replacing was not asked for
    bool destinationInUse = false;   // another program holds its program folder's lock
    std::string setAsideFolder;      // the dated subfolder that took the league files there
    int highestBowlerRec = 0;
    int teamRecordsWritten = 0;
    int bowlerRecordsWritten = 0;
    bool allConverted() const { return problems.empty() && !destinationRefused; }
};

// The old week files of a folder ("*.Trl" in any case), sorted by name without regard to case.
std::vector<std::string> listOldWeekFiles(const fs::path& folder);

// True when the folder holds a current constants, record, lanes or week file: a league.
bool holdsCurrentLeagueFiles(const fs::path& folder);

// Converts `weekFiles` (names in `source`) and the league's other files into `destination`,
// which is made when it does not exist. Replacing a league takes the lock of its program folder
// (the destination's parent), or the lock the Tolvane that started this program handed over.
ConversionReport convertLeague(const fs::path& source, const fs::path& destination,
                               const std::vector<std::string>& weekFiles,
                               const ConversionOptions& options = {});

// The report as lines of text, ending with "All files have been converted" only when they were.
std::string conversionSummary(const ConversionReport& report);

} // namespace tolvane::upvane
