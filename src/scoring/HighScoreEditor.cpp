/*
 * Backs the high-score edit window. loadHighScoreNames reads team and person names from the record
 * files and gathers each group's possible owners, and HighScoreNames turns these into captions and
 * sorted replacement lists. HighScoreEditor keeps the table it opened with for changed(), a
 * working copy, and m_held, the entries hidden by hand. It passes m_held to OrderHighTable so that
 * a reorder keeps those entries hidden. replaceRecord and applyScores only mark changes, and the
 * reorder runs in applyScores, so callers edit first and then apply.
 */
#include "scoring/HighScoreEditor.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "store/BowlrRec.h"
#include "store/LeagueRecords.h"
#include "store/Numbers.h"
#include "store/RecordFile.h"
#include "store/Text.h"

namespace tolvane {

namespace {

std::string lookup(const std::map<int, std::string>& names, int recNo) {
    auto it = names.find(recNo);
    return it == names.end() ? std::string{} : it->second;
}

// Case is ignored for the order, and equal names fall back to the record number, so ties always
// sort the same way.
bool lessIgnoringCase(const ReplacementName& a, const ReplacementName& b) {
    const std::string ua = toUpper(a.text), ub = toUpper(b.text);
    if (ua != ub) return ua < ub;
    return a.recNo < b.recNo;
}

// Entries hidden in the table that the precedence rules alone would not hide: the secretary hid
// them by hand, and they stay hidden while the editor works.
std::vector<HeldHidden> heldByHand(const HighTable& table, const LeagueConstants& c) {
    // A copy ordered by the precedence rules alone shows which hidden entries the rules themselves
    // produce. Each ordered entry is matched at most once, so if one owner has two equal hidden
    // entries and the rules hide only one, the other counts as held.
    HighTable ordered = table;
    OrderHighTable(ordered, c);
    std::vector<HeldHidden> held;
    for (int k = 1; k <= HighTable::Categories; ++k) {
        std::array<bool, HighTable::Ranks> matched{};
        for (int r = 1; r <= HighTable::Ranks; ++r) {
            const HighEntry& e = table.at(k, r);
            if (e.score >= 0) continue;
            bool byRule = false;
            for (int o = 1; o <= HighTable::Ranks && !byRule; ++o) {
                const HighEntry& x = ordered.at(k, o);
                if (!matched[o - 1] && x.recNo == e.recNo && x.score == e.score)
                    byRule = matched[o - 1] = true;
            }
            if (!byRule) held.push_back({k, e.recNo, -static_cast<int>(e.score)});
        }
    }
    return held;
}

} // namespace

std::string HighScoreNames::nameOf(int category, int recNo) const {
    if (recNo <= 0) return {};
    return highCategoryGroup(category) == 0 ? lookup(teams, recNo) : lookup(people, recNo);
}

std::vector<ReplacementName> HighScoreNames::replacements(int category) const {
    const int group = highCategoryGroup(category);
    const std::vector<int>& owners =
        group == 0 ? teamList : peopleBySex[static_cast<std::size_t>(group)];
    std::vector<ReplacementName> list;
    for (int recNo : owners) {
        if (std::any_of(list.begin(), list.end(),
                        [&](const ReplacementName& n) { return n.recNo == recNo; }))
            continue; // a bowler who is also on the sub list is listed once
        std::string text = nameOf(category, recNo);
        list.push_back({text.empty() ? "Zzzzz" : text, recNo});
    }
    std::vector<ReplacementName> out = list;
    for (ReplacementName& n : out) {
        // Counted in the list before any suffix is added, so every copy of a shared name gets its
        // number, including empty names turned into Zzzzz.
        const auto same = std::count_if(list.begin(), list.end(),
                                        [&](const ReplacementName& o) { return o.text == n.text; });
        if (same > 1) n.text += " (" + std::to_string(n.recNo) + ")";
    }
    std::stable_sort(out.begin(), out.end(), lessIgnoringCase);
    return out;
}

HighScoreNames loadHighScoreNames(const League& league) {
    HighScoreNames names;
    // Record i of the file is record number i + 1. A file that reads nothing leaves its map empty.
    if (auto teams = RecordFile<TeamRec>(league.file(TeamFileName)).readAll())
        for (std::size_t i = 0; i < teams->size(); ++i)
            names.teams[static_cast<int>(i) + 1] = TrimName((*teams)[i].TeamName());
    std::map<int, int> sexOf;
    if (auto people = RecordFile<BowlrRec>(league.file(BowlerFileName)).readAll()) {
        const bool nicknames = league.constants.UseNicknames() == 1;
        for (std::size_t i = 0; i < people->size(); ++i) {
            const int recNo = static_cast<int>(i) + 1;
            names.people[recNo] = TrimName(displayNames((*people)[i], nicknames).BowlerName);
            sexOf[recNo] = (*people)[i].SexCode();
        }
    }
    const int teams = league.teamCount();
    const int positions = league.positionCount();
    const int subs = league.subCount();
    // Only people found in the bowler file with sex code 1..4 are listed. Empty positions, with
    // record number 0 or below, are skipped.
    auto addPerson = [&](float recNoValue) {
        const int recNo = static_cast<int>(recNoValue);
        if (recNo <= 0) return;
        auto sex = sexOf.find(recNo);
        if (sex != sexOf.end() && sex->second >= 1 && sex->second <= 4)
            names.peopleBySex[static_cast<std::size_t>(sex->second)].push_back(recNo);
    };
    // Teams and their positions are walked in order, which sets the owner order before the stable
    // sort.
    for (int t = 1; t <= teams; ++t) {
        const int recNo = static_cast<int>(league.Teams[t][TeamLine::RecNo]);
        if (recNo > 0) names.teamList.push_back(recNo);
        for (int p = 1; p <= positions; ++p)
            addPerson(league.Bowlers(p, t)[BowlerLine::RecNo]);
    }
    if (league.constants.HighsIncludeSubs() != 0)
        for (int s = 1; s <= subs; ++s)
            addPerson(league.Subs[s][BowlerLine::RecNo]);
    return names;
}

ScoreBoxValue readScoreBox(std::string_view text) {
    if (TrimName(text).empty()) return {};
    const double v = Val(text);
    // Beyond the 16-bit range the box reads as 0 and asks for a beep; blank text reads as 0
    // without one.
    if (std::fabs(v) > 32767) return {0, true};
    return {toInteger(static_cast<float>(v)), false};
}

HighScoreEditor::HighScoreEditor(const HighTable& table, const LeagueConstants& constants,
                                 HighScoreNames names, int category)
    : m_original(table), m_table(table), m_constants(constants), m_names(std::move(names)),
      m_category(std::clamp(category, 1, HighTable::Categories)) {
    m_held = heldByHand(m_table, m_constants);
    m_replacements = m_names.replacements(m_category);
}

bool HighScoreEditor::showCategory(int category) {
    if (category < 1 || category > HighTable::Categories) return false;
    m_category = category;
    // Replacement names are per category and are rebuilt here; m_held covers every category and is
    // kept.
    m_replacements = m_names.replacements(m_category);
    return true;
}

std::string HighScoreEditor::caption(int rank) const {
    return m_names.nameOf(m_category, m_table.at(m_category, rank).recNo);
}

// Drops one held record matching a hidden entry's owner and score in the shown category. Visible
// entries have no held record.
void HighScoreEditor::forgetHeld(const HighEntry& entry) {
    if (entry.score >= 0) return;
    auto it = std::find_if(m_held.begin(), m_held.end(), [&](const HeldHidden& h) {
        return h.category == m_category && h.recNo == entry.recNo &&
               h.score == -static_cast<int>(entry.score);
    });
    if (it != m_held.end()) m_held.erase(it);
}

void HighScoreEditor::replaceRecord(int rank, int recNo) {
    HighEntry& e = m_table.at(m_category, rank);
    // A hidden entry's held record follows it to the new owner, so the entry stays hidden after
    // the reorder.
    if (e.score < 0)
        for (HeldHidden& h : m_held)
            if (h.category == m_category && h.recNo == e.recNo &&
                h.score == -static_cast<int>(e.score)) {
                h.recNo = recNo;
                break;
            }
    e.recNo = static_cast<std::int16_t>(recNo);
    m_pending = true;
}

bool HighScoreEditor::applyScores(const std::array<int, HighTable::Ranks>& scores) {
    for (int r = 1; r <= HighTable::Ranks; ++r) {
        HighEntry& e = m_table.at(m_category, r);
        // Each typed score is clamped to the 16-bit range. A changed rank loses its old held
        // record and, if its new score is negative, gains a new one.
        const int v = std::clamp(scores[static_cast<std::size_t>(r - 1)], -32767, 32767);
        if (v == e.score) continue;
        forgetHeld(e);
        if (v < 0) m_held.push_back({m_category, e.recNo, -v});
        e.score = static_cast<std::int16_t>(v);
        m_pending = true;
    }
    // m_pending may also have been set by replaceRecord, so a changed owner alone triggers the
    // reorder.
    if (!m_pending) return false;
    m_pending = false;
    OrderHighTable(m_table, m_constants, m_held);
    return true;
}

} // namespace tolvane
