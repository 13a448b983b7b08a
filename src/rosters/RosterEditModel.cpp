/*
 * Holds the roster editor's three grids (teams, bowlers with subs, and names with addresses) as
 * rows of text cells that carry a numeric value and an edited flag, built from the league's lines
 * and its team and bowler record files. Edits come in through setCell, toggle and setFlag. These
 * check each column's character rule and length, then keep the dependent cells in step: series and
 * pin totals, a temporary average and handicap, display names, ages, city details and the team
 * heading rows. Nothing reaches the league until commitParts copies the edited cells into a copy
 * of the week and into records, writes them with undo on failure, and only then replaces the
 * league's lines and constants. save clears the edited flags of the part it saved, so changed()
 * reports only what is still unsaved.
 */
#include "rosters/RosterEditModel.h"

#include <algorithm>
#include <cctype>

#include "scoring/Averages.h"
#include "scoring/Handicap.h"
#include "store/Dates.h"
#include "store/LeagueRecords.h"
#include "store/Numbers.h"
#include "store/RecordFile.h"

namespace tolvane {

namespace {

using TL = TeamLine;
using BL = BowlerLine;

// gameStatus indexes this by game number minus one, so it covers only games 1 to 6.
const char* const Ordinals[] = {"First", "Second", "Third", "Fourth", "Fifth", "Sixth"};

// Team grid column -> team line element (-1: no element). The games, the series and the pin
// totals stand in the line's order.
int teamElement(int col) {
    // The grid columns Game1 through PinsHcp and the line elements from TL::Game1 on share one
    // order, so column Game1 + k maps to element TL::Game1 + k.
    if (col >= TeamCol::Game1 && col <= TeamCol::PinsHcp) return TL::Game1 + (col - TeamCol::Game1);
    switch (col) {
    case TeamCol::WonToday:
        return TL::WonToday;
    case TeamCol::WonCur:
        return TL::WonCur;
    case TeamCol::LostCur:
        return TL::LostCur;
    case TeamCol::WonYear:
        return TL::WonYear;
    case TeamCol::LostYear:
        return TL::LostYear;
    case TeamCol::PetersonPts:
        return TL::PetersonPts;
    case TeamCol::GamesBowled:
        return TL::GamesBowled;
    case TeamCol::HiGameScr:
        return TL::HiGameScr;
    case TeamCol::HiGameHcp:
        return TL::HiGameHcp;
    case TeamCol::HiSerScr:
        return TL::HiSerScr;
    case TeamCol::HiSerHcp:
        return TL::HiSerHcp;
    case TeamCol::Division:
        return TL::Division;
    default:
        break;
    }
    // The six handicap columns lie outside the first range and map by the same offset from Hcp1.
    if (col >= TeamCol::Hcp1 && col <= TeamCol::Hcp6) return TL::Hcp1 + (col - TeamCol::Hcp1);
    // Any column not listed above has no line element.
    return -1;
}

// Bowler grid column -> person line element (-1: none, or a flag column handled apart). The
// games to the high series stand in the line's order.
int bowlerElement(int col) {
    // The same offset mapping as for teams: column Game1 + k becomes element BL::Game1 + k,
    // through HiSerHcp.
    if (col >= BowlerCol::Game1 && col <= BowlerCol::HiSerHcp)
        return BL::Game1 + (col - BowlerCol::Game1);
    switch (col) {
    case BowlerCol::WonToday:
        return BL::WonToday;
    case BowlerCol::GamesWon:
        return BL::GamesWon;
    case BowlerCol::GamesLost:
        return BL::GamesLost;
    case BowlerCol::Division:
        return BL::Division;
    default:
        break;
    }
    // The six count columns map by offset from Count1, like the games.
    if (col >= BowlerCol::Count1 && col <= BowlerCol::Count6)
        return BL::Count1 + (col - BowlerCol::Count1);
    return -1;
}

// The team grid's won and lost columns show a tenth.
bool isWonLostColumn(int col) {
    // Assumes WonToday, WonCur, LostCur, WonYear and LostYear stand next to each other in the
    // column order; fillTeams and setNumber use this to give those five columns one decimal.
    return col >= TeamCol::WonToday && col <= TeamCol::LostYear;
}

bool isNumericName(int col) {
    // These are the names grid's columns whose cells hold a number value, which setCell then
    // parses with Val: the record number, the age, and the card-number columns from Abc1 to Wibc2.
    return col == NameCol::Rec || col == NameCol::Age ||
           (col >= NameCol::Abc1 && col <= NameCol::Wibc2);
}

const char* boolText(bool on) {
    // toggle, commitParts, tempBowlerAverage and sexCode compare cell text against these exact
    // spellings, so the flag columns depend on them.
    return on ? "True" : "False";
}

// A maxLength of 0 means setCell accepts only empty text in that column; the Toggle rule and
// CharRule::None columns are refused before length matters.
RosterColumn col(std::string c1, std::string c2, int width, int maxLength, CharRule rule,
                 std::string status = {}) {
    RosterColumn c;
    c.caption1 = std::move(c1);
    c.caption2 = std::move(c2);
    c.width = width;
    c.maxLength = maxLength;
    c.rule = rule;
    c.status = std::move(status);
    return c;
}

std::string writeFailure(const char* file, const std::string& reason) {
    return std::string("Could not save ") + file + ": " + reason;
}

std::string gameStatus(int n) {
    // n must be 1 to 6 because Ordinals has six entries; gameStatus(2) gives "Game 2 = Second game
    // bowled".
    return "Game " + std::to_string(n) + " = " + Ordinals[n - 1] + " game bowled";
}

} // namespace

// Text helpers.

std::string properCase(std::string_view text) {
    // Only an ASCII lowercase letter at the start or right after a space is raised, and nothing is
    // lowered: "mc donald" becomes "Mc Donald" and "SMITH" stays "SMITH".
    std::string out(text);
    for (std::size_t i = 0; i < out.size(); ++i)
        if ((i == 0 || out[i - 1] == ' ') && out[i] >= 'a' && out[i] <= 'z')
            out[i] = static_cast<char>(out[i] - 'a' + 'A');
    return out;
}

std::string formatPhone(std::string_view text) {
    // Keeps the digits only, then puts hyphens in from the right. "5551234567" becomes
    // "555-123-4567", "5551234" becomes "555-1234", four or fewer digits come back bare, and extra
    // leading digits stay in the first group ("15551234567" becomes "1555-123-4567").
    std::string digits;
    for (char c : text)
        if (c >= '0' && c <= '9') digits += c;
    if (digits.size() <= 4) return digits;
    std::string last = digits.substr(digits.size() - 4);
    std::string rest = digits.substr(0, digits.size() - 4);
    if (rest.size() <= 3) return rest + "-" + last;
    std::string mid = rest.substr(rest.size() - 3);
    return rest.substr(0, rest.size() - 3) + "-" + mid + "-" + last;
}

bool isDateText(std::string_view t) {
    // Only the "mm-dd-yyyy" shape with digits in all eight places passes, with month 1 to 12, day
    // 1 to 31 and a year above zero.
    if (t.size() != 10 || t[2] != '-' || t[5] != '-') return false;
    for (int i : {0, 1, 3, 4, 6, 7, 8, 9})
        if (t[i] < '0' || t[i] > '9') return false;
    int m = (t[0] - '0') * 10 + (t[1] - '0');
    int d = (t[3] - '0') * 10 + (t[4] - '0');
    int y = static_cast<int>(Val(t.substr(6)));
    return m >= 1 && m <= 12 && d >= 1 && d <= 31 && y > 0;
}

int ageOn(std::string_view birthday, std::int32_t today) {
    if (!isDateText(birthday)) return 0;
    // The difference in day numbers between today and the birthday; a birthday on or after today
    // gives 0 below.
    float days = static_cast<float>(today - DateToDayNumber(birthday));
    if (days <= 0) return 0;
    // Whole years by 365.25-day years, cut off, not rounded: 3652 days gives 9.998, so age 9.
    return static_cast<int>(Fix(days / 365.25f));
}

const char* feesText(int code) {
    // Codes 1 to 3 have their own labels; 0 and any other code show "Have not been paid".
    switch (code) {
    case 1:
        return "Paid in this league";
    case 2:
        return "In another league";
    case 3:
        return "Local Association";
    default:
        return "Have not been paid";
    }
}

int feesCode(std::string_view text) {
    // Reverses feesText for codes 1 to 3; "Have not been paid" and any other text give 0, so
    // toggle cycles the Fees cell through 0, 1, 2, 3 and back to 0.
    for (int c = 1; c <= 3; ++c)
        if (text == feesText(c)) return c;
    return 0;
}

// Splits a code into two values: 100 to 150, 200 to 250 and 300 to 350 give 0, 1 or 2 with the
// remainder second (215 gives {1, 15}), 26 gives {2, -1}, and any other code gives {0, -1}.
RosterStart rosterStartFromCode(int code) {
    if (code == 26) return {2, -1};
    if (code >= 100 && code <= 150) return {0, code - 100};
    if (code >= 200 && code <= 250) return {1, code - 200};
    if (code >= 300 && code <= 350) return {2, code - 300};
    return {0, -1};
}

// The model.

RosterEditModel::RosterEditModel(const League& league, std::int32_t today)
    : m_league(league), m_constants(league.constants), m_today(today) {
    // UsaFormats counts as on only when it is stored as exactly 1, while the other three options
    // count as on for any nonzero value, such as the -1 commitParts mentions.
    m_options.usaFormats = m_constants.UsaFormats() == 1;
    m_options.euroDates = m_constants.EuroDates() != 0;
    m_options.autoProperCase = m_constants.AutoProperCase() != 0;
    m_options.openBlankRows = m_constants.OpenBlankRows() != 0;
    // This baseline lets changed() and commitParts tell which options the user actually altered.
    m_startOptions = m_options;
    // The order matters: columns first, then teams, because fillBowlers reads the team names from
    // m_rows[0], and names last, because fillNames walks the person rows of m_rows[1].
    buildColumns(league);
    fillTeams(league);
    fillBowlers(league);
    fillNames(league);
}

void RosterEditModel::buildColumns(const League& league) {
    const LeagueConstants& c = m_constants;
    const int gps = c.GamesPerSession();
    // TeamHdcpMethod 1 gives width 0 to every handicap column of the team grid: pins, high game
    // and high series with handicap, and the per-game handicaps.
    const bool teamHcp = c.TeamHdcpMethod() != 1;

    auto& t = m_columns[0];
    // Assigning first makes every column index exist, so any column not set below stays a default
    // RosterColumn.
    t.assign(TeamCol::Columns, RosterColumn{});
    t[TeamCol::Rec] = col("Rec", "", 420, 0, CharRule::None);
    t[TeamCol::Name] =
        col("Team Name", "", 3000, 30, CharRule::ProperCase, "Enter or edit the team name");
    for (int g = 1; g <= 6; ++g)
        t[TeamCol::Game1 + g - 1] = col("Game", "   " + std::to_string(g), g <= gps ? 600 : 0, 4,
                                        CharRule::Digits, gameStatus(g));
    t[TeamCol::Series] = col("Scr.", "Ser.", 525, 5, CharRule::Digits,
                             "Scr. Series = Scratch Series, Total of all games this session");
    // Season pin totals pass 99999 in a long season: seven digits.
    t[TeamCol::PinsScr] = col("Total", "PinsS", 660, 7, CharRule::Digits,
                              "Total PinsS = Total pins scratch for the year");
    t[TeamCol::PinsHcp] = col("Total", "PinsH", teamHcp ? 660 : 0, 7, CharRule::Digits,
                              "Total PinsH = Total pins with handicap for the year");
    t[TeamCol::WonToday] = col("  Won", " Today", 700, 5, CharRule::DigitsDot,
                               "Won Today = Number of games or points won today");
    t[TeamCol::WonCur] = col("  Won", "Current", 700, 5, CharRule::DigitsDot,
                             "Won Current = Current games or points won for this half or quarter");
    t[TeamCol::LostCur] =
        col(" Lost", "Current", 700, 5, CharRule::DigitsDot,
            "Lost Current = Current games or points lost for this half or quarter");
    t[TeamCol::WonYear] = col(" Won", " Year", 700, 5, CharRule::DigitsDot,
                              "Won Year = Games or points won for the year");
    t[TeamCol::LostYear] = col(" Lost", " Year", 700, 5, CharRule::DigitsDot,
                               "Lost Year = Games or points lost for the year");
    t[TeamCol::PetersonPts] = col("Petersn.", "Points", c.PetersonPoints() != 0 ? 800 : 0, 5,
                                  CharRule::DigitsDot, "Peterson Points = Peterson Points");
    t[TeamCol::GamesBowled] = col("Games", "Bowled", 700, 3, CharRule::Digits,
                                  "Games Bowled = The total number of games the team has bowled");
    t[TeamCol::HiGameScr] =
        col("  High", "GameS", 700, 5, CharRule::Digits, "High GameS = High game scratch ");
    t[TeamCol::HiGameHcp] = col("  High", "GameH", teamHcp ? 700 : 0, 5, CharRule::Digits,
                                "High GameH = High game with handicap");
    t[TeamCol::HiSerScr] =
        col(" High", "Ser. S", 700, 5, CharRule::Digits, "High SeriesS = High series scratch ");
    t[TeamCol::HiSerHcp] = col(" High", "Ser. H", teamHcp ? 700 : 0, 5, CharRule::Digits,
                               "High SeriesH = High series with handicap ");
    t[TeamCol::Division] =
        col(" Div", "0 - 9", 525, 5, CharRule::Digits, "Div = Divisions (0 through 9)");
    for (int g = 1; g <= 6; ++g)
        t[TeamCol::Hcp1 + g - 1] = col("Hndcp", "Game" + std::to_string(g),
                                       g <= gps && teamHcp ? 700 : 0, 4, CharRule::Digits,
                                       "Hndcp Game" + std::to_string(g) +
                                           " = Team handicap used for game " + std::to_string(g));

    // Bowler handicaps exist only when a handicap base is set.
    const bool bowlerHcp = c.MaleHdcpBase() + c.FemaleHdcpBase() != 0;
    auto& b = m_columns[1];
    b.assign(BowlerCol::Columns, RosterColumn{});
    // The bowler grid's record-number column, like the team grid's, has rule None, so it is never
    // edited.
    b[BowlerCol::Rec] = col("Rec", "", 480, 0, CharRule::None);
    // Rule None with maxLength 0 keeps this column out of setCell; the shown name changes only
    // through the names grid and rebuildDisplayName.
    b[BowlerCol::Name] = col(" Bowler's Name", "", 2500, 0, CharRule::None,
                             "Right Click Mouse button to toggle full names to edit names");
    // The name parts are kept in the bowler grid at width 0 but never shown or edited there.
    b[BowlerCol::First] = col(" First Name", "", 0, 0, CharRule::None);
    b[BowlerCol::Mid] = col("MI", "", 0, 0, CharRule::None);
    b[BowlerCol::Last] = col(" Last Name", "", 0, 0, CharRule::None);
    b[BowlerCol::Nick] = col(" Nickname", "", 0, 0, CharRule::None);
    b[BowlerCol::Suffix] = col("Jr/Sr", " III", 0, 0, CharRule::None);
    for (int g = 1; g <= 6; ++g)
        b[BowlerCol::Game1 + g - 1] = col("Game", "   " + std::to_string(g), g <= gps ? 580 : 0, 4,
                                          CharRule::DigitsMinus, gameStatus(g));
    b[BowlerCol::Series] =
        col("Scr.", "Ser.", 480, 5, CharRule::Digits, "Ser. Ser. = Scratch Series");
    b[BowlerCol::TotalPins] = col("Total", "PinsS '10", 600, 5, CharRule::Digits,
                                  "Total Pins = Total pins scratch for the year");
    b[BowlerCol::Games] =
        col("  # Of", "Games", 700, 3, CharRule::Digits,
            "# Of Games = The total number of games the bowler or sub has bowled");
    b[BowlerCol::BookAvg] =
        col("Book", "Avg.", 525, 3, CharRule::Digits,
            "Book Avg. = Book average. This is the highest average from last year");
    b[BowlerCol::PriorAvg] = col("  Prior", "  Avg.", 700, 6, CharRule::DigitsDot,
                                 "Prior Avg. = Previous average or last weeks average");
    b[BowlerCol::CurAvg] =
        col("Current", "  Avg.", 700, 6, CharRule::DigitsDot,
            "Bowler Avg. = Current average (Calculated from total pins divided by number of "
            "games)");
    b[BowlerCol::CurHcp] = col("Cur.", "Hndcp", bowlerHcp ? 700 : 0, 3, CharRule::Digits,
                               "Cur Cndcp = Current handicap");
    b[BowlerCol::PriorHcp] = col("Prior", "Hndcp", bowlerHcp ? 700 : 0, 3, CharRule::Digits,
                                 "Prior Hndcp = Previous or last weeks handicap");
    b[BowlerCol::HiGameScr] =
        col(" High", "GameS", 700, 4, CharRule::Digits, "High GameS = High game scratch ");
    b[BowlerCol::HiGameHcp] = col(" High", "GameH", bowlerHcp ? 700 : 0, 4, CharRule::Digits,
                                  "High GameH = High game with handicap");
    b[BowlerCol::HiSerScr] =
        col(" High", "Ser. S", 700, 4, CharRule::Digits, "High SeriesS = High series scratch ");
    b[BowlerCol::HiSerHcp] = col(" High", "Ser. H", bowlerHcp ? 700 : 0, 4, CharRule::Digits,
                                 "High SeriesH = High series with handicap ");
    b[BowlerCol::WonToday] =
        col(" Won ", "Today", 700, 5, CharRule::Digits, "Individual points or games won today");
    b[BowlerCol::GamesWon] =
        col("Games", " Won", 700, 5, CharRule::DigitsDot, "Games Won = Number of games/points won");
    b[BowlerCol::GamesLost] = col("Games", " Lost", 700, 5, CharRule::DigitsDot,
                                  "Games Lost = Number of games/points lost");
    b[BowlerCol::Division] = col(" Div", "0 - 9", 480, 2, CharRule::Digits,
                                 "Div = Class or division (Enter the division from 0 to 9)");
    // Each count column's second caption is its threshold number; the first two thresholds count
    // games and the other four count series, which the status text follows.
    const int thresholds[6] = {c.CountGameA(),   c.CountGameB(),   c.CountSeriesA(),
                               c.CountSeriesB(), c.CountSeriesC(), c.CountSeriesD()};
    for (int i = 0; i < 6; ++i) {
        std::string th = std::to_string(thresholds[i]);
        b[BowlerCol::Count1 + i] =
            col("# Of", th, 525, 3, CharRule::Digits,
                "# Of " + th + " = Number of " + th + (i < 2 ? " games bowled" : " series bowled"));
    }
    // Toggle columns have maxLength 0 and change only through toggle or setFlag, never through
    // setCell.
    b[BowlerCol::Keep] =
        col(" Keep", "  Avg", 700, 0, CharRule::Toggle,
            "Keep Avg = Keep averages and handicaps. (Used if you keep averages for x games "
            "(False = Calculate True = Keep)");
    b[BowlerCol::Sex] =
        col("M/F", "Sex", 480, 0, CharRule::Toggle,
            "Sex = Gender of the bower, M = Male, F = Female (Toggle by double clicking the "
            "mouse or hit the space bar)");
    b[BowlerCol::Junior] =
        col("Junior", "Bowler", 700, 0, CharRule::Toggle,
            "True = This is a junior bowler eligible for YABA awards. Change by double "
            "clicking the mouse or hit the space bar");
    b[BowlerCol::Pacer] = col("Pacer", "", 700, 0, CharRule::Toggle);
    b[BowlerCol::PreBowl] =
        col("Pre", "Bowl", 700, 0, CharRule::Toggle,
            "Pre Bowl = Prebow. (This bowler bowled before the league bowled and is not "
            "eligible for high games)");
    b[BowlerCol::Captain] = col("Team", "Captain", 750, 0, CharRule::Toggle);
    b[BowlerCol::Abc] = col("   ABC", "& WIBC", 750, 0, CharRule::Toggle);

    // Names: each editor takes exactly the record field's width.
    auto& n = m_columns[2];
    n.assign(NameCol::Columns, RosterColumn{});
    n[NameCol::Rec] = col("Rec", "", 480, 0, CharRule::None);
    n[NameCol::Name] = col(" Bowler's Name", "", 2500, 0, CharRule::None);
    n[NameCol::First] =
        col(" First Name", "", 1800, 15, CharRule::ProperCase, "First Name or the Sub of Bowler");
    n[NameCol::Mid] =
        col("MI", "", 340, 1, CharRule::ProperCase, "Middle Inital one character (Optional)");
    n[NameCol::Last] =
        col(" Last Name", "", 1800, 20, CharRule::ProperCase, "Bowler or sub's Last Name");
    n[NameCol::Nick] =
        col(" Nickname", "", 1500, 10, CharRule::ProperCase, "Bowler or sub's Nickname (Optional)");
    n[NameCol::Suffix] = col("Jr/Sr", "", 640, 3, CharRule::ProperCase,
                             "Bowler or Sir Name, Jr., Sr., III, VI etc. (Optional)");
    n[NameCol::Addr1] =
        col(" Address 1", "", 2500, 25, CharRule::ProperCase, "Bowler or sub's address");
    n[NameCol::Addr2] = col(" Address 2", "", 2000, 15, CharRule::ProperCase,
                            "Bowler or sub's address continued if needed");
    n[NameCol::City] = col(" City", "", 1800, 20, CharRule::ProperCase, "Bowler or sub's city");
    // The State width follows usaFormats here and again in setUsaFormats.
    n[NameCol::State] = col("State", "", m_options.usaFormats ? 550 : 1800, 20, CharRule::Upper,
                            "Bowler or sub's state");
    n[NameCol::Zip] = col("Zip Code", "", 1200, 10, CharRule::Any, "Enter the Zip Code");
    n[NameCol::Ss] =
        col(" S.S Number", "", 1200, 11, CharRule::SsNumber, "Enter their Social Security Number");
    n[NameCol::Phone] =
        col(" Phone Number", "", 1500, 14, CharRule::Phone, "Enter their phone number");
    n[NameCol::Birthday] = col(" Birthday", "", 1125, 10, CharRule::Date, "Enter Date of Birth");
    n[NameCol::Age] = col("Age", "", 480, 4, CharRule::Digits, "Enter their Age");
    n[NameCol::Sanction] =
        col(" Sanct.#", "", 1125, 10, CharRule::ProperCase, "Enter the sanction number");
    n[NameCol::Fees] = col("Fees Were Paid In", "", 1800, 0, CharRule::Toggle,
                           "Double Click to toggle where the sanction fees were paid or not paid");
    n[NameCol::DatePaid] =
        col(" Date Paid", "", 1125, 10, CharRule::Date, "Date they purchased their card");
    n[NameCol::Abc1] =
        col("ABC", "", 700, 6, CharRule::Digits, "First part of the bowler's ABC Card Number");
    n[NameCol::Abc2] =
        col("ABC", "", 850, 7, CharRule::Digits, "Second part of the bowler's ABC Card Number");
    n[NameCol::Wibc1] =
        col("WIBC", "", 700, 6, CharRule::Digits, "First part of the bowler's WIBC Card Number");
    n[NameCol::Wibc2] =
        col("WIBC", "", 850, 7, CharRule::Digits, "Second part of the bowler's WIBC Card Number");
    n[NameCol::Email] = col("Email Address", "", 2500, 40, CharRule::Any,
                            "Enter the bowler's email address (Optional)");
    n[NameCol::Cell] = col("Cell Phone", "", 1500, 14, CharRule::Phone,
                           "Enter the bowler's Cell Phone (Optional)");
    n[NameCol::Work] = col("Work Phone", "", 1500, 14, CharRule::Phone,
                           "Enter the bowler's Work Phone (Optional)");
    n[NameCol::Ext] = col("Ext", "", 640, 4, CharRule::Phone);
    // Only these columns are right-aligned; Abc2 and Wibc2 are not in the list.
    for (int i : {NameCol::State, NameCol::Zip, NameCol::Ss, NameCol::Phone, NameCol::Age,
                  NameCol::Sanction, NameCol::Abc1, NameCol::Wibc1, NameCol::Cell, NameCol::Work,
                  NameCol::Ext})
        n[i].rightAlign = true;
    (void)league;
}

std::string RosterEditModel::averageText(float v) const {
    // AvgDecimals 0 and 1 give no decimals and one decimal; every other value gives two.
    switch (m_constants.AvgDecimals()) {
    case 0:
        return formatNumber(v, "##0");
    case 1:
        return formatNumber(v, "###.0");
    default:
        return formatNumber(v, "###.00");
    }
}

std::string RosterEditModel::bowlerFigureText(int col, float v) const {
    // Averages follow the league's decimals, and the won-today to games-lost range (assumed
    // contiguous) shows one decimal; all other figures show as plain digits.
    if (col == BowlerCol::PriorAvg || col == BowlerCol::CurAvg) return averageText(v);
    if (col >= BowlerCol::WonToday && col <= BowlerCol::GamesLost) return formatNumber(v, "###.0");
    return numberDigits(v);
}

static RosterCell textCell(std::string text) {
    RosterCell c;
    c.text = std::move(text);
    return c;
}

static RosterCell numberCell(float v, std::string text) {
    RosterCell c;
    c.text = std::move(text);
    c.value = v;
    return c;
}

void RosterEditModel::fillTeams(const League& league) {
    std::vector<TeamRec> records;
    // A missing or unreadable team file leaves records empty, so every team name comes out blank
    // instead of the fill failing.
    if (auto all = RecordFile<TeamRec>(league.file(TeamFileName)).readAll()) records = *all;
    auto& rows = m_rows[0];
    rows.clear();
    // Teams are numbered from 1, so rows[t - 1] holds team t; fillBowlers and setCell rely on
    // this.
    for (int t = 1; t <= league.NumTeams; ++t) {
        const TeamLine& line = league.Teams[t];
        RosterRow row;
        row.kind = RosterRowKind::Team;
        row.team = t;
        row.recNo = static_cast<int>(line[TL::RecNo]);
        row.cells.assign(TeamCol::Columns, RosterCell{});
        row.cells[TeamCol::Rec] = numberCell(line[TL::RecNo], formatNumber(line[TL::RecNo], "##"));
        std::string name;
        // A record number of 0, or one past the file's end, leaves the name blank.
        if (row.recNo > 0 && row.recNo <= static_cast<int>(records.size()))
            name = records[row.recNo - 1].TeamName();
        row.cells[TeamCol::Name] = textCell(name);
        for (int c = TeamCol::Game1; c <= TeamCol::Hcp6; ++c) {
            float v = line[teamElement(c)];
            row.cells[c] =
                numberCell(v, isWonLostColumn(c) ? formatNumber(v, "###.0") : numberDigits(v));
        }
        rows.push_back(std::move(row));
    }
}

static std::string headingText(int team, const std::string& name) {
    // For team 3 named "Lions" this gives "{ 3} Lions"; the number is right-justified to two
    // places.
    return "{" + rightJustify(std::to_string(team), 2) + "} " + name;
}

void RosterEditModel::fillBowlers(const League& league) {
    std::vector<BowlrRec> records;
    if (auto all = RecordFile<BowlrRec>(league.file(BowlerFileName)).readAll()) records = *all;
    // A record number out of range gets a cleared blank record, so every field read from it below
    // is blank too.
    auto person = [&](int recNo) {
        if (recNo > 0 && recNo <= static_cast<int>(records.size())) return records[recNo - 1];
        BowlrRec blank;
        ClearBowlerRec(blank);
        return blank;
    };
    const bool nicknames = m_constants.UseNicknames() == 1;
    auto& rows = m_rows[1];
    rows.clear();
    // Builds one person row from a bowler or sub line; the grid figures come from the line, and
    // the name parts and two flags come from the record.
    auto personRow = [&](RosterRowKind kind, const BowlerLine& line, int team, int pos, int sub) {
        RosterRow row;
        row.kind = kind;
        row.team = team;
        row.position = pos;
        row.sub = sub;
        row.recNo = static_cast<int>(line[BL::RecNo]);
        row.cells.assign(BowlerCol::Columns, RosterCell{});
        BowlrRec rec = person(row.recNo);
        row.cells[BowlerCol::Rec] =
            numberCell(line[BL::RecNo], formatNumber(line[BL::RecNo], "###"));
        row.cells[BowlerCol::Name] =
            textCell(row.recNo ? displayNames(rec, nicknames).BowlerName : "");
        row.cells[BowlerCol::First] = textCell(rec.FirstName());
        row.cells[BowlerCol::Mid] = textCell(rec.MidInit());
        row.cells[BowlerCol::Last] = textCell(rec.LastName());
        row.cells[BowlerCol::Nick] = textCell(rec.Nickname());
        row.cells[BowlerCol::Suffix] = textCell(rec.Suffix());
        for (int c = BowlerCol::Game1; c <= BowlerCol::Count6; ++c) {
            float v = line[bowlerElement(c)];
            row.cells[c] = numberCell(v, bowlerFigureText(c, v));
        }
        // In the sex code an odd value means male and a value above 2 means junior: 1 male, 2
        // female, 3 junior male, 4 junior female.
        int sex = static_cast<int>(line[BL::SexCode]);
        // AvgMode 2 means the average is kept; any other value shows as False.
        row.cells[BowlerCol::Keep] = textCell(boolText(line[BL::AvgMode] == 2));
        row.cells[BowlerCol::Sex] = textCell(sex % 2 ? "  M" : "  F");
        row.cells[BowlerCol::Junior] = textCell(boolText(sex > 2));
        row.cells[BowlerCol::Pacer] = textCell(boolText(line[BL::Pacer] == 1));
        row.cells[BowlerCol::PreBowl] = textCell(boolText(line[BL::PreBowl] == 1));
        row.cells[BowlerCol::Captain] = textCell(boolText(rec.Captain() == 1));
        row.cells[BowlerCol::Abc] = textCell(boolText(rec.AbcFlag() == 1));
        rows.push_back(std::move(row));
    };
    // Each team gets a heading row and then one row per position, BowlersPerTeam in all, including
    // empty positions; rowVisible hides the empty ones.
    for (int t = 1; t <= league.NumTeams; ++t) {
        RosterRow heading;
        heading.kind = RosterRowKind::TeamHeading;
        heading.team = t;
        heading.cells.assign(BowlerCol::Columns, RosterCell{});
        // The heading takes its name from the team row already built, which is why fillTeams has
        // to run first.
        heading.cells[BowlerCol::Name].text =
            headingText(t, m_rows[0][t - 1].cells[TeamCol::Name].text);
        rows.push_back(std::move(heading));
        for (int p = 1; p <= league.BowlersPerTeam; ++p)
            personRow(RosterRowKind::Bowler, league.Bowlers(p, t), t, p, 0);
    }
    // The subs' heading appears only when subs exist, and hidden subs get no row; row.sub keeps
    // the sub's own index, so the row order and the sub numbers can differ.
    if (league.NumSubs > 0) {
        RosterRow heading;
        heading.kind = RosterRowKind::SubHeading;
        heading.cells.assign(BowlerCol::Columns, RosterCell{});
        heading.cells[BowlerCol::Name].text = "Subs ";
        heading.cells[BowlerCol::First].text = "Subs ";
        rows.push_back(std::move(heading));
        for (int s = 1; s <= league.NumSubs; ++s)
            if (league.Subs[s][BL::Hidden] == 0)
                personRow(RosterRowKind::Sub, league.Subs[s], 0, 0, s);
    }
}

void RosterEditModel::fillNames(const League& league) {
    std::vector<BowlrRec> records;
    if (auto all = RecordFile<BowlrRec>(league.file(BowlerFileName)).readAll()) records = *all;
    const bool nicknames = m_constants.UseNicknames() == 1;
    auto& rows = m_rows[2];
    rows.clear();
    m_people.clear();
    m_cities.clear();
    // One names row and one m_people entry for each person row of the bowler grid, in the same
    // order, so m_people[i] always belongs to m_rows[2][i]; sortNames and commitParts depend on
    // this.
    for (const RosterRow& b : m_rows[1]) {
        if (!b.isPerson()) continue;
        RosterRow row;
        row.kind = b.kind;
        row.team = b.team;
        row.position = b.position;
        row.sub = b.sub;
        row.recNo = b.recNo;
        BowlrRec rec;
        ClearBowlerRec(rec);
        // Each row reads its record again by number instead of taking it from the bowler grid,
        // because the names grid needs every field.
        if (row.recNo > 0 && row.recNo <= static_cast<int>(records.size()))
            rec = records[row.recNo - 1];
        m_people.push_back(rec);
        auto& c = row.cells;
        c.assign(NameCol::Columns, RosterCell{});
        c[NameCol::Rec] = numberCell(static_cast<float>(row.recNo),
                                     formatNumber(static_cast<float>(row.recNo), "##"));
        c[NameCol::Name] = textCell(row.recNo ? displayNames(rec, nicknames).BowlerName : "");
        c[NameCol::First] = textCell(rec.FirstName());
        c[NameCol::Mid] = textCell(rec.MidInit());
        c[NameCol::Last] = textCell(rec.LastName());
        c[NameCol::Nick] = textCell(rec.Nickname());
        c[NameCol::Suffix] = textCell(rec.Suffix());
        c[NameCol::Addr1] = textCell(rec.Address1());
        c[NameCol::Addr2] = textCell(rec.Address2());
        c[NameCol::City] = textCell(rec.City());
        c[NameCol::State] = textCell(rec.State());
        c[NameCol::Zip] = textCell(rec.ZipCode());
        c[NameCol::Ss] = textCell(rec.SsNumber());
        c[NameCol::Phone] = textCell(rec.Phone());
        std::string birthday = rec.Birthday();
        // A birthday that fails isDateText shows as "00-00-0000", while the age below then comes
        // out 0.
        c[NameCol::Birthday] = textCell(isDateText(birthday) ? birthday : "00-00-0000");
        int age = ageOn(birthday, m_today);
        c[NameCol::Age] = numberCell(static_cast<float>(age), std::to_string(age));
        c[NameCol::Sanction] = textCell(rec.BowlerSanctionNo());
        c[NameCol::Fees] = textCell(feesText(rec.FeesPaidIn()));
        c[NameCol::DatePaid] = textCell(rec.DatePaid());
        c[NameCol::Abc1] = numberCell(rec.AbcCardPart1(), numberDigits(rec.AbcCardPart1()));
        c[NameCol::Abc2] = numberCell(rec.AbcCardPart2(), numberDigits(rec.AbcCardPart2()));
        c[NameCol::Wibc1] = numberCell(rec.WibcCardPart1(), numberDigits(rec.WibcCardPart1()));
        c[NameCol::Wibc2] = numberCell(rec.WibcCardPart2(), numberDigits(rec.WibcCardPart2()));
        c[NameCol::Email] = textCell(rec.Email());
        c[NameCol::Cell] = textCell(rec.CellPhone());
        c[NameCol::Work] = textCell(rec.WorkPhone());
        c[NameCol::Ext] = textCell(rec.WorkExt());
        // Every city on file goes into the completion list, with repeats dropped.
        rememberCity(c[NameCol::City].text);
        rows.push_back(std::move(row));
    }
}

std::string RosterEditModel::displayText(RosterGrid grid, int row, int col) const {
    const std::string& text = cell(grid, row, col).text;
    // Only the Social Security column is masked, and only in what the grid shows; the cell keeps
    // the full text.
    if (grid != RosterGrid::Names || col != NameCol::Ss) return text;
    // Only the last four digits are shown; the whole number only inside the editor.
    std::string masked = text;
    int digitsLeft = 0;
    for (char c : text)
        digitsLeft += c >= '0' && c <= '9';
    for (char& c : masked)
        if (c >= '0' && c <= '9' && digitsLeft-- > 4) c = '*';
    return masked;
}

bool RosterEditModel::rowVisible(RosterGrid grid, int row) const {
    const RosterRow& r = rows(grid)[row];
    // Team rows and heading rows are always visible; person rows with a blank name are hidden
    // unless openBlankRows is on.
    if (grid == RosterGrid::Teams || !r.isPerson() || m_options.openBlankRows) return true;
    return !TrimName(r.cells[BowlerCol::Name].text).empty(); // the name column of either grid
}

bool RosterEditModel::cellEditable(RosterGrid grid, int row, int col) const {
    const RosterRow& r = rows(grid)[row];
    // Heading rows in the bowler and names grids are never editable; every team row can be.
    if (grid != RosterGrid::Teams && !r.isPerson()) return false;
    return columns(grid)[col].editable() && columns(grid)[col].visible();
}

bool RosterEditModel::accepts(RosterGrid grid, int col, char c) const {
    bool digit = c >= '0' && c <= '9';
    switch (columns(grid)[col].rule) {
    case CharRule::None:
    case CharRule::Toggle:
        return false;
    case CharRule::Any:
    case CharRule::ProperCase:
    case CharRule::Upper:
        // Any character from space up is allowed; control characters are refused.
        return static_cast<unsigned char>(c) >= 32;
    case CharRule::Digits:
    // These three rules take digits only here; setCell handles Date and SsNumber apart, and there
    // dashes and spaces are allowed too.
    case CharRule::Date:
    case CharRule::SsNumber:
        return digit;
    case CharRule::DigitsDot:
        return digit || c == '.';
    case CharRule::DigitsMinus:
        return digit || c == '-';
    case CharRule::Phone:
        return digit || c == '(' || c == ')' || c == '-';
    }
    return false;
}

char RosterEditModel::typedChar(RosterGrid grid, int col, std::string_view before, char c) const {
    CharRule rule = columns(grid)[col].rule;
    bool lower = c >= 'a' && c <= 'z';
    if (rule == CharRule::Upper && lower) return static_cast<char>(c - 'a' + 'A');
    // With autoProperCase on, a lowercase letter typed at the start or after a space is raised as
    // it is typed; setCell applies properCase to the whole value as well.
    if (rule == CharRule::ProperCase && lower && m_options.autoProperCase &&
        (before.empty() || before.back() == ' '))
        return static_cast<char>(c - 'a' + 'A');
    return c;
}

void RosterEditModel::setNumber(RosterGrid g, int row, int col, float value, bool edited) {
    RosterCell& c = at(g, row, col);
    // A derived update that leaves the value unchanged does nothing, while a user edit always
    // marks the cell, even when the value is the same.
    if (c.value == value && !edited) return;
    c.value = value;
    // A derived change also sets edited, so recomputed series, totals and averages are committed
    // with the edit that caused them.
    c.edited = true;
    if (g == RosterGrid::Teams)
        c.text = isWonLostColumn(col) ? formatNumber(value, "###.0") : numberDigits(value);
    else if (g == RosterGrid::Bowlers)
        c.text = bowlerFigureText(col, value);
    else
        c.text = numberDigits(value);
}

bool RosterEditModel::setCell(RosterGrid grid, int row, int col, std::string_view text) {
    // Out-of-range coordinates are refused instead of indexing past the grid.
    if (row < 0 || row >= rowCount(grid) || col < 0 ||
        col >= static_cast<int>(columns(grid).size()))
        return false;
    if (!cellEditable(grid, row, col)) return false;
    const RosterColumn& column = columns(grid)[col];
    if (column.rule == CharRule::Toggle) return false;
    // The length is checked on the raw text, dashes included: "01-02-2000" is 10 characters, which
    // fits the date column's maxLength of 10.
    if (static_cast<int>(text.size()) > column.maxLength) return false;
    std::string value(text);
    if (column.rule == CharRule::Date || column.rule == CharRule::SsNumber) {
        // Masked boxes: the digits in their places, an empty box stays empty.
        std::string digits;
        // Dashes and spaces are ignored and the digits kept; any other character refuses the whole
        // entry.
        for (char c : text)
            if (c >= '0' && c <= '9')
                digits += c;
            else if (c != '-' && c != ' ')
                return false;
        if (!digits.empty()) {
            if (column.rule == CharRule::Date && digits.size() != 8) return false;
            if (column.rule == CharRule::SsNumber && digits.size() != 9) return false;
            // The digits go back into fixed places: "01022000" becomes "01-02-2000", and
            // "123456789" becomes "123-45-6789".
            value = column.rule == CharRule::Date
                        ? digits.substr(0, 2) + "-" + digits.substr(2, 2) + "-" + digits.substr(4)
                        : digits.substr(0, 3) + "-" + digits.substr(3, 2) + "-" + digits.substr(5);
        } else {
            value.clear();
        }
    } else {
        for (char c : text)
            if (!accepts(grid, col, c)) return false;
    }
    if (column.rule == CharRule::Upper) value = toUpper(value);
    if (column.rule == CharRule::ProperCase && m_options.autoProperCase) value = properCase(value);
    // The extension is left as typed; the other phone columns are reformatted only with USA
    // formats on.
    if (column.rule == CharRule::Phone && m_options.usaFormats && col != NameCol::Ext)
        value = formatPhone(value);

    RosterCell& c = at(grid, row, col);
    // In the teams and bowlers grids, every column except the one at TeamCol::Name's index is
    // treated as a number; in the names grid, only the columns isNumericName lists.
    const bool numeric = grid != RosterGrid::Names ? col != TeamCol::Name : isNumericName(col);
    if (!numeric) {
        if (c.text == value && !c.edited) return true;
        c.text = value;
        c.edited = true;
        // For a team name, the matching heading row in the bowler grid shows the trimmed name
        // straight away.
        if (grid == RosterGrid::Teams) {
            // The bowler grid's heading row follows the team's name at once.
            for (RosterRow& b : m_rows[1])
                if (b.kind == RosterRowKind::TeamHeading && b.team == m_rows[0][row].team)
                    b.cells[BowlerCol::Name].text = headingText(b.team, TrimName(value));
        } else {
            afterNameEdit(row, col);
        }
        return true;
    }
    // Val reads the leading number, so empty text stores 0.
    float number = static_cast<float>(Val(value));
    if (grid == RosterGrid::Teams) {
        // The series is read before the edit, so afterTeamEdit can carry only the change into the
        // pin totals.
        float oldSeries = at(grid, row, TeamCol::Series).value;
        setNumber(grid, row, col, number, true);
        afterTeamEdit(row, col, oldSeries);
    } else if (grid == RosterGrid::Bowlers) {
        float oldSeries = at(grid, row, BowlerCol::Series).value;
        setNumber(grid, row, col, number, true);
        // Only the six game columns set off the series, pins and average update.
        if (col >= BowlerCol::Game1 && col < BowlerCol::Game1 + 6) afterBowlerGame(row, oldSeries);
    } else {
        setNumber(grid, row, col, number, true);
    }
    return true;
}

void RosterEditModel::afterTeamEdit(int row, int col, float oldSeries) {
    // Only the six game columns affect the series; other edits stop here.
    if (col < TeamCol::Game1 || col >= TeamCol::Game1 + 6) return;
    const RosterGrid g = RosterGrid::Teams;
    float series = 0;
    // Only games within the session count, and only scores above zero. With three games of 180, 0
    // and 200 the series is 380, and an old series of 350 adds 30 to both pin totals.
    for (int game = 1; game <= std::min(6, static_cast<int>(m_constants.GamesPerSession()));
         ++game) {
        float v = at(g, row, TeamCol::Game1 + game - 1).value;
        if (v > 0) series += v;
    }
    float diff = series - oldSeries;
    setNumber(g, row, TeamCol::Series, series, false);
    if (diff != 0) {
        // Scratch pins and handicap pins move by the same difference in scratch series.
        setNumber(g, row, TeamCol::PinsScr, at(g, row, TeamCol::PinsScr).value + diff, false);
        setNumber(g, row, TeamCol::PinsHcp, at(g, row, TeamCol::PinsHcp).value + diff, false);
    }
}

void RosterEditModel::afterBowlerGame(int row, float oldSeries) {
    float series = 0;
    for (int g = 1; g <= std::min(6, static_cast<int>(m_constants.GamesPerSession())); ++g) {
        float v = at(RosterGrid::Bowlers, row, BowlerCol::Game1 + g - 1).value;
        if (v > 0) series += v;
    }
    // The same difference rule as for teams, carried into the bowler's season total pins.
    float diff = series - oldSeries;
    setNumber(RosterGrid::Bowlers, row, BowlerCol::Series, series, false);
    if (diff != 0)
        setNumber(RosterGrid::Bowlers, row, BowlerCol::TotalPins,
                  at(RosterGrid::Bowlers, row, BowlerCol::TotalPins).value + diff, false);
    // With the series and pins in step, the average and handicap are worked out again from the
    // row.
    tempBowlerAverage(row);
}

// The average and handicap the league's posting rules give the row's figures, computed on a copy
// of the person's line: the working line itself changes only on commit.
void RosterEditModel::tempBowlerAverage(int row) {
    const RosterRow& r = m_rows[1][row];
    // The copy starts from the league's own line, so elements the grid does not show keep their
    // current values.
    BowlerLine line =
        r.kind == RosterRowKind::Sub ? m_league.Subs[r.sub] : m_league.Bowlers(r.position, r.team);
    for (int c = BowlerCol::Game1; c <= BowlerCol::Count6; ++c)
        line[bowlerElement(c)] = r.cells[c].value;
    // The book average is cut to a whole number, as commitParts does when it stores it.
    line[BL::BookAvg] = Fix(line[BL::BookAvg]);
    line[BL::AvgMode] = r.cells[BowlerCol::Keep].text == "True" ? 2.0f : 1.0f;
    // The grid's Sex and Junior cells are turned back into the 1 to 4 code the posting rules read.
    line[BL::SexCode] = static_cast<float>((r.cells[BowlerCol::Sex].text == "  M" ? 1 : 2) +
                                           (r.cells[BowlerCol::Junior].text == "True" ? 2 : 0));
    postAverageAndHandicap(m_constants, line,
                           r.kind == RosterRowKind::Sub ? LineKind::Sub : LineKind::Bowler);
    setNumber(RosterGrid::Bowlers, row, BowlerCol::CurAvg, line[BL::CurAvg], false);
    setNumber(RosterGrid::Bowlers, row, BowlerCol::CurHcp, line[BL::CurHcp], false);
    // Enough games bowled: a kept average is calculated again.
    if (line[BL::AvgMode] != 2 && r.cells[BowlerCol::Keep].text == "True") {
        RosterCell& keep = at(RosterGrid::Bowlers, row, BowlerCol::Keep);
        keep.text = "False";
        keep.edited = true;
    }
}

// Returns the first person row with that record number, or -1 when there is none.
int RosterEditModel::bowlerRowOf(int recNo) const {
    const auto& rows = m_rows[1];
    for (int i = 0; i < static_cast<int>(rows.size()); ++i)
        if (rows[i].isPerson() && rows[i].recNo == recNo) return i;
    return -1;
}

void RosterEditModel::afterNameEdit(int row, int col) {
    // Any change to the first name, initial, last name, nickname or suffix rebuilds the shown name
    // in both grids.
    if (col >= NameCol::First && col <= NameCol::Suffix) rebuildDisplayName(row);
    if (col == NameCol::Birthday) {
        const std::string& birthday = at(RosterGrid::Names, row, NameCol::Birthday).text;
        // Changing the birthday works out the age again, and an invalid date gives 0.
        setNumber(RosterGrid::Names, row, NameCol::Age,
                  static_cast<float>(ageOn(birthday, m_today)), false);
    }
    if (col == NameCol::City) {
        std::string city = at(RosterGrid::Names, row, NameCol::City).text;
        rememberCity(city);
        // A blank city is neither remembered nor used to fill in the state and zip.
        if (TrimName(city).empty()) return;
        const auto& rows = m_rows[2];
        for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
            // Looks for another row with exactly the same city text that has a non-blank state,
            // and copies that row's state and zip into this row.
            if (i == row || rows[i].cells[NameCol::City].text != city) continue;
            if (TrimName(rows[i].cells[NameCol::State].text).empty()) continue;
            std::string state = rows[i].cells[NameCol::State].text,
                        zip = rows[i].cells[NameCol::Zip].text;
            for (auto [c, v] : {std::pair{NameCol::State, state}, std::pair{NameCol::Zip, zip}}) {
                RosterCell& cell = at(RosterGrid::Names, row, c);
                // Only cells that actually differ are marked, so an identical state and zip stay
                // unedited.
                if (cell.text != v) {
                    cell.text = v;
                    cell.edited = true;
                }
            }
            break;
        }
    }
}

void RosterEditModel::rebuildDisplayName(int row) {
    auto& c = m_rows[2][row].cells;
    std::string nick = TrimName(c[NameCol::Nick].text);
    // The nickname stands in for the first name only when UseNicknames is 1 and a nickname exists;
    // for example "Bob", "J", "Smith" gives "Bob J Smith".
    std::string name =
        m_constants.UseNicknames() == 1 && !nick.empty() ? nick : TrimName(c[NameCol::First].text);
    for (int part : {NameCol::Mid, NameCol::Last, NameCol::Suffix}) {
        std::string p = TrimName(c[part].text);
        if (!p.empty()) name += " " + p;
    }
    c[NameCol::Name].text = name;
    int b = bowlerRowOf(m_rows[2][row].recNo);
    // The bowler grid's row for the same record shows the new name as well.
    if (b >= 0) m_rows[1][b].cells[BowlerCol::Name].text = name;
}

void RosterEditModel::rememberCity(const std::string& city) {
    std::string c = TrimName(city);
    if (c.empty()) return;
    // Cities are compared without regard to case, and the first spelling seen is the one kept.
    for (const std::string& known : m_cities)
        if (equalsIgnoreCase(known, c)) return;
    m_cities.push_back(c);
}

std::optional<std::string> RosterEditModel::completeCity(std::string_view typed) const {
    if (typed.empty()) return std::nullopt;
    // Offers the first remembered city, in the order they were added, that starts with the typed
    // text regardless of case; empty text offers nothing.
    for (const std::string& known : m_cities)
        if (startsWithIgnoreCase(known, typed)) return known;
    return std::nullopt;
}

bool RosterEditModel::toggle(RosterGrid grid, int row, int col) {
    if (!cellEditable(grid, row, col) || columns(grid)[col].rule != CharRule::Toggle) return false;
    RosterCell& c = at(grid, row, col);
    if (grid == RosterGrid::Names) {
        // In the names grid the Fees column is the only toggle, and each toggle moves its code one
        // step around 0, 1, 2, 3.
        c.text = feesText((feesCode(c.text) + 1) % 4);
    } else if (col == BowlerCol::Sex) {
        c.text = c.text == "  M" ? "  F" : "  M";
    } else {
        // Any text other than "True" becomes "True", so a flag always flips between the two
        // spellings.
        c.text = boolText(c.text != "True");
    }
    c.edited = true;
    return true;
}

bool RosterEditModel::setFlag(int row, int col, bool on) {
    const RosterGrid g = RosterGrid::Bowlers;
    if (!cellEditable(g, row, col) || columns(g)[col].rule != CharRule::Toggle) return false;
    RosterCell& c = at(g, row, col);
    // Unlike toggle, this sets a given state and marks the cell only when the text actually
    // changes.
    std::string text = col == BowlerCol::Sex ? (on ? "  M" : "  F") : boolText(on);
    if (c.text != text) {
        c.text = text;
        c.edited = true;
    }
    return true;
}

void RosterEditModel::handicapFromAverage(int row) {
    const auto& c = m_rows[1][row].cells;
    // The handicap is worked out again from the current average, with the sex code taken from the
    // grid's cells.
    int sex =
        (c[BowlerCol::Sex].text == "  M" ? 1 : 2) + (c[BowlerCol::Junior].text == "True" ? 2 : 0);
    setNumber(RosterGrid::Bowlers, row, BowlerCol::CurHcp,
              bowlerHandicap(m_constants, c[BowlerCol::CurAvg].value, sex), false);
}

std::optional<RosterFound> RosterEditModel::find(RosterGrid grid, int recNo) const {
    // Record numbers of 0 or below are never searched for.
    if (recNo <= 0) return std::nullopt;
    const auto& rs = rows(grid);
    for (int i = 0; i < static_cast<int>(rs.size()); ++i) {
        bool match = grid == RosterGrid::Teams ? rs[i].recNo == recNo
                                               : rs[i].isPerson() && rs[i].recNo == recNo;
        // In the bowler and names grids only person rows can match; the first field tells the
        // caller whether the match is in the teams grid.
        if (match) return RosterFound{grid == RosterGrid::Teams, i};
    }
    return std::nullopt;
}

int RosterEditModel::sexCode(int recNo) const {
    int row = bowlerRowOf(recNo);
    // A record number with no person row is treated as code 1.
    if (row < 0) return 1;
    const auto& c = m_rows[1][row].cells;
    return (c[BowlerCol::Sex].text == "  M" ? 1 : 2) +
           (c[BowlerCol::Junior].text == "True" ? 2 : 0);
}

std::vector<RosterEditModel::FindEntry> RosterEditModel::findEntries() const {
    std::vector<FindEntry> out;
    // Every team is listed, even one with a blank name, while people with blank names are left
    // out.
    for (const RosterRow& r : m_rows[0])
        out.push_back(
            {true, r.recNo,
             "Team " + std::to_string(r.team) + ": " + TrimName(r.cells[TeamCol::Name].text)});
    for (const RosterRow& r : m_rows[2])
        if (!TrimName(r.cells[NameCol::Name].text).empty())
            out.push_back({false, r.recNo, TrimName(r.cells[NameCol::Name].text)});
    return out;
}

void RosterEditModel::sortNames(int col, bool ascending) {
    if (col < 0 || col >= NameCol::Columns) return;
    auto& rows = m_rows[2];
    std::vector<std::size_t> order(rows.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // The keys are uppercased text compared as strings, so numbers sort as text: "10" comes before
    // "9".
    auto key = [&](std::size_t i) { return toUpper(rows[i].cells[col].text); };
    // A stable sort keeps rows with equal keys in their present order, and m_people is rebuilt in
    // the same order so each record stays with its row.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return ascending ? key(a) < key(b) : key(b) < key(a);
    });
    std::vector<RosterRow> sortedRows;
    std::vector<BowlrRec> sortedPeople;
    for (std::size_t i : order) {
        sortedRows.push_back(std::move(rows[i]));
        sortedPeople.push_back(m_people[i]);
    }
    rows = std::move(sortedRows);
    m_people = std::move(sortedPeople);
}

void RosterEditModel::setUsaFormats(bool on) {
    m_options.usaFormats = on;
    // The State column's width follows the option, as in buildColumns.
    m_columns[2][NameCol::State].width = on ? 550 : 1800;
}

bool RosterEditModel::changed() const {
    // m_constants is the model's own copy, so a label setting changed in it counts as unsaved
    // until it matches the league's constants.
    if (m_constants.LabelTopLines5159() != m_league.constants.LabelTopLines5159() ||
        m_constants.LabelTopLines5160() != m_league.constants.LabelTopLines5160() ||
        m_constants.LabelTopLines5162() != m_league.constants.LabelTopLines5162())
        return true;
    if (m_options.usaFormats != m_startOptions.usaFormats ||
        m_options.euroDates != m_startOptions.euroDates ||
        m_options.autoProperCase != m_startOptions.autoProperCase ||
        m_options.openBlankRows != m_startOptions.openBlankRows)
        return true;
    for (const auto& grid : m_rows)
        for (const RosterRow& r : grid)
            for (const RosterCell& c : r.cells)
                if (c.edited) return true;
    return false;
}

std::vector<std::string> RosterEditModel::commit(League& league) const {
    std::vector<BowlrRec> people;
    // Writes both parts but works on a throwaway people list and leaves the model as it is, so its
    // edited flags still stand afterwards.
    return commitParts(league, true, true, people);
}

std::vector<std::string> RosterEditModel::save(League& league, Part part) {
    std::vector<BowlrRec> people;
    const bool scores = part == Part::Scores;
    // Scores covers the teams and bowlers grids; any other part means the names grid with the
    // options and the label settings.
    std::vector<std::string> failures = commitParts(league, scores, !scores, people);
    if (!failures.empty()) return failures;
    // After a successful save m_people holds the records as written, so the next save writes only
    // records that differ again.
    m_people = std::move(people);
    for (int g : scores ? std::vector<int>{0, 1} : std::vector<int>{2})
        for (RosterRow& r : m_rows[g])
            for (RosterCell& c : r.cells)
                c.edited = false;
    // The options baseline moves only with the names part, because only that part writes the
    // options.
    if (!scores) m_startOptions = m_options;
    return failures;
}

std::vector<std::string> RosterEditModel::commitParts(League& league, bool scores, bool names,
                                                      std::vector<BowlrRec>& people) const {
    // Everything is prepared first: the lines change in a copy of the week, and the records to
    // write are collected. The records are then written, each one's old contents remembered, and
    // the constants last; a failed write puts back what was written before it, so that the
    // files and the open league are left as they were and OK can be tried again.
    people = m_people;
    // Slicing the league to its WeekState gives a working copy; the league itself is not touched
    // until every write has succeeded.
    WeekState next = league;
    std::vector<std::pair<int, TeamRec>> teamRecords;

    // Teams: the name into the team record, the figures into the team line.
    for (const RosterRow& r : m_rows[0]) {
        if (!scores) break;
        TeamLine& line = next.Teams[r.team];
        for (int c = TeamCol::Game1; c <= TeamCol::Hcp6; ++c)
            if (r.cells[c].edited) line[teamElement(c)] = r.cells[c].value;
        if (r.cells[TeamCol::Name].edited && r.recNo > 0) {
            TeamRec rec = GetTeamRec(league.folder, r.recNo);
            TeamRec before = rec;
            rec.setTeamName(TrimName(r.cells[TeamCol::Name].text));
            // A team record is queued only when its trimmed name actually differs from what is on
            // file.
            if (!(rec == before)) teamRecords.emplace_back(r.recNo, rec);
        }
    }

    // People: the bowler grid's figures into the lines; flags and names into the records.
    auto personIndex = [&](int recNo) {
        for (std::size_t i = 0; i < m_rows[2].size(); ++i)
            if (m_rows[2][i].recNo == recNo) return static_cast<int>(i);
        return -1;
    };
    for (const RosterRow& r : m_rows[1]) {
        if (!scores || !r.isPerson()) continue;
        BowlerLine& line =
            r.kind == RosterRowKind::Sub ? next.Subs[r.sub] : next.Bowlers(r.position, r.team);
        const auto& c = r.cells;
        for (int col = BowlerCol::Game1; col <= BowlerCol::Count6; ++col)
            if (c[col].edited)
                line[bowlerElement(col)] =
                    col == BowlerCol::BookAvg ? Fix(c[col].value) : c[col].value;
        if (c[BowlerCol::Keep].edited)
            line[BL::AvgMode] = c[BowlerCol::Keep].text == "True" ? 2.0f : 1.0f;
        if (c[BowlerCol::Pacer].edited)
            line[BL::Pacer] = c[BowlerCol::Pacer].text == "True" ? 1.0f : 0.0f;
        if (c[BowlerCol::PreBowl].edited)
            line[BL::PreBowl] = c[BowlerCol::PreBowl].text == "True" ? 1.0f : 0.0f;
        int p = personIndex(r.recNo);
        if (c[BowlerCol::Sex].edited || c[BowlerCol::Junior].edited) {
            int sex = (c[BowlerCol::Sex].text == "  M" ? 1 : 2) +
                      (c[BowlerCol::Junior].text == "True" ? 2 : 0);
            line[BL::SexCode] = static_cast<float>(sex);
            // The sex code goes into both the week's line and the person's record, so the two
            // agree.
            if (p >= 0) people[p].setSexCode(static_cast<std::int16_t>(sex));
        }
        if (p >= 0 && c[BowlerCol::Captain].edited)
            people[p].setCaptain(c[BowlerCol::Captain].text == "True" ? 1 : 0);
        if (p >= 0 && c[BowlerCol::Abc].edited)
            people[p].setAbcFlag(c[BowlerCol::Abc].text == "True" ? 1 : 0);
    }

    for (std::size_t i = 0; i < m_rows[2].size(); ++i) {
        const RosterRow& r = m_rows[2][i];
        // Rows without a record number have nothing to write to.
        if (!names || r.recNo <= 0) continue;
        BowlrRec& rec = people[i];
        const auto& c = r.cells;
        auto text = [&](int col, auto setter) {
            // Each edited text field is trimmed before it goes into the record.
            if (c[col].edited) (rec.*setter)(TrimName(c[col].text));
        };
        text(NameCol::First, &BowlrRec::setFirstName);
        text(NameCol::Mid, &BowlrRec::setMidInit);
        text(NameCol::Last, &BowlrRec::setLastName);
        text(NameCol::Nick, &BowlrRec::setNickname);
        text(NameCol::Suffix, &BowlrRec::setSuffix);
        text(NameCol::Addr1, &BowlrRec::setAddress1);
        text(NameCol::Addr2, &BowlrRec::setAddress2);
        text(NameCol::City, &BowlrRec::setCity);
        text(NameCol::State, &BowlrRec::setState);
        text(NameCol::Zip, &BowlrRec::setZipCode);
        text(NameCol::Ss, &BowlrRec::setSsNumber);
        text(NameCol::Phone, &BowlrRec::setPhone);
        text(NameCol::Birthday, &BowlrRec::setBirthday);
        text(NameCol::Sanction, &BowlrRec::setBowlerSanctionNo);
        text(NameCol::DatePaid, &BowlrRec::setDatePaid);
        text(NameCol::Email, &BowlrRec::setEmail);
        text(NameCol::Cell, &BowlrRec::setCellPhone);
        text(NameCol::Work, &BowlrRec::setWorkPhone);
        text(NameCol::Ext, &BowlrRec::setWorkExt);
        if (c[NameCol::Age].edited) rec.setAge(toInteger(c[NameCol::Age].value));
        if (c[NameCol::Fees].edited)
            rec.setFeesPaidIn(static_cast<std::int16_t>(feesCode(c[NameCol::Fees].text)));
        if (c[NameCol::Abc1].edited) rec.setAbcCardPart1(c[NameCol::Abc1].value);
        if (c[NameCol::Abc2].edited) rec.setAbcCardPart2(c[NameCol::Abc2].value);
        if (c[NameCol::Wibc1].edited) rec.setWibcCardPart1(c[NameCol::Wibc1].value);
        if (c[NameCol::Wibc2].edited) rec.setWibcCardPart2(c[NameCol::Wibc2].value);
    }

    LeagueConstants constants = league.constants;
    if (names) {
        constants.setUsaFormats(m_options.usaFormats ? 1 : 0);
        constants.setEuroDates(m_options.euroDates ? 1 : 0);
        constants.setAutoProperCase(m_options.autoProperCase ? 1 : 0);
        constants.setOpenBlankRows(m_options.openBlankRows ? 1 : 0);
        // A stored option that already means what the window shows keeps its bytes (-1 for on).
        if (m_options.usaFormats == m_startOptions.usaFormats)
            constants.setUsaFormats(league.constants.UsaFormats());
        if (m_options.euroDates == m_startOptions.euroDates)
            constants.setEuroDates(league.constants.EuroDates());
        if (m_options.autoProperCase == m_startOptions.autoProperCase)
            constants.setAutoProperCase(league.constants.AutoProperCase());
        if (m_options.openBlankRows == m_startOptions.openBlankRows)
            constants.setOpenBlankRows(league.constants.OpenBlankRows());
        // The three label settings go into the constants only with the names part.
        constants.setLabelTopLines5159(m_constants.LabelTopLines5159());
        constants.setLabelTopLines5160(m_constants.LabelTopLines5160());
        constants.setLabelTopLines5162(m_constants.LabelTopLines5162());
    }

    // undo collects each record's old contents before it is overwritten, so a failed write can
    // restore the records written before it.
    RecordUndo undo;
    auto failed = [&](const char* file, const std::string& error) {
        std::vector<std::string> failures{writeFailure(file, error)};
        // The list starts with the failed write, followed by any messages from putting the earlier
        // records back.
        for (std::string& f : undo.undo())
            failures.push_back(std::move(f));
        return failures;
    };
    const fs::path teamFile = league.file(TeamFileName), bowlerFile = league.file(BowlerFileName);
    for (const auto& [recNo, rec] : teamRecords) {
        // The old contents are remembered before each write, so the record about to fail is
        // covered too.
        undo.remember(teamFile, TeamRec::Size, recNo);
        if (std::string error = PutTeamRec(league.folder, recNo, rec); !error.empty())
            return failed(TeamFileName, error);
    }
    for (std::size_t i = 0; i < m_rows[2].size(); ++i) {
        const int recNo = m_rows[2][i].recNo;
        // Records equal to what was read are not written again.
        if (recNo <= 0 || people[i] == m_people[i]) continue;
        undo.remember(bowlerFile, BowlrRec::Size, recNo);
        if (std::string error = PutBowlerRec(league.folder, recNo, people[i]); !error.empty())
            return failed(BowlerFileName, error);
    }
    // The constants are written last, and only when they differ from the league's.
    if (!(constants == league.constants))
        if (std::string error = WriteConstants(league.folder, constants); !error.empty())
            return failed(ConstantsFileName, error);
    // Only after every write has succeeded do the league's week lines and constants take the new
    // values, so a failure leaves the open league as it was.
    static_cast<WeekState&>(league) = std::move(next);
    league.constants = constants;
    return {};
}

} // namespace tolvane
