/*
 * Finds a field in a field table by exact name, scanning in table order.
 */
#include "store/Record.h"

namespace tolvane {

const FieldInfo* findField(std::span<const FieldInfo> table, std::string_view name) {
    for (const FieldInfo& f : table)
        if (name == f.name) return &f;
    return nullptr;
}

} // namespace tolvane
