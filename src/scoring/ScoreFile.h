#pragma once
// Scores from a file: one line per bowler, as lanes that print or export the games give them.
//
//   team,who,game1,game2,...
//
// `team` is the team number; `who` the lineup row (1, 2, ...) or the bowler's name, matched
// without regard to case and blanks, or ROW:NAME to put someone on a row of the team's lineup
// for the week: a sub, or a bowler of the team's roster who is not in its lineup (a bowler of
// another team bowls for it as a sub). The games as a secretary types them: a number, B (the
// blind score), V (the vacancy score), a negative number for a blind or vacancy typed by hand,
// or nothing to leave the game empty. Blank lines and lines starting with '#' are skipped, and
// so is a first line whose team field is not a number (a heading).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scoring/WeekEntry.h"
#include "store/League.h"

namespace tolvane {

struct ScoreLine {
    int lineNo = 0;
    int team = 0;
    int row = 0; // the lineup row
    std::vector<std::string> games;
    // Who the line puts on the row before its games are typed, as a lineup code (a roster
    // position, or 1000 + the sub's index); 0 leaves the row to whoever the lineup has there.
    int placed = 0;
};

struct ScoreFileRead {
    std::vector<ScoreLine> lines;
    // "line N: why", one for every line that cannot be used; nothing may be posted while any.
    std::vector<std::string> problems;
};

// The largest score file read: a week of 58 teams takes a few kilobytes.
inline constexpr std::uintmax_t MaxScoreFileSize = 4u * 1024 * 1024;
// The bytes of the score file at `path`; nothing when it cannot be read or is larger than
// MaxScoreFileSize.
std::optional<std::string> readScoreFileText(const fs::path& path);

// Reads the file's lines against the week's lineup (after the week's reset): each line must
// name a team of the league and one row of its lineup, at most once. A line that puts someone on
// a row must name exactly one person the lineup window offers for the team (a sub that is neither
// hidden nor removed, or one of its own bowlers) who is not in the week's lineup yet; names on
// later lines are matched against the lineup as the file leaves it.
ScoreFileRead readScoreFile(const League& league, std::string_view text);

// Puts the lines' people on their rows (through the lineup, as its window would), then types
// every line's games into the week's pairs, cell by cell as the secretary would, and has each
// pair's totals and won marks computed.
void enterScores(WeekEntry& entry, const std::vector<ScoreLine>& lines);

} // namespace tolvane
