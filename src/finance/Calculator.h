#pragma once
// The calculator window's two calculators without the window: a pocket calculator that takes keys
// and gives its readout (and an error to show), and the handicap calculator's formula.

#include <optional>
#include <string>

namespace tolvane {

inline constexpr const char* DivideByZeroMessage = "Can't divide by zero";

// A pocket calculator that works left to right: "12 + 3 X 2 =" gives 30. The readout starts as
// "0." and a number being typed keeps its point ("12.").
class PocketCalculator {
public:
    PocketCalculator() { clearAll(); }

    // One key: a digit '0'..'9', '.', an operator '+', '-', 'X', '/', '=', '%', 'C' (clear all)
    // or 'E' (clear the entry). The keyboard's '*' and 'x' are 'X', 'c' and 'e' the clears, Enter
    // is '='. Anything else is ignored (false).
    bool key(char k);
    // Keys one after another; blanks are skipped.
    void keys(std::string_view text);

    const std::string& readout() const { return m_readout; }
    // The message the last key raised (division by zero), taken once.
    std::optional<std::string> takeError();

private:
    enum class Last { None, Number, Operator, Negative, ClearEntry };
    void digit(char d);
    void point();
    void op(char o);
    void percent();
    void clearAll();
    void clearEntry();
    double value() const;
    static std::string show(double v);

    std::string m_readout;
    double m_first = 0, m_second = 0;
    char m_pending = ' ';
    int m_operands = 0;
    bool m_decimal = false;
    Last m_last = Last::None;
    std::optional<std::string> m_error;
};

// The handicap calculator: the difference between the base and the average, and the handicap:
// the whole part (toward zero) of the difference times the percentage, in single precision; 0
// for an average of 0.
struct HandicapCalc {
    float difference = 0;
    float handicap = 0;
};
HandicapCalc handicapCalc(float base, float percent, float average);

// The average's steps with "<" and ">": 0 to 300; false (a beep) when the bound is reached.
inline constexpr int CalcAverageMin = 0, CalcAverageMax = 300;

} // namespace tolvane
