/*
 * Computes what the Save Data window proposes: a two-digit week plus a five-character name. It
 * also supplies the key filters for the two boxes, the file name OK saves under, and the effect of
 * Cancel on LeagueFile. The month of a proposal can come from the lane schedule file, which is
 * read in full on each call.
 */
#include "shell/WeekFileNames.h"

#include <cstdio>

#include "store/Dates.h"
#include "store/LaneRec.h"
#include "store/LeagueRecords.h"
#include "store/Numbers.h"
#include "store/RecordFile.h"
#include "store/Text.h"

namespace tolvane {

namespace {

std::string twoDigits(int n) {
    char buffer[16];
    // Pads to at least two digits: 7 gives "07", while 123 stays "123".
    std::snprintf(buffer, sizeof buffer, "%02d", n);
    return buffer;
}

std::string part(std::string_view text, std::size_t from, std::size_t count) {
    // Guards the start position, so a start at or past the end gives the empty string instead of
    // throwing; substr already clamps the count.
    return from < text.size() ? std::string(text.substr(from, count)) : std::string();
}

// Only ASCII letters pass, so accented Windows-1252 letters are refused in the name box.
bool isAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

std::string laneDateOfWeek(const fs::path& leagueFolder, int weekNo) {
    auto lanes = RecordFile<LaneRec>(findInFolder(leagueFolder, LanesFileName)).readAll();
    // An unreadable lane file gives the same empty result as a schedule without the week.
    if (!lanes) return {};
    for (const LaneRec& rec : *lanes) {
        std::string week = TrimName(rec.LaneWeek());
        // The first record whose week field parses to weekNo wins; blank week fields are skipped.
        if (!week.empty() && static_cast<int>(Val(week)) == weekNo) return TrimName(rec.LaneDate());
    }
    return {};
}

SaveDataProposal proposeSaveData(const League& league, Session& session, bool reInput) {
    SaveDataProposal p;
    const std::string& file = session.LeagueFile;
    // The temporary file is recognised in any letter case.
    if (toUpper(file) != toUpper(TemporaryWeekFile)) {
        if (reInput) {
            // A re-input splits the current name: "01Dec17.Tvl" gives week "01" and name "Dec17".
            p.week = part(file, 0, 2);
            p.name = part(file, 2, 5);
        } else {
            p.week = twoDigits(league.WeekNo);
            if (league.WeekNo == 0) {
                p.name = "Start";
            } else {
                // The month comes from the week's date in the lane schedule; a schedule without
                // this week falls back on the date bowled.
                std::string date = laneDateOfWeek(league.folder, league.WeekNo);
                if (date.empty()) date = league.DateBowled;
                // The day digits are always characters 3 and 4 of DateBowled, even when the month
                // came from the lane schedule.
                p.name = MonthAbbrev(date) + part(league.DateBowled, 3, 2);
            }
        }
    } else {
        p.temporary = true;
        p.week = "99";
        p.name = "xxxxx";
    }
    // A Save As overrides every proposal above, the temporary one included. ReportTitle is
    // cleared, so the flag takes effect only once.
    if (session.ReportTitle == "Save As") {
        p.week = part(file, 0, 2);
        p.name = part(file, 2, 5);
        session.ReportTitle.clear();
    }
    return p;
}

bool weekBoxAccepts(char c) {
    return isDigit(c);
}
bool nameBoxAccepts(char c) {
    return isDigit(c) || isAsciiLetter(c);
}

std::optional<std::string> saveDataFileName(std::string_view week, std::string_view name) {
    if (week.empty()) return std::nullopt;
    // The week is parsed and padded again while the name is used as typed: week "7" with name
    // "Dec17" gives "07Dec17.Tvl".
    return twoDigits(static_cast<int>(Val(week))) + std::string(name) + ".Tvl";
}

void cancelSaveData(const League& league, Session& session, std::string_view week,
                    std::string_view name) {
    std::string proposed = std::string(week) + std::string(name) + ".Tvl";
    // Eleven characters is 2 + 5 + ".Tvl". The week text is not padded here, so "7" with a
    // five-character name is ten characters and is ignored. Week 0 never changes LeagueFile.
    if (league.WeekNo > 0 && proposed.size() == 11) session.LeagueFile = proposed;
}

} // namespace tolvane
