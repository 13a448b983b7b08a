/*
 * Keeps two lists of team numbers: those still offered and those placed, in lane order. choose
 * moves one from the first list to the end of the second, and redo starts again with every team
 * offered.
 */
#include "setup/ManualPairing.h"

#include "store/Numbers.h"

namespace tolvane {

ManualPairing::ManualPairing(std::vector<std::string> teamNames, int lanes)
    : m_names(std::move(teamNames)), m_lanes(lanes) {
    redo();
}

void ManualPairing::redo() {
    m_chosen.clear();
    m_left.clear();
    for (int team = 1; team <= m_lanes; ++team)
        m_left.push_back(team);
}

std::vector<std::string> ManualPairing::available() const {
    std::vector<std::string> out;
    for (int team : m_left)
        out.push_back("[" + rightJustify(std::to_string(team), 2) + "] " +
                      (team < static_cast<int>(m_names.size()) ? m_names[team] : ""));
    return out;
}

bool ManualPairing::choose(int index) {
    // The index counts in the current available() list, which shrinks with each choice.
    if (complete() || index < 0 || index >= static_cast<int>(m_left.size())) return false;
    m_chosen.push_back(m_left[index]);
    m_left.erase(m_left.begin() + index);
    return true;
}

} // namespace tolvane
