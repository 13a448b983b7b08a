/*
 * Holds one calculator opener that the main window sets once; windows check calculatorAvailable
 * before offering the button.
 */
#include "session/windows/CalculatorHook.h"

namespace tolvane {

namespace {

CalculatorOpener& opener() {
    // A function-local static, created on first use and kept for the life of the process.
    static CalculatorOpener open;
    return open;
}

} // namespace

void setCalculatorOpener(CalculatorOpener open) {
    opener() = std::move(open);
}

bool calculatorAvailable() {
    return static_cast<bool>(opener());
}

void openCalculator(QWidget* over) {
    if (opener()) opener()(over);
}

} // namespace tolvane
