/*
 * Supports the report registry: builds a League from a report's private week, stores a run's
 * option values by flag and reads them back as text or as range-checked whole numbers, and tells
 * whether a report kind lists a flag.
 */
#include "print/ReportRegistry.h"

#include <charconv>

namespace tolvane {

League leagueOf(const ReportInput& in) {
    League league;
    // Assigning through the WeekState reference copies only the week part into the League.
    static_cast<WeekState&>(league) = in.week;
    league.folder = in.folder;
    league.constants = in.constants;
    return league;
}

void ReportOptions::set(std::string_view flag, std::string value) {
    m_values.insert_or_assign(std::string(flag), std::move(value));
}

std::optional<std::string> ReportOptions::text(std::string_view flag) const {
    const auto it = m_values.find(flag);
    if (it == m_values.end()) return std::nullopt;
    return it->second;
}

std::optional<int> ReportOptions::number(std::string_view flag, int fallback, int min,
                                         int max) const {
    const auto it = m_values.find(flag);
    if (it == m_values.end()) return fallback;
    const std::string& value = it->second;
    int n = 0;
    // from_chars must consume the whole value, so "12x", " 12" and "+5" give nothing, as does 301
    // with a max of 300.
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), n);
    if (error != std::errc() || end != value.data() + value.size() || n < min || n > max)
        return std::nullopt;
    return n;
}

bool ReportKind::takes(std::string_view flag) const {
    for (const ReportOption& option : options)
        if (option.flag == flag) return true;
    return false;
}

} // namespace tolvane
