/*
 * Keeps the alternate sheet's list of sections as raw lines, read from and written to the league
 * folder's menu file, and lets the list window select and reorder them. A line is recognised as an
 * item only by comparing its text, after any ">" and the blanks that follow it, with the fourteen
 * fixed texts, so lines with other text stay in the list but are never printed. Toggling keeps the
 * selected lines grouped above the rest. Each move only exchanges neighbours and returns the
 * line's new index for the window to follow.
 */
#include "altsheet/AltMenu.h"

#include <algorithm>
#include <array>
#include <utility>

#include "print/ReportText.h"

namespace tolvane {

namespace {

// Indexed by AltItem's value, so the order here must match the enum's; altItemText and altItemOf
// both rely on it.
constexpr std::array<std::string_view, AltItemCount> ItemTexts = {
    "Print Heading, League Name etc",
    "Print Lane Schedule",
    "Print Standings1",
    "Print Standings2",
    "Print High Games, Teams and Bowlers",
    "Print 175, 200, 450, 500, 600, 700's",
    "Print Top Averages",
    "Print Weekly Highs",
    "Print Bowler's Standings",
    "Print Subs",
    "Print Recap Sheet",
    "Print News Paper Report",
    "Print Most Improved Bowler",
    "Print Comments",
};

// The text of a line as the sheet compares it: without its ">" and the blanks after it.
std::string_view itemTextOf(std::string_view line) {
    // For example, ">  Print Comments" gives "Print Comments", which altItemOf matches exactly.
    if (AltMenu::selected(line)) line.remove_prefix(1);
    while (!line.empty() && line.front() == ' ')
        line.remove_prefix(1);
    return line;
}

} // namespace

std::string_view altItemText(AltItem item) {
    return ItemTexts[static_cast<std::size_t>(item)];
}

std::optional<AltItem> altItemOf(std::string_view text) {
    for (std::size_t i = 0; i < ItemTexts.size(); ++i)
        if (ItemTexts[i] == text) return static_cast<AltItem>(i);
    return std::nullopt;
}

AltMenu AltMenu::defaults() {
    AltMenu menu;
    for (std::string_view text : ItemTexts)
        menu.m_lines.emplace_back(text);
    return menu;
}

AltMenu AltMenu::parse(std::string_view bytes) {
    AltMenu menu;
    menu.m_lines = splitLines(bytes);
    return menu;
}

std::string AltMenu::bytes() const {
    return joinLines(m_lines);
}

std::vector<AltItem> AltMenu::selectedItems() const {
    std::vector<AltItem> items;
    for (const std::string& line : m_lines)
        if (selected(line))
            if (std::optional<AltItem> item = altItemOf(itemTextOf(line))) items.push_back(*item);
    return items;
}

int AltMenu::selectedCount() const {
    // Only lines starting ">P" are counted, so "> Print Subs" is printed by selectedItems, which
    // strips the blank, but is left out of this count.
    return static_cast<int>(std::count_if(m_lines.begin(), m_lines.end(), [](const std::string& l) {
        return l.size() >= 2 && l[0] == '>' && l[1] == 'P';
    }));
}

int AltMenu::toggle(int at) {
    if (at < 0 || at >= size()) return at;
    std::string& line = m_lines[static_cast<std::size_t>(at)];
    // Deselecting also drops the blanks after ">", so ">  Print Subs" comes back as "Print Subs";
    // selecting only prepends ">".
    line = selected(line) ? std::string(itemTextOf(line)) : ">" + line;
    // Tag the toggled line so that it can be found after the regrouping.
    std::vector<std::pair<std::string, bool>> tagged;
    for (int i = 0; i < size(); ++i)
        tagged.emplace_back(std::move(m_lines[static_cast<std::size_t>(i)]), i == at);
    // The partition is stable, so each group keeps its order. Example: A, >B, C with toggle(2)
    // gives >B, >C, A, and the tag reports index 1.
    std::stable_partition(tagged.begin(), tagged.end(),
                          [](const auto& l) { return selected(l.first); });
    int where = at;
    for (std::size_t i = 0; i < tagged.size(); ++i) {
        if (tagged[i].second) where = static_cast<int>(i);
        m_lines[i] = std::move(tagged[i].first);
    }
    return where;
}

int AltMenu::moveUp(int at) {
    // An index out of range, or already at the top, is returned unchanged and nothing moves.
    if (at <= 0 || at >= size()) return at;
    std::swap(m_lines[static_cast<std::size_t>(at)], m_lines[static_cast<std::size_t>(at - 1)]);
    return at - 1;
}

int AltMenu::moveDown(int at) {
    if (at < 0 || at + 1 >= size()) return at;
    std::swap(m_lines[static_cast<std::size_t>(at)], m_lines[static_cast<std::size_t>(at + 1)]);
    return at + 1;
}

int AltMenu::moveTop(int at) {
    // The line bubbles up one exchange at a time, so every line above it shifts down by one.
    while (at > 0 && at < size())
        at = moveUp(at);
    return at;
}

int AltMenu::moveBottom(int at) {
    while (at >= 0 && at + 1 < size())
        at = moveDown(at);
    return at;
}

std::optional<AltMenu> readAltMenu(const fs::path& leagueFolder) {
    const fs::path file = findInFolder(leagueFolder, AltMenuFileName);
    std::error_code ec;
    // A missing file and an unreadable one both give nothing, so the caller cannot tell the two
    // apart.
    if (!fs::exists(file, ec)) return std::nullopt;
    std::optional<std::string> bytes = readWholeFile(file);
    if (!bytes) return std::nullopt;
    return AltMenu::parse(*bytes);
}

std::string writeAltMenu(const fs::path& leagueFolder, const AltMenu& menu) {
    const fs::path file = findInFolder(leagueFolder, AltMenuFileName);
    const std::string error = writeFileAtomic(file, menu.bytes());
    if (error.empty()) return {};
    return "Could not write " + file.string() + ": " + error;
}

} // namespace tolvane
