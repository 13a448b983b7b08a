/*
 * Moves the focus to the nearest visible box in a given direction and selects its text, or calls
 * the caller's store callback when none is left that way. The key variant maps Enter, Return and
 * Down to forward and Up to back.
 */
#include "rosters/windows/RosterBoxKeys.h"

namespace tolvane {

void moveAmongBoxes(std::span<QLineEdit* const> boxes, int from, int by,
                    const std::function<void()>& storeAtEnd) {
    const int count = static_cast<int>(boxes.size());
    // Hidden boxes are passed over: from box 3 going forward with box 4 hidden, box 5 gets the
    // focus.
    for (int i = from + by; i >= 0 && i < count; i += by)
        if (boxes[static_cast<std::size_t>(i)]->isVisible()) {
            boxes[static_cast<std::size_t>(i)]->setFocus();
            boxes[static_cast<std::size_t>(i)]->selectAll();
            return;
        }
    // Reached only when no visible box remains before the end in that direction; the focus stays
    // where it was.
    storeAtEnd();
}

bool moveAmongBoxesByKey(int key, std::span<QLineEdit* const> boxes, int from,
                         const std::function<void()>& storeAtEnd) {
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down:
        moveAmongBoxes(boxes, from, 1, storeAtEnd);
        return true;
    case Qt::Key_Up:
        moveAmongBoxes(boxes, from, -1, storeAtEnd);
        return true;
    default:
        return false;
    }
}

} // namespace tolvane
