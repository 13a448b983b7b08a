#pragma once
// Mailing labels and roster listings of the people in the names-and-addresses grid: the rows
// shown, in their current order. Names are printed first name, initial, last name and suffix
// (nicknames are not used on mail).

#include <optional>
#include <string>
#include <vector>

#include "rosters/RosterEditModel.h"
#include "session/Prompter.h"

namespace tolvane {

enum class RosterPrintout {
    SingleLabels,
    Avery5160, // three across
    Avery5159, // two across
    Avery5161, // two across, 5161 and 5166
    Avery5162, // two across
    ListingWithSs,
    ListingWithoutSs,
};

// What a label or a listing shows of one person.
struct RosterPerson {
    std::string name, address1, address2, city, state, zip, phone, ssNumber, birthday, datePaid;
    int age = 0;
    int sexCode = 1;
    float abc1 = 0, abc2 = 0, wibc1 = 0, wibc2 = 0;
    // "City, State  Zip" with the missing parts left out.
    std::string cityLine() const;
};

// The people of the grid's visible rows that have a name, in grid order.
std::vector<RosterPerson> rosterPeople(const RosterEditModel& model);

// The label texts (lines ended by CR LF). `topLines` blank lines plus one come before the first
// row of labels; `pageBreak` is the line written between pages.
std::string singleLabels(const std::vector<RosterPerson>& people);
std::string wideLabels(const std::vector<RosterPerson>& people, RosterPrintout layout, int topLines,
                       const std::string& pageBreak);
std::string rosterListing(const std::vector<RosterPerson>& people, bool withSs);

// Asks for the blank lines at the top of a label (0..10) and stores the answer in the constants
// record copy; nothing when the printout is cancelled (an empty answer on the 5160 prompt).
std::optional<int> askLabelTopLines(LeagueConstants& constants, RosterPrintout layout,
                                    Prompter& prompter);

// The Print menu of the names tab: asks what the printout needs (the top lines of a label; for
// the listing with social security numbers, whether to print them), then writes the text to
// "Screen.Txt" of the league folder. Returns false when nothing is to be shown (cancelled, or the
// file could not be written, which is then said).
bool WriteRosterPrintout(RosterEditModel& model, const fs::path& leagueFolder, RosterPrintout item,
                         Prompter& prompter);

inline constexpr const char* PrintSsQuestion =
    "This listing shows every person's social security number. Print it?";

} // namespace tolvane
