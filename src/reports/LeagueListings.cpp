/*
 * Prints two roster listings of the open week: team captains, and names with phone and average
 * figures. Both walk the teams and their roster positions, and turn each bowler line's record
 * number into a person record through RecapNames. The captain listing prints every captain of a
 * team, or a notice when there is none. The nickname listing leaves out placeholder names, then
 * lists the subs that are not hidden after a divider line, using the top average decimals for
 * them.
 */
#include "reports/LeagueListings.h"

#include "print/ReportText.h"
#include "store/Numbers.h"
#include "store/Text.h"

namespace tolvane {

namespace {

// The person comes from the record number kept in the bowler line; callers skip a null result.
const BowlrRec* rosterPerson(const WeekState& week, const RecapNames& names, int position,
                             int team) {
    return names.person(lineInt(week.Bowlers(position, team)[BowlerLine::RecNo]));
}

// The nickname form is used only when UseNicknames is exactly 1.
std::string bowlerName(const BowlrRec& rec, const LeagueConstants& c) {
    return TrimName(displayNames(rec, c.UseNicknames() == 1).BowlerName);
}

std::string teamName(const WeekState& week, const RecapNames& names, int team) {
    return names.teamName(lineInt(week.Teams[static_cast<std::size_t>(team)][TeamLine::RecNo]));
}

} // namespace

std::string PrintTeamCaptains(const WeekState& week, const LeagueConstants& c,
                              const RecapNames& names) {
    LinePrinter out;
    out.tab(30).line("Listing of Team Captains");
    out.line();
    out.print("Team No.").tab(10).print("Team Name").tab(35).print("Bowler's Name");
    out.tab(67).line("Phone Number");
    out.separator();
    for (int t = 1; t <= week.teamCount(); ++t) {
        out.print(rightJustify(std::to_string(t), 3));
        out.tab(5).print(leftJustify(teamName(week, names, t), 30));
        // A team with several captains lists each on its own line; a team with none gets one
        // notice line.
        bool any = false;
        for (int p = 1; p <= week.positionCount(); ++p) {
            const BowlrRec* rec = rosterPerson(week, names, p, t);
            if (!rec || rec->Captain() != 1) continue;
            const std::string name = bowlerName(*rec, c);
            // A captain whose name trims to nothing is skipped and counts as no captain.
            if (name.empty()) continue;
            out.tab(35).print(name);
            out.tab(63).print(rightJustify(TrimName(rec->Phone()), 16)).endLine();
            any = true;
        }
        if (!any) out.tab(35).print("No Captain Assigned").endLine();
    }
    return out.text();
}

// The name is built as first name, middle initial, nickname in parentheses, then last name.
// Because the nickname part ends in a blank, a nickname leaves two blanks before the last name.
std::string nicknameListingName(const BowlrRec& rec) {
    std::string name = TrimName(rec.FirstName());
    if (const std::string mid = TrimName(rec.MidInit()); !mid.empty()) name += " " + mid;
    if (const std::string nick = TrimName(rec.Nickname()); !nick.empty())
        name += " (" + nick + ") ";
    return name + " " + TrimName(rec.LastName());
}

namespace {

// Placeholders hold a team's place and have no phone to list.
bool listed(const std::string& name) {
    if (name.empty()) return false;
    // Only the first five letters are compared, ignoring case, so "Vacant" is left out. A name
    // shorter than five letters never matches.
    const std::string head = toUpper(name.substr(0, 5));
    return head != "DUMMY" && head != "VACAN" && head != "BLIND";
}

void personLine(LinePrinter& out, const BowlrRec& rec, const BowlerLine& line, int avgDecimals,
                bool handicaps) {
    // The listing name is cut to 30 characters so that it stays clear of the phone column.
    out.print(nicknameListingName(rec).substr(0, 30));
    out.tab(32).print(rightJustify(TrimName(rec.Phone()), 12));
    out.tab(48).print(formatNumber(line[BowlerLine::BookAvg], "###"));
    out.tab(56).print(rightJustify(numberDigits(line[BowlerLine::Games]), 3));
    if (handicaps) out.tab(62).print(rightJustify(numberDigits(line[BowlerLine::CurHcp]), 3));
    const float avg = line[BowlerLine::CurAvg];
    // Each format starts one column further left for each added decimal, so the average always
    // ends at column 73.
    switch (avgDecimals) {
    case 0:
        out.tab(71).print(formatNumber(avg, "###"));
        break;
    case 1:
        out.tab(69).print(formatNumber(avg, "###.0"));
        break;
    default:
        out.tab(68).print(formatNumber(avg, "###.00"));
        break;
    }
    out.tab(75).print(rightJustify(numberDigits(line[BowlerLine::TotalPins]), 5)).endLine();
}

} // namespace

std::string PrintNicknameListing(const WeekState& week, const LeagueConstants& c,
                                 const RecapNames& names) {
    // The handicap column appears only when either handicap percentage is above 0.
    const bool handicaps = c.MaleHdcpPct() + c.FemaleHdcpPct() > 0;
    LinePrinter out;
    out.tab(30).line("Nickname Listing");
    out.print("Bowler's").tab(45).print("Entering").tab(54).print("Games");
    out.tab(75).line("Total");
    out.print("Name").tab(32).print("Phone Number").tab(45).print("Average");
    out.tab(54).print("Bowled");
    if (handicaps) out.tab(61).print("Hndcp");
    out.tab(67).print("Average").tab(75).line("Pins");
    out.separator();
    for (int t = 1; t <= week.teamCount(); ++t) {
        out.print(std::to_string(t) + ".").tab(5).line(leftJustify(teamName(week, names, t), 30));
        for (int p = 1; p <= week.positionCount(); ++p) {
            const BowlrRec* rec = rosterPerson(week, names, p, t);
            if (!rec || !listed(bowlerName(*rec, c))) continue;
            personLine(out, *rec, week.Bowlers(p, t), c.AvgDecimals(), handicaps);
        }
    }
    out.line();
    // The divider is 37 '=' on each side of "[Subs]", 80 characters in all.
    out.line(std::string(37, '=') + "[Subs]" + std::string(37, '='));
    for (int s = 1; s <= week.subCount(); ++s) {
        const BowlerLine& line = week.Subs[static_cast<std::size_t>(s)];
        // Hidden subs are left out of the listing.
        if (line[BowlerLine::Hidden] != 0) continue;
        const BowlrRec* rec = names.person(lineInt(line[BowlerLine::RecNo]));
        if (!rec || !listed(bowlerName(*rec, c))) continue;
        personLine(out, *rec, line, c.TopAvgDecimals(), handicaps);
    }
    return out.text();
}

} // namespace tolvane
