#pragma once
// Dates are texts "mm-dd-yyyy"; schedule arithmetic turns them into Julian day numbers and back.

#include <cstdint>
#include <string>
#include <string_view>

namespace tolvane {

std::int32_t DateToDayNumber(std::string_view date);
std::string DayNumberToDate(std::int32_t dayNumber);

// The same for a league's own date texts: with `euroDates` they read "dd-mm-yyyy".
std::int32_t DateToDayNumber(std::string_view date, bool euroDates);
std::string DayNumberToDate(std::int32_t dayNumber, bool euroDates);
// True for a date of the calendar written in the league's form ("mm-dd-yyyy", or "dd-mm-yyyy"
// with `euroDates`): two digits, a dash, two digits, a dash, four digits, and a real day.
bool isCalendarDate(std::string_view date, bool euroDates);
// Exchanges characters 1-2 and 4-5 ("mm-dd-yyyy" <-> "dd-mm-yyyy"); shorter texts are kept.
std::string swapDayMonth(std::string_view date);

// "Jan".."Dec" from the first two characters of a "MM-DD-YYYY" text; "?MonthName?" otherwise.
std::string MonthAbbrev(std::string_view date);

} // namespace tolvane
