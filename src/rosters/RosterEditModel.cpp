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

constexpr int TeamColumns = 46;
constexpr int BowlerColumns = 48;
constexpr int NameColumns = 27;

const char* const Ordinals[] = {"First", "Second", "Third", "Fourth", "Fifth", "Sixth"};

// Team grid column -> team line element (-1: no element).
int teamElement(int col) {
    if (col >= 3 && col <= 11) return col;
    switch (col) {
    case 12:
        return TL::WonToday;
    case 13:
        return TL::WonCur;
    case 14:
        return TL::LostCur;
    case 15:
        return TL::WonYear;
    case 16:
        return TL::LostYear;
    case 17:
        return TL::PetersonPts;
    case 18:
        return TL::GamesBowled;
    case 19:
        return TL::HiGameScr;
    case 20:
        return TL::HiGameHcp;
    case 21:
        return TL::HiSerScr;
    case 22:
        return TL::HiSerHcp;
    case 23:
        return TL::Division;
    default:
        break;
    }
    if (col >= 24 && col <= 29) return TL::Hcp1 + (col - 24);
    return -1;
}

// Bowler grid column -> person line element (-1: none, or a flag column handled apart).
int bowlerElement(int col) {
    if (col >= 7 && col <= 15) return col - 4;
    if (col >= 16 && col <= 24) return col - 4; // BookAvg .. HiSerHcp
    switch (col) {
    case 25:
        return BL::WonToday;
    case 26:
        return BL::GamesWon;
    case 27:
        return BL::GamesLost;
    case 28:
        return BL::Division;
    default:
        break;
    }
    if (col >= 29 && col <= 34) return BL::Count1 + (col - 29);
    return -1;
}

enum NameCol {
    NRec = 0,
    NName = 1,
    NFirst = 2,
    NMid = 3,
    NLast = 4,
    NNick = 5,
    NSuffix = 6,
    NAddr1 = 7,
    NAddr2 = 8,
    NCity = 9,
    NState = 10,
    NZip = 11,
    NSs = 12,
    NPhone = 13,
    NBirthday = 14,
    NAge = 15,
    NSanction = 16,
    NFees = 17,
    NDatePaid = 18,
    NAbc1 = 19,
    NAbc2 = 20,
    NWibc1 = 21,
    NWibc2 = 22,
    NEmail = 23,
    NCell = 24,
    NWork = 25,
    NExt = 26,
};

enum BowlerCol {
    BName = 1,
    BGame1 = 7,
    BSeries = 13,
    BTotal = 14,
    BGames = 15,
    BBook = 16,
    BCurAvg = 18,
    BCurHcp = 19,
    BWonToday = 25,
    BKeep = 35,
    BSex = 36,
    BJunior = 37,
    BPacer = 38,
    BPreBowl = 39,
    BCaptain = 40,
    BAbc = 41,
};

bool isNumericName(int col) {
    return col == NRec || col == NAge || (col >= NAbc1 && col <= NWibc2);
}

const char* boolText(bool on) {
    return on ? "True" : "False";
}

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
    return "Game " + std::to_string(n) + " = " + Ordinals[n - 1] + " game bowled";
}

} // namespace

// Text helpers.

std::string properCase(std::string_view text) {
    std::string out(text);
    for (std::size_t i = 0; i < out.size(); ++i)
        if ((i == 0 || out[i - 1] == ' ') && out[i] >= 'a' && out[i] <= 'z')
            out[i] = static_cast<char>(out[i] - 'a' + 'A');
    return out;
}

std::string formatPhone(std::string_view text) {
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
    float days = static_cast<float>(today - DateToDayNumber(birthday));
    if (days <= 0) return 0;
    return static_cast<int>(Fix(days / 365.25f));
}

const char* feesText(int code) {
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
    for (int c = 1; c <= 3; ++c)
        if (text == feesText(c)) return c;
    return 0;
}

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
    m_options.usaFormats = m_constants.UsaFormats() == 1;
    m_options.euroDates = m_constants.EuroDates() != 0;
    m_options.autoProperCase = m_constants.AutoProperCase() != 0;
    m_options.openBlankRows = m_constants.OpenBlankRows() != 0;
    m_startOptions = m_options;
    buildColumns(league);
    fillTeams(league);
    fillBowlers(league);
    fillNames(league);
}

void RosterEditModel::buildColumns(const League& league) {
    const LeagueConstants& c = m_constants;
    const int gps = c.GamesPerSession();
    const bool teamHcp = c.TeamHdcpMethod() != 1;

    auto& t = m_columns[0];
    t.assign(TeamColumns, RosterColumn{});
    t[0] = col("Rec", "", 420, 0, CharRule::None);
    t[1] = col("Team Name", "", 3000, 30, CharRule::ProperCase, "Enter or edit the team name");
    for (int g = 1; g <= 6; ++g)
        t[2 + g] = col("Game", "   " + std::to_string(g), g <= gps ? 600 : 0, 4, CharRule::Digits,
                       gameStatus(g));
    t[9] = col("Scr.", "Ser.", 525, 5, CharRule::Digits,
               "Scr. Series = Scratch Series, Total of all games this session");
    // Season pin totals pass 99999 in a long season: seven digits.
    t[10] = col("Total", "PinsS", 660, 7, CharRule::Digits,
                "Total PinsS = Total pins scratch for the year");
    t[11] = col("Total", "PinsH", teamHcp ? 660 : 0, 7, CharRule::Digits,
                "Total PinsH = Total pins with handicap for the year");
    t[12] = col("  Won", " Today", 700, 5, CharRule::DigitsDot,
                "Won Today = Number of games or points won today");
    t[13] = col("  Won", "Current", 700, 5, CharRule::DigitsDot,
                "Won Current = Current games or points won for this half or quarter");
    t[14] = col(" Lost", "Current", 700, 5, CharRule::DigitsDot,
                "Lost Current = Current games or points lost for this half or quarter");
    t[15] = col(" Won", " Year", 700, 5, CharRule::DigitsDot,
                "Won Year = Games or points won for the year");
    t[16] = col(" Lost", " Year", 700, 5, CharRule::DigitsDot,
                "Lost Year = Games or points lost for the year");
    t[17] = col("Petersn.", "Points", c.PetersonPoints() != 0 ? 800 : 0, 5, CharRule::DigitsDot,
                "Peterson Points = Peterson Points");
    t[18] = col("Games", "Bowled", 700, 3, CharRule::Digits,
                "Games Bowled = The total number of games the team has bowled");
    t[19] = col("  High", "GameS", 700, 5, CharRule::Digits, "High GameS = High game scratch ");
    t[20] = col("  High", "GameH", teamHcp ? 700 : 0, 5, CharRule::Digits,
                "High GameH = High game with handicap");
    t[21] = col(" High", "Ser. S", 700, 5, CharRule::Digits, "High SeriesS = High series scratch ");
    t[22] = col(" High", "Ser. H", teamHcp ? 700 : 0, 5, CharRule::Digits,
                "High SeriesH = High series with handicap ");
    t[23] = col(" Div", "0 - 9", 525, 5, CharRule::Digits, "Div = Divisions (0 through 9)");
    for (int g = 1; g <= 6; ++g)
        t[23 + g] = col("Hndcp", "Game" + std::to_string(g), g <= gps && teamHcp ? 700 : 0, 4,
                        CharRule::Digits,
                        "Hndcp Game" + std::to_string(g) + " = Team handicap used for game " +
                            std::to_string(g));

    // Bowler handicaps exist only when a handicap base is set.
    const bool bowlerHcp = c.MaleHdcpBase() + c.FemaleHdcpBase() != 0;
    auto& b = m_columns[1];
    b.assign(BowlerColumns, RosterColumn{});
    b[0] = col("Rec", "", 480, 0, CharRule::None);
    b[1] = col(" Bowler's Name", "", 2500, 0, CharRule::None,
               "Right Click Mouse button to toggle full names to edit names");
    b[2] = col(" First Name", "", 0, 0, CharRule::None);
    b[3] = col("MI", "", 0, 0, CharRule::None);
    b[4] = col(" Last Name", "", 0, 0, CharRule::None);
    b[5] = col(" Nickname", "", 0, 0, CharRule::None);
    b[6] = col("Jr/Sr", " III", 0, 0, CharRule::None);
    for (int g = 1; g <= 6; ++g)
        b[6 + g] = col("Game", "   " + std::to_string(g), g <= gps ? 580 : 0, 4,
                       CharRule::DigitsMinus, gameStatus(g));
    b[13] = col("Scr.", "Ser.", 480, 5, CharRule::Digits, "Ser. Ser. = Scratch Series");
    b[14] = col("Total", "PinsS '10", 600, 5, CharRule::Digits,
                "Total Pins = Total pins scratch for the year");
    b[15] = col("  # Of", "Games", 700, 3, CharRule::Digits,
                "# Of Games = The total number of games the bowler or sub has bowled");
    b[16] = col("Book", "Avg.", 525, 3, CharRule::Digits,
                "Book Avg. = Book average. This is the highest average from last year");
    b[17] = col("  Prior", "  Avg.", 700, 6, CharRule::DigitsDot,
                "Prior Avg. = Previous average or last weeks average");
    b[18] = col("Current", "  Avg.", 700, 6, CharRule::DigitsDot,
                "Bowler Avg. = Current average (Calculated from total pins divided by number of "
                "games)");
    b[19] = col("Cur.", "Hndcp", bowlerHcp ? 700 : 0, 3, CharRule::Digits,
                "Cur Cndcp = Current handicap");
    b[20] = col("Prior", "Hndcp", bowlerHcp ? 700 : 0, 3, CharRule::Digits,
                "Prior Hndcp = Previous or last weeks handicap");
    b[21] = col(" High", "GameS", 700, 4, CharRule::Digits, "High GameS = High game scratch ");
    b[22] = col(" High", "GameH", bowlerHcp ? 700 : 0, 4, CharRule::Digits,
                "High GameH = High game with handicap");
    b[23] = col(" High", "Ser. S", 700, 4, CharRule::Digits, "High SeriesS = High series scratch ");
    b[24] = col(" High", "Ser. H", bowlerHcp ? 700 : 0, 4, CharRule::Digits,
                "High SeriesH = High series with handicap ");
    b[25] = col(" Won ", "Today", 700, 5, CharRule::Digits, "Individual points or games won today");
    b[26] =
        col("Games", " Won", 700, 5, CharRule::DigitsDot, "Games Won = Number of games/points won");
    b[27] = col("Games", " Lost", 700, 5, CharRule::DigitsDot,
                "Games Lost = Number of games/points lost");
    b[28] = col(" Div", "0 - 9", 480, 2, CharRule::Digits,
                "Div = Class or division (Enter the division from 0 to 9)");
    const int thresholds[6] = {c.CountGameA(),   c.CountGameB(),   c.CountSeriesA(),
                               c.CountSeriesB(), c.CountSeriesC(), c.CountSeriesD()};
    for (int i = 0; i < 6; ++i) {
        std::string th = std::to_string(thresholds[i]);
        b[29 + i] =
            col("# Of", th, 525, 3, CharRule::Digits,
                "# Of " + th + " = Number of " + th + (i < 2 ? " games bowled" : " series bowled"));
    }
    b[35] = col(" Keep", "  Avg", 700, 0, CharRule::Toggle,
                "Keep Avg = Keep averages and handicaps. (Used if you keep averages for x games "
                "(False = Calculate True = Keep)");
    b[36] = col("M/F", "Sex", 480, 0, CharRule::Toggle,
                "Sex = Gender of the bower, M = Male, F = Female (Toggle by double clicking the "
                "mouse or hit the space bar)");
    b[37] = col("Junior", "Bowler", 700, 0, CharRule::Toggle,
                "True = This is a junior bowler eligible for YABA awards. Change by double "
                "clicking the mouse or hit the space bar");
    b[38] = col("Pacer", "", 700, 0, CharRule::Toggle);
    b[39] = col("Pre", "Bowl", 700, 0, CharRule::Toggle,
                "Pre Bowl = Prebow. (This bowler bowled before the league bowled and is not "
                "eligible for high games)");
    b[40] = col("Team", "Captain", 750, 0, CharRule::Toggle);
    b[41] = col("   ABC", "& WIBC", 750, 0, CharRule::Toggle);

    // Names: each editor takes exactly the record field's width.
    auto& n = m_columns[2];
    n.assign(NameColumns, RosterColumn{});
    n[NRec] = col("Rec", "", 480, 0, CharRule::None);
    n[NName] = col(" Bowler's Name", "", 2500, 0, CharRule::None);
    n[NFirst] =
        col(" First Name", "", 1800, 15, CharRule::ProperCase, "First Name or the Sub of Bowler");
    n[NMid] = col("MI", "", 340, 1, CharRule::ProperCase, "Middle Inital one character (Optional)");
    n[NLast] = col(" Last Name", "", 1800, 20, CharRule::ProperCase, "Bowler or sub's Last Name");
    n[NNick] =
        col(" Nickname", "", 1500, 10, CharRule::ProperCase, "Bowler or sub's Nickname (Optional)");
    n[NSuffix] = col("Jr/Sr", "", 640, 3, CharRule::ProperCase,
                     "Bowler or Sir Name, Jr., Sr., III, VI etc. (Optional)");
    n[NAddr1] = col(" Address 1", "", 2500, 25, CharRule::ProperCase, "Bowler or sub's address");
    n[NAddr2] = col(" Address 2", "", 2000, 15, CharRule::ProperCase,
                    "Bowler or sub's address continued if needed");
    n[NCity] = col(" City", "", 1800, 20, CharRule::ProperCase, "Bowler or sub's city");
    n[NState] = col("State", "", m_options.usaFormats ? 550 : 1800, 20, CharRule::Upper,
                    "Bowler or sub's state");
    n[NZip] = col("Zip Code", "", 1200, 10, CharRule::Any, "Enter the Zip Code");
    n[NSs] =
        col(" S.S Number", "", 1200, 11, CharRule::SsNumber, "Enter their Social Security Number");
    n[NPhone] = col(" Phone Number", "", 1500, 14, CharRule::Phone, "Enter their phone number");
    n[NBirthday] = col(" Birthday", "", 1125, 10, CharRule::Date, "Enter Date of Birth");
    n[NAge] = col("Age", "", 480, 4, CharRule::Digits, "Enter their Age");
    n[NSanction] = col(" Sanct.#", "", 1125, 10, CharRule::ProperCase, "Enter the sanction number");
    n[NFees] = col("Fees Were Paid In", "", 1800, 0, CharRule::Toggle,
                   "Double Click to toggle where the sanction fees were paid or not paid");
    n[NDatePaid] =
        col(" Date Paid", "", 1125, 10, CharRule::Date, "Date they purchased their card");
    n[NAbc1] =
        col("ABC", "", 700, 6, CharRule::Digits, "First part of the bowler's ABC Card Number");
    n[NAbc2] =
        col("ABC", "", 850, 7, CharRule::Digits, "Second part of the bowler's ABC Card Number");
    n[NWibc1] =
        col("WIBC", "", 700, 6, CharRule::Digits, "First part of the bowler's WIBC Card Number");
    n[NWibc2] =
        col("WIBC", "", 850, 7, CharRule::Digits, "Second part of the bowler's WIBC Card Number");
    n[NEmail] = col("Email Address", "", 2500, 40, CharRule::Any,
                    "Enter the bowler's email address (Optional)");
    n[NCell] = col("Cell Phone", "", 1500, 14, CharRule::Phone,
                   "Enter the bowler's Cell Phone (Optional)");
    n[NWork] = col("Work Phone", "", 1500, 14, CharRule::Phone,
                   "Enter the bowler's Work Phone (Optional)");
    n[NExt] = col("Ext", "", 640, 4, CharRule::Phone);
    for (int i : {10, 11, 12, 13, 15, 16, 19, 21, 24, 25, 26})
        n[i].rightAlign = true;
    (void)league;
}

std::string RosterEditModel::averageText(float v) const {
    switch (m_constants.AvgDecimals()) {
    case 0:
        return formatNumber(v, "##0");
    case 1:
        return formatNumber(v, "###.0");
    default:
        return formatNumber(v, "###.00");
    }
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
    if (auto all = RecordFile<TeamRec>(league.file(TeamFileName)).readAll()) records = *all;
    auto& rows = m_rows[0];
    rows.clear();
    for (int t = 1; t <= league.NumTeams; ++t) {
        const TeamLine& line = league.Teams[t];
        RosterRow row;
        row.kind = RosterRowKind::Team;
        row.team = t;
        row.recNo = static_cast<int>(line[TL::RecNo]);
        row.cells.assign(TeamColumns, RosterCell{});
        row.cells[0] = numberCell(line[TL::RecNo], formatNumber(line[TL::RecNo], "##"));
        std::string name;
        if (row.recNo > 0 && row.recNo <= static_cast<int>(records.size()))
            name = records[row.recNo - 1].TeamName();
        row.cells[1] = textCell(name);
        for (int c = 3; c <= 29; ++c) {
            float v = line[teamElement(c)];
            row.cells[c] =
                numberCell(v, c >= 12 && c <= 16 ? formatNumber(v, "###.0") : numberDigits(v));
        }
        rows.push_back(std::move(row));
    }
}

static std::string headingText(int team, const std::string& name) {
    return "{" + rightJustify(std::to_string(team), 2) + "} " + name;
}

void RosterEditModel::fillBowlers(const League& league) {
    std::vector<BowlrRec> records;
    if (auto all = RecordFile<BowlrRec>(league.file(BowlerFileName)).readAll()) records = *all;
    auto person = [&](int recNo) {
        if (recNo > 0 && recNo <= static_cast<int>(records.size())) return records[recNo - 1];
        BowlrRec blank;
        ClearBowlerRec(blank);
        return blank;
    };
    const bool nicknames = m_constants.UseNicknames() == 1;
    auto& rows = m_rows[1];
    rows.clear();
    auto personRow = [&](RosterRowKind kind, const BowlerLine& line, int team, int pos, int sub) {
        RosterRow row;
        row.kind = kind;
        row.team = team;
        row.position = pos;
        row.sub = sub;
        row.recNo = static_cast<int>(line[BL::RecNo]);
        row.cells.assign(BowlerColumns, RosterCell{});
        BowlrRec rec = person(row.recNo);
        row.cells[0] = numberCell(line[BL::RecNo], formatNumber(line[BL::RecNo], "###"));
        row.cells[BName] = textCell(row.recNo ? displayNames(rec, nicknames).BowlerName : "");
        row.cells[2] = textCell(rec.FirstName());
        row.cells[3] = textCell(rec.MidInit());
        row.cells[4] = textCell(rec.LastName());
        row.cells[5] = textCell(rec.Nickname());
        row.cells[6] = textCell(rec.Suffix());
        for (int c = 7; c <= 34; ++c) {
            float v = line[bowlerElement(c)];
            std::string text = numberDigits(v);
            if (c == 17 || c == 18) text = averageText(v);
            if (c >= 25 && c <= 27) text = formatNumber(v, "###.0");
            row.cells[c] = numberCell(v, text);
        }
        int sex = static_cast<int>(line[BL::SexCode]);
        row.cells[BKeep] = textCell(boolText(line[BL::AvgMode] == 2));
        row.cells[BSex] = textCell(sex % 2 ? "  M" : "  F");
        row.cells[BJunior] = textCell(boolText(sex > 2));
        row.cells[BPacer] = textCell(boolText(line[BL::Pacer] == 1));
        row.cells[BPreBowl] = textCell(boolText(line[BL::PreBowl] == 1));
        row.cells[BCaptain] = textCell(boolText(rec.Captain() == 1));
        row.cells[BAbc] = textCell(boolText(rec.AbcFlag() == 1));
        rows.push_back(std::move(row));
    };
    for (int t = 1; t <= league.NumTeams; ++t) {
        RosterRow heading;
        heading.kind = RosterRowKind::TeamHeading;
        heading.team = t;
        heading.cells.assign(BowlerColumns, RosterCell{});
        heading.cells[BName].text = headingText(t, m_rows[0][t - 1].cells[1].text);
        rows.push_back(std::move(heading));
        for (int p = 1; p <= league.BowlersPerTeam; ++p)
            personRow(RosterRowKind::Bowler, league.Bowlers(p, t), t, p, 0);
    }
    if (league.NumSubs > 0) {
        RosterRow heading;
        heading.kind = RosterRowKind::SubHeading;
        heading.cells.assign(BowlerColumns, RosterCell{});
        heading.cells[1].text = "Subs ";
        heading.cells[2].text = "Subs ";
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
        if (row.recNo > 0 && row.recNo <= static_cast<int>(records.size()))
            rec = records[row.recNo - 1];
        m_people.push_back(rec);
        auto& c = row.cells;
        c.assign(NameColumns, RosterCell{});
        c[NRec] = numberCell(static_cast<float>(row.recNo),
                             formatNumber(static_cast<float>(row.recNo), "##"));
        c[NName] = textCell(row.recNo ? displayNames(rec, nicknames).BowlerName : "");
        c[NFirst] = textCell(rec.FirstName());
        c[NMid] = textCell(rec.MidInit());
        c[NLast] = textCell(rec.LastName());
        c[NNick] = textCell(rec.Nickname());
        c[NSuffix] = textCell(rec.Suffix());
        c[NAddr1] = textCell(rec.Address1());
        c[NAddr2] = textCell(rec.Address2());
        c[NCity] = textCell(rec.City());
        c[NState] = textCell(rec.State());
        c[NZip] = textCell(rec.ZipCode());
        c[NSs] = textCell(rec.SsNumber());
        c[NPhone] = textCell(rec.Phone());
        std::string birthday = rec.Birthday();
        c[NBirthday] = textCell(isDateText(birthday) ? birthday : "00-00-0000");
        int age = ageOn(birthday, m_today);
        c[NAge] = numberCell(static_cast<float>(age), std::to_string(age));
        c[NSanction] = textCell(rec.BowlerSanctionNo());
        c[NFees] = textCell(feesText(rec.FeesPaidIn()));
        c[NDatePaid] = textCell(rec.DatePaid());
        c[NAbc1] = numberCell(rec.AbcCardPart1(), numberDigits(rec.AbcCardPart1()));
        c[NAbc2] = numberCell(rec.AbcCardPart2(), numberDigits(rec.AbcCardPart2()));
        c[NWibc1] = numberCell(rec.WibcCardPart1(), numberDigits(rec.WibcCardPart1()));
        c[NWibc2] = numberCell(rec.WibcCardPart2(), numberDigits(rec.WibcCardPart2()));
        c[NEmail] = textCell(rec.Email());
        c[NCell] = textCell(rec.CellPhone());
        c[NWork] = textCell(rec.WorkPhone());
        c[NExt] = textCell(rec.WorkExt());
        rememberCity(c[NCity].text);
        rows.push_back(std::move(row));
    }
}

std::string RosterEditModel::displayText(RosterGrid grid, int row, int col) const {
    const std::string& text = cell(grid, row, col).text;
    if (grid != RosterGrid::Names || col != NSs) return text;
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
    if (grid == RosterGrid::Teams || !r.isPerson() || m_options.openBlankRows) return true;
    return !TrimName(r.cells[1].text).empty();
}

bool RosterEditModel::cellEditable(RosterGrid grid, int row, int col) const {
    const RosterRow& r = rows(grid)[row];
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
        return static_cast<unsigned char>(c) >= 32;
    case CharRule::Digits:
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
    if (rule == CharRule::ProperCase && lower && m_options.autoProperCase &&
        (before.empty() || before.back() == ' '))
        return static_cast<char>(c - 'a' + 'A');
    return c;
}

void RosterEditModel::setNumber(RosterGrid g, int row, int col, float value, bool edited) {
    RosterCell& c = at(g, row, col);
    if (c.value == value && !edited) return;
    c.value = value;
    c.edited = true;
    if (g == RosterGrid::Teams)
        c.text = col >= 12 && col <= 16 ? formatNumber(value, "###.0") : numberDigits(value);
    else if (g == RosterGrid::Bowlers && (col == 17 || col == 18))
        c.text = averageText(value);
    else if (g == RosterGrid::Bowlers && col >= 25 && col <= 27)
        c.text = formatNumber(value, "###.0");
    else
        c.text = numberDigits(value);
}

bool RosterEditModel::setCell(RosterGrid grid, int row, int col, std::string_view text) {
    if (row < 0 || row >= rowCount(grid) || col < 0 ||
        col >= static_cast<int>(columns(grid).size()))
        return false;
    if (!cellEditable(grid, row, col)) return false;
    const RosterColumn& column = columns(grid)[col];
    if (column.rule == CharRule::Toggle) return false;
    if (static_cast<int>(text.size()) > column.maxLength) return false;
    std::string value(text);
    if (column.rule == CharRule::Date || column.rule == CharRule::SsNumber) {
        // Masked boxes: the digits in their places, an empty box stays empty.
        std::string digits;
        for (char c : text)
            if (c >= '0' && c <= '9')
                digits += c;
            else if (c != '-' && c != ' ')
                return false;
        if (!digits.empty()) {
            if (column.rule == CharRule::Date && digits.size() != 8) return false;
            if (column.rule == CharRule::SsNumber && digits.size() != 9) return false;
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
    if (column.rule == CharRule::Phone && m_options.usaFormats && col != NExt)
        value = formatPhone(value);

    RosterCell& c = at(grid, row, col);
    const bool numeric = grid != RosterGrid::Names ? col != 1 : isNumericName(col);
    if (!numeric) {
        if (c.text == value && !c.edited) return true;
        c.text = value;
        c.edited = true;
        if (grid == RosterGrid::Teams) {
            // The bowler grid's heading row follows the team's name at once.
            for (RosterRow& b : m_rows[1])
                if (b.kind == RosterRowKind::TeamHeading && b.team == m_rows[0][row].team)
                    b.cells[BName].text = headingText(b.team, TrimName(value));
        } else {
            afterNameEdit(row, col);
        }
        return true;
    }
    float number = static_cast<float>(Val(value));
    if (grid == RosterGrid::Teams) {
        float oldSeries = at(grid, row, 9).value;
        setNumber(grid, row, col, number, true);
        afterTeamEdit(row, col, oldSeries);
    } else if (grid == RosterGrid::Bowlers) {
        float oldSeries = at(grid, row, BSeries).value;
        setNumber(grid, row, col, number, true);
        if (col >= BGame1 && col < BGame1 + 6) afterBowlerGame(row, oldSeries);
    } else {
        setNumber(grid, row, col, number, true);
    }
    return true;
}

void RosterEditModel::afterTeamEdit(int row, int col, float oldSeries) {
    if (col < 3 || col > 8) return;
    float series = 0;
    for (int g = 1; g <= std::min(6, static_cast<int>(m_constants.GamesPerSession())); ++g) {
        float v = at(RosterGrid::Teams, row, 2 + g).value;
        if (v > 0) series += v;
    }
    float diff = series - oldSeries;
    setNumber(RosterGrid::Teams, row, 9, series, false);
    if (diff != 0) {
        setNumber(RosterGrid::Teams, row, 10, at(RosterGrid::Teams, row, 10).value + diff, false);
        setNumber(RosterGrid::Teams, row, 11, at(RosterGrid::Teams, row, 11).value + diff, false);
    }
}

void RosterEditModel::afterBowlerGame(int row, float oldSeries) {
    float series = 0;
    for (int g = 1; g <= std::min(6, static_cast<int>(m_constants.GamesPerSession())); ++g) {
        float v = at(RosterGrid::Bowlers, row, BGame1 + g - 1).value;
        if (v > 0) series += v;
    }
    float diff = series - oldSeries;
    setNumber(RosterGrid::Bowlers, row, BSeries, series, false);
    if (diff != 0)
        setNumber(RosterGrid::Bowlers, row, BTotal,
                  at(RosterGrid::Bowlers, row, BTotal).value + diff, false);
    tempBowlerAverage(row);
}

// The average and handicap the league's posting rules give the row's figures, computed on a copy
// of the person's line: the working line itself changes only on commit.
void RosterEditModel::tempBowlerAverage(int row) {
    const RosterRow& r = m_rows[1][row];
    BowlerLine line =
        r.kind == RosterRowKind::Sub ? m_league.Subs[r.sub] : m_league.Bowlers(r.position, r.team);
    for (int c = 7; c <= 34; ++c)
        line[bowlerElement(c)] = r.cells[c].value;
    line[BL::BookAvg] = Fix(line[BL::BookAvg]);
    line[BL::AvgMode] = r.cells[BKeep].text == "True" ? 2.0f : 1.0f;
    line[BL::SexCode] = static_cast<float>((r.cells[BSex].text == "  M" ? 1 : 2) +
                                           (r.cells[BJunior].text == "True" ? 2 : 0));
    postAverageAndHandicap(m_constants, line,
                           r.kind == RosterRowKind::Sub ? LineKind::Sub : LineKind::Bowler);
    setNumber(RosterGrid::Bowlers, row, BCurAvg, line[BL::CurAvg], false);
    setNumber(RosterGrid::Bowlers, row, BCurHcp, line[BL::CurHcp], false);
    // Enough games bowled: a kept average is calculated again.
    if (line[BL::AvgMode] != 2 && r.cells[BKeep].text == "True") {
        RosterCell& keep = at(RosterGrid::Bowlers, row, BKeep);
        keep.text = "False";
        keep.edited = true;
    }
}

int RosterEditModel::bowlerRowOf(int recNo) const {
    const auto& rows = m_rows[1];
    for (int i = 0; i < static_cast<int>(rows.size()); ++i)
        if (rows[i].isPerson() && rows[i].recNo == recNo) return i;
    return -1;
}

void RosterEditModel::afterNameEdit(int row, int col) {
    if (col >= NFirst && col <= NSuffix) rebuildDisplayName(row);
    if (col == NBirthday) {
        const std::string& birthday = at(RosterGrid::Names, row, NBirthday).text;
        setNumber(RosterGrid::Names, row, NAge, static_cast<float>(ageOn(birthday, m_today)),
                  false);
    }
    if (col == NCity) {
        std::string city = at(RosterGrid::Names, row, NCity).text;
        rememberCity(city);
        if (TrimName(city).empty()) return;
        const auto& rows = m_rows[2];
        for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
            if (i == row || rows[i].cells[NCity].text != city) continue;
            if (TrimName(rows[i].cells[NState].text).empty()) continue;
            std::string state = rows[i].cells[NState].text, zip = rows[i].cells[NZip].text;
            for (auto [c, v] : {std::pair{NState, state}, std::pair{NZip, zip}}) {
                RosterCell& cell = at(RosterGrid::Names, row, c);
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
    std::string nick = TrimName(c[NNick].text);
    std::string name =
        m_constants.UseNicknames() == 1 && !nick.empty() ? nick : TrimName(c[NFirst].text);
    for (int part : {NMid, NLast, NSuffix}) {
        std::string p = TrimName(c[part].text);
        if (!p.empty()) name += " " + p;
    }
    c[NName].text = name;
    int b = bowlerRowOf(m_rows[2][row].recNo);
    if (b >= 0) m_rows[1][b].cells[BName].text = name;
}

void RosterEditModel::rememberCity(const std::string& city) {
    std::string c = TrimName(city);
    if (c.empty()) return;
    for (const std::string& known : m_cities)
        if (equalsIgnoreCase(known, c)) return;
    m_cities.push_back(c);
}

std::optional<std::string> RosterEditModel::completeCity(std::string_view typed) const {
    if (typed.empty()) return std::nullopt;
    for (const std::string& known : m_cities)
        if (startsWithIgnoreCase(known, typed)) return known;
    return std::nullopt;
}

bool RosterEditModel::toggle(RosterGrid grid, int row, int col) {
    if (!cellEditable(grid, row, col) || columns(grid)[col].rule != CharRule::Toggle) return false;
    RosterCell& c = at(grid, row, col);
    if (grid == RosterGrid::Names) {
        c.text = feesText((feesCode(c.text) + 1) % 4);
    } else if (col == BSex) {
        c.text = c.text == "  M" ? "  F" : "  M";
    } else {
        c.text = boolText(c.text != "True");
    }
    c.edited = true;
    return true;
}

bool RosterEditModel::setFlag(int row, int col, bool on) {
    const RosterGrid g = RosterGrid::Bowlers;
    if (!cellEditable(g, row, col) || columns(g)[col].rule != CharRule::Toggle) return false;
    RosterCell& c = at(g, row, col);
    std::string text = col == BSex ? (on ? "  M" : "  F") : boolText(on);
    if (c.text != text) {
        c.text = text;
        c.edited = true;
    }
    return true;
}

void RosterEditModel::handicapFromAverage(int row) {
    const auto& c = m_rows[1][row].cells;
    int sex = (c[BSex].text == "  M" ? 1 : 2) + (c[BJunior].text == "True" ? 2 : 0);
    setNumber(RosterGrid::Bowlers, row, BCurHcp, bowlerHandicap(m_constants, c[BCurAvg].value, sex),
              false);
}

std::optional<RosterFound> RosterEditModel::find(RosterGrid grid, int recNo) const {
    if (recNo <= 0) return std::nullopt;
    const auto& rs = rows(grid);
    for (int i = 0; i < static_cast<int>(rs.size()); ++i) {
        bool match = grid == RosterGrid::Teams ? rs[i].recNo == recNo
                                               : rs[i].isPerson() && rs[i].recNo == recNo;
        if (match) return RosterFound{grid == RosterGrid::Teams, i};
    }
    return std::nullopt;
}

int RosterEditModel::sexCode(int recNo) const {
    int row = bowlerRowOf(recNo);
    if (row < 0) return 1;
    const auto& c = m_rows[1][row].cells;
    return (c[BSex].text == "  M" ? 1 : 2) + (c[BJunior].text == "True" ? 2 : 0);
}

std::vector<RosterEditModel::FindEntry> RosterEditModel::findEntries() const {
    std::vector<FindEntry> out;
    for (const RosterRow& r : m_rows[0])
        out.push_back(
            {true, r.recNo, "Team " + std::to_string(r.team) + ": " + TrimName(r.cells[1].text)});
    for (const RosterRow& r : m_rows[2])
        if (!TrimName(r.cells[NName].text).empty())
            out.push_back({false, r.recNo, TrimName(r.cells[NName].text)});
    return out;
}

void RosterEditModel::sortNames(int col, bool ascending) {
    if (col < 0 || col >= NameColumns) return;
    auto& rows = m_rows[2];
    std::vector<std::size_t> order(rows.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    auto key = [&](std::size_t i) { return toUpper(rows[i].cells[col].text); };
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
    m_columns[2][NState].width = on ? 550 : 1800;
}

bool RosterEditModel::changed() const {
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
    return commitParts(league, true, true, people);
}

std::vector<std::string> RosterEditModel::save(League& league, Part part) {
    std::vector<BowlrRec> people;
    const bool scores = part == Part::Scores;
    std::vector<std::string> failures = commitParts(league, scores, !scores, people);
    if (!failures.empty()) return failures;
    m_people = std::move(people);
    for (int g : scores ? std::vector<int>{0, 1} : std::vector<int>{2})
        for (RosterRow& r : m_rows[g])
            for (RosterCell& c : r.cells)
                c.edited = false;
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
    WeekState next = league;
    std::vector<std::pair<int, TeamRec>> teamRecords;

    // Teams: the name into the team record, the figures into the team line.
    for (const RosterRow& r : m_rows[0]) {
        if (!scores) break;
        TeamLine& line = next.Teams[r.team];
        for (int c = 3; c <= 29; ++c)
            if (r.cells[c].edited) line[teamElement(c)] = r.cells[c].value;
        if (r.cells[1].edited && r.recNo > 0) {
            TeamRec rec = GetTeamRec(league.folder, r.recNo);
            TeamRec before = rec;
            rec.setTeamName(TrimName(r.cells[1].text));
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
        for (int col = 7; col <= 34; ++col)
            if (c[col].edited)
                line[bowlerElement(col)] = col == BBook ? Fix(c[col].value) : c[col].value;
        if (c[BKeep].edited) line[BL::AvgMode] = c[BKeep].text == "True" ? 2.0f : 1.0f;
        if (c[BPacer].edited) line[BL::Pacer] = c[BPacer].text == "True" ? 1.0f : 0.0f;
        if (c[BPreBowl].edited) line[BL::PreBowl] = c[BPreBowl].text == "True" ? 1.0f : 0.0f;
        int p = personIndex(r.recNo);
        if (c[BSex].edited || c[BJunior].edited) {
            int sex = (c[BSex].text == "  M" ? 1 : 2) + (c[BJunior].text == "True" ? 2 : 0);
            line[BL::SexCode] = static_cast<float>(sex);
            if (p >= 0) people[p].setSexCode(static_cast<std::int16_t>(sex));
        }
        if (p >= 0 && c[BCaptain].edited) people[p].setCaptain(c[BCaptain].text == "True" ? 1 : 0);
        if (p >= 0 && c[BAbc].edited) people[p].setAbcFlag(c[BAbc].text == "True" ? 1 : 0);
    }

    for (std::size_t i = 0; i < m_rows[2].size(); ++i) {
        const RosterRow& r = m_rows[2][i];
        if (!names || r.recNo <= 0) continue;
        BowlrRec& rec = people[i];
        const auto& c = r.cells;
        auto text = [&](int col, auto setter) {
            if (c[col].edited) (rec.*setter)(TrimName(c[col].text));
        };
        text(NFirst, &BowlrRec::setFirstName);
        text(NMid, &BowlrRec::setMidInit);
        text(NLast, &BowlrRec::setLastName);
        text(NNick, &BowlrRec::setNickname);
        text(NSuffix, &BowlrRec::setSuffix);
        text(NAddr1, &BowlrRec::setAddress1);
        text(NAddr2, &BowlrRec::setAddress2);
        text(NCity, &BowlrRec::setCity);
        text(NState, &BowlrRec::setState);
        text(NZip, &BowlrRec::setZipCode);
        text(NSs, &BowlrRec::setSsNumber);
        text(NPhone, &BowlrRec::setPhone);
        text(NBirthday, &BowlrRec::setBirthday);
        text(NSanction, &BowlrRec::setBowlerSanctionNo);
        text(NDatePaid, &BowlrRec::setDatePaid);
        text(NEmail, &BowlrRec::setEmail);
        text(NCell, &BowlrRec::setCellPhone);
        text(NWork, &BowlrRec::setWorkPhone);
        text(NExt, &BowlrRec::setWorkExt);
        if (c[NAge].edited) rec.setAge(toInteger(c[NAge].value));
        if (c[NFees].edited) rec.setFeesPaidIn(static_cast<std::int16_t>(feesCode(c[NFees].text)));
        if (c[NAbc1].edited) rec.setAbcCardPart1(c[NAbc1].value);
        if (c[NAbc2].edited) rec.setAbcCardPart2(c[NAbc2].value);
        if (c[NWibc1].edited) rec.setWibcCardPart1(c[NWibc1].value);
        if (c[NWibc2].edited) rec.setWibcCardPart2(c[NWibc2].value);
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
        constants.setLabelTopLines5159(m_constants.LabelTopLines5159());
        constants.setLabelTopLines5160(m_constants.LabelTopLines5160());
        constants.setLabelTopLines5162(m_constants.LabelTopLines5162());
    }

    RecordUndo undo;
    auto failed = [&](const char* file, const std::string& error) {
        std::vector<std::string> failures{writeFailure(file, error)};
        for (std::string& f : undo.undo())
            failures.push_back(std::move(f));
        return failures;
    };
    const fs::path teamFile = league.file(TeamFileName), bowlerFile = league.file(BowlerFileName);
    for (const auto& [recNo, rec] : teamRecords) {
        undo.remember(teamFile, TeamRec::Size, recNo);
        if (std::string error = PutTeamRec(league.folder, recNo, rec); !error.empty())
            return failed(TeamFileName, error);
    }
    for (std::size_t i = 0; i < m_rows[2].size(); ++i) {
        const int recNo = m_rows[2][i].recNo;
        if (recNo <= 0 || people[i] == m_people[i]) continue;
        undo.remember(bowlerFile, BowlrRec::Size, recNo);
        if (std::string error = PutBowlerRec(league.folder, recNo, people[i]); !error.empty())
            return failed(BowlerFileName, error);
    }
    if (!(constants == league.constants))
        if (std::string error = WriteConstants(league.folder, constants); !error.empty())
            return failed(ConstantsFileName, error);
    static_cast<WeekState&>(league) = std::move(next);
    league.constants = constants;
    return {};
}

} // namespace tolvane
