/*
 * Builds the lane record's field table once from the shared field list.
 */
#include "store/LaneRec.h"

namespace tolvane {

std::span<const FieldInfo> LaneRec::fields() {
    static const FieldInfo table[] = {TOLVANE_LANEREC_FIELDS(TOLVANE_FIELD_INFO)};
    return table;
}

} // namespace tolvane
