/*
 * Carries the Earned Awards window's settings between the league constants and the window. The
 * constructor copies eight flags and nine numbers out of the constants. The setters change only
 * the form. storeInto writes back every setting except AfterPosting, which belongs to the week and
 * is read through awardsAfterPosting(). Numbers are kept as the text typed and become numbers only
 * when stored.
 */
#include "awards/EarnedAwardsForm.h"

#include <algorithm>

#include "store/Numbers.h"

namespace tolvane {

namespace {

// Converts the text to a number that fits an int16: the cast drops any fraction, and the clamp
// keeps the result between 0 and 32767. For example, "99999" (the most five digits allow) is
// stored as 32767.
std::int16_t wholeNumber(const std::string& text) {
    const double v = Val(text);
    return static_cast<std::int16_t>(std::clamp(static_cast<int>(v), 0, 32767));
}

} // namespace

const char* EarnedAwardsForm::boxCaption(Box box) {
    // Indexed by Box, so these captions must stay in the enum's order; BoxCount has no caption.
    static const char* const captions[] = {
        "Include ABC Pre Set Awards",
        "Include WIBC Pre Set Awards",
        "Include Special Male Awards",
        "Include Special Female Awards",
        "Show Awards After Input Weekly Scores",
        "Include YABA Awards",
        "Include News Paper Report",
        "Include Senior Awards",
    };
    return captions[box];
}

const char* EarnedAwardsForm::numberCaption(Number number) {
    // The male and female captions are the same text; the order follows the Number enum.
    static const char* const captions[] = {
        "High Game Special (And Over)",
        "High Series Special (And Over)",
        "Over Average Game Special (And Over)",
        "Over Average Series Special (And Over)",
        "High Game Special (And Over)",
        "High Series Special (And Over)",
        "Over Average Game Special (And Over)",
        "Over Average Series Special (And Over)",
        "Track YABA Awards After How Many Games ",
    };
    return captions[number];
}

// A flag is on only when the stored value is exactly 1; any other value shows as unchecked.
EarnedAwardsForm::EarnedAwardsForm(const LeagueConstants& c, int awardsAfterPosting) {
    m_boxes[Abc] = c.IncludeAbcAwards() == 1;
    m_boxes[Wibc] = c.IncludeWibcAwards() == 1;
    m_boxes[SpecMale] = c.IncludeSpecMale() == 1;
    m_boxes[SpecFemale] = c.IncludeSpecFemale() == 1;
    m_boxes[AfterPosting] = awardsAfterPosting == 1;
    m_boxes[Yaba] = c.IncludeYabaAwards() == 1;
    m_boxes[News] = c.IncludeNewsReport() == 1;
    m_boxes[Senior] = c.IncludeSeniorAwards() == 1;
    // The values are listed in Number order, so entry i fills m_numbers[i].
    const std::int16_t numbers[] = {
        c.SpecMaleHiGame(),        c.SpecMaleHiSeries(),        c.SpecMaleOverAvgGame(),
        c.SpecMaleOverAvgSeries(), c.SpecFemaleHiGame(),        c.SpecFemaleHiSeries(),
        c.SpecFemaleOverAvgGame(), c.SpecFemaleOverAvgSeries(), c.YabaAwardsAfterGames(),
    };
    for (int i = 0; i < NumberCount; ++i)
        m_numbers[static_cast<std::size_t>(i)] = std::to_string(numbers[i]);
}

// The News box counts only when the newspaper report can be added. With only News checked and
// newsAvailable false, printing stays disabled.
bool EarnedAwardsForm::printEnabled(bool newsAvailable) const {
    for (int b = 0; b < BoxCount; ++b)
        if (m_boxes[static_cast<std::size_t>(b)] && (b != News || newsAvailable)) return true;
    return false;
}

// Empty text passes the check (all_of on an empty range is true), so a box can be cleared. Signs,
// points and spaces are rejected.
bool EarnedAwardsForm::numberAccepts(std::string_view text) {
    return text.size() <= 5 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void EarnedAwardsForm::setNumber(Number n, std::string_view text) {
    // Text that is rejected leaves the earlier value in place.
    if (numberAccepts(text)) m_numbers[n] = std::string(text);
}

void EarnedAwardsForm::storeInto(LeagueConstants& c) const {
    // Each flag is stored as 1 or 0. AfterPosting is left out because the week header keeps it.
    auto flag = [this](Box b) -> std::int16_t { return m_boxes[b] ? 1 : 0; };
    c.setIncludeAbcAwards(flag(Abc));
    c.setIncludeWibcAwards(flag(Wibc));
    c.setIncludeSpecMale(flag(SpecMale));
    c.setIncludeSpecFemale(flag(SpecFemale));
    c.setIncludeYabaAwards(flag(Yaba));
    c.setIncludeNewsReport(flag(News));
    c.setIncludeSeniorAwards(flag(Senior));
    c.setSpecMaleHiGame(wholeNumber(m_numbers[MaleHiGame]));
    c.setSpecMaleHiSeries(wholeNumber(m_numbers[MaleHiSeries]));
    c.setSpecMaleOverAvgGame(wholeNumber(m_numbers[MaleOverGame]));
    c.setSpecMaleOverAvgSeries(wholeNumber(m_numbers[MaleOverSeries]));
    c.setSpecFemaleHiGame(wholeNumber(m_numbers[FemaleHiGame]));
    c.setSpecFemaleHiSeries(wholeNumber(m_numbers[FemaleHiSeries]));
    c.setSpecFemaleOverAvgGame(wholeNumber(m_numbers[FemaleOverGame]));
    c.setSpecFemaleOverAvgSeries(wholeNumber(m_numbers[FemaleOverSeries]));
    c.setYabaAwardsAfterGames(wholeNumber(m_numbers[YabaAfterGames]));
}

} // namespace tolvane
