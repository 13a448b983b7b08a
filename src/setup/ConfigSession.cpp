#include "setup/ConfigSession.h"

#include "setup/ConfigReport.h"
#include "store/LeagueRecords.h"
#include "store/Numbers.h"

namespace tolvane {

ConfigSession::ConfigSession(League& league, Session& session, ConfigStart start)
    : m_league(league), m_session(session), m_start(start) {
    const fs::path& folder = league.folder;
    bool noWeeks = listWeekFiles(folder).empty();
    m_mode = start == ConfigStart::ScheduleOnly ? ConfigMode::ScheduleOnly
             : noWeeks                          ? ConfigMode::NewLeague
                                                : ConfigMode::Existing;

    // An old-style schedule file makes the lane file unusable; both go when OK is pressed.
    m_oldSchedule = existsInFolder(folder, OldScheduleFileName);
    m_lanesPath = findInFolder(folder, LanesFileName);
    m_lanesAtOpen = readWholeFile(m_lanesPath);

    if (newLeague()) {
        LeagueConstants record = league.constants;
        InitConstants(record);
        m_form.load(record, ConfigCounts{}, true);
    } else {
        m_form.load(league.constants, ConfigCounts::from(league), false);
    }
    if (!m_oldSchedule) m_lanes = LaneTable::read(folder, newLeague() ? 0 : league.NumTeams);
    if (!m_lanes) m_form.noLaneSchedule();
}

int ConfigSession::firstTab() const {
    return m_start == ConfigStart::Configure ? TabOfficers : TabSchedule;
}

int ConfigSession::weeksBowled() const {
    return static_cast<int>(Val(m_form.text("Text10_3")));
}

ConfigSession::Outcome ConfigSession::commit(Prompter& prompter) {
    ConfigForm::LeaveResult check = m_form.checkBeforeStore(prompter);
    if (!check.accepted) return {std::nullopt, check.focus};

    // The fields the form changed go onto the record as the league holds it now: a window opened
    // from this one (the report's editor choice) may have stored a field of its own meanwhile.
    LeagueConstants record = newLeague() ? m_form.record() : m_league.constants;
    ConfigCounts counts = m_form.storedCounts();
    m_form.store(record, counts);
    std::string error = WriteConstants(m_league.folder, record);
    if (!error.empty()) {
        prompter.message("The league settings could not be written (" + error + ").", "",
                         Icon::Stop);
        return {};
    }
    if (m_oldSchedule) {
        std::error_code ec;
        fs::remove(findInFolder(m_league.folder, OldScheduleFileName), ec);
        fs::remove(m_lanesPath, ec);
    }

    ConfigResult result;
    result.treasurerOnlyChanged = record.TreasurerOnly() != m_league.constants.TreasurerOnly();
    result.treasurerOnly = record.treasurerOnly();
    result.dataChanged = m_form.weekDataChanged();
    result.scheduleNeeded = m_form.scheduleNeeded();
    result.startNewLeague = newLeague() && listWeekFiles(m_league.folder).empty();

    m_league.constants = record;
    m_league.NumTeams = counts.NumTeams;
    m_league.BowlersBowling = counts.BowlersBowling;
    m_league.BowlersPerTeam = counts.BowlersPerTeam;
    m_league.WeekNo = counts.WeekNo;
    m_league.StartLane = counts.StartLane;
    if (result.dataChanged) m_session.DataChanged = true;
    return {result, {}};
}

void ConfigSession::cancel() {
    std::optional<std::string> now = readWholeFile(m_lanesPath);
    if (now == m_lanesAtOpen) return;
    std::error_code ec;
    if (!m_lanesAtOpen)
        fs::remove(m_lanesPath, ec);
    else
        writeFileAtomic(m_lanesPath, *m_lanesAtOpen);
}

std::string ConfigSession::report() const {
    return ConfigurationReport(m_form, m_lanes ? &*m_lanes : nullptr);
}

std::string ConfigSession::writeReport() const {
    return WriteConfigurationReport(m_league.folder, m_form, m_lanes ? &*m_lanes : nullptr);
}

} // namespace tolvane
