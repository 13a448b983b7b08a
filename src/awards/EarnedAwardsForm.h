#pragma once
// The Earned Awards window's rules: which award groups the league checks, the special awards'
// thresholds and the games after which youth bowlers are judged on their current average. The
// window shows a form and hands it back; the settings reach the league only when a print button
// stores them (storeInto), except "Show Awards After Input Weekly Scores", a setting of the week,
// which the window applies at once.

#include <array>
#include <string>
#include <string_view>

#include "store/LeagueConstants.h"

namespace tolvane {

class EarnedAwardsForm {
public:
    // The check boxes, in the window's order.
    enum Box {
        Abc,          // "Include ABC Pre Set Awards"
        Wibc,         // "Include WIBC Pre Set Awards"
        SpecMale,     // "Include Special Male Awards"
        SpecFemale,   // "Include Special Female Awards"
        AfterPosting, // "Show Awards After Input Weekly Scores"
        Yaba,         // "Include YABA Awards"
        News,         // "Include News Paper Report"
        Senior,       // "Include Senior Awards"
        BoxCount
    };
    static const char* boxCaption(Box box);

    // The number boxes: the eight special thresholds, then the youth games.
    enum Number {
        MaleHiGame,
        MaleHiSeries,
        MaleOverGame,
        MaleOverSeries,
        FemaleHiGame,
        FemaleHiSeries,
        FemaleOverGame,
        FemaleOverSeries,
        YabaAfterGames,
        NumberCount
    };
    static const char* numberCaption(Number number);

    EarnedAwardsForm(const LeagueConstants& c, int awardsAfterPosting);

    bool checked(Box box) const { return m_boxes[box]; }
    void setChecked(Box box, bool on) { m_boxes[box] = on; }
    // The print buttons work while at least one box is checked. The newspaper box counts only
    // while the newspaper report can be added: on its own it would print nothing.
    bool printEnabled(bool newsAvailable = true) const;

    const std::string& number(Number n) const { return m_numbers[n]; }
    void setNumber(Number n, std::string_view text);
    // What a number box accepts as typed: digits, at most five.
    static bool numberAccepts(std::string_view text);

    // The settings into the constants (the boxes as 1 or 0, the numbers as whole numbers up to
    // 32767, an empty box as 0).
    void storeInto(LeagueConstants& c) const;
    // "Show Awards After Input Weekly Scores" as the week header keeps it.
    int awardsAfterPosting() const { return m_boxes[AfterPosting] ? 1 : 0; }

private:
    std::array<bool, BoxCount> m_boxes{};
    std::array<std::string, NumberCount> m_numbers;
};

} // namespace tolvane
