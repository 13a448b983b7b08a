#pragma once
// The alternate standing sheet's list of sections, kept in the league folder's "Menu.Tvk": one
// item a line, in print order; a line beginning with ">" is selected. The list window edits the
// lines (select, move), and the sheet prints the selected ones from the top.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/LeagueFolder.h"

namespace tolvane {

inline constexpr const char* AltMenuFileName = "Menu.Tvk";

// The fourteen items, in their default order.
enum class AltItem {
    Heading,
    LaneSchedule,
    Standings1,
    Standings2,
    HighScores,
    Counts,
    TopAverages,
    WeeklyHighs,
    BowlerStandings,
    Subs,
    RecapSheet,
    NewsPaper,
    MostImproved,
    Comments,
};
inline constexpr int AltItemCount = 14;
std::string_view altItemText(AltItem item);
// The item a line's text names (the text after ">" and leading blanks); nothing for an unknown
// text.
std::optional<AltItem> altItemOf(std::string_view text);

// The list as the window shows it: every line as it stands in the file.
class AltMenu {
public:
    // The fourteen items in their default order, none selected.
    static AltMenu defaults();
    // The file's lines; CR LF, CR and LF each end a line.
    static AltMenu parse(std::string_view bytes);
    // Every line ended by CR LF.
    std::string bytes() const;

    const std::vector<std::string>& lines() const { return m_lines; }
    int size() const { return static_cast<int>(m_lines.size()); }
    static bool selected(std::string_view line) { return !line.empty() && line[0] == '>'; }
    // The items the sheet prints, in order: selected lines whose text names an item.
    std::vector<AltItem> selectedItems() const;
    // "Items Selected": the lines beginning with ">P".
    int selectedCount() const;

    // Selects or deselects line `at`, then regroups the list: the selected lines first, each
    // group keeping its order. Returns where the toggled line went.
    int toggle(int at);
    // Exchanges line `at` with the one above / below; returns where it went.
    int moveUp(int at);
    int moveDown(int at);
    int moveTop(int at);
    int moveBottom(int at);

    bool operator==(const AltMenu&) const = default;

private:
    std::vector<std::string> m_lines;
};

// The league's list: nothing when "Menu.Tvk" is missing (or cannot be read).
std::optional<AltMenu> readAltMenu(const fs::path& leagueFolder);
// Writes the list whole and atomically; empty on success, else the reason (naming the file).
[[nodiscard]] std::string writeAltMenu(const fs::path& leagueFolder, const AltMenu& menu);

} // namespace tolvane
