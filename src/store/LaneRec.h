#pragma once
// One row of the season's lane schedule in "Lanes.Tvk" (93 bytes).

#include "store/Record.h"

namespace tolvane {

// clang-format off
#define TOLVANE_LANEREC_FIELDS(X) \
    X(LaneWeek, 0, 2, Text) \
    X(LaneDate, 2, 10, Text) \
    X(LaneNote, 12, 20, Text) \
    X(LaneSlots, 32, 61, Bytes)
// clang-format on

class LaneRec : public FixedRecord<93> {
public:
    TOLVANE_LANEREC_FIELDS(TOLVANE_FIELD_ACCESSOR)
    static std::span<const FieldInfo> fields();

    static constexpr int SlotCount = 61;
    static constexpr std::uint8_t HeadingMarker = 255; // slot 1 of the lane-heading record
    // Slot 0 unused, slot 1 the week's starting lane, slots 2.. the team on each lane position.
    std::uint8_t slot(int i) const { return m_bytes[32 + i]; }
    void setSlot(int i, std::uint8_t v) { m_bytes[32 + i] = v; }
};

} // namespace tolvane
