/*
 * Converts an old league folder into current Tolvane files. convertLeague first guards the
 * destination: it refuses an existing league unless replaceExisting is set, and it refuses one
 * whose program folder is held elsewhere. It then reads every listed week, loads the old team,
 * bowler and sub record files, and fixes the number above which subs are renumbered. convertWeek
 * rebuilds each week through the element-move tables and resolvePerson and collects the records
 * its lines name. Those records, converted constants, the menu and the print settings are then
 * placed together with the weeks, and every failure is kept as a problem in the ConversionReport.
 */
#include "converter/Conversion.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <system_error>

#include "converter/PlaceFiles.h"
#include "converter/RecordMapping.h"
#include "store/LeagueFolder.h"
#include "store/Numbers.h"
#include "store/ProgramLock.h"
#include "store/RecordFile.h"
#include "store/Text.h"
#include "store/WeekFile.h"

namespace tolvane::upvane {

namespace {

// Each entry copies count elements, starting at old index oldFirst, to consecutive new indices
// starting at newFirst, as applyLineMoves does. For example, {23, 29, 6} moves old 23..28 to new
// 29..34.
constexpr ElementMove TeamLineMoves[] = {
    {0, 0, 23},  // record number .. division
    {23, 29, 6}, // Hcp1..Hcp6
    {30, 39, 1}, // WinOverride
    {31, 37, 1}, // AvgTotal
    {32, 35, 1}, // ExtraRows
};
constexpr ElementMove BowlerLineMoves[] = {
    {0, 0, 17}, {17, 18, 1}, {18, 20, 1}, {19, 19, 1}, {20, 21, 18}, {38, 17, 1},
};
constexpr ElementMove SubLineMoves[] = {
    {0, 0, 17},  {17, 18, 1}, {18, 19, 1}, {19, 20, 1}, {20, 21, 11},
    {31, 32, 1}, {32, 33, 1}, {34, 35, 4}, {38, 17, 1},
};
// Here newFirst is a setHeader position, not an index. For example, {13, 14, 8} sends old header
// elements 13..20 to positions 14..21.
constexpr ElementMove HeaderMoves[] = {
    {1, 1, 2},   // NumTeams, BowlersPerTeam
    {3, 6, 1},   // BowlersBowling
    {5, 4, 2},   // WeekNo, WeekNo2
    {7, 7, 1},   // StartLane
    {8, 8, 5},   // BowlerHcpHighAfter .. ScoreSheetFlags
    {13, 14, 8}, // ScoreSheetValue .. TeamHcpHighAfter
    {21, 23, 3}, // PaymentsFilled, PotToday, PotToDate
};

// An old sub line whose element 35 is 2 or more is hidden and gets no line in the new week.
constexpr int OldSubHiddenMark = 35;
constexpr int OldTeamHcpFirst = 29;
constexpr int NewBowlerKind = 39; // 1 a bowler's record, 2 a sub's record bowling in a position

template <class Line>
void applyLineMoves(const OldLine& old, Line& line, std::span<const ElementMove> moves) {
    for (const ElementMove& m : moves)
        for (int i = 0; i < m.count; ++i)
            line[static_cast<std::size_t>(m.newFirst + i)] =
                old[static_cast<std::size_t>(m.oldFirst + i)];
}

// Integer fields take toInteger of the value, while the three money positions keep the float.
// Positions without a case are dropped, including 4, where the move {5, 4, 2} sends old element 5.
void setHeader(WeekState& w, int pos, float v) {
    const int i = toInteger(v);
    switch (pos) {
    case 1:
        w.NumTeams = i;
        break;
    case 2:
        w.BowlersPerTeam = i;
        break;
    case 3:
        w.BowlersBowling = i;
        break;
    case 5:
        w.WeekNo = i;
        break;
    case 6:
        w.WeekNo2 = i;
        break;
    case 7:
        w.StartLane = i;
        break;
    case 8:
        w.BowlerHcpHighAfter = i;
        break;
    case 10:
        w.LastColumnKind = i;
        break;
    case 11:
        w.ScoreSheetType = i;
        break;
    case 12:
        w.ScoreSheetFlags = i;
        break;
    case 13:
        w.ScoreSheetValue = i;
        break;
    case 14:
        w.ScoreSheetLines = i;
        break;
    case 15:
        w.TotalAverages = i;
        break;
    case 16:
        w.TotalHandicaps = i;
        break;
    case 17:
        w.AwardsAfterPosting = i;
        break;
    case 18:
        w.TeamHighsKind = i;
        break;
    case 19:
        w.DoubleSpaceTeams = i;
        break;
    case 20:
        w.TeamHcpHighAfter = i;
        break;
    // Money keeps its cents.
    case 21:
        w.PaymentsFilled = v;
        break;
    case 22:
        w.PotToday = v;
        break;
    case 23:
        w.PotToDate = v;
        break;
    default:
        break; // position 9 is not kept by the current week file
    }
}

// Old records by 1-based record number. find gives null for 0, for negatives and for numbers past
// the end.
template <class Rec> struct OldRecords {
    bool present = false;
    std::vector<Rec> records; // record n is records[n - 1]
    const Rec* find(int recNo) const {
        if (recNo < 1 || recNo > static_cast<int>(records.size())) return nullptr;
        return &records[static_cast<std::size_t>(recNo - 1)];
    }
};

// A missing file leaves present false and reports nothing, while an unreadable one is a problem.
// Only whole records are kept: with 100-byte records, a 250-byte file gives two records and a
// partial-record problem.
template <class Rec>
OldRecords<Rec> loadOldRecords(const fs::path& folder, const std::string& name,
                               ConversionReport& report) {
    OldRecords<Rec> out;
    if (!existsInFolder(folder, name)) return out;
    std::optional<std::string> bytes = readWholeFile(findInFolder(folder, name));
    if (!bytes) {
        report.problems.push_back({name, "reading", "The file could not be read."});
        return out;
    }
    out.present = true;
    const std::size_t whole = bytes->size() / Rec::Size;
    for (std::size_t i = 0; i < whole; ++i) {
        Rec rec;
        rec.assign(std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()) + i * Rec::Size,
                             Rec::Size));
        out.records.push_back(rec);
    }
    if (bytes->size() % Rec::Size != 0)
        report.problems.push_back({name, "reading",
                                   "The file ends in a partial record; its " +
                                       std::to_string(whole) +
                                       " whole records were read and the rest was left out."});
    return out;
}

struct Sources {
    OldRecords<OldTeamRec> teams;
    OldRecords<OldBowlrRec> bowlers;
    OldRecords<OldBowlrRec> subs;
};

// One week's contribution: its new file bytes, plus the converted team and person records it
// names, keyed by their new record numbers.
struct WeekOutput {
    std::string bytes;
    std::map<int, TeamRec> teams;
    std::map<int, BowlrRec> people;
};

// NaN never equals its floor, so a NaN code counts as not whole and is rejected.
bool isWhole(float v) {
    return v == std::floor(v);
}

// A person code of a position or sub line: its record in the current file and where it comes
// from. Fills `error` when the code names nothing that can be read.
struct Person {
    int newRecNo = 0;
    int lowered = 0; // the code as the high-score table holds a sub (1000 + sub number)
    bool isSub = false;
};
// Codes up to 1000 are bowler records kept under the same number. Higher codes name a sub, whose
// record moves to highest + sub: with highest 40, code 2003 gives sub 3, lowered 1003 and record
// 43. Either way the converted record goes into out.people.
std::optional<Person> resolvePerson(float codeValue, const Sources& src, int highest,
                                    WeekOutput& out, std::string& error) {
    if (!isWhole(codeValue) || codeValue < 0 || codeValue > 32767) {
        error = "the person code " + numberDigits(codeValue) + " is not a record number";
        return std::nullopt;
    }
    const int code = static_cast<int>(codeValue);
    Person p;
    // A code of 0 would fail here because there is no record 0, so callers skip zero codes first.
    if (code <= 1000) {
        const OldBowlrRec* rec = src.bowlers.find(code);
        if (!rec) {
            error = "bowler record " + std::to_string(code) + " is not in BowlrRec.Trk";
            return std::nullopt;
        }
        p.newRecNo = code;
        out.people[code] = convertBowlerRec(*rec, code);
        return p;
    }
    const int sub = subNumberOfCode(code);
    if (sub < 1 || sub > MaxSubs) {
        error = "the person code " + std::to_string(code) + " names no sub from 1 to " +
                std::to_string(MaxSubs);
        return std::nullopt;
    }
    const OldBowlrRec* rec = src.subs.find(sub);
    if (!rec) {
        error = "sub record " + std::to_string(sub) + " is not in SubRec.Trk";
        return std::nullopt;
    }
    p.isSub = true;
    p.lowered = 1000 + sub;
    p.newRecNo = highest + sub;
    out.people[p.newRecNo] = convertBowlerRec(*rec, p.newRecNo);
    return p;
}

std::optional<std::string> convertWeek(const OldWeek& old, const Sources& src, int highest,
                                       WeekOutput& out) {
    WeekState w;
    w.DateBowled = old.DateBowled;
    for (const ElementMove& m : HeaderMoves)
        for (int i = 0; i < m.count; ++i)
            setHeader(w, m.newFirst + i, old.Header[static_cast<std::size_t>(m.oldFirst + i)]);
    // Cleared after the moves whenever old header element 4 is zero, whatever the moves put there.
    if (old.Header[4] == 0) w.WeekNo2 = 0;

    std::string error;
    for (int t = 1; t <= old.numTeams(); ++t) {
        const OldLine& in = old.Teams[static_cast<std::size_t>(t - 1)];
        const float code = in[0];
        // The team code must be a whole record number before lookup. A missing team record fails
        // the whole week.
        const OldTeamRec* rec = isWhole(code) && code >= 1 && code <= 32767
                                    ? src.teams.find(static_cast<int>(code))
                                    : nullptr;
        if (!rec)
            return "team " + std::to_string(t) + ": team record " + numberDigits(code) +
                   " is not in TeamRec.Trk";
        out.teams[static_cast<int>(code)] = convertTeamRec(*rec);
        // New team lines are indexed by the team number t, while old ones are indexed by t - 1.
        TeamLine& line = w.Teams[static_cast<std::size_t>(t)];
        line = emptyTeamLine();
        applyLineMoves(in, line, TeamLineMoves);
        // HcpSeries is the sum of the six old elements starting at OldTeamHcpFirst, that is old
        // 29..34.
        float sum = 0;
        for (int g = 0; g < 6; ++g)
            sum += in[static_cast<std::size_t>(OldTeamHcpFirst + g)];
        line[TeamLine::HcpSeries] = sum;
    }

    // One map from the old codes to the new record numbers, applied once to the old table.
    std::map<int, int> renumbered;
    // Keys are sub codes in their lowered form. Bowler codes up to 1000 keep their numbers and
    // never enter the map.
    for (int t = 1; t <= old.numTeams(); ++t) {
        for (int p = 1; p <= old.positions(); ++p) {
            const OldLine& in = old.bowler(t, p);
            BowlerLine& line = w.Bowlers(p, t);
            line = emptyBowlerLine();
            applyLineMoves(in, line, BowlerLineMoves);
            // Every position starts as kind 1, including an empty one; a resolved sub turns it to
            // 2.
            line[NewBowlerKind] = 1;
            if (in[0] == 0) continue; // an empty position refers to no record
            auto person = resolvePerson(in[0], src, highest, out, error);
            if (!person)
                return "team " + std::to_string(t) + " position " + std::to_string(p) + ": " +
                       error;
            line[BowlerLine::RecNo] = static_cast<float>(person->newRecNo);
            if (person->isSub) {
                line[NewBowlerKind] = 2;
                renumbered[person->lowered] = person->newRecNo;
            }
        }
    }

    int subsWritten = 0;
    for (int s = 1; s <= old.numSubs(); ++s) {
        const OldLine& in = old.Subs[static_cast<std::size_t>(s - 1)];
        const bool hidden = in[OldSubHiddenMark] >= 2;
        // A hidden line with a bowler code up to 1000 is dropped outright, since it has no sub
        // number to renumber.
        if (in[0] == 0 || (hidden && in[0] <= 1000)) continue;
        // A hidden sub gets no line, but its record is written under its new number so that
        // the high-score entries it holds still name it.
        auto person = resolvePerson(in[0], src, highest, out, error);
        if (!person) {
            if (hidden) continue; // a line that is not written cannot make the week wrong
            return "sub " + std::to_string(s) + ": " + error;
        }
        if (person->isSub) renumbered[person->lowered] = person->newRecNo;
        if (hidden) continue;
        BowlerLine& line = w.Subs[static_cast<std::size_t>(++subsWritten)];
        line = emptyBowlerLine();
        applyLineMoves(in, line, SubLineMoves);
        line[BowlerLine::RecNo] = static_cast<float>(person->newRecNo);
    }
    w.NumSubs = subsWritten;

    for (int c = 1; c <= HighTable::Categories; ++c) {
        for (int k = 1; k <= HighTable::Ranks; ++k) {
            const OldHighEntry& e =
                old.HighTable[static_cast<std::size_t>(c - 1)][static_cast<std::size_t>(k - 1)];
            // Only the lowered form is looked up, so an entry is renumbered only when its number
            // equals a key such as 1003.
            int recNo = e.recNo;
            // Categories 1..4 hold team record numbers, which are never renumbered.
            if (c > 4)
                if (auto it = renumbered.find(recNo); it != renumbered.end()) recNo = it->second;
            // The record number and score are narrowed to 16 bits for the new table.
            w.HighTable.at(c, k) = {static_cast<std::int16_t>(recNo),
                                    static_cast<std::int16_t>(e.score)};
        }
    }

    // The old version number is passed on as the text numberDigits makes of it.
    std::string version = numberDigits(old.Version);
    out.bytes = writeWeekFile(w, version);
    // What is written must load in Tolvane exactly like its own week files.
    WeekState check;
    // The bytes are read back into a scratch WeekState. Any read error fails the week with its
    // line and message, and convertLeague then keeps nothing from this week.
    if (WeekReadResult read = readWeekFile(out.bytes, check); !read.ok())
        return "the converted week would not load (line " + std::to_string(read.error->line) +
               ": " + read.error->what + ")";
    return std::nullopt;
}

// Strips a trailing .Trl in any case and appends .Tvl: Week1.trl becomes Week1.Tvl, and a name
// without .Trl simply gains .Tvl.
std::string newWeekName(const std::string& oldName) {
    std::string name = oldName;
    if (name.size() >= 4 &&
        equalsIgnoreCase(std::string_view(name).substr(name.size() - 4), ".Trl"))
        name.resize(name.size() - 4);
    return name + ".Tvl";
}

// Lays records out by number and fills gaps with default records: keys 2 and 5 give five records,
// of which 1, 3 and 4 are default. Record n sits at index n - 1, so keys must be 1 or more.
template <class Rec> std::string recordFileBytes(const std::map<int, Rec>& records) {
    if (records.empty()) return {};
    std::vector<Rec> all(static_cast<std::size_t>(records.rbegin()->first));
    for (const auto& [recNo, rec] : records)
        all[static_cast<std::size_t>(recNo - 1)] = rec;
    return RecordFile<Rec>::toBytes(all);
}

} // namespace

std::span<const ElementMove> teamLineMoves() {
    return TeamLineMoves;
}
std::span<const ElementMove> bowlerLineMoves() {
    return BowlerLineMoves;
}
std::span<const ElementMove> subLineMoves() {
    return SubLineMoves;
}
std::span<const ElementMove> headerMoves() {
    return HeaderMoves;
}

// Folds the three code bands onto one sub number, so 1003, 2003 and 3003 all give 3. Codes up to
// 1000 give 0, and codes above 4000 give numbers above 1000.
int subNumberOfCode(int code) {
    if (code <= 1000) return 0;
    if (code > 3000) code -= 1000;
    if (code > 2000) code -= 1000;
    return code - 1000;
}

// A folder that cannot be opened yields an empty list. Only regular files whose names end in .Trl,
// in any case, are listed, and a bare ".Trl" is not. The names are sorted by their toUpper form.
std::vector<std::string> listOldWeekFiles(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        std::error_code typeError;
        if (!entry.is_regular_file(typeError)) continue;
        std::string name = entry.path().filename().string();
        if (name.size() > 4 &&
            equalsIgnoreCase(std::string_view(name).substr(name.size() - 4), ".Trl"))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return toUpper(a) < toUpper(b); });
    return names;
}

// Any of the four fixed league files, or any week file found by listWeekFiles, counts as a league
// already present.
bool holdsCurrentLeagueFiles(const fs::path& folder) {
    for (const char* name : {"Constant.Tvk", "TeamRec.Tvk", "BowlrRec.Tvk", "Lanes.Tvk"})
        if (existsInFolder(folder, name)) return true;
    return !listWeekFiles(folder).empty();
}

ConversionReport convertLeague(const fs::path& source, const fs::path& destination,
                               const std::vector<std::string>& weekFiles,
                               const ConversionOptions& options) {
    ConversionReport report;
    std::error_code ec;
    if (!fs::is_directory(source, ec)) {
        report.problems.push_back(
            {source.string(), "reading", "The source folder does not exist."});
        return report;
    }
    // Only a destination that exists and holds league files counts as a league to replace. A new
    // or empty folder is written even without replaceExisting.
    const bool existingLeague = fs::exists(destination, ec) && holdsCurrentLeagueFiles(destination);
    if (existingLeague && !options.replaceExisting) {
        report.destinationRefused = true;
        report.problems.push_back({destination.string(), "destination",
                                   "The folder already holds Tolvane league files; nothing was "
                                   "written."});
        return report;
    }
    // Replacing a league is writing into it: not while Tolvane (other than the one that started
    // this conversion for the league it closed) or tolvane-cli has its program folder.
    ProgramLock lock;
    // The lock is only taken for an existing league. As a local, it lasts until convertLeague
    // returns, so it spans placeFiles.
    if (existingLeague) {
        const fs::path programDir = programFolderOf(destination);
        // A returned holder stops the conversion before any week is read.
        if (auto holder = lockForWriting(lock, programDir, true)) {
            report.destinationInUse = true;
            report.problems.push_back(
                {destination.string(), "destination",
                 "The program folder " + programDir.string() + " is in use by " +
                     describeHolder(*holder) +
                     "; nothing was written. Close it there and convert again."});
            return report;
        }
    }

    // Read every listed week first: the renumbering of subs must see every bowler code.
    struct Week {
        std::string oldName, newName;
        OldWeek old;
    };
    std::vector<Week> weeks;
    // A bad name, an unreadable file or an unparsable week is reported and skipped, and the
    // remaining weeks still go on.
    for (const std::string& name : weekFiles) {
        if (!isPlainFileName(name)) {
            report.problems.push_back({name, "reading", "This is not a file name in the folder."});
            continue;
        }
        std::optional<std::string> bytes = readWholeFile(findInFolder(source, name));
        if (!bytes) {
            report.problems.push_back({name, "reading", "The file could not be read."});
            continue;
        }
        OldWeekResult r = readOldWeekFile(*bytes);
        if (!r.week) {
            report.problems.push_back({name, "reading", oldWeekMessage(name, *r.error)});
            continue;
        }
        weeks.push_back({name, newWeekName(name), std::move(*r.week)});
    }

    Sources src;
    src.teams = loadOldRecords<OldTeamRec>(source, "TeamRec.Trk", report);
    src.bowlers = loadOldRecords<OldBowlrRec>(source, "BowlrRec.Trk", report);
    src.subs = loadOldRecords<OldBowlrRec>(source, "SubRec.Trk", report);

    // Sub records go after the highest bowler record: above every bowler code of every week
    // (positions and sub lists) and every record of the old bowler file.
    int highest = static_cast<int>(src.bowlers.records.size());
    for (const Week& week : weeks) {
        auto raise = [&highest](float code) {
            if (code > 0 && code <= 1000 && isWhole(code))
                highest = std::max(highest, static_cast<int>(code));
        };
        for (const OldLine& line : week.old.Bowlers)
            raise(line[0]);
        for (const OldLine& line : week.old.Subs)
            raise(line[0]);
    }
    report.highestBowlerRec = highest;

    std::map<int, TeamRec> teamRecords;
    std::map<int, BowlrRec> bowlerRecords;
    std::vector<std::pair<std::string, std::string>> weekOutputs; // name, bytes
    // A failing week is reported and leaves nothing behind. When several weeks give the same
    // record number, the later week's record is kept.
    for (const Week& week : weeks) {
        WeekOutput out;
        if (auto error = convertWeek(week.old, src, highest, out)) {
            report.problems.push_back(
                {week.oldName, "converting",
                 "The week file " + week.oldName + " was not converted: " + *error + "."});
            continue;
        }
        for (auto& [recNo, rec] : out.people)
            bowlerRecords[recNo] = rec;
        for (auto& [recNo, rec] : out.teams)
            teamRecords[recNo] = rec;
        weekOutputs.emplace_back(week.newName, std::move(out.bytes));
    }

    std::vector<std::pair<std::string, std::string>> outputs; // name, bytes, in writing order
    if (!teamRecords.empty()) outputs.emplace_back("TeamRec.Tvk", recordFileBytes(teamRecords));
    if (!bowlerRecords.empty())
        outputs.emplace_back("BowlrRec.Tvk", recordFileBytes(bowlerRecords));

    // Constant.Tvk is written only from at least one full old record. Without it the other files
    // are still placed.
    if (!existsInFolder(source, "Constant.trk")) {
        report.problems.push_back({"Constant.trk", "reading", "The file is missing."});
    } else if (auto bytes = readWholeFile(findInFolder(source, "Constant.trk"));
               !bytes || bytes->size() < OldConstants::Size) {
        report.problems.push_back(
            {"Constant.trk", "reading",
             bytes ? "The file is shorter than one record of 1200 bytes; Constant.Tvk was not "
                     "written."
                   : "The file could not be read."});
    } else {
        OldConstants old;
        old.assign(
            std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), OldConstants::Size));
        LeagueConstants c = convertConstants(old);
        // The last record numbers are raised to cover what is written: a LastBowlerRecNo of 30
        // becomes 45 when sub record 45 was written.
        if (!teamRecords.empty() && c.LastTeamRecNo() < teamRecords.rbegin()->first)
            c.setLastTeamRecNo(static_cast<std::int16_t>(teamRecords.rbegin()->first));
        if (!bowlerRecords.empty() && c.LastBowlerRecNo() < bowlerRecords.rbegin()->first)
            c.setLastBowlerRecNo(static_cast<std::int16_t>(bowlerRecords.rbegin()->first));
        outputs.emplace_back(
            "Constant.Tvk",
            std::string(reinterpret_cast<const char*>(c.bytes().data()), LeagueConstants::Size));
    }

    // Menu.sav is optional; when present, it is converted into Menu.Tvk.
    if (existsInFolder(source, "Menu.sav")) {
        if (auto bytes = readWholeFile(findInFolder(source, "Menu.sav")))
            outputs.emplace_back("Menu.Tvk", convertMenuFile(*bytes));
        else
            report.problems.push_back({"Menu.sav", "reading", "The file could not be read."});
    }
    if (existsInFolder(source, "RtPrintIni.Ini")) {
        // Copied also when the source is the destination: the conversion's files are placed
        // together, and an unchanged file stays where it is.
        if (auto bytes = readWholeFile(findInFolder(source, "RtPrintIni.Ini")))
            outputs.emplace_back("RtPrintIni.Ini", std::move(*bytes));
        else
            report.problems.push_back({"RtPrintIni.Ini", "reading", "The file could not be read."});
    }

    // A league without a single week does not load: nothing is written, and a league that is
    // there stays as it is.
    if (weekOutputs.empty()) return report;
    // Weeks go after every other output, so indices from firstWeek on are exactly the week files.
    const std::size_t firstWeek = outputs.size();
    outputs.insert(outputs.end(), std::make_move_iterator(weekOutputs.begin()),
                   std::make_move_iterator(weekOutputs.end()));
    const Placement placed = placeFiles(destination, outputs, "Before conversion");
    // When placeFiles reports a problem, the report lists nothing as written or converted.
    if (!placed.problem.empty()) {
        report.problems.push_back({placed.problemFile, "writing", placed.problem});
        return report;
    }
    report.setAsideFolder = placed.setAsideFolder;
    // Everything placed is listed as written, but only the entries from firstWeek on count as
    // converted.
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        report.written.push_back(outputs[i].first);
        if (i >= firstWeek) report.converted.push_back(outputs[i].first);
    }
    report.teamRecordsWritten = static_cast<int>(teamRecords.size());
    report.bowlerRecordsWritten = static_cast<int>(bowlerRecords.size());
    return report;
}

// Lists the converted weeks, the counts, any set-aside folder and each problem, then closes with
// either the success line or the problem count, where one problem reads "1 problem".
std::string conversionSummary(const ConversionReport& report) {
    std::string out;
    for (const std::string& name : report.converted)
        out += "Converted " + name + "\n";
    out += std::to_string(report.converted.size()) + " week files converted, " +
           std::to_string(report.teamRecordsWritten) + " team records and " +
           std::to_string(report.bowlerRecordsWritten) + " bowler and sub records written.\n";
    if (!report.setAsideFolder.empty())
        out += "The league files that were in the folder are kept in its subfolder \"" +
               report.setAsideFolder + "\".\n";
    for (const ConversionProblem& p : report.problems)
        out += p.file + " (" + p.step + "): " + p.message + "\n";
    out += report.allConverted() ? "All files have been converted\n"
                                 : std::to_string(report.problems.size()) +
                                       (report.problems.size() == 1 ? " problem" : " problems") +
                                       "; not all files were converted.\n";
    return out;
}

} // namespace tolvane::upvane
