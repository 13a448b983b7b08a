/*
 * Lists a league's subs for a chooser by their display names, sorted. The bowler records are read
 * from the league folder, when there is one. Each sub line's record number picks the person whose
 * last-name-first display name it shows.
 */
#include "rosters/SubChoices.h"

#include <algorithm>

#include "store/LeagueRecords.h"
#include "store/RecordFile.h"

namespace tolvane {

std::vector<SubChoice> subChoices(const League& league, SubList which) {
    std::vector<SubChoice> out;
    std::vector<BowlrRec> people;
    // Without a folder, or when the read fails, the list stays empty, and the subs are still
    // offered with empty names.
    if (!league.folder.empty())
        if (auto all = RecordFile<BowlrRec>(league.file(BowlerFileName)).readAll())
            people = std::move(*all);
    const bool nicknames = league.constants.UseNicknames() == 1;
    // Active takes Hidden 0 and Hidden takes 1; any other Hidden value, such as 2, matches
    // neither.
    const float wanted = which == SubList::Hidden ? 1.0f : 0.0f;
    const int count = league.subCount();
    // Sub indices run from 1 to subCount inclusive; entry 0 of Subs is not read.
    for (int i = 1; i <= count; ++i) {
        const BowlerLine& line = league.Subs[static_cast<std::size_t>(i)];
        const int recNo = static_cast<int>(line[BowlerLine::RecNo]);
        // Lines with no record number (0 or below) are skipped.
        if (line[BowlerLine::Hidden] != wanted || recNo <= 0) continue;
        std::string name;
        // Record numbers are 1-based. One past the records read leaves the name empty but keeps
        // the sub.
        if (recNo <= static_cast<int>(people.size()))
            name =
                displayNames(people[static_cast<std::size_t>(recNo - 1)], nicknames).BowlerNameLF;
        out.push_back({i, name});
    }
    // The subs were added in index order, so the stable sort keeps equal names in ascending sub
    // order. Empty names sort first.
    std::stable_sort(out.begin(), out.end(),
                     [](const SubChoice& a, const SubChoice& b) { return a.name < b.name; });
    return out;
}

} // namespace tolvane
