/*
 * Turns one loaded league week into an ordered JSON object, so the keys come out in the order they
 * are set here. The team and bowler files are read once up front to attach display names to lines
 * by record number. Record fields are walked through each record type's field table and line
 * elements through their name list. Every float goes through the same conversion, which drops
 * float noise and writes whole values as integers.
 */
#include "cli/WeekJson.h"

#include <charconv>

#include "store/LeagueRecords.h"
#include "store/Numbers.h"
#include "store/RecordFile.h"

namespace tolvane {

namespace {

using json = nlohmann::ordered_json;

// The number as the files write it, so 0.8f shows as 0.8 and not 0.800000011920929.
json number(float v) {
    // These are the digits the files would write; if they cannot be parsed, d stays 0.
    std::string text = numberDigits(v);
    double d = 0;
    std::from_chars(text.data(), text.data() + text.size(), d);
    // Whole values under 1e15 in magnitude become integers, so 12.0 writes as 12 while 0.8 stays
    // 0.8; the bound keeps the cast within long long.
    if (d == static_cast<double>(static_cast<long long>(d)) && std::abs(d) < 1e15)
        return static_cast<long long>(d);
    return d;
}

template <class Rec> json recordFields(const Rec& rec) {
    json out = json::object();
    for (const FieldInfo& f : Rec::fields()) {
        // Fields whose names begin with Reserved are left out, and Bytes fields below are skipped
        // as well.
        if (std::string_view(f.name).starts_with("Reserved")) continue;
        switch (f.type) {
        case FieldType::Integer:
            out[f.name] = rec.getInt(f.offset);
            break;
        case FieldType::Single:
            out[f.name] = number(rec.getSingle(f.offset));
            break;
        case FieldType::Text:
            out[f.name] = cp1252ToUtf8(rec.getText(f.offset, f.width));
            break;
        case FieldType::Bytes:
            break;
        }
    }
    return out;
}

template <class Line> json lineFields(const Line& line) {
    json out = json::object();
    auto names = Line::elementNames();
    // Each of the LineElements elements is keyed by its name from elementNames, in index order.
    for (int e = 0; e < LineElements; ++e)
        out[names[e]] = number(line[e]);
    return out;
}

} // namespace

json weekToJson(const League& league, std::string_view weekFile) {
    // A file that cannot be read gives an empty list, so every name lookup then yields an empty
    // string.
    auto teams =
        RecordFile<TeamRec>(league.file(TeamFileName)).readAll().value_or(std::vector<TeamRec>{});
    auto people = RecordFile<BowlrRec>(league.file(BowlerFileName))
                      .readAll()
                      .value_or(std::vector<BowlrRec>{});
    bool nicknames = league.constants.UseNicknames() == 1;
    // Record numbers are stored as floats and truncated, and they are 1-based, so 3.0 reads
    // teams[2]; 0 or a number past the end gives an empty name.
    auto teamName = [&](float recNo) {
        int n = static_cast<int>(recNo);
        return n >= 1 && n <= static_cast<int>(teams.size()) ? cp1252ToUtf8(teams[n - 1].TeamName())
                                                             : "";
    };
    auto personName = [&](float recNo) {
        int n = static_cast<int>(recNo);
        return n >= 1 && n <= static_cast<int>(people.size())
                   ? cp1252ToUtf8(displayNames(people[n - 1], nicknames).BowlerName)
                   : "";
    };

    json out;
    out["file"] = std::string(weekFile);
    out["header"] = {
        {"Version", cp1252ToUtf8(league.VersionText)},
        {"DateBowled", cp1252ToUtf8(league.DateBowled)},
        {"NumTeams", league.NumTeams},
        {"BowlersPerTeam", league.BowlersPerTeam},
        {"BowlersBowling", league.BowlersBowling},
        {"NumSubs", league.NumSubs},
        {"WeekNo", league.WeekNo},
        {"WeekNo2", league.WeekNo2},
        {"StartLane", league.StartLane},
        {"BowlerHcpHighAfter", league.BowlerHcpHighAfter},
        {"LastColumnKind", league.LastColumnKind},
        {"ScoreSheetType", league.ScoreSheetType},
        {"ScoreSheetFlags", league.ScoreSheetFlags},
        {"ScoreSheetValue", league.ScoreSheetValue},
        {"ScoreSheetLines", league.ScoreSheetLines},
        {"TotalAverages", league.TotalAverages},
        {"TotalHandicaps", league.TotalHandicaps},
        {"AwardsAfterPosting", league.AwardsAfterPosting},
        {"TeamHighsKind", league.TeamHighsKind},
        {"DoubleSpaceTeams", league.DoubleSpaceTeams},
        {"TeamHcpHighAfter", league.TeamHcpHighAfter},
        {"PaymentsFilled", number(league.PaymentsFilled)},
        {"PotToday", number(league.PotToday)},
        {"PotToDate", number(league.PotToDate)},
    };
    out["constants"] = recordFields(league.constants);
    out["teams"] = json::array();
    // Teams are numbered from 1, and element 0 of the team line is taken as its record number.
    for (int t = 1; t <= league.NumTeams; ++t)
        out["teams"].push_back({{"team", t},
                                {"name", teamName(league.Teams[t][0])},
                                {"line", lineFields(league.Teams[t])}});
    out["bowlers"] = json::array();
    // Bowlers are flattened team by team, with each team's positions 1 through BowlersPerTeam
    // before the next team.
    for (int t = 1; t <= league.NumTeams; ++t)
        for (int p = 1; p <= league.BowlersPerTeam; ++p) {
            const BowlerLine& line = league.Bowlers(p, t);
            out["bowlers"].push_back({{"team", t},
                                      {"position", p},
                                      {"name", personName(line[0])},
                                      {"line", lineFields(line)}});
        }
    out["subs"] = json::array();
    for (int s = 1; s <= league.NumSubs; ++s)
        out["subs"].push_back({{"sub", s},
                               {"name", personName(league.Subs[s][0])},
                               {"line", lineFields(league.Subs[s])}});
    out["highTable"] = json::array();
    // Each category lists its Ranks entries in rank order, with record numbers and scores written
    // as stored, without the float conversion.
    for (int c = 1; c <= HighTable::Categories; ++c) {
        json entries = json::array();
        for (int k = 1; k <= HighTable::Ranks; ++k)
            entries.push_back({{"recNo", league.HighTable.at(c, k).recNo},
                               {"score", league.HighTable.at(c, k).score}});
        out["highTable"].push_back({{"category", c}, {"entries", entries}});
    }
    out["comments"] = cp1252ToUtf8(league.Comments);
    return out;
}

} // namespace tolvane
