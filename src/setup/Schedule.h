#pragma once
// The season's lane schedule kept in "Lanes.Tvk": one row per week or inserted non-bowling week
// (week, date, description, the week's starting lane and the team on each lane position), then a
// heading record (starting-lane slot 255) holding the lane number printed above each position.
// Every edit the Schedule tab offers is a function here; the window only shows the rows.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/League.h"
#include "store/LeagueFolder.h"

namespace tolvane {

inline constexpr const char* LanesUndoFileName = "Lanes.$$$";
inline constexpr const char* PositionRoundNote = "Position Round";
inline constexpr const char* SplitSeasonNote = "Split Season";
inline constexpr const char* ManualPairNote = "Manually Pair Teams";
// The width of a description in the file; longer texts are cut to it.
inline constexpr std::size_t NoteWidth = 20;
// The most lane positions a row can hold (slots 2..60 of the record).
inline constexpr int MaxLanePositions = 58;

// The holidays of the description menu, in menu order.
inline constexpr std::array<const char*, 8> HolidayNotes = {
    "Labor Day", "Thanksgiving", "Christmas",        "New Years",
    "Easter",    "Memorial Day", "Independence Day", "Snow Day"};

// One rotation table "<N>Lanes.asn": a title line, then one line per week with the team number of
// each lane position in two characters, and a line holding "**\//\**" after the last week, from
// which reading starts over.
struct RotationTable {
    std::vector<std::vector<int>> weeks;

    static std::string fileName(int numTeams); // "6Lanes.asn"
    static constexpr std::string_view WrapMarker = "**\\//\\**";
    // Nothing when the text has no week line, or a line names a team outside 1..numTeams.
    static std::optional<RotationTable> parse(std::string_view text, int numTeams);
    static std::optional<RotationTable> read(const fs::path& file, int numTeams);
    // The file text for a table (used by the generator).
    static std::string format(const RotationTable& table, int numTeams);
    // Week i (from 0) of the season, starting over after the last line.
    const std::vector<int>& week(int i) const { return weeks[i % weeks.size()]; }
};

// A round robin for an even number of teams: every pair meets once in numTeams - 1 weeks, and the
// pairs move across the lane pairs from week to week.
RotationTable makeRoundRobin(int numTeams);

struct ScheduleRow {
    std::string week; // "1".."52"; blank on an inserted non-bowling row
    std::string date;
    std::string note;
    int startLane = 0;
    std::vector<int> lanes; // the team on each lane position, 0 when empty
    bool marked = false;    // the description is shown highlighted (loaded or edited)
    std::string raw;        // the record as read (93 bytes), so unedited bytes survive a save

    bool inserted() const { return week.empty(); }
};

// Lane numbers above the positions: startLane, startLane + 1, ...; when splitEnd + splitNext is
// not 0, the positions after the one numbered splitEnd continue from splitNext.
std::vector<int> laneHeadings(int positions, int startLane, int splitEndLane, int splitNextLane);

class Schedule {
public:
    explicit Schedule(int positions = 0);

    int positions() const { return m_positions; }
    std::vector<ScheduleRow> rows;
    std::vector<int> headings; // lane number above each position
    std::string headingRaw;    // the heading record as read

    // Reading: the row count is the file size divided by the record length; the last record must
    // carry the heading marker. `message` names the file and what is wrong when it cannot be used.
    static struct ScheduleRead read(const fs::path& file, int positions);
    std::string bytes() const;
    // Writes the whole file atomically; an empty string on success, else the reason.
    [[nodiscard]] std::string write(const fs::path& file) const;

    // A new schedule: weeks rows from the rotation, dates daysBetween apart from startDate, every
    // starting lane startLane.
    static Schedule build(const RotationTable& rotation, int positions, int weeks,
                          std::string_view startDate, int daysBetween, bool euroDates,
                          int startLane);

    bool hasSchedule(int row) const; // a team on the second lane position
    int firstScheduledRow() const;   // -1 when none
    int lastScheduledRow() const;
    // The row whose week equals weekNo (the first row when it is 0); -1 when none.
    int currentRow(int weekNo) const;

    // Inserts a non-bowling row at `at` with `note`; the inserted row takes the date of the row it
    // pushes down, each later row the date of the one after it, the last a new date daysBetween on.
    void insertRow(int at, std::string_view note, int daysBetween, bool euroDates);
    // Removes an inserted row; the later rows take the dates one session earlier.
    void removeInsertedRow(int at);

    // "Position Round": refused (false) when `at` or a later row already has a description.
    // Otherwise the starting lane and lanes of `at` and every later row move down one row (the
    // last rotation is dropped) and `at` is left without pairings.
    bool insertPositionRound(int at);
    // The lanes of `at` and of every later week row without a description move down to the next
    // such row (the last rotation is dropped); rows with a description keep theirs and `at` is
    // left empty.
    void moveLanesDownFrom(int at);
    // Swaps the lanes with the nearest scheduled row above (below); the row the rotation went to,
    // or -1 when there is none.
    int moveUp(int at);
    int moveDown(int at);
    bool canMoveUp(int at) const;
    bool canMoveDown(int at) const;

    void setNote(int at, std::string_view note);
    // A hand-made pairing: the teams of every position and the description ">comment<"
    // (blank when the comment is empty).
    void setManualPairing(int at, const std::vector<int>& teams, std::string_view comment);

    // New dates from a start date and days between; every other cell stays.
    void refillDates(std::string_view startDate, int daysBetween, bool euroDates);
    void setStartLanes(int startLane); // the starting lane of every week row
    void setHeadings(int startLane, int splitEndLane, int splitNextLane);

private:
    int m_positions = 0;
};

struct ScheduleRead {
    std::optional<Schedule> schedule;
    std::string message;
};

// Checks a position round's starting lane typed by the secretary: an odd number from 1 to
// numTeams + startLane - 2. Returns the lane, or nothing (then `message` is shown and the question
// asked again).
std::optional<int> positionRoundLane(std::string_view typed, int cellValue, int numTeams,
                                     int startLane, std::string* message);

// What the week's row says about its pairing.
struct WeekPairing {
    bool found = false;
    bool positionRound = false;
    int startLane = 0;
    std::string note;
    std::string date;
    std::vector<int> teamOrder; // 1..numTeams: the team on each lane position (index 0 unused)
    std::string message;        // why the identity order was kept
    std::string lastDate;       // the date of the schedule's last dated row
};

// The row whose week plus `offset` equals weekNo (0 the week being entered, -1 the next week,
// -2 the week after, +1 the previous week); inserted rows are skipped. Without a matching row, or
// when the row does not give every team a lane of its own (a row left without lanes), the order
// stays 1..numTeams and `message` says so.
WeekPairing pairingForWeek(const Schedule& schedule, int weekNo, int offset, int numTeams);

// Where a position round takes its order from: the team lines of a round already bowled (score
// entry keeps the team of lane position k in element 1 of the k-th team line), or the standing
// (first meets second, third meets fourth). Team lines that do not hold every team once (a week
// entered before the order was kept) count as no source. With neither the numbered order stays.
struct PairingSource {
    bool fromTeamLines = false;
    std::vector<int> standing; // team in place 1, 2, ...
};

// A position round's order from the source; any other week's pairing is left as it is.
void applyPairingSource(WeekPairing& pairing, const PairingSource& source,
                        const std::vector<TeamLine>& teams, int numTeams);

// The date proposed for a week the lane schedule has no row for: the last date bowled plus the
// league's days between weeks, or the schedule's last date plus them while the league has no date
// yet. Empty when neither is a date.
std::string proposedWeekDate(const League& league, const WeekPairing& pairing);

// A position round is paired by the standing of the night it is entered: the week's entry keeps
// the team placed on each lane position in the team lines (element 1 of the k-th line holds the
// team on position k), so that the recaps and a re-entry of the week read the order it was
// bowled in. Any other week leaves the team lines as they are.
void recordPositionRoundOrder(League& league, const WeekPairing& pairing);

// Reads the league's "Lanes.Tvk" and sets WeekStartLane and TeamOrder for the week WeekNo + offset
// names (see pairingForWeek). A missing or damaged file keeps the numbered order and says why.
WeekPairing LoadWeekPairing(League& league, int offset, const PairingSource& source = {});

} // namespace tolvane
