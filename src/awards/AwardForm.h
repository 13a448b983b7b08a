#pragma once
// The associations' award application forms (the men's "ABC" form and the women's "WIBC" form):
// what each form asks, filled from the league constants and from one bowler's record and week,
// and where each answer is printed. A form prints on plain paper as a labelled summary, or at
// calibrated positions onto the association's own printed form. The windows only draw the page.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "awards/AwardCheck.h"
#include "store/League.h"

namespace tolvane {

enum class AwardFormKind { Men, Women };

// Every answer a form can hold. League answers come from the constants and are stored back into
// them; bowler answers come from the chosen bowler and are only printed.
enum class FormField {
    // league
    LeagueName,
    LeagueCode,
    SanctionNo,
    LeagueNo,
    DayTime,
    CenterName,
    CenterNo,
    AssociationName,
    AssociationNo,
    SecretaryName,
    AssocSecName,
    AssocSecTitle,
    AssocSecAddress,
    AssocSecCity,
    AssocSecStateZip,
    MailName,
    MailLine2,
    MailAddress,
    MailCity,
    MailZip,
    // bowler
    BowlerName,
    Address,
    City,
    State,
    Zip,
    SsNumber,
    CardNumber,
    Phone,
    Email,
    DateBowled,
    Game1,
    Game2,
    Game3,
    Series,
    Average,
    AverageGames,
};

struct FormFieldInfo {
    FormField field;
    std::string_view label; // the box's caption and the summary's label
    int width;              // the most characters the answer holds
    bool league;            // stored into the league constants
};

// The fields a form shows, in the order of its boxes.
const std::vector<FormFieldInfo>& formFields(AwardFormKind kind);
const FormFieldInfo& fieldInfo(FormField field);

// Which average goes on the form.
enum class AverageSource { Current, LastSeasonFinal, HighestLastSeason };

// A person a form can be filled for: every named bowler of the teams, then every sub.
struct FormCandidate {
    int recNo = 0;
    std::string name; // as the chooser lists it
    BowlerLine line{};
};
std::vector<FormCandidate> formCandidates(const League& league);

// One piece of text on a page: at (x, y) millimetres from the paper's top left corner (y is the
// text's base line), in points.
struct FormText {
    double xMm = 0, yMm = 0;
    std::string text; // Windows-1252 bytes
    double points = 10;
    bool bold = false;
    bool operator==(const FormText&) const = default;
};
struct FormPage {
    bool legal = false; // legal paper, else letter
    std::vector<FormText> items;
};

// Where an answer goes on the association's form, in millimetres from its top left corner.
struct FormPlace {
    FormField field;
    double xMm, yMm;
};
const std::vector<FormPlace>& formPlaces(AwardFormKind kind);
// Where the achievement boxes start and how far apart they are (one below the other).
struct AchievementPlaces {
    double xMm, yMm, stepMm;
};
AchievementPlaces achievementPlaces(AwardFormKind kind);

class AwardForm {
public:
    // The form for the open league; the first candidate of the form's sex (else the first at
    // all) is chosen.
    AwardForm(AwardFormKind kind, const League& league);

    AwardFormKind kind() const { return m_kind; }
    const std::string& title() const { return m_title; }

    const std::vector<FormCandidate>& candidates() const { return m_candidates; }
    int chosen() const { return m_chosen; }
    // Fills the bowler's answers and achievements from candidate `index`.
    void choose(int index);

    const std::string& value(FormField field) const;
    // Keeps at most the field's width.
    void setValue(FormField field, std::string_view text);

    AverageSource averageSource() const { return m_averageSource; }
    // Fills the average answers from the source: the average the awards go by and the games in
    // it this season, or the book average (last season's final), or nothing to be typed.
    void setAverageSource(AverageSource source);

    // The association's award categories with their check marks.
    const std::vector<std::string>& achievements() const { return m_achievements; }
    bool achieved(int index) const { return m_achieved.at(static_cast<std::size_t>(index)); }
    void setAchieved(int index, bool on) { m_achieved.at(static_cast<std::size_t>(index)) = on; }

    // "Bowled in: League" (else "or Tournament").
    bool bowledInLeague() const { return m_bowledInLeague; }
    void setBowledInLeague(bool on) { m_bowledInLeague = on; }
    // "Turn off legal/continuous paper".
    bool noContinuousPaper() const { return m_noContinuousPaper; }
    void setNoContinuousPaper(bool on) { m_noContinuousPaper = on; }

    // The league answers differ from the constants the form was opened with.
    bool leagueDataChanged() const;
    // Writes the league answers and the paper and "bowled in" settings into `c`.
    void storeLeagueData(LeagueConstants& c) const;
    // The constants now hold what the form shows (after a successful store).
    void leagueDataStored(const LeagueConstants& c);

    // The page on plain paper: a labelled summary of every answer and the achievements checked.
    FormPage summaryPage() const;
    // The page at the association's form's positions, moved right and down by the offsets
    // (a printer's own margins differ); legal paper unless continuous paper is turned off.
    FormPage calibratedPage(double rightMm, double downMm) const;

private:
    void fillLeague(const LeagueConstants& c);

    AwardFormKind m_kind;
    const League& m_league;
    std::string m_title;
    std::vector<FormCandidate> m_candidates;
    int m_chosen = -1;
    std::map<FormField, std::string> m_values;
    AverageSource m_averageSource = AverageSource::Current;
    std::vector<std::string> m_achievements;
    std::vector<int> m_achievementRules; // the rule index of each category (0: none)
    std::vector<bool> m_achieved;
    bool m_bowledInLeague = true;
    bool m_noContinuousPaper = false;
    LeagueConstants m_stored;
};

// The card number as the forms print it: the first part right-aligned in 5, "-", the second
// left-aligned in 7; empty when both parts are 0.
std::string cardNumberText(float part1, float part2);

} // namespace tolvane
