/*
 * Holds the fixed description of the configuration window: its eight tabs with their captions,
 * every control with the tab it sits on, and the rules for moving from tab to tab. Each entry of
 * Controls carries a name, a tab, a kind, a caption, a length (30 for the league name, 10 for the
 * date box, N for numeric boxes, 0 for controls that take no typing), a flag set on exactly the
 * boxes that hold numbers, a help line and the title of the frame around it. ConfigForm looks
 * controls up here by name, and the tab helpers drive the forward movement through the window. All
 * tables are constexpr statics, so the spans and pointers handed out stay valid for the whole run.
 */
#include "setup/ConfigLayout.h"

#include <array>

namespace tolvane {

// Returns the tabs in the order of the Tab constants (Officers, Teams, Scoring, Points, Blinds,
// Custom 1, Custom 2, Schedule), so a Tab value indexes the span directly. The array is sized by
// ConfigTabCount: a ninth initializer does not compile, and a missing one would leave a blank tab.
// The second string is empty for Points, Blinds and both Custom tabs; Blinds groups its boxes with
// the frame titles below instead.
std::span<const ConfigTabDef> configTabs() {
    // Each tab's accelerator is its own, and none is a button's or a menu's of the window:
    // "&OK" and "&Cancel" keep O and C, so Officers takes I and the custom tabs their numbers;
    // Scoring keeps S and Schedule takes D.
    static constexpr ConfigTabDef tabs[ConfigTabCount] = {
        {"Off&icers", "[ League and Officers ]"},
        {"&Teams", "[ Teams ]"},
        {"&Scoring", "[ Scoring System ]"},
        {"&Points", ""},
        {"&Blinds", ""},
        {"Custom &1", ""},
        {"Custom &2", ""},
        {"Sche&dule", "[ Dates and Schedule ]"},
    };
    // The span points into the function-local static, so callers may keep it.
    return tabs;
}

namespace {

using K = ControlKind;

// Frame titles shared by the Blinds controls. Every control in one group names the same constant,
// so a group's title is written once, and a control whose frame is "" sits outside any frame. The
// blind group holds Text5_0, Text5_1 and the More Options button.
constexpr std::string_view BlindFrame =
    "[ Blind Scores  (Blind scores are entered with a \"B\" while entering scores) ]";
// The vacant-bowler group: the two set-handicap check boxes, the score and handicap boxes for each
// sex, and the check that makes the vacant average equal the vacant score.
constexpr std::string_view VacantFrame =
    "[ Vacant Scores  (Vacant scores with a \"V\" while entering scores) ]";
// The blind or vacant team group: four check boxes, the vacant team number box Text5_6 and the
// pins-within-average box Text5_7.
constexpr std::string_view BlindTeamFrame = "[ Blind Teams ]";

// Numeric boxes take up to eight characters: enough for every range the window accepts.
constexpr int N = 8;

// clang-format off
constexpr ConfigControlDef Controls[] = {
    // Officers
    {"Text1_0", TabOfficers, K::TextBox, "League Name", 30, false,
     "Insert the name of your league (Wednesday Night Mixed) for example", ""},
    {"Text1_1", TabOfficers, K::TextBox, "Sanction No.", 15, false,
     "Insert the league's sanction number", ""},
    {"Text1_2", TabOfficers, K::TextBox, "Association", 25, false,
     "Insert the name of your local association", ""},
    {"Text1_3", TabOfficers, K::TextBox, "President", 25, false,
     "Insert the name of the league president", ""},
    {"Text1_4", TabOfficers, K::TextBox, "Phone", 14, false,
     "Insert the president's phone number", ""},
    {"Text1_5", TabOfficers, K::TextBox, "Vice Pres.", 25, false,
     "Insert the name of the vice president", ""},
    {"Text1_6", TabOfficers, K::TextBox, "Phone", 14, false,
     "Insert the vice president's phone number", ""},
    {"Text1_7", TabOfficers, K::TextBox, "Secretary", 25, false,
     "Insert the name of the league secretary", ""},
    {"Text1_8", TabOfficers, K::TextBox, "Phone", 14, false,
     "Insert the secretary's phone number", ""},
    {"Text1_9", TabOfficers, K::TextBox, "Treasurer", 25, false,
     "Insert the name of the treasurer", ""},
    {"Text1_10", TabOfficers, K::TextBox, "Phone", 14, false,
     "Insert the treasurer's phone number", ""},
    {"Text1_11", TabOfficers, K::TextBox, "", 20, false,
     "Insert the title of an optional officer (sunshine lady, sergeant at arms etc)", ""},
    {"Text1_12", TabOfficers, K::TextBox, "", 20, false,
     "Insert the name of the optional officer", ""},
    {"Text1_13", TabOfficers, K::TextBox, "Phone", 14, false,
     "Insert the optional officer's phone number", ""},
    {"Check13", TabOfficers, K::CheckBox,
     "Click here if you want to track the bowlers finances after entering scores", 0, false, "", ""},
    {"Check9", TabOfficers, K::CheckBox,
     "Click here to make Tolvane a stand alone treasurer program and not allow input scores", 0, false, "", ""},
    {"Check1", TabOfficers, K::CheckBox, "Auto proper case", 0, false, "", ""},

    // Teams
    {"Text2_0", TabTeams, K::TextBox,
     "Number of teams in this league (From 2 to 58)     [Always use an even number]", N, true,
     "Enter the number of teams in this league. Enter an even number. If you have an odd number use a blind team", ""},
    {"Text2_1", TabTeams, K::TextBox,
     "Number of bowlers that will actually be bowling on the team each time [ 1 to 9]", N, true,
     "Enter the number of bowlers that bowl for each team every session", ""},
    {"Text2_2", TabTeams, K::TextBox,
     "Maximum number of bowlers that will be on any team in this league      [ 1 - 15]", N, true,
     "Enter the largest number of bowlers any team will have on its roster", ""},
    {"Label2_0", TabTeams, K::Label, "To change the number of teams or the number of bowlers", 0, false, "", ""},
    {"Label2_1", TabTeams, K::Label, "use the add remove teams bowlers and subs from the edit", 0, false, "", ""},
    {"Label2_2", TabTeams, K::Label, "menu, found on the main menu of Tolvane", 0, false, "", ""},

    // Scoring
    {"Option2_0", TabScoring, K::OptionButton,
     "Both teams receive a handicap based upon the sum of the individual handicaps", 0, false, "", ""},
    {"Option2_1", TabScoring, K::OptionButton,
     "Teams receive a handicap by subtracting the total averages from base amount (ie. 700)", 0, false, "", ""},
    {"Option2_2", TabScoring, K::OptionButton,
     "Only one team will receive a handicap based on the difference between averages", 0, false, "", ""},
    {"Option2_3", TabScoring, K::OptionButton,
     "No handicaps will not be used to determine wins and losses. They will bowl scratch", 0, false, "", ""},
    {"Text3_0", TabScoring, K::TextBox, "Team handicap   (example .80)", N, true,
     "Enter the team handicap percentage, .80 for 80 percent", ""},
    {"Text3_1", TabScoring, K::TextBox, "Subtracted from (example 700)", N, true,
     "Enter the figure the total of the team averages is subtracted from, 700 for example", ""},
    {"Text3_2", TabScoring, K::TextBox, "Male handicap    (example .80)", N, true,
     "Enter the male handicap percentage, .80 for 80 percent", ""},
    {"Text3_3", TabScoring, K::TextBox, "Subtracted from (example 200)", N, true,
     "Enter the figure a male bowler's average is subtracted from, 200 for example", ""},
    {"Text3_4", TabScoring, K::TextBox, "Female handicap (example .80)", N, true,
     "Enter the female handicap percentage, .80 for 80 percent", ""},
    {"Text3_5", TabScoring, K::TextBox, "Subtracted from (example 200)", N, true,
     "Enter the figure a female bowler's average is subtracted from, 200 for example", ""},
    {"Check2_0", TabScoring, K::CheckBox,
     "Check this box if you wish to use the bowlers handicaps for any reason", 0, false,
     "Uncheck this box if your league does not use handicaps for the bowlers", ""},
    {"Check2_1", TabScoring, K::CheckBox,
     "Check this box if your league will have any adult male bowlers", 0, false,
     "Adult male bowlers use the male handicap", ""},
    {"Check2_2", TabScoring, K::CheckBox,
     "Check this box if your league will have any adult female bowlers", 0, false,
     "Adult female bowlers use the female handicap", ""},
    {"Check2_3", TabScoring, K::CheckBox,
     "Check this box if your league will have any junior male bowlers", 0, false,
     "Junior male bowlers use the male handicap", ""},
    {"Check2_4", TabScoring, K::CheckBox,
     "Check this box if your league will have any junior female bowlers", 0, false,
     "Junior female bowlers use the female handicap", ""},
    {"Label2_3", TabScoring, K::Label,
     "        For additional handicap options see the Custom1 tab at the top of this form", 0, false, "", ""},

    // Points
    {"Text4_0", TabPoints, K::TextBox,
     "Number of points a team receives for winning one game                            (Usually 1 or 2)", N, true,
     "Enter the points a team receives for winning one game", ""},
    {"Text4_1", TabPoints, K::TextBox,
     "Enter the number of points a team can receive for winning the series               (0 or higher)", N, true,
     "Enter the points a team receives for winning the series", ""},
    {"Check12", TabPoints, K::CheckBox,
     "Teams receive points for scratch games as well as handicap games won", 0, false, "", ""},
    {"Check3", TabPoints, K::CheckBox,
     "Check this box if your league uses the match point system where bowlers bowl head to head", 0, false, "", ""},
    {"Text6_0", TabPoints, K::TextBox,
     "Enter the number of individual game points a bowler can receive (Match Point)", N, true,
     "Enter the match points a bowler receives for winning one game", ""},
    {"Text6_1", TabPoints, K::TextBox,
     "Enter the number of individual series points a bowler can receive (Match Point)", N, true,
     "Enter the match points a bowler receives for winning the series", ""},
    {"Text7_0", TabPoints, K::TextBox,
     "How many games will be bowled each session,                                             {from 1 to 6}", N, true,
     "Enter the number of games bowled each session, from 1 to 6", ""},
    {"Text7_1", TabPoints, K::TextBox,
     "What is the highest game a bowler can bowl, 300 for 10 pin bowling, etc", N, true,
     "Enter the highest game a bowler can bowl, 300 for 10 pin bowling", ""},
    {"Label12", TabPoints, K::Label,
     "Total number of points a team can receive for winning all games (Not counting bonus points)", 0, false, "", ""},

    // Blinds
    {"Text5_0", TabBlinds, K::TextBox, "Number of pins to drop for a blind male bowler (Usually 10)", N, true,
     "Enter the pins dropped from a blind male bowler's average (see More Options for fractions)", BlindFrame},
    {"Text5_1", TabBlinds, K::TextBox, "Number of pins to drop for a blind female bowler (Usually 10)", N, true,
     "Enter the pins dropped from a blind female bowler's average (see More Options for fractions)", BlindFrame},
    {"Command7", TabBlinds, K::Button, "&More Options", 0, false, "", BlindFrame},
    {"Check4_0", TabBlinds, K::CheckBox,
     "Check here if you will be using a set handicap for the vacant male bowlers", 0, false,
     "A vacant male bowler gets the handicap entered below", VacantFrame},
    {"Text5_2", TabBlinds, K::TextBox,
     "Enter the score you would like to use for a vacant male bowler (as a negative number)", N, true,
     "Enter the score of a vacant male bowler as a negative number, -120 for example", VacantFrame},
    {"Text5_3", TabBlinds, K::TextBox, "Enter the handicap you would like to use for a vacant male bowler", N, true,
     "Enter the handicap of a vacant male bowler", VacantFrame},
    {"Check4_1", TabBlinds, K::CheckBox,
     "Check here if you will be using a set handicap for the vacant female bowlers", 0, false,
     "A vacant female bowler gets the handicap entered below", VacantFrame},
    {"Text5_4", TabBlinds, K::TextBox,
     "Enter the score you would like to use for a vacant female bowler (as a negative number)", N, true,
     "Enter the score of a vacant female bowler as a negative number, -120 for example", VacantFrame},
    {"Text5_5", TabBlinds, K::TextBox, "Enter the handicap you would like to use for a vacant female bowler", N, true,
     "Enter the handicap of a vacant female bowler", VacantFrame},
    {"Check4_6", TabBlinds, K::CheckBox,
     "Check here if you want the vacant average to be the same as the vacant score", 0, false,
     "The vacant bowler's average is then the vacant score", VacantFrame},
    {"Check4_2", TabBlinds, K::CheckBox,
     "Check here if you will league will have a vacant team (Team with no bowlers)", 0, false,
     "A vacant team has no bowlers; its scores are entered automatically", BlindTeamFrame},
    {"Check4_3", TabBlinds, K::CheckBox, "Check here if would you like to set the vacant team's handicap to 0", 0,
     false, "The vacant team bowls without a handicap", BlindTeamFrame},
    {"Check4_4", TabBlinds, K::CheckBox,
     "Check here if you would you like to set the bowler's handicap to 0 on the blind team", 0, false,
     "The bowlers of the blind team bowl without a handicap", BlindTeamFrame},
    {"Check4_5", TabBlinds, K::CheckBox,
     "Check here if you want the vacant team's wins and losses to increment each week", 0, false,
     "The vacant team's wins and losses are counted every week", BlindTeamFrame},
    {"Text5_6", TabBlinds, K::TextBox,
     "Enter the vacant team's number so we may automatically enter that team's scores", N, true,
     "Enter the number of the vacant team", BlindTeamFrame},
    {"Text5_7", TabBlinds, K::TextBox,
     "Pins a bowler must come within their average to win the vacant team {ie 10} (.20 = 80%)", N, true,
     "Enter the pins a bowler must come within their average to beat the vacant team", BlindTeamFrame},

    // Custom 1
    {"Text9_0", TabCustom1, K::TextBox,
     "Decimal places in average 0=none  (3 computes to two decimals but computed differentely)", N, true,
     "3 decimal places will compute a 4555 total pins with 36 games bowled to a 126.19 instead of 126.52", ""},
    {"Text9_1", TabCustom1, K::TextBox,
     "Use entering average for current average for how many games            (Enter 0 if not used)", N, true,
     "Enter for how many games the entering average is used as the current average", ""},
    {"Text9_2", TabCustom1, K::TextBox,
     "Averages can't drop below how many pins of entering average            (Enter 0 if not used)", N, true,
     "Enter how many pins an average may drop below the entering average", ""},
    {"Text9_3", TabCustom1, K::TextBox,
     "Minimum team average {Team avg can't drop below x pins of total average   (0 if not used)", N, true,
     "Enter how many pins a team average may drop below the team's total average", ""},
    {"Text9_4", TabCustom1, K::TextBox,
     "Compute entering averages after how many games if a bowler does not have one (0 to 99)", N, true,
     "Enter after how many games a bowler without an entering average gets one", ""},
    {"Text11_0", TabCustom1, K::TextBox,
     "Use 100% handicap if the team average exceeds how many pins (Enter 999 if not used)", N, true,
     "Enter the team average above which the team gets 100% handicap", ""},
    {"Text11_1", TabCustom1, K::TextBox, "Enter the minimum team handicap, usually 0", N, true,
     "Enter the lowest team handicap, from -99 to 0", ""},
    {"Text11_2", TabCustom1, K::TextBox,
     "Team handicaps cannot exceed how many pins,                             (Enter 999 if not used)", N, true,
     "Enter the highest team handicap", ""},
    {"Text11_3", TabCustom1, K::TextBox,
     "Enter the maximum handicap a male bowler is allowed to have.        (Enter 999 if not used)", N, true,
     "Enter the highest handicap a male bowler may have", ""},
    {"Text11_4", TabCustom1, K::TextBox,
     "Enter the maximum handicap a female bowler is allowed to have.     (Enter 999 if not used)", N, true,
     "Enter the highest handicap a female bowler may have", ""},
    {"Text11_5", TabCustom1, K::TextBox,
     "Enter the minimum handicap a male or female is allowed to have. (Enter 0 if not used)", N, true,
     "Enter the lowest handicap a bowler may have, from -99 to 0", ""},
    {"Check7_0", TabCustom1, K::CheckBox,
     "Click here if you would like to use nicknames on printouts not going to ABC or WIBC", 0, false, "", ""},
    {"Check7_1", TabCustom1, K::CheckBox,
     "Click here to advance to next field while entering scores without pressing Enter (Turbo Key)", 0, false, "", ""},
    {"Check7_2", TabCustom1, K::CheckBox, "Click here if you would you like to manually enter wins and losses", 0,
     false, "", ""},

    // Custom 2
    {"Check6", TabCustom2, K::CheckBox, "Click here if the team that wins the game gets the blind match point", 0,
     false, "", ""},
    {"Check5", TabCustom2, K::CheckBox, "Click here if your league use Peterson Points", 0, false, "", ""},
    {"Text8_0", TabCustom2, K::TextBox, "Number of extra bonus point for the highest team game (0 to 6 Usually 0)", N,
     true, "Enter the extra points for the highest team game of the session", ""},
    {"Text8_8", TabCustom2, K::TextBox, "Number of extra bonus points beating the other team by", N, true,
     "Enter the pins a team must beat the other team by to get the extra points", ""},
    {"Text8_1", TabCustom2, K::TextBox, "pins (0 or 1 Usually 0)", N, true,
     "Enter the extra points for beating the other team by that many pins", ""},
    {"Text8_2", TabCustom2, K::TextBox,
     "Number of male Individual Bonus Point for the highest individual game  (0 or 1 Usually 0)", N, true,
     "Enter the bonus points for the highest male game", ""},
    {"Text8_7", TabCustom2, K::TextBox,
     "Number of female Individual Bonus Point for the highest individual game  (0 or 1 Usually 0)", N, true,
     "Enter the bonus points for the highest female game", ""},
    {"Text8_3", TabCustom2, K::TextBox,
     "Number of extra Team Bonus Points for individuals beating their average (0 or 1 Usually 0)", N, true,
     "Enter the team points for each bowler beating his or her average", ""},
    {"Text8_4", TabCustom2, K::TextBox, "Pins to bowl to receive the point (50)", N, true,
     "Number of pins to bowl to receive a Peterson Point, only 50 is supported at this time", ""},
    {"Check10", TabCustom2, K::CheckBox,
     "Will your league be using the field system, Highest score gets 9 next 8 etc", 0, false,
     "In the field system the highest team score gets the most points, the next score fewer and so on", ""},
    {"Text8_5", TabCustom2, K::TextBox,
     "Enter the highest number of points a team can receive in the Field System", N, true,
     "Usually the same as the number of teams or one less", ""},
    {"Text8_6", TabCustom2, K::TextBox, "Enter the number of points between each team in the Field System", N, true,
     "Usually 1 point", ""},
    {"Check11", TabCustom2, K::CheckBox, "Will you include the series while using the Field System", 0, false, "", ""},
    {"Check8_0", TabCustom2, K::CheckBox,
     "Ckick here if your league will use the USA format for cities and phone numbers", 0, false, "", ""},
    {"Check8_1", TabCustom2, K::CheckBox,
     "Click here if your league uses Euro format for dates ie (dd-mm-yyyy) instead of (mm-dd-yyyy)", 0, false, "",
     ""},

    // Schedule
    {"Text10_1", TabSchedule, K::TextBox, "Weeks to bowl", N, true,
     "Enter the number of weeks your league will bowl, counting position rounds", ""},
    {"Text10_3", TabSchedule, K::TextBox, "Number of weeks you have entered scores for.", N, true,
     "Enter the number of weeks you have entered scores for", ""},
    {"Label10_0", TabSchedule, K::Label, "Enter a 0 if you have not enterd any scores yet", 0, false, "", ""},
    {"Text10_6", TabSchedule, K::TextBox, "Days in between", N, true,
     "Enter the number of days between bowling sessions, 7 for a weekly league", ""},
    {"MaskEdBox1", TabSchedule, K::DateBox, "Date your league will start", 10, false,
     "Enter the date of the league's first session", ""},
    {"Command1", TabSchedule, K::Button, "Calendar", 0, false, "", ""},
    {"Command2", TabSchedule, K::Button, "&Redo Schedule", 0, false, "", ""},
    {"Command3", TabSchedule, K::Button, "Print Schedule", 0, false, "", ""},
    {"Command4", TabSchedule, K::Button, "&Modify Starting Lane or Split Schedule", 0, false, "", ""},
    {"Label10_1", TabSchedule, K::Label, "Click on description or date column to modify", 0, false, "", ""},
    {"Label10_2", TabSchedule, K::Label, "Starting Lane is in Green", 0, false, "", ""},
    {"Label10_3", TabSchedule, K::Label, "Date Bowled is in Yellow", 0, false, "", ""},
};
// clang-format on

} // namespace

// Returns the controls in declaration order, grouped tab by tab. Within a tab the order follows
// the window, not the names. On Custom 2, for example, Text8_8 comes between Text8_0 and Text8_1,
// because its caption ("beating the other team by") and Text8_1's ("pins (0 or 1 Usually 0)") read
// as one sentence around the two boxes.
std::span<const ConfigControlDef> configControls() {
    return Controls;
}

// Finds a control by a linear scan over about a hundred entries, comparing the whole name exactly
// and case-sensitively. "Text5_6" matches, "text5_6" or "Text5" does not.
const ConfigControlDef* findConfigControl(std::string_view name) {
    for (const ConfigControlDef& c : Controls)
        if (c.name == name) return &c;
    // An unknown name yields nullptr, so a caller must test the result before reading a field. A
    // found pointer points into the static table and never dangles.
    return nullptr;
}

// Names, per tab, the control whose leaving moves the focus to the next tab. These are not always
// the last entries of Controls for that tab. For Officers it is the last phone box Text1_13, not
// the three check boxes listed after it. For Teams, Scoring and Points it is the last box or check
// box, not the labels that follow.
std::string_view lastControlOfTab(int tab) {
    // The entries are in Tab order, one per tab, and must stay in step with configTabs when a tab
    // is added or moved. Schedule, the last tab, has no next tab, so its entry is empty.
    static constexpr std::array<std::string_view, ConfigTabCount> last = {
        "Text1_13", "Text2_2", "Check2_4", "Text7_1", "Text5_7", "Check7_2", "Check8_1", ""};
    // Any tab outside 0 to ConfigTabCount-1 gives an empty view, the same as Schedule, so a caller
    // cannot tell "no such tab" from "no forward control".
    return tab >= 0 && tab < ConfigTabCount ? last[static_cast<std::size_t>(tab)]
                                            : std::string_view{};
}

// Gives the tab that follows `tab` when the user moves forward, without looking at which tabs are
// visible. A treasurer-only league must still skip its hidden tabs, which
// ConfigForm::nextVisibleTab does from this result onward.
int nextTabMovingForward(int tab, bool newLeague) {
    // From Officers, a new league goes to Teams, where the team and roster counts are typed. An
    // existing league goes straight to Scoring and skips the Teams tab; its labels point to the
    // edit menu of the main window instead.
    if (tab == TabOfficers) return newLeague ? TabTeams : TabScoring;
    // Every other tab steps by one, and Schedule (index 7) returns -1 because 8 is not below
    // ConfigTabCount. As a worked case, Custom 2 (6) gives Schedule (7).
    return tab + 1 < ConfigTabCount ? tab + 1 : -1;
}

// The explanation of fractional blind drops that goes with the More Options button on the Blinds
// tab, which the help lines of Text5_0 and Text5_1 point to. The adjacent literals join into one
// string with "\n" line breaks. The breaks inside words such as "the " "standard" only split the
// source lines and add no characters. The view refers to static storage, so it stays valid.
const std::string_view BlindPinsExplanation =
    "Additional options for the number of pins to drop for a blind bowler's average (other than "
    "the "
    "standard 10 pins).\n"
    "\n"
    "You can use a percentage drop in two different ways, and we will give you an example of both "
    "ways "
    "below.\n"
    "Using .10 will take the bowlers average times 10% and subtract this amount from the bowler's "
    "average.\n"
    "\n"
    "Lets say a bowler has a 148 average and you take 10% off the average. (.10 X 148 = 14.8) (We "
    "drop "
    "the decimal).\n"
    "this leaves us with 14 pins, 148 - 14 = 134 so the bowlers blind score will be 134.\n"
    "Using .90 will take the bowlers average times 90% and this amount will be the bowlers blind "
    "score.\n"
    "Lets say a bowler has a 148 average and you take 90% of the average. (.90 X 148 = 133), so "
    "the blind "
    "score will be 133";

} // namespace tolvane
