/*
 * Builds the names the Save Data window proposes and accepts: a two-digit week, a five-character
 * name and ".Tvl". proposeSaveData derives the two boxes from the current file name or from the
 * week number and date, and then empties any box its own key rules would not accept.
 * saveDataFileName assembles the final name from the boxes. saveReplacesAnotherWeek and
 * cancelSaveData decide what happens on OK over an existing file and on Cancel.
 */
#include "session/WeekFileNames.h"

#include <algorithm>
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
    // Pads to two digits, so 7 gives "07"; numbers of three or more digits print in full.
    std::snprintf(buffer, sizeof buffer, "%02d", n);
    return buffer;
}

std::string part(std::string_view text, std::size_t from, std::size_t count) {
    // A start at or past the end gives an empty string, and a count running past the end is cut
    // short by substr.
    return from < text.size() ? std::string(text.substr(from, count)) : std::string();
}

bool isAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The week box's number: one or two digits; nothing for anything else (an empty box too).
std::optional<int> weekBoxValue(std::string_view week) {
    // "7" gives 7 and "07" gives 7; "123", "" and "7a" give nothing.
    if (week.empty() || week.size() > static_cast<std::size_t>(WeekBoxLength) ||
        !std::all_of(week.begin(), week.end(), isDigit))
        return std::nullopt;
    int n = 0;
    for (char c : week)
        n = n * 10 + (c - '0');
    return n;
}

} // namespace

std::string laneDateOfWeek(const fs::path& leagueFolder, int weekNo) {
    // An unreadable or missing lanes file yields an empty date.
    auto lanes = RecordFile<LaneRec>(findInFolder(leagueFolder, LanesFileName)).readAll();
    if (!lanes) return {};
    for (const LaneRec& rec : *lanes) {
        std::string week = TrimName(rec.LaneWeek());
        // Blank week fields are skipped, and the first record whose week value equals weekNo
        // supplies the date.
        if (!week.empty() && static_cast<int>(Val(week)) == weekNo) return TrimName(rec.LaneDate());
    }
    return {};
}

SaveDataProposal proposeSaveData(const League& league, const Session& session,
                                 SaveDataPurpose purpose, bool reInput) {
    SaveDataProposal p;
    const std::string& file = session.LeagueFile;
    // Compared in upper case, so "99XXXXX.TVL" also counts as the temporary file.
    if (toUpper(file) != toUpper(TemporaryWeekFile)) {
        if (reInput) {
            // For "03Dec17.Tvl" the week box gets "03" and the name box "Dec17".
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
                // The name is the month abbreviation followed by characters 3 and 4 of DateBowled.
                p.name = MonthAbbrev(date) + part(league.DateBowled, 3, 2);
            }
        }
    } else {
        p.temporary = true;
        p.week = "99";
        p.name = "xxxxx";
    }
    // Save As takes the current file name over any proposal made above, but the temporary flag
    // stays as it was set.
    if (purpose == SaveDataPurpose::SaveAs) {
        p.week = part(file, 0, 2);
        p.name = part(file, 2, 5);
    }
    // The boxes take typed keys through their own rules only; a proposal is held to the same
    // rules rather than cut to fit.
    if (!weekBoxValue(p.week)) p.week.clear();
    if (!nameBoxComplete(p.name)) p.name.clear();
    return p;
}

bool weekBoxAccepts(char c) {
    return isDigit(c);
}
bool nameBoxAccepts(char c) {
    return isDigit(c) || isAsciiLetter(c);
}

bool nameBoxComplete(std::string_view name) {
    return name.size() == static_cast<std::size_t>(NameBoxLength) &&
           std::all_of(name.begin(), name.end(), nameBoxAccepts);
}

std::optional<std::string> saveDataFileName(std::string_view week, std::string_view name) {
    std::optional<int> weekNo = weekBoxValue(week);
    if (!weekNo || !nameBoxComplete(name)) return std::nullopt;
    // The week is re-padded, so "7" and "Dec17" give "07Dec17.Tvl".
    return twoDigits(*weekNo) + std::string(name) + ".Tvl";
}

bool saveReplacesAnotherWeek(const fs::path& leagueFolder, const Session& session,
                             SaveDataPurpose purpose, std::string_view file) {
    // Posting never asks, and saving under the open file's own name, in any letter case, does not
    // ask either.
    if (purpose != SaveDataPurpose::SaveAs || equalsIgnoreCase(file, session.LeagueFile))
        return false;
    return existsInFolder(leagueFolder, file);
}

std::string replaceWeekQuestion(std::string_view file) {
    return "The week file " + std::string(file) + " already exists.\nDo you want to replace it?";
}

void cancelSaveData(const League& league, Session& session, SaveDataPurpose purpose,
                    std::string_view week, std::string_view name) {
    if (purpose != SaveDataPurpose::Posting || league.WeekNo <= 0) return;
    std::string proposed = std::string(week) + std::string(name) + ".Tvl";
    // The length test requires a two-character week box: "7" with "Dec17" makes a 10-character
    // name and is ignored, even though saveDataFileName would accept it.
    if (proposed.size() == 11 && saveDataFileName(week, name)) session.LeagueFile = proposed;
}

} // namespace tolvane
