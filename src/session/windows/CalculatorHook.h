#pragma once
// The calculator window belongs to the finance windows, above the windows that offer it (score
// entry, the roster editor, the report window, the high-score editor). The main window hands it
// down through this one hook; a window's calculator button is enabled only while it is set.

#include <functional>

class QWidget;

namespace tolvane {

// Opens the calculator (modeless) over `over`.
using CalculatorOpener = std::function<void(QWidget* over)>;
void setCalculatorOpener(CalculatorOpener open);
bool calculatorAvailable();
// Nothing happens when no opener is set.
void openCalculator(QWidget* over);

inline constexpr const char* CalculatorTip =
    "Click on the calculator to do any calculations you can't do in your head";

} // namespace tolvane
