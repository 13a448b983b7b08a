#pragma once
// The hand-made pairing of one week: teams are taken from a list one by one and put under the
// lanes in order; OK is possible once every lane has a team.

#include <string>
#include <vector>

namespace tolvane {

class ManualPairing {
public:
    // `teamNames` is indexed by team number (entry 0 unused); `lanes` lane positions to fill.
    ManualPairing(std::vector<std::string> teamNames, int lanes);

    // The teams not placed yet, as "[" + number right-aligned in two + "] " + name.
    std::vector<std::string> available() const;
    // Puts the team of available() item `index` under the next lane; false when none is left.
    bool choose(int index);
    void redo();
    bool complete() const { return static_cast<int>(m_chosen.size()) == m_lanes; }
    int nextLane() const { return static_cast<int>(m_chosen.size()); }
    const std::vector<int>& chosen() const { return m_chosen; }

    std::string comment = "Manually Pair Teams";

private:
    std::vector<std::string> m_names;
    std::vector<int> m_left; // team numbers still in the list
    std::vector<int> m_chosen;
    int m_lanes;
};

} // namespace tolvane
