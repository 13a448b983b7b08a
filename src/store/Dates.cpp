/*
 * Converts mm-dd-yyyy dates to day numbers and back, with a day/month swap for European dates. It
 * also checks that a date is a real calendar date and gives a date's month abbreviation.
 */
#include "store/Dates.h"

#include <cstdio>
#include <utility>

#include "store/Numbers.h"

namespace tolvane {

// Each piece is read as its leading number; a piece without digits counts as 0.
static std::int32_t piece(std::string_view date, std::size_t from, std::size_t length) {
    if (from >= date.size()) return 0;
    return static_cast<std::int32_t>(Val(date.substr(from, length)));
}

// Tantzen's algorithm (CACM 199): consecutive days have consecutive numbers.
std::int32_t DateToDayNumber(std::string_view date) {
    // The month is read from positions 0 and 1, the day from 3 and 4, and the year from position 6
    // to the end.
    std::int32_t m = piece(date, 0, 2), d = piece(date, 3, 2),
                 y = piece(date, 6, std::string_view::npos);
    // The year is counted from March, so January and February become months 10 and 11 of the year
    // before and a leap day falls at the year's end.
    if (m < 3) {
        m += 9;
        y -= 1;
    } else {
        m -= 3;
    }
    // 146097 is the number of days in 400 Gregorian years and 1461 the days in 4 years. (153 * m +
    // 2) / 5 gives the days before month m from March: 0 for March, 31 for April, 61 for May.
    return (y / 100) * 146097 / 4 + (y % 100) * 1461 / 4 + (153 * m + 2) / 5 + d + 1721119;
}

std::string DayNumberToDate(std::int32_t j) {
    std::int32_t t = 4 * j - 6884477;
    std::int32_t y = (t / 146097) * 100;
    std::int32_t d = (t % 146097) / 4;
    t = 4 * d + 3;
    y += t / 1461;
    d = (t % 1461) / 4 + 1;
    t = 5 * d - 3;
    std::int32_t m = t / 153 + 1;
    d = (t % 153) / 5 + 1;
    std::int32_t month = m > 10 ? m - 10 : m + 2;
    std::int32_t year = y + m / 11;
    char buffer[32];
    // The output is always zero-padded mm-dd-yyyy, for example 03-07-2024.
    std::snprintf(buffer, sizeof buffer, "%02d-%02d-%04d", month, d, year);
    return buffer;
}

std::string swapDayMonth(std::string_view date) {
    // "12-25-2024" becomes "25-12-2024". Text shorter than five characters is returned unchanged.
    std::string out(date);
    if (out.size() >= 5) {
        std::swap(out[0], out[3]);
        std::swap(out[1], out[4]);
    }
    return out;
}

std::int32_t DateToDayNumber(std::string_view date, bool euroDates) {
    return euroDates ? DateToDayNumber(swapDayMonth(date)) : DateToDayNumber(date);
}

std::string DayNumberToDate(std::int32_t dayNumber, bool euroDates) {
    std::string date = DayNumberToDate(dayNumber);
    return euroDates ? swapDayMonth(date) : date;
}

bool isCalendarDate(std::string_view date, bool euroDates) {
    if (date.size() != 10 || date[2] != '-' || date[5] != '-') return false;
    for (std::size_t i : {0, 1, 3, 4, 6, 7, 8, 9})
        if (date[i] < '0' || date[i] > '9') return false;
    // A year of 0000 is refused before the round trip is tried.
    if (date.substr(6) == "0000") return false;
    // A day that does not exist (02-30) comes back from the day number as another date.
    return DayNumberToDate(DateToDayNumber(date, euroDates), euroDates) == date;
}

std::string MonthAbbrev(std::string_view date) {
    static const char* const names[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Only length and the two month digits are checked, so European dates yield their day's name;
    // "13" or "00" give "?MonthName?".
    if (date.size() == 10 && date[0] >= '0' && date[0] <= '1' && date[1] >= '0' && date[1] <= '9') {
        int month = (date[0] - '0') * 10 + (date[1] - '0');
        if (month >= 1 && month <= 12) return names[month - 1];
    }
    return "?MonthName?";
}

} // namespace tolvane
