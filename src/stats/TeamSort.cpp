/*
 * Ranks the week's teams by one of ten figures and prints them as a numbered list. teamSortKey
 * reads a team's figure from its TeamLine, and rankTeams gathers every team with its key and
 * orders them high to low with exchangeSort. teamSortReport looks up the item's title, then prints
 * one dotted line per ranked team. The Items table gives both the menu order and the printed
 * titles, so an item number outside it yields no report.
 */
#include "stats/TeamSort.h"

#include "print/ReportText.h"
#include "stats/StatsCommon.h"
#include "store/Numbers.h"

namespace tolvane {

namespace {

constexpr TeamSortItem Items[] = {
    {1, "&Scratch Series (Week)", "Team Scratch Series (Week)"},
    {2, "&Handicap Series (Week)", "Team Handicap Series (Week)"},
    {3, "Scratch &Game (Week)", "Team Scratch Game (Week)"},
    {4, "H&andicap Game (Week)", "Team Handicap Game (Week)"},
    {5, "T&otal Pins Scratch (Year)", "Team Total Pins Scratch (Year)"},
    {6, "&Total Pins + Hndcp (Year)", "Team Total Pins Handicap (Year)"},
    {7, "H&igh Scratch Series (Year)", "Team High Series Scratch (Year)"},
    {8, "High Ha&ndicap Series (Year)", "Team High Series Handicap (Year)"},
    // Its letter moves from the "t" of Scratch, which "&Total Pins + Hndcp" has.
    {9, "High Sc&ratch Game (Year)", "Team High Game Scratch (Year)"},
    {10, "High Han&dicap Game (Year)", "Team High Game Handicap (Year)"},
};

} // namespace

std::span<const TeamSortItem> teamSortItems() {
    return Items;
}

const TeamSortItem* findTeamSortItem(int item) {
    for (const TeamSortItem& i : Items)
        if (i.item == item) return &i;
    return nullptr;
}

// A game of 0 or less counts as not bowled and is skipped, so the handicap is never added to it;
// games 180, 0, 200 with a handicap of 10 give 210.
float highestGame(const std::array<float, 46>& line, int firstGame, int games, float handicap) {
    float best = 0;
    for (int g = 0; g < games; ++g) {
        const float game = line[static_cast<std::size_t>(firstGame + g)];
        if (game > 0) best = std::max(best, game + handicap);
    }
    return best;
}

float teamSortKey(const WeekState& week, const LeagueConstants& c, int team, int item) {
    const TeamLine& t = week.Teams[static_cast<std::size_t>(team)];
    // Only this many game columns from Game1 on are read.
    const int games = recapGamesPerSession(c);
    switch (item) {
    case 1:
        return t[TeamLine::ScrSeries];
    case 2:
        return t[TeamLine::ScrSeries] + t[TeamLine::HcpSeries];
    case 3:
        return highestGame(t, TeamLine::Game1, games);
    // A series handicap of 150 over 3 games adds 50 to each game that was bowled.
    case 4:
        // The handicap of one game: the week's team handicap spread evenly over the session.
        return highestGame(t, TeamLine::Game1, games,
                           roundHalfEven(t[TeamLine::HcpSeries] / static_cast<float>(games)));
    case 5:
        return t[TeamLine::PinsScr];
    case 6:
        return t[TeamLine::PinsHcp];
    case 7:
        return t[TeamLine::HiSerScr];
    case 8:
        return t[TeamLine::HiSerHcp];
    case 9:
        return t[TeamLine::HiGameScr];
    case 10:
        return t[TeamLine::HiGameHcp];
    default:
        return 0;
    }
}

std::vector<RankedTeam> rankTeams(const WeekState& week, const LeagueConstants& c, int item) {
    std::vector<RankedTeam> teams;
    // Teams are numbered 1..teamCount, which is also their index into week.Teams.
    for (int t = 1; t <= week.teamCount(); ++t)
        teams.push_back({t, teamSortKey(week, c, t, item)});
    exchangeSort(
        teams, [](const RankedTeam& r) { return RankKey(static_cast<double>(r.key)); },
        RankOrder::HighToLow);
    return teams;
}

std::optional<std::string> teamSortReport(const WeekState& week, const LeagueConstants& c,
                                          const RecapNames& names, int item) {
    const TeamSortItem* chosen = findTeamSortItem(item);
    // An unknown item returns nothing before any text is built.
    if (!chosen) return std::nullopt;
    LinePrinter out;
    out.print("Team Name").tab(40).print(chosen->title).endLine();
    out.separator();
    int place = 0;
    // Places count up with no sharing, so two teams tied on 600 print as 1 and 2.
    for (const RankedTeam& r : rankTeams(week, c, item)) {
        const std::string name = names.teamName(
            lineWhole(week.Teams[static_cast<std::size_t>(r.team)][TeamLine::RecNo]));
        out.print(rightJustify(std::to_string(++place), 3));
        // The dots pad the name to 70 characters after column 5: a 12-character name gets 58 dots,
        // and a name of 70 or more gets none.
        out.tab(5).print(name).print(std::string(
            static_cast<std::size_t>(std::max(0, 70 - static_cast<int>(name.size()))), '.'));
        // Right-justified in 5 from column 75, the key ends at column 79.
        out.tab(75).print(rightJustify(numberDigits(r.key), 5)).endLine();
    }
    out.separator();
    return out.text();
}

} // namespace tolvane
