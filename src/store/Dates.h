#pragma once
// Dates are texts "mm-dd-yyyy"; schedule arithmetic turns them into Julian day numbers and back.

#include <cstdint>
#include <string>
#include <string_view>

namespace tolvane {

std::int32_t DateToDayNumber(std::string_view date);
std::string DayNumberToDate(std::int32_t dayNumber);

// "Jan".."Dec" from the first two characters of a "MM-DD-YYYY" text; "?MonthName?" otherwise.
std::string MonthAbbrev(std::string_view date);

} // namespace tolvane
