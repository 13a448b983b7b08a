#pragma once
// Moving among the boxes of a single-screen page: Enter, Return and Down go to the next visible
// box, Up to the previous one; past either end the box keeps the focus and its value is stored.

#include <QLineEdit>
#include <functional>
#include <span>

namespace tolvane {

void moveAmongBoxes(std::span<QLineEdit* const> boxes, int from, int by,
                    const std::function<void()>& storeAtEnd);
// Moves for Enter, Return, Down and Up and says so; any other key is left to the caller.
bool moveAmongBoxesByKey(int key, std::span<QLineEdit* const> boxes, int from,
                         const std::function<void()>& storeAtEnd);

} // namespace tolvane
