/*
 * Builds, reads, edits and writes the season's lane schedule, and derives each week's team order
 * from it. Rotation tables are text with one line per week of two-column team numbers;
 * makeRoundRobin makes one, and Schedule::build spreads it over dated week rows. Schedule::read
 * and bytes convert between rows and fixed-size lane records, the last record holding the
 * headings. pairingForWeek picks a week's row, applyPairingSource reorders a position round, and
 * LoadWeekPairing joins both to the league's lane file and writes the result into the league.
 */
#include "setup/Schedule.h"

#include <algorithm>
#include <utility>

#include "store/Dates.h"
#include "store/LaneRec.h"
#include "store/LeagueRecords.h"
#include "store/Numbers.h"
#include "store/Text.h"

namespace tolvane {

namespace {

// Clamps instead of wrapping: -3 is stored as 0 and 300 as 255.
std::uint8_t slotByte(int v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0, 255));
}

} // namespace

// ---- rotation tables ----

std::string RotationTable::fileName(int numTeams) {
    return std::to_string(numTeams) + "Lanes.asn";
}

std::optional<RotationTable> RotationTable::parse(std::string_view text, int numTeams) {
    if (numTeams < 1 || numTeams > MaxLanePositions) return std::nullopt;
    RotationTable table;
    std::size_t pos = 0;
    bool title = true;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        // Lines end at '\n', and a trailing '\r' is dropped, so CRLF files read the same.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // The first line is a title and is never read as a week, even when it holds numbers.
        if (title) {
            title = false;
            continue;
        }
        if (line.find(WrapMarker) != std::string_view::npos) break;
        if (trimBlanks(line).empty()) continue;
        // Position k is read from columns 2k and 2k+1, so " 3 1 4 2" gives 3, 1, 4, 2 for four
        // teams. A short line leaves its remaining positions 0, and one number above the team
        // count rejects the whole table.
        std::vector<int> week(numTeams, 0);
        for (int k = 0; k < numTeams; ++k) {
            std::size_t at = static_cast<std::size_t>(2 * k);
            if (at >= line.size()) break;
            int team = static_cast<int>(Val(line.substr(at, 2)));
            if (team < 0 || team > numTeams) return std::nullopt;
            week[k] = team;
        }
        table.weeks.push_back(std::move(week));
    }
    if (table.weeks.empty()) return std::nullopt;
    return table;
}

std::optional<RotationTable> RotationTable::read(const fs::path& file, int numTeams) {
    auto text = readWholeFile(file);
    if (!text) return std::nullopt;
    return parse(*text, numTeams);
}

std::string RotationTable::format(const RotationTable& table, int numTeams) {
    // Written in the shape parse expects: a title line, two-column numbers, then the wrap marker,
    // each line ending in CRLF.
    std::string out = "Lane rotation for " + std::to_string(numTeams) + " teams\r\n";
    for (const auto& week : table.weeks) {
        for (int team : week)
            out += rightJustify(std::to_string(team), 2);
        out += "\r\n";
    }
    out += std::string(WrapMarker) + "\r\n";
    return out;
}

RotationTable makeRoundRobin(int numTeams) {
    RotationTable table;
    // An odd count, or one below two, gives an empty table. With N teams the round has N-1 weeks
    // and N/2 lane pairs.
    if (numTeams < 2 || numTeams % 2 != 0) return table;
    const int m = numTeams - 1, pairs = numTeams / 2;
    // How often each team has bowled on each lane pair so far.
    std::vector<std::vector<int>> used(numTeams + 1, std::vector<int>(pairs, 0));
    for (int w = 0; w < m; ++w) {
        std::vector<int> week(numTeams, 0);
        std::vector<bool> taken(pairs, false);
        for (int j = 0; j < pairs; ++j) {
            // The circle method: the last team stays, the others turn one place a week.
            int a = j == 0 ? numTeams : 1 + (w + j) % m;
            int b = 1 + (w - j + m) % m;
            // On odd weeks the fixed team's pair is swapped, so the fixed team alternates between
            // the first and second position of its lane pair.
            if (j == 0 && w % 2 == 1) std::swap(a, b);
            // The pair goes to the free lane pair its two teams have bowled on least, so the
            // teams move across the lanes during the round.
            int best = -1;
            // Ties go to the lowest free lane pair, since only a strictly smaller count replaces
            // `best`. In week 0 every count is 0, so pair j takes lane pair j.
            for (int lane = 0; lane < pairs; ++lane)
                if (!taken[lane] &&
                    (best < 0 || used[a][lane] + used[b][lane] < used[a][best] + used[b][best]))
                    best = lane;
            taken[best] = true;
            ++used[a][best];
            ++used[b][best];
            week[2 * best] = a;
            week[2 * best + 1] = b;
        }
        table.weeks.push_back(std::move(week));
    }
    return table;
}

// ---- lane headings ----

std::vector<int> laneHeadings(int positions, int startLane, int splitEndLane, int splitNextLane) {
    if (startLane == 0) startLane = 1;
    std::vector<int> out(static_cast<std::size_t>(std::max(positions, 0)));
    for (int k = 0; k < positions; ++k)
        out[k] = startLane + k;
    // With 6 positions, start 1, split end 2 and next 11, the headings are 1, 2, 11, 12, 13, 14. A
    // split end lane not among the headings changes nothing, and a start lane of 0 counts as 1.
    if (splitEndLane + splitNextLane != 0) {
        auto at = std::find(out.begin(), out.end(), splitEndLane);
        if (at != out.end()) {
            int lane = splitNextLane;
            for (++at; at != out.end(); ++at)
                *at = lane++;
        }
    }
    return out;
}

// ---- the schedule ----

Schedule::Schedule(int positions) : m_positions(std::clamp(positions, 0, MaxLanePositions)) {
    headings.assign(m_positions, 0);
}

ScheduleRead Schedule::read(const fs::path& file, int positions) {
    ScheduleRead result;
    const std::string name = file.filename().string();
    auto text = readWholeFile(file);
    if (!text) {
        result.message = "The lane schedule " + name + " cannot be read.";
        return result;
    }
    // An empty file or a partial record is refused before any record is parsed. Each failure fills
    // only the message and leaves no schedule.
    if (text->empty() || text->size() % LaneRec::Size != 0) {
        result.message = "The lane schedule " + name + " is damaged: its size (" +
                         std::to_string(text->size()) + " bytes) is not a whole number of " +
                         std::to_string(LaneRec::Size) + "-byte records.";
        return result;
    }
    const std::size_t count = text->size() / LaneRec::Size;
    auto recordAt = [&](std::size_t i) {
        LaneRec rec;
        rec.assign(
            std::span(reinterpret_cast<const std::uint8_t*>(text->data()) + i * LaneRec::Size,
                      LaneRec::Size));
        return rec;
    };
    // The last record must be the heading, so 3 records make 2 week rows and the heading. count is
    // at least 1 here, since an empty file was refused.
    LaneRec heading = recordAt(count - 1);
    if (heading.slot(1) != LaneRec::HeadingMarker) {
        result.message = "The lane schedule " + name + " is damaged: its last record (" +
                         std::to_string(count) + ") is not the lane heading.";
        return result;
    }
    Schedule s(positions);
    for (std::size_t i = 0; i + 1 < count; ++i) {
        LaneRec rec = recordAt(i);
        // Unlike LaneTable::read, which stops at the first heading, an earlier heading here makes
        // the whole file count as damaged.
        if (rec.slot(1) == LaneRec::HeadingMarker) {
            result.message = "The lane schedule " + name + " is damaged: record " +
                             std::to_string(i + 1) + " is a lane heading before the last record.";
            return result;
        }
        ScheduleRow row;
        row.week = trimBlanks(rec.LaneWeek());
        row.date = rec.LaneDate();
        row.note = rec.LaneNote();
        row.marked = !trimBlanks(row.note).empty();
        row.startLane = rec.slot(1);
        row.lanes.resize(s.m_positions);
        for (int k = 0; k < s.m_positions; ++k)
            row.lanes[k] = rec.slot(k + 2);
        // The record's bytes are kept so that bytes() starts from them and leaves everything it
        // does not rewrite unchanged.
        row.raw.assign(reinterpret_cast<const char*>(rec.bytes().data()), LaneRec::Size);
        s.rows.push_back(std::move(row));
    }
    for (int k = 0; k < s.m_positions; ++k)
        s.headings[k] = heading.slot(k + 2);
    s.headingRaw.assign(reinterpret_cast<const char*>(heading.bytes().data()), LaneRec::Size);
    result.schedule = std::move(s);
    return result;
}

std::string Schedule::bytes() const {
    std::string out;
    out.reserve((rows.size() + 1) * LaneRec::Size);
    auto append = [&](const LaneRec& rec) {
        out.append(reinterpret_cast<const char*>(rec.bytes().data()), LaneRec::Size);
    };
    auto base = [](const std::string& raw) {
        LaneRec rec;
        // Rows made by build or insertRow have no stored bytes, so they start from a record with
        // blank week, date and description.
        if (raw.size() == LaneRec::Size)
            rec.assign(std::span(reinterpret_cast<const std::uint8_t*>(raw.data()), raw.size()));
        else
            rec.setLaneWeek(""), rec.setLaneDate(""), rec.setLaneNote("");
        return rec;
    };
    for (const ScheduleRow& row : rows) {
        LaneRec rec = base(row.raw);
        // A text field is rewritten only when it changed, so its stored bytes survive otherwise.
        if (trimBlanks(rec.LaneWeek()) != row.week) rec.setLaneWeek(row.week);
        if (rec.LaneDate() != row.date) rec.setLaneDate(row.date);
        if (rec.LaneNote() != row.note) rec.setLaneNote(row.note);
        // Slot 1 holds the start lane and slots 2 to positions+1 hold the lanes. Missing lanes are
        // written as 0, and slots past the positions keep the stored record's bytes.
        rec.setSlot(1, slotByte(row.startLane));
        for (int k = 0; k < m_positions; ++k)
            rec.setSlot(k + 2, slotByte(k < static_cast<int>(row.lanes.size()) ? row.lanes[k] : 0));
        append(rec);
    }
    // The heading is always written last, with the marker in slot 1, as read requires.
    LaneRec heading = base(headingRaw);
    heading.setSlot(1, LaneRec::HeadingMarker);
    for (int k = 0; k < m_positions; ++k)
        heading.setSlot(k + 2, slotByte(k < static_cast<int>(headings.size()) ? headings[k] : 0));
    append(heading);
    return out;
}

std::string Schedule::write(const fs::path& file) const {
    return writeFileAtomic(file, bytes());
}

Schedule Schedule::build(const RotationTable& rotation, int positions, int weeks,
                         std::string_view startDate, int daysBetween, bool euroDates,
                         int startLane) {
    Schedule s(positions);
    // Row i is week i+1, dated startDate plus i times daysBetween: a start day D with 7 days
    // between gives D, D+7, D+14.
    std::int32_t day = DateToDayNumber(startDate, euroDates);
    for (int i = 0; i < weeks; ++i) {
        ScheduleRow row;
        row.week = std::to_string(i + 1);
        row.date = DayNumberToDate(day, euroDates);
        row.startLane = startLane;
        row.lanes.assign(s.m_positions, 0);
        if (!rotation.weeks.empty()) {
            const auto& line = rotation.week(i);
            for (int k = 0; k < s.m_positions && k < static_cast<int>(line.size()); ++k)
                row.lanes[k] = line[k];
        }
        s.rows.push_back(std::move(row));
        day += daysBetween;
    }
    return s;
}

bool Schedule::hasSchedule(int row) const {
    if (row < 0 || row >= static_cast<int>(rows.size())) return false;
    const auto& lanes = rows[row].lanes;
    // A row counts as scheduled when its second position holds a team. Rows zeroed by insertRow or
    // insertPositionRound do not count, and a row with fewer than two positions never does.
    return lanes.size() >= 2 && lanes[1] > 0;
}

int Schedule::firstScheduledRow() const {
    for (int i = 0; i < static_cast<int>(rows.size()); ++i)
        if (hasSchedule(i)) return i;
    return -1;
}

int Schedule::lastScheduledRow() const {
    for (int i = static_cast<int>(rows.size()) - 1; i >= 0; --i)
        if (hasSchedule(i)) return i;
    return -1;
}

int Schedule::currentRow(int weekNo) const {
    // Week 0 means the first row. Rows for which inserted() holds are never matched, and the week
    // text is read as a number.
    if (weekNo == 0) return rows.empty() ? -1 : 0;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i)
        if (!rows[i].inserted() && Val(rows[i].week) == weekNo) return i;
    return -1;
}

void Schedule::insertRow(int at, std::string_view note, int daysBetween, bool euroDates) {
    // `at` is clamped, so a negative index inserts first and one past the end appends.
    at = std::clamp(at, 0, static_cast<int>(rows.size()));
    ScheduleRow row;
    row.note = std::string(note.substr(0, NoteWidth));
    row.marked = true;
    row.lanes.assign(m_positions, 0);
    rows.insert(rows.begin() + at, std::move(row));
    // Dates stay in their places while rows move. With dates D, D+7, D+14 and an insert at 1, the
    // rows read D, new row D+7, D+14, D+21; the last date is the one before plus daysBetween. In
    // an empty schedule the new row keeps a blank date.
    const int last = static_cast<int>(rows.size()) - 1;
    for (int i = at; i < last; ++i)
        rows[i].date = rows[i + 1].date;
    if (last > 0)
        rows[last].date = DayNumberToDate(
            DateToDayNumber(rows[last - 1].date, euroDates) + daysBetween, euroDates);
}

void Schedule::removeInsertedRow(int at) {
    if (at < 0 || at >= static_cast<int>(rows.size()) || !rows[at].inserted()) return;
    // The reverse of insertRow: each later row takes the date before it. D, inserted D+7, D+14,
    // D+21 becomes D, D+7, D+14, and the last date is dropped. Rows for which inserted() is false
    // are ignored.
    for (int i = static_cast<int>(rows.size()) - 1; i > at; --i)
        rows[i].date = rows[i - 1].date;
    rows.erase(rows.begin() + at);
}

bool Schedule::insertPositionRound(int at) {
    if (at < 0 || at >= static_cast<int>(rows.size())) return false;
    // Refused when `at` is out of range or when any row from it onward has a non-blank
    // description. The shift below moves every later row's lanes regardless of notes.
    for (int i = at; i < static_cast<int>(rows.size()); ++i)
        if (!trimBlanks(rows[i].note).empty()) return false;
    // Start lanes and lanes move down one row and the last row's are dropped. Dates, week numbers
    // and notes stay where they are.
    for (int i = static_cast<int>(rows.size()) - 1; i > at; --i) {
        rows[i].startLane = rows[i - 1].startLane;
        rows[i].lanes = rows[i - 1].lanes;
    }
    rows[at].startLane = 0;
    rows[at].lanes.assign(m_positions, 0);
    setNote(at, PositionRoundNote);
    return true;
}

void Schedule::moveLanesDownFrom(int at) {
    if (at < 0 || at >= static_cast<int>(rows.size())) return;
    // The rotations move from week row to week row: a row with a description (a holiday or a
    // comment, a position round, a hand-made pairing, a split season) keeps what it has, so no
    // rotation is lost in a holiday and no week is left without lanes behind one.
    std::vector<int> chain{at};
    for (int i = at + 1; i < static_cast<int>(rows.size()); ++i)
        if (!rows[i].inserted() && trimBlanks(rows[i].note).empty()) chain.push_back(i);
    // With a described row at 2 and `at` 1, the chain is 1, 3, 4 and so on. Row 3 takes row 1's
    // lanes, row 4 takes row 3's, and the last chain row's lanes are dropped. `at` itself joins
    // the chain whatever its note.
    for (std::size_t j = chain.size() - 1; j > 0; --j)
        rows[chain[j]].lanes = rows[chain[j - 1]].lanes;
    rows[at].lanes.assign(m_positions, 0);
}

bool Schedule::canMoveUp(int at) const {
    return hasSchedule(at) && at > firstScheduledRow();
}

bool Schedule::canMoveDown(int at) const {
    return hasSchedule(at) && at < lastScheduledRow();
}

int Schedule::moveUp(int at) {
    if (!canMoveUp(at)) return -1;
    for (int i = at - 1; i >= 0; --i)
        if (hasSchedule(i)) {
            // Only lanes are swapped with the nearest scheduled row; dates, notes and start lanes
            // stay. The other row's index is returned, or -1 when the move is refused.
            std::swap(rows[i].lanes, rows[at].lanes);
            return i;
        }
    return -1;
}

int Schedule::moveDown(int at) {
    if (!canMoveDown(at)) return -1;
    for (int i = at + 1; i < static_cast<int>(rows.size()); ++i)
        if (hasSchedule(i)) {
            std::swap(rows[i].lanes, rows[at].lanes);
            return i;
        }
    return -1;
}

void Schedule::setNote(int at, std::string_view note) {
    if (at < 0 || at >= static_cast<int>(rows.size())) return;
    // The stored note is cut to NoteWidth, while `marked` follows the whole text given.
    rows[at].note = std::string(note.substr(0, NoteWidth));
    rows[at].marked = !trimBlanks(note).empty();
}

void Schedule::setManualPairing(int at, const std::vector<int>& teams, std::string_view comment) {
    if (at < 0 || at >= static_cast<int>(rows.size())) return;
    auto& lanes = rows[at].lanes;
    lanes.assign(m_positions, 0);
    for (int k = 0; k < m_positions && k < static_cast<int>(teams.size()); ++k)
        lanes[k] = teams[k];
    std::string text = trimBlanks(comment);
    // A comment "Manually Pair Teams" is stored as ">Manually Pair Teams<". A blank comment clears
    // the description and the mark.
    setNote(at, text.empty() ? std::string() : ">" + text + "<");
}

void Schedule::refillDates(std::string_view startDate, int daysBetween, bool euroDates) {
    std::int32_t day = DateToDayNumber(startDate, euroDates);
    for (ScheduleRow& row : rows) {
        row.date = DayNumberToDate(day, euroDates);
        day += daysBetween;
    }
}

void Schedule::setStartLanes(int startLane) {
    for (ScheduleRow& row : rows)
        if (!row.inserted()) row.startLane = startLane;
}

void Schedule::setHeadings(int startLane, int splitEndLane, int splitNextLane) {
    headings = laneHeadings(m_positions, startLane, splitEndLane, splitNextLane);
}

std::optional<int> positionRoundLane(std::string_view typed, int cellValue, int numTeams,
                                     int startLane, std::string* message) {
    // The bound is the first lane of the last pair: 8 teams from lane 1 give 7, so 1, 3, 5 and 7
    // are accepted.
    const int bound = numTeams + startLane - 2;
    std::string text = trimBlanks(typed);
    // A blank entry keeps the cell's value when it is odd, without checking it against the bound.
    if (text.empty() && cellValue % 2 == 1) return cellValue;
    int lane = static_cast<int>(Val(text));
    // The text must be a whole odd number in 1..bound. Comparing with Val rejects "3.5", which the
    // int cast alone would turn into 3.
    if (!text.empty() && lane % 2 == 1 && lane >= 1 && lane <= bound &&
        static_cast<double>(lane) == Val(text))
        return lane;
    if (message)
        *message = "Starting lane must be an odd number between 1 and " + std::to_string(bound);
    return std::nullopt;
}

WeekPairing pairingForWeek(const Schedule& schedule, int weekNo, int offset, int numTeams) {
    WeekPairing p;
    numTeams = std::clamp(numTeams, 0, MaxLanePositions);
    // Entry 0 is unused. Until a complete row is found, the order is 1..numTeams, the numbered
    // order the messages refer to.
    p.teamOrder.assign(static_cast<std::size_t>(numTeams) + 1, 0);
    for (int k = 1; k <= numTeams; ++k)
        p.teamOrder[k] = k;
    // lastDate is the last non-blank date of any row, inserted rows included; proposedWeekDate
    // falls back to it.
    for (const ScheduleRow& row : schedule.rows)
        if (!trimBlanks(row.date).empty()) p.lastDate = trimBlanks(row.date);
    for (const ScheduleRow& row : schedule.rows) {
        if (row.inserted()) continue;
        // offset shifts the schedule's week numbers: with offset 0, league week 3 matches the row
        // whose week cell reads 3.
        if (static_cast<int>(Val(row.week)) + offset != weekNo) continue;
        p.found = true;
        p.startLane = row.startLane;
        p.note = trimBlanks(row.note);
        p.date = row.date;
        p.positionRound = p.note == PositionRoundNote;
        // A position round keeps the numbered order here, and applyPairingSource may replace it.
        if (p.positionRound) return p;
        // Every team on a lane of its own, or the row cannot pair the week: a team 0 or a team
        // twice would leave a team without its match.
        std::vector<int> order(p.teamOrder.size(), 0);
        std::vector<bool> seen(p.teamOrder.size(), false);
        bool complete = true, anyLane = false;
        // Position k takes lanes[k-1]. With 4 teams, lanes 3,1,4,2 give the order 3,1,4,2. Lanes
        // 3,1,3,2 repeat team 3, so the order stays 1,2,3,4 and a message is set.
        for (int k = 1; k <= numTeams; ++k) {
            const int team = k - 1 < static_cast<int>(row.lanes.size()) ? row.lanes[k - 1] : 0;
            anyLane = anyLane || team != 0;
            if (team < 1 || team > numTeams || seen[static_cast<std::size_t>(team)]) {
                complete = false;
                continue;
            }
            seen[static_cast<std::size_t>(team)] = true;
            order[static_cast<std::size_t>(k)] = team;
        }
        if (complete)
            p.teamOrder = std::move(order);
        else
            p.message = "Week " + std::to_string(weekNo - offset) + " of the lane schedule " +
                        (anyLane ? "does not give every team a lane" : "has no lanes") +
                        "; the teams keep their numbered order.";
        return p;
    }
    // No row matched, so found stays false, with start lane 0 and a blank date; PairTeamPresenter
    // then asks for a date.
    p.message = "The lane schedule has no week " + std::to_string(weekNo - offset) +
                "; the teams keep their numbered order.";
    return p;
}

void applyPairingSource(WeekPairing& p, const PairingSource& source,
                        const std::vector<TeamLine>& teams, int numTeams) {
    // Only a position round is reordered, and only when the order has an entry for every team.
    if (!p.positionRound) return;
    numTeams = std::clamp(numTeams, 0, MaxLanePositions);
    if (static_cast<int>(p.teamOrder.size()) <= numTeams) return;
    auto valid = [&](int team) { return team >= 1 && team <= numTeams; };
    // The first choice is the SchedPos values that recordPositionRoundOrder stored in the team
    // lines. They are used only when every value is a whole, valid team number seen once.
    if (source.fromTeamLines && static_cast<int>(teams.size()) > numTeams) {
        std::vector<int> order(static_cast<std::size_t>(numTeams) + 1, 0);
        std::vector<bool> seen(static_cast<std::size_t>(numTeams) + 1, false);
        bool complete = true;
        for (int k = 1; k <= numTeams && complete; ++k) {
            const float stored = teams[static_cast<std::size_t>(k)][TeamLine::SchedPos];
            const int team = static_cast<int>(stored);
            complete = valid(team) && static_cast<float>(team) == stored &&
                       !seen[static_cast<std::size_t>(team)];
            if (!complete) break;
            seen[static_cast<std::size_t>(team)] = true;
            order[static_cast<std::size_t>(k)] = team;
        }
        if (complete) {
            for (int k = 1; k <= numTeams; ++k)
                p.teamOrder[k] = order[static_cast<std::size_t>(k)];
            return;
        }
    }
    // Otherwise the standing list is used when it covers every team, with an out-of-range entry
    // becoming 0. With neither source, the numbered order stays.
    if (static_cast<int>(source.standing.size()) >= numTeams) {
        for (int k = 1; k <= numTeams; ++k)
            p.teamOrder[k] = valid(source.standing[k - 1]) ? source.standing[k - 1] : 0;
    }
}

std::string proposedWeekDate(const League& league, const WeekPairing& pairing) {
    const bool euro = league.constants.EuroDates() != 0;
    const int days = league.constants.DaysBetween() > 0 ? league.constants.DaysBetween() : 7;
    // DateBowled is tried before the schedule's last date. The first that is a calendar date is
    // moved on by the days between weeks (7 when that setting is 0 or less), so D gives D+7. The
    // result is empty when neither is a date.
    for (const std::string& last : {trimBlanks(league.DateBowled), pairing.lastDate})
        if (isCalendarDate(last, euro))
            return DayNumberToDate(DateToDayNumber(last, euro) + days, euro);
    return {};
}

void recordPositionRoundOrder(League& league, const WeekPairing& pairing) {
    if (!pairing.positionRound) return;
    const int numTeams = std::min(league.teamCount(), MaxLanePositions);
    // Each position's team is stored as a float in its team line's SchedPos, the value
    // applyPairingSource reads back when the source asks for team lines.
    for (int k = 1; k <= numTeams && k < static_cast<int>(pairing.teamOrder.size()) &&
                    k < static_cast<int>(league.Teams.size());
         ++k)
        league.Teams[static_cast<std::size_t>(k)][TeamLine::SchedPos] =
            static_cast<float>(pairing.teamOrder[static_cast<std::size_t>(k)]);
}

WeekPairing LoadWeekPairing(League& league, int offset, const PairingSource& source) {
    const int numTeams = league.teamCount();
    Schedule schedule(numTeams);
    std::string problem;
    fs::path file = league.file(LanesFileName);
    std::error_code ec;
    // A missing or unreadable file leaves an empty schedule. pairingForWeek then finds no week,
    // and the file's problem is put before its message.
    if (fs::exists(file, ec)) {
        auto read = Schedule::read(file, numTeams);
        if (read.schedule)
            schedule = std::move(*read.schedule);
        else
            problem = read.message;
    } else {
        problem = std::string("The league has no lane schedule (") + LanesFileName + ").";
    }
    WeekPairing p = pairingForWeek(schedule, league.WeekNo, offset, numTeams);
    if (!problem.empty()) p.message = problem + " " + p.message;
    applyPairingSource(p, source, league.Teams, numTeams);
    // This changes the league passed in. PairTeamPresenter::reload passes a scratch copy, so its
    // own league changes only in accept.
    league.WeekStartLane = p.startLane;
    league.resetTeamOrder();
    for (int k = 1; k <= numTeams; ++k)
        league.TeamOrder[k] = static_cast<std::int16_t>(p.teamOrder[k]);
    return p;
}

} // namespace tolvane
