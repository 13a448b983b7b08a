#pragma once
// The high-score editor's working copy: one category shown at a time, names replaced and scores
// typed by hand, the precedence rules run after every change. The editor window shows this object
// and commits its table on OK; Cancel simply drops it, so the league's table is as it was.

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "scoring/HighScores.h"
#include "store/League.h"

namespace tolvane {

// One name of the editor's replacement list. The record number goes with the name, so two people
// (or teams) of one name are never confused.
struct ReplacementName {
    std::string text;
    int recNo = 0;
};

// The names the editor shows, read once from the league's record files.
struct HighScoreNames {
    std::map<int, std::string> teams;  // team record number -> trimmed name
    std::map<int, std::string> people; // person record number -> display name
    std::vector<int> teamList;         // the league's teams, in team order
    std::array<std::vector<int>, 5>
        peopleBySex; // roster bowlers (and subs) by their record's sex code

    // The name of a category's entry; empty for record numbers 0 and below.
    std::string nameOf(int category, int recNo) const;
    // The replacement list of a category, sorted by name; an empty name is listed as "Zzzzz", and
    // names that occur more than once carry their record number, e.g. "Pat Lee (12)".
    std::vector<ReplacementName> replacements(int category) const;
};

// Names of every team and person of the league; subs are listed when HighsIncludeSubs is set.
HighScoreNames loadHighScoreNames(const League& league);

// A score box as typed: empty text is 0, and so is a value beyond +-32767 (with a beep).
struct ScoreBoxValue {
    int value = 0;
    bool beep = false;
};
ScoreBoxValue readScoreBox(std::string_view text);

class HighScoreEditor {
public:
    HighScoreEditor(const HighTable& table, const LeagueConstants& constants, HighScoreNames names,
                    int category);

    int category() const { return m_category; }
    // Shows another category; false (nothing changes) outside 1..20.
    bool showCategory(int category);

    std::string caption(int rank) const;
    int score(int rank) const { return m_table.at(m_category, rank).score; }
    const std::vector<ReplacementName>& replacementNames() const { return m_replacements; }

    // Gives a rank of the shown category another owner; takes effect with the next applyScores.
    void replaceRecord(int rank, int recNo);
    // Takes the twelve scores of the shown category as typed. A negative score hides its entry and
    // keeps it hidden. When anything changed since the last call the precedence rules run and true
    // is returned (the display must be rebuilt).
    bool applyScores(const std::array<int, HighTable::Ranks>& scores);

    const HighTable& table() const { return m_table; }
    // Whether the table differs from the one the editor opened with.
    bool changed() const { return m_table != m_original; }

private:
    void forgetHeld(const HighEntry& entry);

    HighTable m_original;
    HighTable m_table;
    const LeagueConstants& m_constants;
    HighScoreNames m_names;
    int m_category;
    std::vector<ReplacementName> m_replacements;
    std::vector<HeldHidden> m_held;
    bool m_pending = false;
};

} // namespace tolvane
