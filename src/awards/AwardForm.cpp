/*
 * Builds the associations' award application forms from a field table that gives each answer's
 * label, width and whether it belongs to the league. Per-kind lists choose which fields a form
 * shows and where each one prints. The AwardForm constructor fills the league answers from the
 * constants, lists the candidates and chooses one. Choosing fills the bowler answers and the
 * average, and checks the achievements by running the week's award check on a week that holds only
 * that bowler. League answers are compared with the constants and written back through
 * constantsValue and setConstantsValue. summaryPage and calibratedPage turn the current answers
 * into positioned text items.
 */
#include "awards/AwardForm.h"

#include <algorithm>
#include <stdexcept>

#include "store/LeagueRecords.h"
#include "store/Numbers.h"
#include "store/Text.h"

namespace tolvane {

namespace {

using F = FormField;

// clang-format off
const FormFieldInfo FieldTable[] = {
    {F::LeagueName, "League Name", 30, true},
    {F::LeagueCode, "League Code", 20, true},
    {F::SanctionNo, "League Sanction Number", 15, true},
    {F::LeagueNo, "League or Tournament Number", 20, true},
    {F::DayTime, "Day/Time League Bowls", 20, true},
    {F::CenterName, "Center Name", 20, true},
    {F::CenterNo, "Center Number", 10, true},
    {F::AssociationName, "Association Name", 25, true},
    {F::AssociationNo, "Association Number", 10, true},
    {F::SecretaryName, "League Secretary", 25, true},
    {F::AssocSecName, "Association Secretary", 20, true},
    {F::AssocSecTitle, "Secretary's Title", 20, true},
    {F::AssocSecAddress, "Secretary's Address", 20, true},
    {F::AssocSecCity, "Secretary's City", 20, true},
    {F::AssocSecStateZip, "Secretary's State and Zip", 20, true},
    {F::MailName, "Mail Awards to", 20, true},
    {F::MailLine2, "Mail Awards to (2nd line)", 20, true},
    {F::MailAddress, "Mail Address", 20, true},
    {F::MailCity, "Mail City and State", 20, true},
    {F::MailZip, "Mail Zip Code", 10, true},
    {F::BowlerName, "Bowler's Name", 40, false},
    {F::Address, "Address", 41, false},
    {F::City, "City", 20, false},
    {F::State, "State", 20, false},
    {F::Zip, "Zip", 10, false},
    {F::SsNumber, "Social Security No.", 11, false},
    {F::CardNumber, "National ID", 13, false},
    {F::Phone, "Phone", 14, false},
    {F::Email, "Email", 40, false},
    {F::DateBowled, "Date Bowled", 10, false},
    {F::Game1, "Game 1", 3, false},
    {F::Game2, "Game 2", 3, false},
    {F::Game3, "Game 3", 3, false},
    {F::Series, "Series", 4, false},
    {F::Average, "Average for the Award", 3, false},
    {F::AverageGames, "Games in the Average", 4, false},
};

// The bowler answers both forms share. fieldsOf appends them after each kind's league fields, so
// both forms list them in this same order.
const F BowlerFields[] = {
    F::BowlerName, F::Address, F::City, F::State, F::Zip, F::SsNumber, F::CardNumber, F::Phone,
    F::Email, F::DateBowled, F::Game1, F::Game2, F::Game3, F::Series, F::Average,
    F::AverageGames,
};

// Where the answers go on the associations' printed forms (millimetres from the top left corner
// of the sheet). A printer's own offset is added by the user's calibration.
const std::vector<FormPlace> MenPlaces = {
    {F::BowlerName, 25, 48}, {F::CardNumber, 140, 48}, {F::Address, 25, 57}, {F::City, 25, 66},
    {F::State, 100, 66}, {F::Zip, 140, 66}, {F::Phone, 25, 75}, {F::Email, 90, 75},
    {F::SsNumber, 160, 75}, {F::DateBowled, 25, 88}, {F::Game1, 60, 88}, {F::Game2, 75, 88},
    {F::Game3, 90, 88}, {F::Series, 108, 88}, {F::Average, 135, 88}, {F::AverageGames, 160, 88},
    {F::LeagueName, 25, 160}, {F::SanctionNo, 140, 160}, {F::CenterName, 25, 169},
    {F::CenterNo, 140, 169}, {F::AssociationName, 25, 178}, {F::SecretaryName, 25, 187},
    {F::MailName, 25, 205}, {F::MailLine2, 25, 211}, {F::MailAddress, 25, 217},
    {F::MailCity, 25, 223}, {F::MailZip, 100, 223},
};
// The women's form puts the league block at the top and the bowler block below it. Its association
// secretary and mail addresses share the rows from 200 to 224 mm, in two columns at 25 and 110 mm.
const std::vector<FormPlace> WomenPlaces = {
    {F::LeagueCode, 25, 30}, {F::DayTime, 80, 30}, {F::CenterNo, 140, 30},
    {F::CenterName, 25, 39}, {F::AssociationName, 80, 39}, {F::AssociationNo, 160, 39},
    {F::LeagueName, 25, 48}, {F::LeagueNo, 140, 48}, {F::BowlerName, 25, 62},
    {F::CardNumber, 140, 62}, {F::Address, 25, 71}, {F::City, 25, 80}, {F::State, 100, 80},
    {F::Zip, 140, 80}, {F::Phone, 25, 89}, {F::Email, 90, 89}, {F::SsNumber, 160, 89},
    {F::DateBowled, 25, 102}, {F::Game1, 60, 102}, {F::Game2, 75, 102}, {F::Game3, 90, 102},
    {F::Series, 108, 102}, {F::Average, 135, 102}, {F::AverageGames, 160, 102},
    {F::AssocSecName, 25, 200}, {F::AssocSecTitle, 25, 206}, {F::AssocSecAddress, 25, 212},
    {F::AssocSecCity, 25, 218}, {F::AssocSecStateZip, 25, 224}, {F::MailName, 110, 200},
    {F::MailLine2, 110, 206}, {F::MailAddress, 110, 212}, {F::MailCity, 110, 218},
    {F::MailZip, 110, 224},
};
// clang-format on

std::vector<FormFieldInfo> fieldsOf(std::initializer_list<F> league) {
    // Each entry is looked up through fieldInfo, so a field missing from FieldTable throws
    // logic_error when formFields first builds its static lists.
    std::vector<FormFieldInfo> out;
    for (F f : league)
        out.push_back(fieldInfo(f));
    // League fields come first, then the bowler fields; summaryPage relies on that order when it
    // prints its two sections.
    for (F f : BowlerFields)
        out.push_back(fieldInfo(f));
    return out;
}

// Reads the league constant behind a league field. Any bowler field falls to the default and
// yields an empty string.
std::string constantsValue(const LeagueConstants& c, F f) {
    switch (f) {
    case F::LeagueName:
        return c.LeagueName();
    case F::LeagueCode:
        return c.AwardLeagueCode();
    case F::SanctionNo:
        return c.SanctionNo();
    case F::LeagueNo:
        return c.LeagueNo();
    case F::DayTime:
        return c.AwardDayTime();
    case F::CenterName:
        return c.CenterName();
    case F::CenterNo:
        return c.CenterNo();
    case F::AssociationName:
        return c.AssociationName();
    case F::AssociationNo:
        return c.AssociationNo();
    case F::SecretaryName:
        return c.SecretaryName();
    case F::AssocSecName:
        return c.AssocSecName();
    case F::AssocSecTitle:
        return c.AssocSecTitle();
    case F::AssocSecAddress:
        return c.AssocSecAddress();
    case F::AssocSecCity:
        return c.AssocSecCity();
    case F::AssocSecStateZip:
        return c.AssocSecStateZip();
    case F::MailName:
        return c.MailAwardsName();
    case F::MailLine2:
        return c.MailAwardsLine2();
    case F::MailAddress:
        return c.MailAwardsAddress();
    case F::MailCity:
        return c.MailAwardsCity();
    case F::MailZip:
        return c.MailAwardsZip();
    default:
        return {};
    }
}

// The writing counterpart of constantsValue, field for field. A bowler field falls to the default
// and changes nothing.
void setConstantsValue(LeagueConstants& c, F f, const std::string& v) {
    switch (f) {
    case F::LeagueName:
        return c.setLeagueName(v);
    case F::LeagueCode:
        return c.setAwardLeagueCode(v);
    case F::SanctionNo:
        return c.setSanctionNo(v);
    case F::LeagueNo:
        return c.setLeagueNo(v);
    case F::DayTime:
        return c.setAwardDayTime(v);
    case F::CenterName:
        return c.setCenterName(v);
    case F::CenterNo:
        return c.setCenterNo(v);
    case F::AssociationName:
        return c.setAssociationName(v);
    case F::AssociationNo:
        return c.setAssociationNo(v);
    case F::SecretaryName:
        return c.setSecretaryName(v);
    case F::AssocSecName:
        return c.setAssocSecName(v);
    case F::AssocSecTitle:
        return c.setAssocSecTitle(v);
    case F::AssocSecAddress:
        return c.setAssocSecAddress(v);
    case F::AssocSecCity:
        return c.setAssocSecCity(v);
    case F::AssocSecStateZip:
        return c.setAssocSecStateZip(v);
    case F::MailName:
        return c.setMailAwardsName(v);
    case F::MailLine2:
        return c.setMailAwardsLine2(v);
    case F::MailAddress:
        return c.setMailAwardsAddress(v);
    case F::MailCity:
        return c.setMailAwardsCity(v);
    case F::MailZip:
        return c.setMailAwardsZip(v);
    default:
        return;
    }
}

// The float goes through Fix before numberDigits forms its digits.
std::string wholeText(float v) {
    return numberDigits(Fix(v));
}

// A game of 0 or less gives an empty string, so its box stays blank instead of showing 0.
std::string gameText(float v) {
    return v > 0 ? wholeText(v) : std::string();
}

// The groups of rules a form's achievements list: the association's own, then the seniors'.
bool onForm(AwardFormKind kind, AwardGroup g) {
    // Senior rules appear on both forms, and the Men and Women groups appear only on their own
    // kind. Youth rules never pass.
    return g == AwardGroup::Senior ||
           g == (kind == AwardFormKind::Men ? AwardGroup::Men : AwardGroup::Women);
}

// Strips one leading '[', one trailing ']' and then trailing spaces. For example, "[Male 150 Pins
// Over Average Series ]" loses '[' and ']', then the space before the bracket, and becomes "Male
// 150 Pins Over Average Series".
std::string withoutBrackets(std::string title) {
    if (!title.empty() && title.front() == '[') title.erase(0, 1);
    if (!title.empty() && title.back() == ']') title.pop_back();
    while (!title.empty() && title.back() == ' ')
        title.pop_back();
    return title;
}

constexpr double SummaryLeft = 19; // 3/4 inch
// Base line of the title, in millimetres from the top of the sheet; every later line moves down
// from it by SummaryLine.
constexpr double SummaryTop = 22;
constexpr double SummaryLine = 5; // millimetres a line
// leftJustify pads each label and its colon to 30 characters, so all answers start in one column.
constexpr int SummaryLabelWidth = 30;

} // namespace

// Linear search of FieldTable. Every FormField needs an entry there; otherwise logic_error is
// thrown, because there is no entry to return a reference to.
const FormFieldInfo& fieldInfo(FormField field) {
    for (const FormFieldInfo& f : FieldTable)
        if (f.field == field) return f;
    throw std::logic_error("a form field without its entry");
}

// Both lists are built on the first call and kept as statics, so the returned references stay
// valid for later calls.
const std::vector<FormFieldInfo>& formFields(AwardFormKind kind) {
    static const std::vector<FormFieldInfo> men = fieldsOf(
        {F::LeagueName, F::SanctionNo, F::CenterName, F::CenterNo, F::AssociationName,
         F::SecretaryName, F::MailName, F::MailLine2, F::MailAddress, F::MailCity, F::MailZip});
    // The women's list follows the women's form's boxes, which start with league code, day/time
    // and center number, unlike the men's, which start with league name.
    static const std::vector<FormFieldInfo> women =
        fieldsOf({F::LeagueCode, F::DayTime, F::CenterNo, F::CenterName, F::AssociationName,
                  F::AssociationNo, F::LeagueName, F::AssocSecName, F::AssocSecTitle,
                  F::AssocSecAddress, F::AssocSecCity, F::AssocSecStateZip, F::LeagueNo,
                  F::MailName, F::MailLine2, F::MailAddress, F::MailCity, F::MailZip});
    return kind == AwardFormKind::Men ? men : women;
}

const std::vector<FormPlace>& formPlaces(AwardFormKind kind) {
    return kind == AwardFormKind::Men ? MenPlaces : WomenPlaces;
}

// The men's boxes start at 98 mm and step 4.5 mm, the women's start at 112 mm and step 5 mm.
// calibratedPage puts box i at yMm + i * stepMm, so the men's third category (i = 2) lands at 98 +
// 9 = 107 mm.
AchievementPlaces achievementPlaces(AwardFormKind kind) {
    return kind == AwardFormKind::Men ? AchievementPlaces{25, 98, 4.5}
                                      : AchievementPlaces{25, 112, 5};
}

// When both parts are zero the result is empty. Otherwise the result is 5 columns, a hyphen and 7
// columns, 13 characters in all, which is exactly CardNumber's width in FieldTable.
std::string cardNumberText(float part1, float part2) {
    if (Fix(part1) == 0 && Fix(part2) == 0) return {};
    return rightJustify(wholeText(part1), 5) + "-" + leftJustify(wholeText(part2), 7);
}

std::vector<FormCandidate> formCandidates(const League& league) {
    // The association forms carry the real names, never the nicknames.
    const AwardPeople people = AwardPeople::read(league.folder, false, todayDayNumber());
    std::vector<FormCandidate> out;
    auto add = [&](const BowlerLine& line) {
        // The record number is held as a float in the line and cast to int to find the person.
        const int recNo = static_cast<int>(line[BowlerLine::RecNo]);
        const AwardPerson* person = people.find(recNo);
        // A line with no person, an empty name or a placeholder name is not listed.
        if (!person || person->name.empty() || isPlaceholderName(person->name)) return;
        out.push_back({recNo, person->name, line});
    };
    // Teams and positions count from 1, and Bowlers takes the position first, then the team.
    for (int t = 1; t <= league.teamCount(); ++t)
        for (int p = 1; p <= league.positionCount(); ++p)
            add(league.Bowlers(p, t));
    // Subs are read from slot 1 up to subCount; slot 0 is not read.
    for (int s = 1; s <= league.subCount(); ++s)
        add(league.Subs[static_cast<std::size_t>(s)]);
    return out;
}

// m_stored keeps a copy of the constants as they were when the form opened. leagueDataChanged
// compares against it until leagueDataStored replaces it.
AwardForm::AwardForm(AwardFormKind kind, const League& league)
    : m_kind(kind), m_league(league),
      m_title(kind == AwardFormKind::Men ? "ABC Award Application" : "WIBC Award Application"),
      m_candidates(formCandidates(league)), m_stored(league.constants) {
    // Fills the league answers once, before any candidate is chosen; choose only sets bowler
    // answers.
    fillLeague(league.constants);
    m_bowledInLeague = league.constants.AwardInLeague() != 0;
    m_noContinuousPaper = league.constants.NoContinuousPaper() != 0;
    // m_achievements and m_achievementRules are pushed together, so index i in both names the same
    // category, in the preset table's order.
    for (const AwardRule& r : presetAwardRules())
        if (onForm(kind, r.group)) {
            m_achievements.push_back(withoutBrackets(r.title));
            m_achievementRules.push_back(r.index);
        }
    // The last row has no rule. Its rule index 0 is below every preset's index, since presets are
    // numbered from 1.
    m_achievements.push_back("Merchandise points instead of the award");
    m_achievementRules.push_back(0);
    // One check mark per category, all off until choose runs.
    m_achieved.assign(m_achievements.size(), false);
    // With no candidates, m_chosen stays -1 and no bowler answer is set, so value returns an empty
    // string for each of them.
    if (m_candidates.empty()) return;
    // Candidate 0 is chosen when no candidate has the form's sex.
    int first = 0;
    for (std::size_t i = 0; i < m_candidates.size(); ++i) {
        const int sex = static_cast<int>(m_candidates[i].line[BowlerLine::SexCode]);
        // Odd positive sex codes match the men's form and even positive codes match the women's; 0
        // or less matches neither. For example, code 2 on the women's form: 2 % 2 == 1 is false,
        // and kind == Men is also false, so they are equal and candidate i is chosen.
        if (sex > 0 && (sex % 2 == 1) == (kind == AwardFormKind::Men)) {
            first = static_cast<int>(i);
            break;
        }
    }
    choose(first);
}

// Only this form's fields marked league are filled. They are assigned directly, not through
// setValue, so a constant longer than the field's width is kept whole.
void AwardForm::fillLeague(const LeagueConstants& c) {
    for (const FormFieldInfo& f : formFields(m_kind))
        if (f.league) m_values[f.field] = constantsValue(c, f.field);
}

void AwardForm::choose(int index) {
    // An index outside the candidates changes nothing and keeps the previous choice.
    if (index < 0 || index >= static_cast<int>(m_candidates.size())) return;
    m_chosen = index;
    const FormCandidate& who = m_candidates[static_cast<std::size_t>(index)];
    // The address, phone and card details come from the bowler's stored record in the league
    // folder; the games come from the candidate's line.
    const BowlrRec rec = GetBowlerRec(m_league.folder, who.recNo);
    const BowlerLine& line = who.line;
    std::string address = rec.Address1();
    // Address2 is joined with a space only when Address1 is not empty, so "12 Main" and "Apt 3"
    // give "12 Main Apt 3", while "" and "Apt 3" give "Apt 3".
    if (!rec.Address2().empty()) address += (address.empty() ? "" : " ") + rec.Address2();
    // The men's form always prints the ABC card. The women's form prints it only when the record's
    // AbcFlag is 1, and the WIBC card otherwise.
    const bool menCard = m_kind == AwardFormKind::Men || rec.AbcFlag() == 1;
    const WeekScores scores = weekScores(line, m_league.constants.GamesPerSession());
    // Each answer goes through setValue, so it is cut to its field's width.
    setValue(F::BowlerName, who.name);
    setValue(F::Address, address);
    setValue(F::City, rec.City());
    setValue(F::State, rec.State());
    setValue(F::Zip, rec.ZipCode());
    setValue(F::SsNumber, rec.SsNumber());
    setValue(F::CardNumber, menCard ? cardNumberText(rec.AbcCardPart1(), rec.AbcCardPart2())
                                    : cardNumberText(rec.WibcCardPart1(), rec.WibcCardPart2()));
    setValue(F::Phone, rec.Phone());
    setValue(F::Email, rec.Email());
    setValue(F::DateBowled, m_league.DateBowled);
    setValue(F::Game1, gameText(line[BowlerLine::Game1]));
    setValue(F::Game2, gameText(line[BowlerLine::Game2]));
    setValue(F::Game3, gameText(line[BowlerLine::Game3]));
    // A series of 0 leaves the box empty, as the games do.
    setValue(F::Series, scores.series > 0 ? std::to_string(scores.series) : std::string());
    // Refills the average answers for the new bowler with whichever source is already selected.
    setAverageSource(m_averageSource);

    // The categories the bowler earned this week come checked, whatever groups the league
    // prints in its awards report.
    std::fill(m_achieved.begin(), m_achieved.end(), false);
    // A copy of the constants with all three include flags set, so checkWeekAwards considers every
    // group. The league's own constants are left as they are.
    LeagueConstants all = m_league.constants;
    all.setIncludeAbcAwards(1);
    all.setIncludeWibcAwards(1);
    all.setIncludeSeniorAwards(1);
    // A one-person roster and a week whose only line is this bowler as sub 1 make the week's check
    // judge this bowler alone.
    AwardPeople people;
    AwardPerson person;
    person.name = who.name;
    // The record's sex code is used when it is not 0; otherwise the line's code is used.
    person.sexCode =
        rec.SexCode() != 0 ? rec.SexCode() : static_cast<int>(line[BowlerLine::SexCode]);
    person.age = awardAge(rec, todayDayNumber());
    person.abcFlag = rec.AbcFlag() == 1;
    people.add(who.recNo, person);
    WeekState week;
    week.NumSubs = 1;
    week.Subs[1] = line;
    week.DateBowled = m_league.DateBowled;
    // Every category whose rule index equals an earned award's index is checked. Earned awards of
    // groups not on this form match no category and leave no mark.
    for (const EarnedAward& a : checkWeekAwards(week, all, people))
        for (std::size_t i = 0; i < m_achievementRules.size(); ++i)
            if (m_achievementRules[i] == a.ruleIndex) m_achieved[i] = true;
}

const std::string& AwardForm::value(FormField field) const {
    // A field that was never set returns this static empty string, so callers always get a valid
    // reference.
    static const std::string none;
    auto it = m_values.find(field);
    return it == m_values.end() ? none : it->second;
}

void AwardForm::setValue(FormField field, std::string_view text) {
    // For example, a 45-character name put into BowlerName (width 40) keeps its first 40
    // characters; shorter text is stored whole.
    const auto width = static_cast<std::size_t>(fieldInfo(field).width);
    m_values[field] = std::string(text.substr(0, std::min(width, text.size())));
}

void AwardForm::setAverageSource(AverageSource source) {
    // The source is remembered even when no candidate is chosen; in that case both average answers
    // are set empty.
    m_averageSource = source;
    std::string average, games;
    if (m_chosen >= 0) {
        const BowlerLine& line = m_candidates[static_cast<std::size_t>(m_chosen)].line;
        switch (source) {
        case AverageSource::Current: {
            // The average comes from awardAverage with AdultAwardAfterGames. The games are the
            // line's games less one session, for example 27 - 3 = 24, and are left empty when
            // awardAverage reports a book average.
            const AwardAverage a = awardAverage(line, AdultAwardAfterGames);
            if (a.average > 0) average = std::to_string(a.average);
            if (!a.book)
                games = std::to_string(static_cast<int>(line[BowlerLine::Games]) -
                                       m_league.constants.GamesPerSession());
            break;
        }
        case AverageSource::LastSeasonFinal:
            // Last season's final is the line's book average, printed only when its Fix is above
            // 0; the games box stays empty.
            if (Fix(line[BowlerLine::BookAvg]) > 0) average = wholeText(line[BowlerLine::BookAvg]);
            break;
        case AverageSource::HighestLastSeason:
            break; // typed from last season's records
        }
    }
    setValue(F::Average, average);
    setValue(F::AverageGames, games);
}

bool AwardForm::leagueDataChanged() const {
    // Each answer is passed through TrimName before the comparison, the same form in which
    // storeLeagueData writes it back.
    for (const FormFieldInfo& f : formFields(m_kind))
        if (f.league && TrimName(value(f.field)) != constantsValue(m_stored, f.field)) return true;
    // The "bowled in" setting counts only on the women's form, the only form that stores it; the
    // paper setting counts on both.
    if (m_kind == AwardFormKind::Women && m_bowledInLeague != (m_stored.AwardInLeague() != 0))
        return true;
    return m_noContinuousPaper != (m_stored.NoContinuousPaper() != 0);
}

void AwardForm::storeLeagueData(LeagueConstants& c) const {
    for (const FormFieldInfo& f : formFields(m_kind)) {
        const std::string v = TrimName(value(f.field));
        // Only league fields whose value differs from c are written.
        if (f.league && v != constantsValue(c, f.field)) setConstantsValue(c, f.field, v);
    }
    // League is stored as -1 and tournament as 0; the constructor reads any nonzero value back as
    // league. The men's form leaves this setting as it is.
    if (m_kind == AwardFormKind::Women) c.setAwardInLeague(m_bowledInLeague ? -1 : 0);
    c.setNoContinuousPaper(m_noContinuousPaper ? 1 : 0);
}

void AwardForm::leagueDataStored(const LeagueConstants& c) {
    // Call this after the constants are saved, so leagueDataChanged compares against what was
    // written.
    m_stored = c;
}

FormPage AwardForm::summaryPage() const {
    FormPage page;
    // Lines run top down. Each item takes the current y, and next moves y by SummaryLine per line;
    // for example, next(2) after the title moves from 22 to 32 mm.
    double y = SummaryTop;
    auto text = [&](double x, std::string s, double points = 10, bool bold = false) {
        page.items.push_back({x, y, std::move(s), points, bold});
    };
    auto next = [&](double lines = 1) { y += SummaryLine * lines; };
    text(SummaryLeft, m_title, 14, true);
    next(2);
    // Prints a heading, then every field of this form whose league flag matches, each as a padded
    // label followed by its answer, and ends with half a line of space.
    auto section = [&](const char* heading, bool league) {
        text(SummaryLeft, heading, 11, true);
        next();
        for (const FormFieldInfo& f : formFields(m_kind)) {
            if (f.league != league) continue;
            text(SummaryLeft,
                 leftJustify(std::string(f.label) + ":", SummaryLabelWidth) + value(f.field));
            next();
        }
        next(0.5);
    };
    section("League", true);
    // Only the women's form prints the "Bowled in" line, followed by an extra half line of space.
    if (m_kind == AwardFormKind::Women) {
        text(SummaryLeft, leftJustify("Bowled in:", SummaryLabelWidth) +
                              (m_bowledInLeague ? "League" : "Tournament"));
        next(1.5);
    }
    section("Bowler", false);
    text(SummaryLeft, "Achievement", 11, true);
    next();
    bool any = false;
    for (std::size_t i = 0; i < m_achievements.size(); ++i)
        if (m_achieved[i]) {
            text(SummaryLeft, "[X] " + m_achievements[i]);
            next();
            any = true;
        }
    // When no category is checked, one placeholder line is printed in their place.
    if (!any) text(SummaryLeft, "(none checked)");
    return page;
}

FormPage AwardForm::calibratedPage(double rightMm, double downMm) const {
    FormPage page;
    page.legal = !m_noContinuousPaper;
    // Empty answers add no item, and every item is moved by the same right and down offsets.
    for (const FormPlace& p : formPlaces(m_kind))
        if (!value(p.field).empty())
            page.items.push_back({p.xMm + rightMm, p.yMm + downMm, value(p.field)});
    if (m_kind == AwardFormKind::Women) {
        // The women's "bowled in" mark is an X at 140 mm for league or 165 mm for tournament, 20
        // mm down.
        const double x = m_bowledInLeague ? 140 : 165;
        page.items.push_back({x + rightMm, 20 + downMm, "X"});
    }
    // Category i is marked i steps below the first box, so the order of m_achievements must match
    // the order of the printed form's boxes.
    const AchievementPlaces a = achievementPlaces(m_kind);
    for (std::size_t i = 0; i < m_achievements.size(); ++i)
        if (m_achieved[i])
            page.items.push_back(
                {a.xMm + rightMm, a.yMm + static_cast<double>(i) * a.stepMm + downMm, "X"});
    return page;
}

} // namespace tolvane
