/*
 * Builds the standing sheet's bowler and sub sections. PrintBowlerStandings writes the bowler
 * section as plain text through LinePrinter, with marker lines before team headings, totals and
 * headingless teams; MarkedTextToRtf turns that text into coloured RichSheet segments.
 * PrintSubsSection writes the subs straight into the sheet. One extra-column choice, taken from
 * the week's LastColumnKind, sets the heading text, the name width and the figure position, so
 * headings and lines agree.
 */
#include "reports/BowlerSections.h"

#include <algorithm>

#include "print/ReportText.h"
#include "reports/TeamStandings.h"
#include "store/Numbers.h"
#include "store/Text.h"

namespace tolvane {

namespace {

// Each heading half is 40 columns wide: the right copy starts at column 41, matching printHalf's
// offset of 40.
constexpr std::string_view BowlerHeading =
    "Bowler's Name           Pins Gms  Avg   Bowler's Name           Pins Gms  Avg";
constexpr std::string_view SubHeading =
    "Sub's Name              Pins Gms  Avg   Sub's Name              Pins Gms  Avg";
constexpr std::string_view SubPhoneHeading =
    "Sub's Name              Pins Gms  Avg                             Phone Number";

// Writes `text` over `line` from the 1-based column on, never lengthening the line.
void overwrite(std::string& line, int column, std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t at = static_cast<std::size_t>(column - 1) + i;
        if (at < line.size()) line[at] = text[i];
    }
}

int countSetting(const LeagueConstants& c, int choice) {
    // Choices 4 to 8 take the five count settings in order; every other choice, used for 9, falls
    // to CountSeriesD.
    switch (choice) {
    case 4:
        return c.CountGameA();
    case 5:
        return c.CountGameB();
    case 6:
        return c.CountSeriesA();
    case 7:
        return c.CountSeriesB();
    case 8:
        return c.CountSeriesC();
    default:
        return c.CountSeriesD();
    }
}

ExtraColumn columnFor(const LeagueConstants& c, int choice) {
    // Entries are {choice, heading, shift, width}. Choice 1 has width 2, so names keep 22
    // characters and no figure prints; choice 13 has width 11, cutting names to 13 and starting
    // its figure at column 15. Anything outside 1 and 3..16, including 0, becomes choice 2.
    switch (choice) {
    case 1:
        return {1, "", -4, 2};
    case 3:
        return {3, "  Pts", 2, 8};
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
        return {choice, "#" + std::to_string(countSetting(c, choice)) + "'s", 0, 6};
    case 10:
        return {10, "  Pct", 1, 8};
    case 11:
        return {11, "EntAvg", 0, 6};
    case 12:
        return {12, "LW Ser", 0, 6};
    case 13:
        return {13, "Pts Hnd", 5, 11};
    case 14:
        return {14, " Avg+1", 1, 6};
    case 15:
        return {15, "Over Avg", 0, 6};
    case 16:
        return {16, "S+1 Hnd", 4, 9};
    default:
        return {2, " Hndcp", 0, 6};
    }
}

bool printsFigure(const ExtraColumn& column) {
    // Width 2 marks the no-figure column: choice 1, and the sub column built for choices 3 and 10.
    return column.width != 2;
}

std::string whole3(float v) {
    return rightJustify(numberDigits(Fix(v)), 3);
}

std::string averageText(const BowlerLine& b, int decimals) {
    // Decimals 0 prints Fix of the average in three columns; 1 uses one decimal in five columns;
    // any other setting gets two decimals in six.
    if (decimals == 0) return whole3(b[BowlerLine::CurAvg]);
    if (decimals == 1) return rightJustify(formatNumber(b[BowlerLine::CurAvg], "###.0"), 5);
    return rightJustify(formatNumber(b[BowlerLine::CurAvg], "###.00"), 6);
}

// One half of a bowler or sub line from column 1 + offset; nothing for a blank name.
bool printHalf(LinePrinter& out, int offset, const BowlerLine& b, const std::string& name,
               const ExtraColumn& column, const LeagueConstants& c) {
    // Returns false so the bowler section can skip ending a line when neither half printed.
    if (TrimName(name).empty()) return false;
    // Names take 24 - width columns: 18 for the usual width 6, stopping before the figure at
    // column 20 - shift.
    const std::size_t width = static_cast<std::size_t>(24 - column.width);
    out.tab(1 + offset).print(leftJustify(name.substr(0, width), static_cast<int>(width)));
    if (printsFigure(column)) out.tab(20 - column.shift + offset).print(extraFigure(column, b, c));
    out.tab(24 + offset).print(rightJustify(numberDigits(b[BowlerLine::TotalPins]), 5));
    out.tab(30 + offset).print(rightJustify(numberDigits(b[BowlerLine::Games]), 3));
    const int decimals = c.AvgDecimals();
    // Pins fill columns 24 to 28 and games 30 to 32; a whole average starts at 35, a decimal one
    // at 34.
    out.tab((decimals == 0 ? 35 : 34) + offset).print(averageText(b, decimals));
    return true;
}

// Sums of positions 1..BowlersBowling of one team.
struct TeamSums {
    float handicaps = 0;
    float averages = 0;
    float bookAverages = 0;
};

TeamSums teamSums(const WeekState& week, int team) {
    TeamSums s;
    if (team < 1 || team > week.NumTeams) return s;
    // Only the first BowlersBowling positions count, capped at MaxPositions; averages are summed
    // after Fix.
    for (int p = 1; p <= std::min(week.BowlersBowling, MaxPositions); ++p) {
        const BowlerLine& b = week.Bowlers(p, team);
        s.handicaps += b[BowlerLine::CurHcp];
        s.averages += Fix(b[BowlerLine::CurAvg]);
        s.bookAverages += b[BowlerLine::BookAvg];
    }
    return s;
}

} // namespace

ExtraColumn bowlerExtraColumn(const LeagueConstants& c, int lastColumnKind) {
    return columnFor(c, lastColumnKind);
}

ExtraColumn subExtraColumn(const LeagueConstants& c, int lastColumnKind) {
    // Choice 13 becomes the plain handicap column here, and points (3) or win percentage (10)
    // become a blank width-2 column.
    ExtraColumn column = columnFor(c, lastColumnKind == 13 ? 2 : lastColumnKind);
    if (column.choice == 3 || column.choice == 10) column = {column.choice, "", -4, 2};
    return column;
}

std::string extraFigure(const ExtraColumn& column, const BowlerLine& b, const LeagueConstants& c) {
    auto points = [&] { return rightJustify(formatNumber(b[BowlerLine::GamesWon], "###.0"), 5); };
    // Pins needed over the next session to raise Fix of the average by one: with 30 games, 3 per
    // session, average 150 and 4500 pins, 33 × 151 − 4500 gives 483.
    auto bump = [&] {
        const float games = b[BowlerLine::Games] + static_cast<float>(c.GamesPerSession());
        return rightJustify(
            numberDigits(Fix(games * (Fix(b[BowlerLine::CurAvg]) + 1) - b[BowlerLine::TotalPins])),
            4);
    };
    switch (column.choice) {
    case 2:
        return whole3(b[BowlerLine::CurHcp]);
    case 3:
        return points();
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
        // Choices 4 to 9 read the six count slots from Count1 on.
        return whole3(b[BowlerLine::Count1 + column.choice - 4]);
    case 10:
        return WinPercentText(b[BowlerLine::GamesWon], b[BowlerLine::GamesLost]);
    case 11:
        return whole3(b[BowlerLine::BookAvg]);
    case 12:
        return whole3(b[BowlerLine::ScrSeries]);
    case 13:
        return whole3(b[BowlerLine::CurHcp]) + points();
    case 14:
        return bump();
    case 15:
        // An asterisk replaces the change when either average is zero after Fix.
        if (Fix(b[BowlerLine::CurAvg]) == 0 || Fix(b[BowlerLine::PriorAvg]) == 0) return "  *";
        return whole3(Fix(b[BowlerLine::CurAvg]) - Fix(b[BowlerLine::PriorAvg]));
    case 16:
        return whole3(b[BowlerLine::CurHcp]) + bump();
    default:
        return {};
    }
}

std::string PrintBowlerStandingsHeader(const LeagueConstants& c, int lastColumnKind) {
    const ExtraColumn column = bowlerExtraColumn(c, lastColumnKind);
    std::string heading(BowlerHeading);
    if (column.choice == 1) {
        overwrite(heading, 18, "      ");
        overwrite(heading, 58, "      ");
    } else {
        // The wider headings of choices 13 and 15 start at 16, the others at 18; the right copy
        // goes 40 columns further.
        const int at = column.choice == 13 || column.choice == 15 ? 16 : 18;
        overwrite(heading, at, column.heading);
        overwrite(heading, at + 40, column.heading);
    }
    LinePrinter out;
    out.line(heading).separator();
    return out.text();
}

std::string PrintBowlerStandings(const BowlerSectionInput& in) {
    const WeekState& week = in.week;
    const LeagueConstants& c = in.constants;
    const ExtraColumn column = bowlerExtraColumn(c, week.LastColumnKind);
    // Lane numbers need bowling order and a zero NoLaneNumbers.
    const bool bowlingOrder = c.BowlingOrder() != 0;
    const bool laneNumbers = bowlingOrder && c.NoLaneNumbers() == 0;
    const int numTeams = week.teamCount();
    const int positions = week.positionCount();
    // In team-number order the right column starts after the first half, rounded up, so that
    // an odd team count never prints a team twice.
    const int half = (numTeams + 1) / 2;
    auto valid = [&](int team) { return team >= 1 && team <= numTeams; };
    // teamOrder is indexed directly by place number; a place past its end gives team 0, which
    // valid() rejects.
    auto place = [&](int k) {
        return k < static_cast<int>(in.teamOrder.size()) ? in.teamOrder[k] : 0;
    };
    auto lane = [&](int position) {
        return position - 1 < static_cast<int>(in.lanes.size()) ? in.lanes[position - 1] : 0;
    };
    // Lane 7 gives "(Lane   7)": the number is right-justified to two and its last two characters
    // kept.
    auto laneText = [](int number) {
        const std::string digits = rightJustify(std::to_string(number), 2);
        return "(Lane  " + digits.substr(digits.size() - 2) + ")";
    };
    // The name is looked up through the team line's RecNo and cut to 22 characters, after "#[team]
    // ".
    auto label = [&](int team) {
        const int recNo =
            static_cast<int>(week.Teams[static_cast<std::size_t>(team)][TeamLine::RecNo]);
        return "#[" + std::to_string(team) + "] " + in.names.teamName(recNo).substr(0, 22);
    };

    LinePrinter out;
    // Average totals are right-justified in five from column 33 for whole averages, 32 otherwise.
    const int hColumn = c.AvgDecimals() != 0 ? 32 : 33;
    // Handicap totals show only under a heading containing "Hnd": choices 2, 13 and 16.
    const bool handicapColumn = column.heading.find("Hnd") != std::string::npos;
    const bool teamHandicap = c.PrintTeamHdcp() == 1 && (c.TeamHdcpMethod() == 3 ||
                                                         (c.TeamHdcpMethod() == 4 && bowlingOrder));
    int pairIndex = 0;
    for (int v = 1; v <= numTeams; v += 2, ++pairIndex) {
        // In team-number order pairs run down both columns: with 5 teams half is 3, giving 1 with
        // 4, 2 with 5, and 3 alone since team 6 fails valid(). In bowling order places v and v + 1
        // sit side by side.
        const int left = bowlingOrder ? place(v) : pairIndex + 1;
        const int right = bowlingOrder ? place(v + 1) : half + 1 + pairIndex;
        // A league with one position gets no heading line, only a blue marker, so its bowler lines
        // still start a blue segment.
        if (positions >= 2) {
            out.line(TeamHeadingMarker);
            if (laneNumbers) out.tab(1).print(laneText(lane(v)));
            if (valid(left)) out.tab(13).print(label(left));
            if (valid(right)) {
                if (laneNumbers) out.tab(41).print(laneText(lane(v + 1)));
                out.tab(52).print(label(right));
            }
            out.endLine();
        } else {
            out.line(BlueMarker);
        }
        for (int p = 1; p <= positions; ++p) {
            bool printed = false;
            if (valid(left)) {
                const BowlerLine& b = week.Bowlers(p, left);
                printed |= printHalf(out, 0, b,
                                     in.names.bowlerName(static_cast<int>(b[BowlerLine::RecNo])),
                                     column, c);
            }
            if (valid(right)) {
                const BowlerLine& b = week.Bowlers(p, right);
                printed |= printHalf(out, 40, b,
                                     in.names.bowlerName(static_cast<int>(b[BowlerLine::RecNo])),
                                     column, c);
            }
            if (printed) out.endLine();
        }

        out.line(TotalsMarker);
        for (int side = 0; side < 2; ++side) {
            const int team = side == 0 ? left : right;
            if (!valid(team)) continue;
            const int offset = 40 * side;
            const TeamSums sums = teamSums(week, team);
            if (teamHandicap) {
                out.tab(2 + offset).print("Team Hndcp");
                out.tab(13 + offset)
                    .print(rightJustify(
                        numberDigits(
                            week.Teams[static_cast<std::size_t>(team)][TeamLine::HcpSeries]),
                        4));
            }
            // When TotalHandicaps or TotalAverages is off, a single blank is printed at the column
            // instead of the sum.
            if (handicapColumn) {
                out.tab(18 + offset)
                    .print(week.TotalHandicaps == 1 ? rightJustify(numberDigits(sums.handicaps), 5)
                                                    : std::string(" "));
            } else if (c.TotalEnteringAvgs() == 1) {
                out.tab(19 + offset).number(sums.bookAverages);
            }
            out.tab(hColumn + offset)
                .print(week.TotalAverages == 1 ? rightJustify(numberDigits(sums.averages), 5)
                                               : std::string(" "));
        }
        out.endLine();
        if (c.ExtraLineBetween() == 1) out.line().line();
    }
    if (numTeams > 0) out.line();
    return out.text();
}

void MarkedTextToRtf(RichSheet& out, std::string_view markedText) {
    // A marker only sets pending and is dropped; the next text line takes its colour. Of two
    // markers in a row only the later counts.
    enum class Pending { None, Heading, Totals, Blue };
    Pending pending = Pending::None;
    bool join = false;
    for (const std::string& line : splitLines(markedText)) {
        if (line == TeamHeadingMarker) {
            pending = Pending::Heading;
            continue;
        }
        if (line == TotalsMarker) {
            pending = Pending::Totals;
            continue;
        }
        if (line == BlueMarker) {
            pending = Pending::Blue;
            continue;
        }
        const std::string text = " " + escapeRtfText(line) + "\r\n";
        switch (pending) {
        case Pending::Heading:
            // A heading line goes out black, then a blue prefix opens the bowler lines after it.
            out.prefix(SegmentColor::Black);
            out.raw(text);
            out.prefix(SegmentColor::Blue);
            join = true;
            break;
        case Pending::Totals:
            out.prefix(SegmentColor::DarkRed);
            out.raw(text);
            join = true;
            break;
        case Pending::Blue:
            out.prefix(SegmentColor::Blue);
            out.raw(text);
            join = true;
            break;
        case Pending::None:
            // join leaves "\par " off the one plain line right after a marked line; every other
            // plain line starts its own paragraph.
            out.raw(join ? text : "\\par " + text);
            join = false;
            break;
        }
        pending = Pending::None;
    }
}

void PrintSubsSection(RichSheet& out, const WeekState& week, const LeagueConstants& c,
                      const SheetNames& names) {
    // A nonzero LeaveSubsOff writes nothing, not even the empty paragraphs.
    if (c.LeaveSubsOff() != 0) return;
    const int numSubs = week.subCount();
    struct Listed {
        std::string key;
        int sub = 0;
    };
    std::vector<Listed> listed;
    for (int s = 1; s <= numSubs; ++s) {
        const BowlerLine& b = week.Subs[static_cast<std::size_t>(s)];
        if (b[BowlerLine::Hidden] != 0) continue;
        const std::string& name = names.bowlerName(static_cast<int>(b[BowlerLine::RecNo]));
        // BLIND or VACAN names, ignoring case, get key "9" and are dropped after sorting; others
        // sort by numberText of SexCode then name, so subs group by sex code.
        const bool placeholder =
            startsWithIgnoreCase(name, "BLIND") || startsWithIgnoreCase(name, "VACAN");
        listed.push_back({placeholder ? "9" : numberText(b[BowlerLine::SexCode]) + name, s});
    }
    // This check runs before placeholders are dropped, so a week whose only shown subs are
    // placeholders still gets the heading and an empty blue segment.
    if (listed.empty()) {
        out.raw("\\par \r\n\\par \r\n");
        return;
    }
    // An exchange sort into ascending key order; subs with equal keys may change places.
    for (std::size_t i = 0; i + 1 < listed.size(); ++i)
        for (std::size_t j = i + 1; j < listed.size(); ++j)
            if (listed[i].key >= listed[j].key) std::swap(listed[i], listed[j]);
    std::erase_if(listed, [](const Listed& l) { return l.key == "9"; });

    const ExtraColumn column = subExtraColumn(c, week.LastColumnKind);
    const bool phones = c.PrintSubPhones() != 0;
    std::string heading(phones ? SubPhoneHeading : SubHeading);
    // The heading reads LastColumnKind directly, 0 taken as 2, while the figures use
    // subExtraColumn; choices 1, 3 and 10 print no figure, so they get no column heading.
    const int choice = week.LastColumnKind == 0 ? 2 : week.LastColumnKind;
    if (choice == 1 || choice == 3 || choice == 10) {
        overwrite(heading, 18, "      ");
        overwrite(heading, 58, "      ");
    } else {
        // With phones one heading copy goes at 18, or 16 for choices 15 and 16; without phones
        // copies go at 16 and 56.
        const int at = phones && choice != 15 && choice != 16 ? 18 : 16;
        overwrite(heading, at, column.heading);
        if (!phones) overwrite(heading, 56, column.heading);
    }
    LinePrinter head;
    head.line().line(heading).separator();
    out.segment(SegmentColor::Red, head.text());

    LinePrinter lines;
    auto lineOf = [&](const Listed& l) -> const BowlerLine& {
        return week.Subs[static_cast<std::size_t>(l.sub)];
    };
    auto nameOf = [&](const Listed& l) -> const std::string& {
        return names.bowlerName(static_cast<int>(lineOf(l)[BowlerLine::RecNo]));
    };
    if (phones) {
        for (const Listed& l : listed) {
            printHalf(lines, 0, lineOf(l), nameOf(l), column, c);
            // Dots fill columns 40 to 64, and the trimmed phone ends at column 78.
            lines.tab(40).print(std::string(25, '.'));
            const std::string phone =
                TrimName(names.phone(static_cast<int>(lineOf(l)[BowlerLine::RecNo])));
            lines.tab(65).print(rightJustify(phone, 14)).endLine();
        }
    } else {
        // Without phones subs go two to a line in sorted order, and each line is ended even when a
        // half printed nothing.
        for (std::size_t i = 0; i < listed.size(); i += 2) {
            printHalf(lines, 0, lineOf(listed[i]), nameOf(listed[i]), column, c);
            if (i + 1 < listed.size())
                printHalf(lines, 40, lineOf(listed[i + 1]), nameOf(listed[i + 1]), column, c);
            lines.endLine();
        }
    }
    out.segment(SegmentColor::Blue, lines.text());
}

} // namespace tolvane
