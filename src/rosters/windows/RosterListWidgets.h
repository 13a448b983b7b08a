#pragma once
// The lists of the roster-change windows: teams with their positions, and subs. Each item keeps
// the index of its entry, so a choice is read back as the place or record it stands for.

#include <QListWidget>
#include <vector>

#include "rosters/RosterLists.h"
#include "session/windows/Codec.h"

namespace tolvane {

inline void fillRosterList(QListWidget* list, const std::vector<RosterListEntry>& entries) {
    list->clear();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        auto* item = new QListWidgetItem(toQString(entries[i].text), list);
        item->setData(Qt::UserRole, static_cast<int>(i));
    }
}

inline void fillSubList(QListWidget* list, const std::vector<SubListEntry>& entries) {
    list->clear();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        auto* item = new QListWidgetItem(toQString(entries[i].text), list);
        item->setData(Qt::UserRole, static_cast<int>(i));
    }
}

// The entry of the list's current item; nullptr when none is chosen.
template <class Entry>
const Entry* currentEntry(const QListWidget* list, const std::vector<Entry>& entries) {
    const QListWidgetItem* item = list->currentItem();
    if (!item || !item->isSelected()) return nullptr;
    const int i = item->data(Qt::UserRole).toInt();
    if (i < 0 || i >= static_cast<int>(entries.size())) return nullptr;
    return &entries[static_cast<std::size_t>(i)];
}

} // namespace tolvane
