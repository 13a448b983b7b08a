#pragma once
// The subs a sub chooser offers: the active ones (Hidden 0), or for recalling only the hidden
// ones (Hidden 1); deleted subs (Hidden 2) never. Sorted by name, each with its sub index.
#include <string>
#include <vector>

#include "store/League.h"

namespace tolvane {

struct SubChoice {
    int sub = 0;
    std::string name;
    bool operator==(const SubChoice&) const = default;
};

enum class SubList { Active, Hidden };

std::vector<SubChoice> subChoices(const League& league, SubList which);

} // namespace tolvane
