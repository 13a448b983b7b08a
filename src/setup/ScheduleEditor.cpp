/*
 * ScheduleEditor connects the Schedule tab to the Schedule it holds in m_schedule. open reads the
 * league's lanes file and moves a damaged file aside. build makes a fresh schedule from the
 * rotation table in the program files folder and saves it at once. chooseItem applies one
 * description-menu choice to a row and reports through ItemResult whether the caller should ask
 * for a position round's lane or collect a manual pairing for setManualPairing. Other edits stay
 * in memory until save writes the whole file. Most methods do nothing while no schedule is loaded.
 */
#include "setup/ScheduleEditor.h"

#include <algorithm>

#include "store/LeagueRecords.h"
#include "store/Numbers.h"
#include "store/Text.h"

namespace tolvane {

// Picks an unused name beside the file, replacing its extension: "<stem>.bad", then ".bad2",
// ".bad3" and on. With Lanes.bad and Lanes.bad2 present it returns Lanes.bad3. An error from
// exists counts as absent, so that name is returned.
fs::path setAsideName(const fs::path& file) {
    std::error_code ec;
    fs::path base = file.parent_path() / (file.stem().string() + ".bad");
    if (!fs::exists(base, ec)) return base;
    for (int i = 2;; ++i) {
        fs::path next = file.parent_path() / (file.stem().string() + ".bad" + std::to_string(i));
        if (!fs::exists(next, ec)) return next;
    }
}

ScheduleEditor::ScheduleEditor(fs::path leagueFolder, fs::path programFiles)
    : m_folder(std::move(leagueFolder)), m_programFiles(std::move(programFiles)) {
    // The lanes file path is fixed here; open, build and save all read or write this one path.
    m_lanesFile = findInFolder(m_folder, LanesFileName);
}

void ScheduleEditor::open(int positions, Prompter& prompter) {
    // Cleared first, so a missing or unusable file leaves no schedule rather than the one loaded
    // before.
    m_schedule.reset();
    std::error_code ec;
    if (!fs::exists(m_lanesFile, ec)) return;
    ScheduleRead read = Schedule::read(m_lanesFile, positions);
    if (read.schedule) {
        m_schedule = std::move(read.schedule);
        return;
    }
    // The unusable file is renamed so the next build does not write over it; when the rename fails
    // the message says so instead.
    fs::path aside = setAsideName(m_lanesFile);
    fs::rename(m_lanesFile, aside, ec);
    std::string text = read.message + "\n";
    if (ec)
        text += "It could not be renamed (" + ec.message() + ").";
    else
        text += "It has been kept as " + aside.filename().string() + ".";
    text += " The schedule must be built again.";
    prompter.message(text, "Lane Schedule", Icon::Exclamation);
}

// Only stores the lanes; build calls this to set defaults before any rows exist.
void ScheduleEditor::setLanesQuietly(int startLane, int splitEndLane, int splitNextLane) {
    m_startLane = startLane;
    m_splitEndLane = splitEndLane;
    m_splitNextLane = splitNextLane;
}

// With a schedule, both the headings and every week row's starting lane take the new values;
// without one they wait for the next build.
void ScheduleEditor::setLanes(int startLane, int splitEndLane, int splitNextLane) {
    setLanesQuietly(startLane, splitEndLane, splitNextLane);
    if (!m_schedule) return;
    m_schedule->setHeadings(m_startLane, m_splitEndLane, m_splitNextLane);
    m_schedule->setStartLanes(m_startLane);
}

// Compared after trimming, so blanks stored around the description do not hide a position round.
bool ScheduleEditor::hasPositionRound() const {
    if (!m_schedule) return false;
    for (const ScheduleRow& row : m_schedule->rows)
        if (trimBlanks(row.note) == PositionRoundNote) return true;
    return false;
}

// Steps by two from first. For first 1 and last 7 this gives "Lane =  1", "Lane =  3", "Lane =  5"
// and "Lane =  7", with the number right-justified to two characters.
std::vector<std::string> ScheduleEditor::laneItems(int first, int last) {
    std::vector<std::string> items;
    for (int lane = first; lane <= last; lane += 2)
        items.push_back("Lane = " + rightJustify(std::to_string(lane), 2));
    return items;
}

bool ScheduleEditor::build(const ScheduleBoxes& boxes, bool firstSchedule, Prompter& prompter) {
    // Clamped to 0..MaxLanePositions so the count fits a row. With 0 no table is read, and the
    // build is refused with the stop message.
    const int teams = std::clamp(boxes.numTeams, 0, MaxLanePositions);
    std::optional<RotationTable> rotation;
    if (teams > 0)
        rotation = RotationTable::read(findInFolder(m_programFiles, RotationTable::fileName(teams)),
                                       teams);
    m_rotationMissing = !rotation;
    if (!rotation) {
        prompter.beep();
        prompter.message(std::string("Copy from master disk or download from ") + LanesWebAddress +
                             "\nLanes Not found" + numberText(float(teams)),
                         "Starting Lane", Icon::Stop);
        return false;
    }
    // A first schedule starts its headings at lane 1 with the split end at the last position
    // (teams), so the split never takes effect.
    if (firstSchedule) setLanesQuietly(1, teams, 1);
    // Weeks are clamped to 0..52, the range of week numbers. The team count doubles as the number
    // of lane positions.
    Schedule s = Schedule::build(*rotation, teams, std::clamp(boxes.weeks, 0, 52), boxes.startDate,
                                 boxes.daysBetween, boxes.euroDates, m_startLane);
    s.setHeadings(m_startLane, m_splitEndLane, m_splitNextLane);
    m_schedule = std::move(s);
    // The new schedule replaces the old one in memory before saving, so after a failed write
    // m_schedule holds the unsaved build and false is returned.
    std::string error = save();
    if (!error.empty()) {
        prompter.message("The lane schedule " + m_lanesFile.filename().string() +
                             " could not be written (" + error + ").",
                         "", Icon::Stop);
        return false;
    }
    return true;
}

bool ScheduleEditor::redo(const ScheduleBoxes& boxes, Prompter& prompter) {
    Answer a = prompter.askYesNo("[ Redo Schedule ]",
                                 "This option will reset the schedule to default settings\n"
                                 "       Would you like to reset them now?",
                                 Answer::No);
    // Any answer but Yes keeps the schedule. The rebuild keeps the current lanes rather than the
    // first-schedule defaults.
    if (a != Answer::Yes) return false;
    return build(boxes, false, prompter);
}

void ScheduleEditor::refillDates(const ScheduleBoxes& boxes) {
    if (m_schedule) m_schedule->refillDates(boxes.startDate, boxes.daysBetween, boxes.euroDates);
}

bool ScheduleEditor::itemEnabled(WeeksItem item, int row) const {
    // Without a schedule, or for a row outside it, only Cancel is enabled.
    if (!m_schedule || row < 0 || row >= static_cast<int>(m_schedule->rows.size()))
        return item == WeeksItem::Cancel;
    if (item == WeeksItem::ManualMoveDown) return existsInFolder(m_folder, SeasonStartFile);
    return true;
}

ScheduleEditor::ItemResult ScheduleEditor::chooseItem(WeeksItem item, int row,
                                                      const ScheduleBoxes& boxes,
                                                      Prompter& prompter) {
    ItemResult r;
    // The itemEnabled check guarantees m_schedule exists and row indexes s.rows for every case
    // below.
    if (!itemEnabled(item, row) || item == WeeksItem::Cancel) return r;
    Schedule& s = *m_schedule;
    const bool inserted = s.rows[row].inserted();
    auto removeRow = [&] {
        s.removeInsertedRow(row);
        r.changed = true;
    };
    switch (item) {
    case WeeksItem::LaborDay:
    case WeeksItem::Thanksgiving:
    case WeeksItem::Christmas:
    case WeeksItem::NewYears:
    case WeeksItem::Easter:
    case WeeksItem::MemorialDay:
    case WeeksItem::IndependenceDay:
    case WeeksItem::SnowDay:
        // Indexes HolidayNotes by the item's value, which relies on the eight holiday items being
        // the enum's first eight values, in menu order.
        s.insertRow(row, HolidayNotes[static_cast<std::size_t>(item)], boxes.daysBetween,
                    boxes.euroDates);
        r.changed = true;
        break;
    case WeeksItem::ManualReplace:
        // On an inserted row this item only removes it. Otherwise the row is marked and returned
        // so the caller can collect the teams.
        if (inserted) {
            removeRow();
            break;
        }
        s.setNote(row, ManualPairNote);
        r.changed = true;
        r.manualPairingRow = row;
        break;
    case WeeksItem::CommentMoveDown: {
        // An inserted row is removed first and the new reason row goes in at the same index. A
        // cancelled or blank reason leaves only the removal.
        if (inserted) removeRow();
        auto reason = prompter.input("Enter your reason for not bowling", "Enter Reason");
        if (!reason || trimBlanks(*reason).empty()) break;
        s.insertRow(row, trimBlanks(*reason), boxes.daysBetween, boxes.euroDates);
        r.changed = true;
        break;
    }
    case WeeksItem::PositionRound:
        // Refused when this row or a later one already has a description.
        if (!s.insertPositionRound(row)) {
            prompter.message("Use Redo Standings if you need to start over.\n"
                             "You may only insert items below the last item, never above them");
            break;
        }
        r.changed = true;
        // Tells the caller to follow with askPositionRoundLane for this row.
        r.askStartingLane = true;
        break;
    case WeeksItem::SplitSeason:
        if (inserted)
            removeRow();
        else
            s.setNote(row, SplitSeasonNote), r.changed = true;
        break;
    case WeeksItem::ManualMoveDown:
        if (inserted) {
            removeRow();
            break;
        }
        s.setNote(row, ManualPairNote);
        s.moveLanesDownFrom(row);
        r.changed = true;
        r.manualPairingRow = row;
        break;
    case WeeksItem::InsertComment: {
        // The comment is asked on every row; an inserted row is removed whatever the answer.
        auto comment = prompter.input("Enter a comment to replace the schedule ", "Enter Comment");
        if (inserted) {
            removeRow();
            break;
        }
        if (!comment || trimBlanks(*comment).empty()) break;
        s.setNote(row, trimBlanks(*comment));
        r.changed = true;
        break;
    }
    case WeeksItem::ClearCell:
        if (inserted) {
            removeRow();
        } else if (!s.hasSchedule(row)) {
            prompter.message("You may only clear this cell by clearing all cells");
        } else {
            s.setNote(row, "");
            r.changed = true;
        }
        break;
    case WeeksItem::ClearAll:
        // ClearAll rebuilds the whole schedule after confirmation; changed is true only when that
        // build succeeded.
        r.changed = redo(boxes, prompter);
        break;
    case WeeksItem::Cancel:
        break;
    }
    return r;
}

void ScheduleEditor::askPositionRoundLane(int row, int numTeams, Prompter& prompter) {
    if (!m_schedule || row < 0 || row >= static_cast<int>(m_schedule->rows.size())) return;
    ScheduleRow& target = m_schedule->rows[row];
    // Acts only on a Position Round row. The proposed lane is the row's own, or the editor's
    // starting lane when the row has 0.
    if (trimBlanks(target.note) != PositionRoundNote) return;
    const int proposed = target.startLane > 0 ? target.startLane : m_startLane;
    // Asks again until positionRoundLane accepts the text (an odd lane from 1 to numTeams +
    // startLane - 2, so 1, 3, 5 or 7 for 8 teams from lane 1). Cancelling keeps the row's lane.
    for (;;) {
        auto typed = prompter.input("Enter a new starting lane for the position round if needed",
                                    "Enter Starting Lane", std::to_string(proposed));
        if (!typed) return;
        std::string message;
        auto lane = positionRoundLane(*typed, target.startLane, numTeams, m_startLane, &message);
        if (lane) {
            target.startLane = *lane;
            return;
        }
        prompter.message(message);
    }
}

void ScheduleEditor::setManualPairing(int row, const std::vector<int>& teams,
                                      std::string_view comment) {
    if (m_schedule) m_schedule->setManualPairing(row, teams, comment);
}

std::string ScheduleEditor::save() const {
    // Without a schedule nothing is written and success (an empty string) is returned.
    if (!m_schedule) return {};
    return m_schedule->write(m_lanesFile);
}

} // namespace tolvane
