#pragma once
// A league week as JSON: the constants by field name, every line by element name with the
// person's or team's display name, the high table, the header values and the comment.

#include <nlohmann/json.hpp>

#include "store/League.h"

namespace tolvane {

nlohmann::ordered_json weekToJson(const League& league, std::string_view weekFile);

} // namespace tolvane
