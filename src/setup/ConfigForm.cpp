/*
 * Models the league configuration window without widgets: the text, checked, enabled and visible
 * state of each control lives in m_controls, keyed by the names from configControls(). load()
 * fills the boxes from a LeagueConstants record and the week counts. It keeps each box's record
 * text in m_recordText and its last accepted text in m_lastGood, then applyAll() sets the enabled
 * states from the checks and option buttons. leave() normalises a box and checks it against the
 * Rules table as the focus moves off it, putting back an accepted value when it refuses.
 * checkBeforeStore() runs the checks that span boxes, and store() writes back only the fields
 * whose box text differs from the record text. store() needs load() first, since it looks up every
 * box's record text with at().
 */
#include "setup/ConfigForm.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "store/Dates.h"
#include "store/Numbers.h"
#include "store/Text.h"

namespace tolvane {

// Copies the five week counts the form edits; applyTo writes the same five back.
ConfigCounts ConfigCounts::from(const WeekState& week) {
    ConfigCounts c;
    c.NumTeams = week.NumTeams;
    c.BowlersBowling = week.BowlersBowling;
    c.BowlersPerTeam = week.BowlersPerTeam;
    c.WeekNo = week.WeekNo;
    c.StartLane = week.StartLane;
    return c;
}

void ConfigCounts::applyTo(WeekState& week) const {
    week.NumTeams = NumTeams;
    week.BowlersBowling = BowlersBowling;
    week.BowlersPerTeam = BowlersPerTeam;
    week.WeekNo = WeekNo;
    week.StartLane = StartLane;
}

namespace {

// Inf marks an open side of a rule. A box's rules run in table order, and the first refusal stops
// leave(), so a box with two rows is range-checked before its second test. For example, Text2_0
// must lie in 2..58 and then be even: 7 passes the range, fails the even test, and the fixed 6 is
// put back.
constexpr double Inf = std::numeric_limits<double>::infinity();

// clang-format off
constexpr BoxRule Rules[] = {
    // box, low, high, highBox, evenOnly, message, appendBound, restore, fixed, clampBox
    {"Text2_0", 2, 58, "", false, "You must enter a number between 2 and 58", false, Restore::Fixed, 6, ""},
    {"Text2_0", -Inf, Inf, "", true,
     "You must be an even number, from 2 to 58\nSelect blind team from the Blinds menu\nif have an odd number of teams",
     false, Restore::Fixed, 6, ""},
    {"Text2_1", 1, 9, "", false, "You must enter a number between 1 and 9", false, Restore::Fixed, 3, "Text2_2"},
    {"Text2_1", -Inf, Inf, "Text2_2", false,
     "You must enter a number between 1 and maximum bowlers\nTo change the number of bowlers on a team, you must\n"
     "Go to Edit, Add Remove Teams and Bowlers and Increment\nnumber of bowlers bowling and then return to this screen",
     false, Restore::Stored, 0, "Text2_2"},
    {"Text2_2", 1, 15, "", false, "You must enter a number between 1 and 15", false, Restore::Fixed, 3, ""},

    // Percentages are fractions once left (80 reads as .80): no more than 100 %.
    {"Text3_0", 0, 1, "", false, "Must be a number from 0 to 100", false, Restore::Stored, 0, ""},
    {"Text3_2", 0, 1, "", false, "Must be a number from 0 to 100", false, Restore::Stored, 0, ""},
    {"Text3_4", 0, 1, "", false, "Must be a number from 0 to 100", false, Restore::Stored, 0, ""},
    {"Text3_1", 0, 2000, "", false, "You must enter a number between 0 and 2000", false, Restore::Stored, 0, ""},
    {"Text3_3", 0, 2000, "", false, "You must enter a number between 0 and 2000", false, Restore::Stored, 0, ""},
    {"Text3_5", 0, 2000, "", false, "You must enter a number between 0 and 2000", false, Restore::Stored, 0, ""},

    {"Text4_0", 0, 10, "", false, "You must enter a number between 0 and 10", false, Restore::Stored, 0, ""},
    {"Text4_1", 0, 10, "", false, "You must enter a number between 0 and 10", false, Restore::Stored, 0, ""},
    {"Text6_0", 0, 10, "", false, "You must enter a number between 0 and 10", false, Restore::Stored, 0, ""},
    {"Text6_1", 0, 10, "", false, "You must enter a number between 0 and 10", false, Restore::Stored, 0, ""},
    {"Text7_0", 1, 6, "", false, "Must be between 1 and 6", false, Restore::Stored, 0, ""},
    {"Text7_1", 300, Inf, "", false, "Must be 300 or higher", false, Restore::Fixed, 300, ""},
    {"Text7_1", -Inf, 32767, "", false, "Must be a number from 300 to 32767", false, Restore::Fixed, 300, ""},

    {"Text5_0", 0, 90, "", false, "Must be a number from 0 to 90", false, Restore::Stored, 0, ""},
    {"Text5_1", 0, 90, "", false, "Must be a number from 0 to 90", false, Restore::Stored, 0, ""},
    {"Text5_2", -300, 0, "", false, "Must be a number from -300 to 0", false, Restore::Stored, 0, ""},
    {"Text5_3", 0, 199, "", false, "Must be a number from 0 to 199", false, Restore::Stored, 0, ""},
    {"Text5_4", -300, 0, "", false, "Must be a number from -300 to 0", false, Restore::Stored, 0, ""},
    {"Text5_5", 0, 199, "", false, "Must be a number from 0 to 199", false, Restore::Stored, 0, ""},
    {"Text5_6", 0, Inf, "Text2_0", false, "Must be a number from 0 to ", true, Restore::Previous, 0, "Text2_0"},
    {"Text5_7", 0, 100, "", false, "Must be a number from 0 to 100", false, Restore::Fixed, 0, ""},

    {"Text9_0", 0, 3, "", false, "Must be a number from 0 to 3", false, Restore::Stored, 0, ""},
    {"Text9_1", 0, 99, "", false, "Must be a number from 0 to 99", false, Restore::Stored, 0, ""},
    {"Text9_2", 0, 99, "", false, "Must be a number from 0 to 99", false, Restore::Stored, 0, ""},
    {"Text9_3", 0, 999, "", false, "Must be a number from 0 to 999", false, Restore::Stored, 0, ""},
    {"Text9_4", 0, 99, "", false, "Must be a number from 0 to 99", false, Restore::Stored, 0, ""},
    {"Text11_0", 0, 2000, "", false, "Must be a number from 0 to 2000", false, Restore::Stored, 0, ""},
    {"Text11_1", -99, 0, "", false, "Must be a number from -99 to 0", false, Restore::Stored, 0, ""},
    {"Text11_2", 2, 999, "", false, "Must be a number from 2 to 999 and should never be 0", false, Restore::Stored, 0, ""},
    {"Text11_3", 2, 999, "", false, "Must be a number from 2 to 999 and should never be 0", false, Restore::Stored, 0, ""},
    {"Text11_4", 2, 999, "", false, "Must be a number from 2 to 999 and should never be 0", false, Restore::Stored, 0, ""},
    {"Text11_5", -99, 0, "", false, "Must be a number from -99 to 0", false, Restore::Stored, 0, ""},

    {"Text8_0", 0, 6, "", false, "Must be a number from 0 to 6", false, Restore::Stored, 0, ""},
    {"Text8_8", 1, 201, "", false, "Must be a number from 1 to 201", false, Restore::Fixed, 25, ""},
    {"Text8_1", 0, 10, "", false, "Must be a number from 0 to 10", false, Restore::Stored, 0, ""},
    {"Text8_2", 0, 10, "", false, "Must be a number from 0 to 10", false, Restore::Stored, 0, ""},
    {"Text8_7", 0, 10, "", false, "Must be a number from 0 to 10", false, Restore::Stored, 0, ""},
    {"Text8_3", 0, 10, "", false, "Must be a number from 0 to 10", false, Restore::Stored, 0, ""},
    {"Text8_4", 0, 100, "", false, "Must be a number from 0 to 100", false, Restore::Stored, 0, ""},
    {"Text8_5", 0, 999, "", false, "Must be a number from 0 to 999", false, Restore::Stored, 0, ""},
    {"Text8_6", 0, 999, "", false, "Must be a number from 0 to 999", false, Restore::Stored, 0, ""},

    {"Text10_1", 1, 52, "", false, "Must be a number from 1 to 52", false, Restore::Stored, 0, ""},
    {"Text10_3", 0, Inf, "Text10_1", false, "Must be a number from 0 to ", true, Restore::Stored, 0, "Text10_1"},
    {"Text10_6", 1, 30, "", false, "Must be a number from 1 to 30", false, Restore::Stored, 0, ""},
};
// clang-format on

// How a box's text maps onto its field of the constants record.
enum class Kind {
    Text,      // text as typed
    Phone,     // text stored trimmed
    Integer,   // 16-bit Integer
    Percent,   // Single shown "#.00"
    BlindPins, // Single shown as a whole number, or ".#0" when it has a fraction
    Single,    // Single shown in its shortest form
    Check,     // 1 / 0
    EuroCheck, // -1 / 0
};

// Ties a box to a field of LeagueConstants::fields() by name, together with its conversion. load()
// and store() walk the Fields table in its own order.
struct BoxField {
    std::string_view box;
    std::string_view field;
    Kind kind;
};

// clang-format off
constexpr BoxField Fields[] = {
    {"Text1_0", "LeagueName", Kind::Text},
    {"Text1_1", "SanctionNo", Kind::Text},
    {"Text1_2", "AssociationName", Kind::Text},
    {"Text1_3", "PresidentName", Kind::Text},
    {"Text1_4", "PresidentPhone", Kind::Phone},
    {"Text1_5", "VicePresName", Kind::Text},
    {"Text1_6", "VicePresPhone", Kind::Phone},
    {"Text1_7", "SecretaryName", Kind::Text},
    {"Text1_8", "SecretaryPhone", Kind::Phone},
    {"Text1_9", "TreasurerName", Kind::Text},
    {"Text1_10", "TreasurerPhone", Kind::Phone},
    {"Text1_11", "OtherOfficerTitle", Kind::Text},
    {"Text1_12", "OtherOfficerName", Kind::Text},
    {"Text1_13", "OtherOfficerPhone", Kind::Phone},
    {"Check13", "TrackFinances", Kind::Check},
    {"Check9", "TreasurerOnly", Kind::Check},
    {"Check1", "AutoProperCase", Kind::Check},

    {"Text3_0", "TeamHdcpPct", Kind::Percent},
    {"Text3_1", "TeamHdcpBase", Kind::Integer},
    {"Text3_2", "MaleHdcpPct", Kind::Percent},
    {"Text3_3", "MaleHdcpBase", Kind::Integer},
    {"Text3_4", "FemaleHdcpPct", Kind::Percent},
    {"Text3_5", "FemaleHdcpBase", Kind::Integer},
    {"Check2_1", "HasAdultMales", Kind::Check},
    {"Check2_2", "HasAdultFemales", Kind::Check},
    {"Check2_3", "HasJuniorMales", Kind::Check},
    {"Check2_4", "HasJuniorFemales", Kind::Check},

    {"Text4_0", "PointsPerGame", Kind::Integer},
    {"Text4_1", "PointsPerSeries", Kind::Integer},
    {"Check12", "ScratchAndHdcpPoints", Kind::Check},
    {"Check3", "MatchPointSystem", Kind::Check},
    {"Text6_0", "IndPointsPerGame", Kind::Integer},
    {"Text6_1", "IndPointsPerSeries", Kind::Integer},
    {"Text7_0", "GamesPerSession", Kind::Integer},
    {"Text7_1", "MaxGameScore", Kind::Integer},

    {"Text5_0", "BlindMalePins", Kind::BlindPins},
    {"Text5_1", "BlindFemalePins", Kind::BlindPins},
    {"Check4_0", "VacantMaleSetHdcp", Kind::Check},
    {"Text5_2", "VacantMaleScore", Kind::Integer},
    {"Text5_3", "VacantMaleHdcp", Kind::Integer},
    {"Check4_1", "VacantFemaleSetHdcp", Kind::Check},
    {"Text5_4", "VacantFemaleScore", Kind::Integer},
    {"Text5_5", "VacantFemaleHdcp", Kind::Integer},
    {"Check4_6", "VacantAvgIsScore", Kind::Check},
    {"Check4_3", "VacantTeamHdcpZero", Kind::Check},
    {"Check4_4", "BlindTeamBowlerHdcpZero", Kind::Check},
    {"Check4_5", "VacantTeamAddsWonLost", Kind::Check},
    {"Text5_6", "VacantTeamNo", Kind::Integer},
    {"Text5_7", "VacantTeamWithinPins", Kind::Single},

    {"Text9_0", "AvgDecimals", Kind::Integer},
    {"Text9_1", "UseEnterAvgGames", Kind::Integer},
    {"Text9_2", "AvgFloorPins", Kind::Integer},
    {"Text9_3", "MinTeamAvgPins", Kind::Integer},
    {"Text9_4", "EnterAvgAfterGames", Kind::Integer},
    {"Text11_0", "FullHdcpAbovePins", Kind::Integer},
    {"Text11_1", "MinTeamHdcp", Kind::Integer},
    {"Text11_2", "MaxTeamHdcp", Kind::Integer},
    {"Text11_3", "MaxMaleHdcp", Kind::Integer},
    {"Text11_4", "MaxFemaleHdcp", Kind::Integer},
    {"Text11_5", "MinBowlerHdcp", Kind::Integer},
    {"Check7_0", "UseNicknames", Kind::Check},
    {"Check7_1", "TurboKey", Kind::Check},
    {"Check7_2", "ManualWonLost", Kind::Check},

    {"Check6", "BlindMatchPointToWinner", Kind::Check},
    {"Check5", "PetersonPoints", Kind::Check},
    {"Text8_0", "TeamHiGameBonus", Kind::Integer},
    {"Text8_1", "MarginBonusPoints", Kind::Integer},
    {"Text8_8", "MarginBonusPins", Kind::Integer},
    {"Text8_2", "MaleHiGameBonus", Kind::Integer},
    {"Text8_7", "FemaleHiGameBonus", Kind::Integer},
    {"Text8_3", "OverAvgTeamBonus", Kind::Integer},
    {"Text8_4", "PetersonPins", Kind::Integer},
    {"Check10", "FieldSystem", Kind::Check},
    {"Text8_5", "FieldTopPoints", Kind::Integer},
    {"Text8_6", "FieldPointStep", Kind::Integer},
    {"Check11", "FieldIncludesSeries", Kind::Check},
    {"Check8_0", "UsaFormats", Kind::Check},
    {"Check8_1", "EuroDates", Kind::EuroCheck},

    {"Text10_1", "WeeksInSeason", Kind::Integer},
    {"Text10_6", "DaysBetween", Kind::Integer},
    {"MaskEdBox1", "StartDate", Kind::Text},
};
// clang-format on

const FieldInfo& fieldOf(const BoxField& b) {
    // A name missing from the field table is a programming error, thrown as logic_error out of
    // load() or store().
    const FieldInfo* f = findField(LeagueConstants::fields(), b.field);
    if (!f) throw std::logic_error("no constants field " + std::string(b.field));
    return *f;
}

// The text a box shows for a field's value.
std::string fieldText(const LeagueConstants& c, const BoxField& b) {
    const FieldInfo& f = fieldOf(b);
    switch (b.kind) {
    case Kind::Text:
    case Kind::Phone:
        return c.getText(f.offset, f.width);
    case Kind::Integer:
        return std::to_string(c.getInt(f.offset));
    case Kind::Percent:
        return formatNumber(c.getSingle(f.offset), "#.00");
    case Kind::BlindPins: {
        float v = c.getSingle(f.offset);
        // Fix(v) equals v only for a whole value, which shows as plain digits; any other value
        // goes through the ".#0" format.
        return v == Fix(v) ? numberDigits(v) : formatNumber(v, ".#0");
    }
    case Kind::Single:
        return numberDigits(c.getSingle(f.offset));
    case Kind::Check:
    case Kind::EuroCheck:
        // Any nonzero value reads as checked, so a EuroCheck's -1 also gives "1".
        return c.getInt(f.offset) != 0 ? "1" : "0";
    }
    return {};
}

// A whole number, an optional fraction, an optional sign, blanks around: what a box may hold
// before it reads as "0".
bool isNumericText(std::string_view text) {
    // For example, " -12.5 " and ".5" pass. "." and "-" alone fail for want of a digit, and "1e3"
    // fails at the "e" because i stops short of n.
    std::size_t i = 0, n = text.size();
    while (i < n && text[i] == ' ')
        ++i;
    if (i < n && (text[i] == '-' || text[i] == '+')) ++i;
    bool digits = false;
    while (i < n && std::isdigit(static_cast<unsigned char>(text[i])))
        ++i, digits = true;
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && std::isdigit(static_cast<unsigned char>(text[i])))
            ++i, digits = true;
    }
    while (i < n && text[i] == ' ')
        ++i;
    return digits && i == n;
}

// "mm-dd-yyyy" with every digit typed, naming a day of the calendar.
bool isCompleteDate(std::string_view t) {
    // The dashes must sit at positions 2 and 5 and every other position must be a digit; a year of
    // 0000 is refused.
    if (t.size() != 10 || t[2] != '-' || t[5] != '-') return false;
    for (std::size_t i : {0u, 1u, 3u, 4u, 6u, 7u, 8u, 9u})
        if (!std::isdigit(static_cast<unsigned char>(t[i]))) return false;
    if (t.substr(6) == "0000") return false;
    // A day that does not exist (02-30, 13-01) comes back from the day count as another date.
    return DayNumberToDate(DateToDayNumber(t)) == t;
}

// Rounds to the nearest whole number with halves away from zero: 2.5 gives "3" and -2.5 gives
// "-3". Infinity or NaN gives "0".
std::string wholeText(double v) {
    if (!std::isfinite(v)) return "0";
    return std::to_string(static_cast<long long>(std::llround(v)));
}

// The first line of the bowlers-bowling message: all a new league is told, since its roster size
// is set in the box that follows.
constexpr std::string_view BowlingAboveRosterLine =
    "You must enter a number between 1 and maximum bowlers";

// The boxes that Check2_0 zeroes and refills.
constexpr std::string_view BowlerHandicapBoxes[] = {"Text3_2", "Text3_3", "Text3_4", "Text3_5"};
// The checks that depend on Check4_2: cleared and disabled without a vacant team.
constexpr std::string_view VacantTeamChecks[] = {"Check4_3", "Check4_4", "Check4_5"};

} // namespace

std::span<const BoxRule> configBoxRules() {
    return Rules;
}

// Every control named in configControls() gets a default state. state() throws for any other name,
// so a misspelt name fails at once.
ConfigForm::ConfigForm() {
    for (const ConfigControlDef& def : configControls())
        m_controls[std::string(def.name)] = ControlState{};
}

ControlState& ConfigForm::state(std::string_view name) {
    auto it = m_controls.find(name);
    // A name outside the control table is a programming error.
    if (it == m_controls.end()) throw std::logic_error("no control " + std::string(name));
    return it->second;
}

const ControlState& ConfigForm::state(std::string_view name) const {
    auto it = m_controls.find(name);
    if (it == m_controls.end()) throw std::logic_error("no control " + std::string(name));
    return it->second;
}

const std::string& ConfigForm::text(std::string_view name) const {
    return state(name).text;
}
bool ConfigForm::checked(std::string_view name) const {
    return state(name).checked;
}
bool ConfigForm::enabled(std::string_view name) const {
    return state(name).enabled;
}
bool ConfigForm::visible(std::string_view name) const {
    return state(name).visible;
}

// Reads the text through Val; for numeric boxes, normalise() has already turned any non-numeric
// text into "0" before the rules read it.
double ConfigForm::value(std::string_view name) const {
    return Val(text(name));
}

// fill sets the record text, the box text and the last accepted text together. setBox leaves the
// record text alone, so a later refill or store() still compares against the record.
void ConfigForm::fill(std::string_view name, std::string text) {
    m_recordText[std::string(name)] = text;
    setBox(name, std::move(text));
}

// Text the form puts in itself counts as accepted, so a later Restore::Previous goes back to it.
void ConfigForm::setBox(std::string_view name, std::string text) {
    state(name).text = text;
    m_lastGood[std::string(name)] = std::move(text);
}

// Text as typed, cut to the control's maxLength when it has one. It is not recorded as accepted
// until leave() passes it.
void ConfigForm::setText(std::string_view name, std::string_view text) {
    const ConfigControlDef* def = findConfigControl(name);
    std::string t(text);
    if (def && def->maxLength > 0 && static_cast<int>(t.size()) > def->maxLength)
        t.resize(def->maxLength);
    state(name).text = std::move(t);
}

// Resets everything from the record. Every control state goes back to default, both text maps are
// cleared and refilled, and the lane fields start from the record and counts. A new league always
// needs a schedule.
void ConfigForm::load(const LeagueConstants& record, const ConfigCounts& counts, bool newLeague) {
    m_record = record;
    m_counts = counts;
    m_newLeague = newLeague;
    m_scheduleNeeded = newLeague;
    m_startLane = counts.StartLane;
    m_splitEndLane = record.SplitEndLane();
    m_splitNextLane = record.SplitNextLane();
    for (auto& [name, s] : m_controls)
        s = ControlState{};
    m_recordText.clear();
    m_lastGood.clear();

    for (const BoxField& b : Fields) {
        std::string t = fieldText(record, b);
        // A check keeps its "1" or "0" only as record text; its box text stays empty.
        if (b.kind == Kind::Check || b.kind == Kind::EuroCheck) {
            m_recordText[std::string(b.box)] = t;
            state(b.box).checked = t == "1";
        } else {
            fill(b.box, t);
        }
    }
    // Peterson points are always 50 pins; a new league's box starts at 0 all the same.
    if (newLeague) setBox("Text8_4", "0");

    // The counts come from the week rather than the record, but are filled the same way, so
    // leave() can compare Text2_0 with its last accepted value.
    fill("Text2_0", std::to_string(counts.NumTeams));
    fill("Text2_1", std::to_string(counts.BowlersBowling));
    fill("Text2_2", std::to_string(counts.BowlersPerTeam));
    fill("Text10_3", std::to_string(counts.WeekNo));

    // OptionMethods gives the method number of Option2_0..Option2_3. A method read outside 1..4
    // checks Option2_0.
    int method = record.teamHdcpMethodRead();
    for (int i = 0; i < 4; ++i)
        state("Option2_" + std::to_string(i)).checked = OptionMethods[i] == method;
    if (method < 1 || method > 4) state("Option2_0").checked = true;

    // Bowler handicaps count as in use when either base is above zero; Check4_2 is on when a
    // vacant team number is set.
    state("Check2_0").checked = record.MaleHdcpBase() + record.FemaleHdcpBase() > 0;
    state("Check4_2").checked = record.VacantTeamNo() > 0;

    // The team count and the roster size change through the roster commands once a league has
    // weeks; a new league sets them here.
    for (std::string_view box : {"Text2_0", "Text2_2"})
        state(box).enabled = newLeague;
    // These labels show only for an existing league, the opposite of the boxes' enabled state.
    for (std::string_view label : {"Label2_0", "Label2_1", "Label2_2"})
        state(label).visible = !newLeague;

    // With Check2_0 off, the four boxes show 0 while their record text keeps the record's values,
    // so turning it on brings those values back.
    if (!checked("Check2_0"))
        for (std::string_view box : BowlerHandicapBoxes)
            setBox(box, "0");
    // Enabled states are set last, after all texts, because enableBox refills from m_recordText.
    applyAll();
}

// Drops the split-lane settings and starts at lane 1. store() writes them where they differ from
// the record, and a schedule is marked as needed.
void ConfigForm::noLaneSchedule() {
    m_startLane = 1;
    m_splitEndLane = 0;
    m_splitNextLane = 0;
    m_scheduleNeeded = true;
}

// A lone "-" is kept so that a negative number can be typed. Any other text that reads as zero,
// such as "00", becomes "0"; "-5" is kept as typed.
std::string ConfigForm::typingText11(std::string_view text) {
    if (text == "-") return std::string(text);
    if (Val(text) == 0) return "0";
    return std::string(text);
}

// A lowercase letter typed at the start, or after a blank or control character (below '!'),
// becomes uppercase. For example, "john " followed by 's' gives 'S', and "john s" followed by 'm'
// stays 'm'. Keys outside 'a'..'z' pass unchanged.
char ConfigForm::properCaseKey(std::string_view before, char key) {
    if (key < 'a' || key > 'z') return key;
    if (before.empty() || static_cast<unsigned char>(before.back()) < '!')
        return static_cast<char>(key - 'a' + 'A');
    return key;
}

// The method of the first checked option, or 2 when none is checked.
int ConfigForm::teamHdcpMethod() const {
    for (int i = 0; i < 4; ++i)
        if (checked("Option2_" + std::to_string(i))) return OptionMethods[i];
    return 2;
}

// The option buttons act as one group. Unchecking one is ignored, checking one clears all four
// first, and the rules that read the method run again. Other checks run only the rules that depend
// on them.
void ConfigForm::setChecked(std::string_view name, bool on) {
    const ConfigControlDef* def = findConfigControl(name);
    if (!def) throw std::logic_error("no control " + std::string(name));
    if (def->kind == ControlKind::OptionButton) {
        if (!on) return;
        for (int i = 0; i < 4; ++i)
            state("Option2_" + std::to_string(i)).checked = false;
        state(name).checked = true;
        applyMethodRules();
        applyBowlerHandicapRules();
        return;
    }
    state(name).checked = on;
    if (name == "Check2_0") {
        // Off zeroes the four bowler handicap boxes; on brings back what the record holds.
        for (std::string_view box : BowlerHandicapBoxes)
            setBox(box, on ? m_recordText[std::string(box)] : "0");
        applyBowlerHandicapRules();
    } else if (name.starts_with("Check2_")) {
        applyBowlerHandicapRules();
    } else if (name == "Check3") {
        applyMatchPointRules();
    } else if (name.starts_with("Check4_")) {
        applyVacantRules();
    }
    // Check9 (treasurer only) changes which tabs show: see tabVisible().
}

// Disabling shows 0 and counts it as accepted. Enabling a disabled box with refill puts back the
// record's text, while a box that is already enabled keeps what it shows. For example, with Check3
// turned off and then on, Text6_0 goes to "0" and then back to the record's value.
void ConfigForm::enableBox(std::string_view name, bool on, bool refill) {
    ControlState& s = state(name);
    if (!on) {
        setBox(name, "0");
        s.enabled = false;
        return;
    }
    if (!s.enabled && refill) setBox(name, m_recordText[std::string(name)]);
    s.enabled = true;
}

// Methods 1 and 2 use neither team box, method 3 uses both the percentage and the base, and method
// 4 uses only the percentage.
void ConfigForm::applyMethodRules() {
    switch (teamHdcpMethod()) {
    case 3:
        enableBox("Text3_0", true, true);
        enableBox("Text3_1", true, true);
        break;
    case 4:
        enableBox("Text3_0", true, true);
        enableBox("Text3_1", false, false);
        break;
    default: // 1 and 2
        enableBox("Text3_0", false, false);
        enableBox("Text3_1", false, false);
        break;
    }
}

// Method 1 turns off every bowler handicap box. Otherwise the male pair follows adult or junior
// males, and the female pair follows adult or junior females.
void ConfigForm::applyBowlerHandicapRules() {
    bool handicaps = teamHdcpMethod() != 1;
    bool male = handicaps && (checked("Check2_1") || checked("Check2_3"));
    bool female = handicaps && (checked("Check2_2") || checked("Check2_4"));
    // A pair that comes back shows the record's values when they are above 0 and the league uses
    // bowler handicaps.
    bool refill = checked("Check2_0");
    enableBox("Text3_2", male, refill && m_record.MaleHdcpPct() > 0);
    enableBox("Text3_3", male, refill && m_record.MaleHdcpBase() > 0);
    enableBox("Text3_4", female, refill && m_record.FemaleHdcpPct() > 0);
    enableBox("Text3_5", female, refill && m_record.FemaleHdcpBase() > 0);
}

void ConfigForm::applyMatchPointRules() {
    bool on = checked("Check3");
    enableBox("Text6_0", on, true);
    enableBox("Text6_1", on, true);
}

// Each vacant check enables its handicap box. Without a vacant team, its three checks are cleared
// and disabled; when the vacant team comes back, each check takes the record's state on being
// re-enabled.
void ConfigForm::applyVacantRules() {
    enableBox("Text5_3", checked("Check4_0"), true);
    enableBox("Text5_5", checked("Check4_1"), true);
    bool team = checked("Check4_2");
    for (std::string_view check : VacantTeamChecks) {
        ControlState& s = state(check);
        if (!team) {
            s.checked = false;
            s.enabled = false;
        } else if (!s.enabled) {
            s.checked = m_recordText[std::string(check)] == "1";
            s.enabled = true;
        }
    }
    enableBox("Text5_6", team, true);
    enableBox("Text5_7", team, true);
}

// Runs every dependent rule once, as load() needs after filling the texts.
void ConfigForm::applyAll() {
    applyMethodRules();
    applyBowlerHandicapRules();
    applyMatchPointRules();
    applyVacantRules();
}

// Tabs TabScoring through TabCustom1 hide when treasurer only is on. Any other tab in
// 0..ConfigTabCount-1 shows, and an index outside that range is not visible.
bool ConfigForm::tabVisible(int tab) const {
    if (tab >= TabScoring && tab <= TabCustom1) return !treasurerOnly();
    return tab >= 0 && tab < ConfigTabCount;
}

// The first visible tab from `from` onward, or -1 when there is none or `from` is out of range.
int ConfigForm::nextVisibleTab(int from) const {
    for (int tab = from; tab >= 0 && tab < ConfigTabCount; ++tab)
        if (tabVisible(tab)) return tab;
    return -1;
}

// Walks the tab's controls in definition order up to the named last one, keeping the latest
// enabled, visible control that is not a label. Returns empty when the tab has no last control or
// no control before it qualifies.
std::string_view ConfigForm::lastActiveControl(int tab) const {
    std::string_view last = lastControlOfTab(tab);
    if (last.empty()) return last;
    // The named control, or the last one before it that can take the focus.
    std::string_view found;
    for (const ConfigControlDef& def : configControls()) {
        if (def.tab != tab || def.kind == ControlKind::Label) continue;
        const ControlState& s = state(def.name);
        if (s.enabled && s.visible) found = def.name;
        if (def.name == last) break;
    }
    return found;
}

// The rule's high, lowered to another box's value when the rule names one: with 12 teams in
// Text2_0, Text5_6 may go up to 12.
double ConfigForm::bound(const BoxRule& rule) const {
    return rule.highBox.empty() ? rule.high : std::min(rule.high, value(rule.highBox));
}

// Stored falls back to the record's text, Fixed to the rule's number and Previous to the last
// accepted text, and a box absent from its map gives "0". A clamp box caps the result: restoring
// Text2_1 under its stored rule to a record text of 5 while Text2_2 holds 4 gives Text2_2's text,
// "4".
std::string ConfigForm::restoredText(const BoxRule& rule) const {
    std::string t;
    switch (rule.restore) {
    case Restore::Stored: {
        auto it = m_recordText.find(rule.box);
        t = it == m_recordText.end() ? "0" : it->second;
        break;
    }
    case Restore::Fixed:
        t = wholeText(rule.fixed);
        break;
    case Restore::Previous: {
        auto it = m_lastGood.find(rule.box);
        t = it == m_lastGood.end() ? "0" : it->second;
        break;
    }
    }
    if (!rule.clampBox.empty() && Val(t) > value(rule.clampBox)) t = text(rule.clampBox);
    return t;
}

// The value must lie in low..bound and, when the rule asks, be even after toInteger of the float.
// An infinite side always passes.
bool ConfigForm::passes(const BoxRule& rule, double v) const {
    return v >= rule.low && v <= bound(rule) &&
           !(rule.evenOnly && toInteger(static_cast<float>(v)) % 2 != 0);
}

// Returns false when the value passes. Otherwise it shows the message, with the whole bound
// appended for rules that ask for it (for example, "Must be a number from 0 to " plus "12"), puts
// back an accepted value and returns true, which stops leave().
bool ConfigForm::refuse(const BoxRule& rule, Prompter& prompter) {
    if (passes(rule, value(rule.box))) return false;
    double high = bound(rule);
    std::string message(rule.message);
    if (rule.appendBound) message += wholeText(high);
    prompter.message(message);
    // The box gets back a value it accepts, so that leaving it again cannot be refused again: a
    // stored or earlier value outside the bounds (a record from elsewhere, a bound lowered since)
    // is brought inside them.
    std::string restored = restoredText(rule);
    // For example, a record text of "1.50" in Text3_0 fails 0..1, is clamped to 1 and comes back
    // as "1".
    if (!passes(rule, Val(restored)))
        restored = wholeText(std::clamp(Val(restored), rule.low, high));
    setBox(rule.box, restored);
    return true;
}

// A refused date gets back the last accepted text only when that is itself a complete date;
// otherwise the box is emptied.
bool ConfigForm::refuseDate(std::string_view name, Prompter& prompter) {
    // An empty box is as incomplete as a half-typed one: the schedule's dates are counted from
    // it, and nothing can be counted from no date.
    if (isCompleteDate(text(name))) return false;
    prompter.message(std::string(IncompleteDateMessage));
    auto it = m_lastGood.find(name);
    std::string restored = it == m_lastGood.end() ? std::string() : it->second;
    setBox(name, isCompleteDate(restored) ? restored : std::string());
    return true;
}

// Only numeric controls change, and text that is not a number becomes "0" first.
void ConfigForm::normalise(std::string_view name) {
    const ConfigControlDef* def = findConfigControl(name);
    if (!def || !def->numeric) return;
    ControlState& s = state(name);
    if (!isNumericText(s.text)) s.text = "0";
    // Fractions of a whole: 80 means 80 %, stored as .80; 1 is 100 %.
    if (name == "Text3_0" || name == "Text3_2" || name == "Text3_4") {
        float v = static_cast<float>(Val(s.text));
        // 80 reads as 0.80, a value of 1 or below stays as it is, and a negative value becomes 0,
        // before the "#.00" format.
        if (v > 1.0f) v = v / 100.0f;
        if (v < 0.0f) v = 0.0f;
        s.text = formatNumber(v, "#.00");
    }
    // Vacant scores are stored negative.
    if ((name == "Text5_2" || name == "Text5_4") && Val(s.text) > 0)
        s.text = numberDigits(-static_cast<float>(Val(s.text)));
}

// Only enabled text and date boxes are checked; any other control returns an empty result.
ConfigForm::LeaveResult ConfigForm::leave(std::string_view name, Prompter& prompter) {
    const ConfigControlDef* def = findConfigControl(name);
    if (!def || (def->kind != ControlKind::TextBox && def->kind != ControlKind::DateBox)) return {};
    if (!state(name).enabled) return {};
    // An empty weeks-in-season box is given 32 before the days box is normalised.
    if (name == "Text10_6" && TrimName(text("Text10_1")).empty()) setBox("Text10_1", "32");
    normalise(name);
    if (def->kind == ControlKind::DateBox && refuseDate(name, prompter))
        return {false, std::string(name)};
    for (const BoxRule& rule : Rules) {
        // Where the roster size is set in this window (a new league) its box comes after the
        // bowlers bowling: the pair is checked when the roster box is left, not here.
        if (isRosterRule(rule) && rosterSetHere()) continue;
        if (rule.box == name && refuse(rule, prompter)) return {false, std::string(name)};
    }

    // A blind pins value with a fraction is reformatted with ".#0", as load() shows it.
    if ((name == "Text5_0" || name == "Text5_1") && text(name).find('.') != std::string::npos)
        state(name).text = formatNumber(static_cast<float>(Val(text(name))), ".#0");
    // A changed team count needs a new schedule. The texts are compared by value, so "12" and
    // "12.0" count as the same.
    if (name == "Text2_0" && value(name) != Val(m_lastGood[std::string(name)]))
        m_scheduleNeeded = true;
    // The text becomes the last accepted value only after every rule has passed.
    m_lastGood[std::string(name)] = text(name);

    // The roster size bounds the bowlers bowling.
    if (name == "Text2_2") return checkBeforeStore(prompter);
    return {};
}

// The second Text2_1 rule, the one bounded by Text2_2.
bool ConfigForm::isRosterRule(const BoxRule& rule) {
    return rule.box == "Text2_1" && rule.highBox == "Text2_2";
}

// The checks between boxes run first, then the dates; the first refusal is returned.
ConfigForm::LeaveResult ConfigForm::checkBeforeStore(Prompter& prompter) {
    LeaveResult r = checkBetweenBoxes(prompter);
    return r.accepted ? checkDates(prompter) : r;
}

ConfigForm::LeaveResult ConfigForm::checkBetweenBoxes(Prompter& prompter) {
    if (rosterSetHere()) {
        // A new league: the bowlers bowling come down to the roster size.
        if (value("Text2_1") <= value("Text2_2")) return checkAgainstOtherBoxes(prompter);
        prompter.message(std::string(BowlingAboveRosterLine));
        // Bowlers bowling drop to the roster size, and the result names Text2_1.
        setBox("Text2_1", text("Text2_2"));
        return {false, "Text2_1"};
    }
    // An existing league changes its roster through the roster commands, which the message names.
    for (const BoxRule& rule : Rules)
        if (isRosterRule(rule) && refuse(rule, prompter)) return {false, "Text2_1"};
    return checkAgainstOtherBoxes(prompter);
}

ConfigForm::LeaveResult ConfigForm::checkDates(Prompter& prompter) {
    // A date box is checked when it is left; one never entered (a record stored without a date)
    // is checked here.
    for (const auto& [name, control] : m_controls) {
        const ConfigControlDef* def = findConfigControl(name);
        if (!def || def->kind != ControlKind::DateBox || !control.enabled) continue;
        if (refuseDate(name, prompter)) return {false, name};
    }
    return {};
}

ConfigForm::LeaveResult ConfigForm::checkAgainstOtherBoxes(Prompter& prompter) {
    // A box bounded by another box (the vacant team by the team count, the weeks bowled by the
    // season's length) was checked when it was left; the bound may have changed since.
    for (const BoxRule& rule : Rules) {
        // Disabled boxes are skipped, for example Text5_6 when there is no vacant team.
        if (rule.highBox.empty() || isRosterRule(rule) || !enabled(rule.box)) continue;
        if (refuse(rule, prompter)) return {false, std::string(rule.box)};
    }
    return {};
}

// For example, take 3 games, 4 bowling, 2 team points a game, 1 for the series, 1 individual point
// a game and 1 a series: 2×3 + 1 + 4×3×1 + 4×1 = 23, doubled to 46 with Check12.
std::string ConfigForm::totalPointsText() const {
    auto whole = [&](std::string_view box) {
        return static_cast<int>(toInteger(static_cast<float>(value(box))));
    };
    int games = whole("Text7_0");
    int bowling = whole("Text2_1");
    int total = whole("Text4_0") * games + whole("Text4_1") + bowling * games * whole("Text6_0") +
                bowling * whole("Text6_1");
    if (checked("Check12")) total *= 2;
    return std::to_string(total);
}

// Writes only the fields whose box text differs from the record text, so an untouched box keeps
// the field's exact bytes even where its shown text is rounded. The counts are always written from
// the boxes.
void ConfigForm::store(LeagueConstants& c, ConfigCounts& counts) const {
    for (const BoxField& b : Fields) {
        const FieldInfo& f = fieldOf(b);
        // The text the record's own value shows as: a box showing it keeps the field's bytes.
        const std::string& recordText = m_recordText.at(std::string(b.box));
        const ControlState& s = state(b.box);
        switch (b.kind) {
        case Kind::Check:
        case Kind::EuroCheck:
            // A check is written only when it changed; on writes -1 for a EuroCheck and 1
            // otherwise.
            if (s.checked != (recordText == "1"))
                c.setInt(f.offset, static_cast<std::int16_t>(
                                       s.checked ? (b.kind == Kind::EuroCheck ? -1 : 1) : 0));
            break;
        case Kind::Text:
            if (s.text != recordText) c.setText(f.offset, f.width, s.text);
            break;
        case Kind::Phone:
            if (s.text != recordText) c.setText(f.offset, f.width, TrimName(s.text));
            break;
        case Kind::Integer:
            // Integer boxes pass through float and toInteger before they are stored.
            if (s.text != recordText)
                c.setInt(f.offset, toInteger(static_cast<float>(Val(s.text))));
            break;
        case Kind::Percent:
        case Kind::BlindPins:
        case Kind::Single:
            if (s.text != recordText) c.setSingle(f.offset, static_cast<float>(Val(s.text)));
            break;
        }
    }
    // Only 50 pins a point is supported.
    c.setPetersonPins(50);
    if (m_rotationTableMissing) c.setScheduleWeeksToPrint(0);
    int method = teamHdcpMethod();
    // The method and the split lanes are written only when they differ from what the record held
    // when loaded.
    if (method != m_record.teamHdcpMethodRead())
        c.setTeamHdcpMethod(static_cast<std::int16_t>(method));
    if (m_splitEndLane != m_record.SplitEndLane())
        c.setSplitEndLane(static_cast<std::int16_t>(m_splitEndLane));
    if (m_splitNextLane != m_record.SplitNextLane())
        c.setSplitNextLane(static_cast<std::int16_t>(m_splitNextLane));

    auto whole = [&](std::string_view box) {
        return static_cast<int>(toInteger(static_cast<float>(value(box))));
    };
    counts.NumTeams = whole("Text2_0");
    counts.BowlersBowling = whole("Text2_1");
    counts.BowlersPerTeam = whole("Text2_2");
    counts.WeekNo = whole("Text10_3");
    counts.StartLane = m_startLane;
}

// Runs store() on copies of the record and counts, then compares them. A change to any count, or
// to any of the four bowler-group checks, counts as changed; other fields do not.
bool ConfigForm::weekDataChanged() const {
    LeagueConstants c = m_record;
    ConfigCounts counts = m_counts;
    store(c, counts);
    return !(counts == m_counts) || c.HasAdultMales() != m_record.HasAdultMales() ||
           c.HasAdultFemales() != m_record.HasAdultFemales() ||
           c.HasJuniorMales() != m_record.HasJuniorMales() ||
           c.HasJuniorFemales() != m_record.HasJuniorFemales();
}

} // namespace tolvane
