#include "setup/ConfigSession.h"

#include <algorithm>
#include <ctime>
#include <utility>
#include <vector>

#include "setup/ConfigReport.h"
#include "setup/ScheduleEditor.h"
#include "store/LaneRec.h"
#include "store/LeagueFolder.h"
#include "store/LeagueRecords.h"
#include "store/Numbers.h"

namespace tolvane {

namespace {

// The record in units that change together: each field, and every byte no field names.
std::vector<std::pair<int, int>> recordUnits() {
    std::vector<std::pair<int, int>> units;
    std::vector<bool> named(LeagueConstants::Size, false);
    for (const FieldInfo& f : LeagueConstants::fields()) {
        units.emplace_back(f.offset, f.width);
        for (int i = 0; i < f.width; ++i)
            named[f.offset + i] = true;
    }
    for (int i = 0; i < static_cast<int>(LeagueConstants::Size); ++i)
        if (!named[i]) units.emplace_back(i, 1);
    return units;
}

} // namespace

ConfigSession::ConfigSession(League& league, Session& session, ConfigStart start)
    : m_league(league), m_session(session), m_start(start) {
    const fs::path& folder = league.folder;
    bool noWeeks = listWeekFiles(folder).empty();
    m_mode = start == ConfigStart::ScheduleOnly ? ConfigMode::ScheduleOnly
             : noWeeks                          ? ConfigMode::NewLeague
                                                : ConfigMode::Existing;

    // An old-style schedule file is set aside under another name; the lane file beside it is
    // kept and read as usual.
    if (existsInFolder(folder, OldScheduleFileName)) {
        fs::path old = findInFolder(folder, OldScheduleFileName);
        fs::path aside = setAsideName(old);
        std::error_code ec;
        fs::rename(old, aside, ec);
        m_oldScheduleNotice =
            "An old-style schedule file " + old.filename().string() +
            (ec ? " was found and could not be renamed (" + ec.message() + ")."
                : " was found and has been kept as " + aside.filename().string() + ".");
    }
    m_lanesPath = findInFolder(folder, LanesFileName);
    m_lanesAtOpen = readWholeFile(m_lanesPath);
    m_constantsAtOpen = league.constants;
    m_countsAtOpen = ConfigCounts::from(league);
    m_dataChangedAtOpen = session.DataChanged;
    m_constantsFileAtOpen = existsInFolder(folder, ConstantsFileName);

    if (newLeague()) {
        // A new league starts from the new-league values alone: nothing of the league held in
        // memory before (another league's officers, dates or report options) is carried over.
        LeagueConstants record;
        InitConstants(record);
        // The season starts today unless the secretary types another date.
        std::time_t now = std::time(nullptr);
        char today[16] = {};
        if (std::tm* local = std::localtime(&now))
            std::strftime(today, sizeof today, "%m-%d-%Y", local);
        record.setStartDate(today);
        m_form.load(record, ConfigCounts{}, true);
    } else {
        m_form.load(league.constants, ConfigCounts::from(league), false);
    }
    m_lanes = LaneTable::read(folder, newLeague() ? 0 : league.NumTeams);
    if (!m_lanes) m_form.noLaneSchedule();
    if (start == ConfigStart::NewSchedule) m_form.needSchedule();
}

int ConfigSession::firstTab() const {
    return m_start == ConfigStart::Configure ? TabOfficers : TabSchedule;
}

int ConfigSession::weeksBowled() const {
    return static_cast<int>(Val(m_form.text("Text10_3")));
}

void ConfigSession::storeScheduleGridSize(LeagueConstants& record, int numTeams) const {
    // The schedule grid as it was last saved: a row per lane record (the weeks, inserted rows and
    // the lane headings) and a column per lane besides the four fixed ones. The Schedule tab has
    // written the lane file before the settings are stored.
    std::error_code ec;
    const fs::path lanes = findInFolder(m_league.folder, LanesFileName);
    const auto size = fs::file_size(lanes, ec);
    if (ec || size == 0 || size % LaneRec::Size != 0) return;
    const auto rows = size / LaneRec::Size;
    if (rows > 32767) return;
    record.setScheduleGridRows(static_cast<std::int16_t>(rows));
    record.setScheduleGridCols(static_cast<std::int16_t>(numTeams + 4));
}

bool ConfigSession::storeSettings(Prompter& prompter) {
    // The fields the form changed go onto the record as the league holds it now: a window opened
    // from this one (the report's editor choice) may have stored a field of its own meanwhile.
    LeagueConstants record = newLeague() ? m_form.record() : m_league.constants;
    ConfigCounts counts = m_form.storedCounts();
    m_form.store(record, counts);
    storeScheduleGridSize(record, counts.NumTeams);
    std::string error = WriteConstants(m_league.folder, record);
    if (!error.empty()) {
        prompter.message("The league settings could not be written (" + error + ").", "",
                         Icon::Stop);
        return false;
    }
    for (std::size_t i = 0; i < LeagueConstants::Size; ++i)
        if (record.bytes()[i] != m_league.constants.bytes()[i]) m_storedBytes[i] = true;
    m_storedRecord = record;
    m_league.constants = record;
    counts.applyTo(m_league);
    if (m_form.weekDataChanged()) m_session.DataChanged = true;
    return true;
}

ConfigSession::OkStep ConfigSession::okOnTab(int tab, bool scheduleShown, Prompter& prompter) {
    OkStep step;
    if (!newLeague()) return step;
    if (tab < TabSchedule) {
        if (tab == TabTeams) {
            ConfigForm::LeaveResult pair = m_form.checkBeforeStore(prompter);
            if (!pair.accepted) return {OkStep::Kind::Stay, -1, pair.focus};
        }
        const int next = m_form.nextVisibleTab(tab + 1);
        if (next >= 0) return {OkStep::Kind::NextTab, next, {}};
        return step;
    }
    // Only a schedule shown in the grid can take holidays; until the league has one there is
    // nothing to set.
    if (tab != TabSchedule || existsInFolder(m_league.folder, LanesFileName) || !scheduleShown)
        return step;
    if (prompter.askYesNo("[ Configure Lane Assigment ]",
                          "You have not set any holidays or position rounds yet\n"
                          "       Would you like to set them now?",
                          Answer::Yes) != Answer::Yes)
        return step;
    prompter.message("Continue until all of the weeks you want to change have been set to "
                     "holidays, position rounds etc.\n"
                     "Select your choice from the pop up menu. Use the up and down arrow to "
                     "change to another week.\n"
                     "Click on a week you want to make changes to by using the left mouse click "
                     "or hit the space bar.");
    return {OkStep::Kind::Stay, -1, {}};
}

ConfigSession::Outcome ConfigSession::commit(Prompter& prompter) {
    ConfigForm::LeaveResult check = m_form.checkBeforeStore(prompter);
    if (!check.accepted) return {std::nullopt, check.focus};
    if (!storeSettings(prompter)) return {};

    ConfigResult result;
    // The date of the current week (the week whose number the weeks-bowled box holds, the first
    // week when it is 0) as the saved schedule has it becomes the date bowled, so a date
    // corrected on the Schedule tab reaches the week and its printouts.
    bool dateChanged = false;
    if (auto lanes = LaneTable::read(m_league.folder, m_league.NumTeams)) {
        const int row = lanes->currentRow(weeksBowled());
        if (row >= 0) {
            const std::string& date = lanes->rows[static_cast<std::size_t>(row)].date;
            if (!date.empty() && date != m_league.DateBowled) {
                m_league.DateBowled = date;
                m_session.DataChanged = true;
                dateChanged = true;
            }
        }
    }
    result.treasurerOnlyChanged =
        m_league.constants.TreasurerOnly() != m_constantsAtOpen.TreasurerOnly();
    result.treasurerOnly = m_league.constants.isTreasurerOnly();
    result.dataChanged = m_form.weekDataChanged() || dateChanged;
    result.scheduleNeeded = m_form.scheduleNeeded();
    result.startNewLeague = newLeague() && listWeekFiles(m_league.folder).empty();
    return {result, {}};
}

ConfigForm::LeaveResult ConfigSession::storeBeforePrint(Prompter& prompter) {
    if (m_league.NumTeams != 0) return {};
    ConfigForm::LeaveResult check = m_form.checkBeforeStore(prompter);
    if (!check.accepted) return check;
    if (!storeSettings(prompter)) return {false, {}};
    m_storedForPrint = true;
    return {};
}

void ConfigSession::cancel(Prompter* prompter) {
    std::error_code ec;
    auto report = [prompter](const std::string& error, const fs::path& file) {
        if (!error.empty() && prompter)
            prompter->message(file.filename().string() + " could not be restored (" + error + ").",
                              "", Icon::Stop);
    };
    if (m_storedForPrint) {
        // What the stores changed goes back, field by field (reserved bytes one by one); a field
        // another window stored since keeps its new value.
        LeagueConstants record = m_league.constants;
        for (const auto& unit : recordUnits()) {
            // Named copies: a lambda may not capture a structured binding before clang 16.
            const auto offset = unit.first;
            const auto width = unit.second;
            auto changed = [&](const LeagueConstants& a, const LeagueConstants& b) {
                return !std::equal(a.bytes().begin() + offset, a.bytes().begin() + offset + width,
                                   b.bytes().begin() + offset);
            };
            bool ours =
                std::any_of(m_storedBytes.begin() + offset, m_storedBytes.begin() + offset + width,
                            [](bool b) { return b; });
            if (ours && !changed(record, m_storedRecord))
                std::copy_n(m_constantsAtOpen.bytes().begin() + offset, width,
                            record.bytes().begin() + offset);
        }
        if (m_constantsFileAtOpen || !(record == m_constantsAtOpen))
            report(WriteConstants(m_league.folder, record), ConstantsFileName);
        else
            fs::remove(findInFolder(m_league.folder, ConstantsFileName), ec);
        m_league.constants = record;
        m_countsAtOpen.applyTo(m_league);
        m_session.DataChanged = m_dataChangedAtOpen;
        m_storedForPrint = false;
        m_storedBytes.fill(false);
    }
    std::optional<std::string> now = readWholeFile(m_lanesPath);
    if (now == m_lanesAtOpen) return;
    if (!m_lanesAtOpen)
        fs::remove(m_lanesPath, ec);
    else
        report(writeFileAtomic(m_lanesPath, *m_lanesAtOpen), m_lanesPath);
}

std::string ConfigSession::report() const {
    return ConfigurationReport(m_form, m_lanes ? &*m_lanes : nullptr);
}

std::string ConfigSession::writeReport() const {
    return WriteConfigurationReport(m_league.folder, m_form, m_lanes ? &*m_lanes : nullptr);
}

} // namespace tolvane
