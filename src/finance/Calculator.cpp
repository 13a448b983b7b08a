/*
 * Holds a key-driven pocket calculator and the handicap formula. key sends each key to digit,
 * point, op, percent or a clear. The readout text is the current value, and m_last records what
 * kind of key came last. op counts the numbers entered and applies the pending operator to m_first
 * and m_second only when the next operator arrives, so sums run left to right.
 */
#include "finance/Calculator.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "store/Numbers.h"

namespace tolvane {

bool PocketCalculator::key(char k) {
    if (k >= '0' && k <= '9') {
        digit(k);
    } else if (k == '.') {
        point();
    } else if (k == '+' || k == '-' || k == '/' || k == '=' || k == '\r' || k == '\n') {
        // Return and newline both act as '='.
        op(k == '\r' || k == '\n' ? '=' : k);
    } else if (k == 'X' || k == 'x' || k == '*') {
        op('X');
    } else if (k == '%') {
        percent();
    } else if (k == 'C' || k == 'c') {
        clearAll();
    } else if (k == 'E' || k == 'e') {
        clearEntry();
    } else {
        return false;
    }
    return true;
}

void PocketCalculator::keys(std::string_view text) {
    for (char k : text)
        if (k != ' ') key(k);
}

std::optional<std::string> PocketCalculator::takeError() {
    // Reset after the move, so a second call returns nothing until another key raises an error.
    std::optional<std::string> e = std::move(m_error);
    m_error.reset();
    return e;
}

double PocketCalculator::value() const {
    return Val(m_readout);
}

// The shortest text that reads back as the value, without an exponent for everyday numbers.
std::string PocketCalculator::show(double v) {
    // Tries precisions 1 to 15 and takes the first text that reads back exactly and has no
    // exponent: for 30, "%.1g" gives "3e+01" and "%.2g" gives "30". Values too large or too small
    // for that fall back to 15 digits, exponent included.
    if (v == 0) return "0";
    char buffer[64];
    for (int precision = 1; precision <= 15; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*g", precision, v);
        if (std::strtod(buffer, nullptr) == v && !std::strchr(buffer, 'e')) return buffer;
    }
    std::snprintf(buffer, sizeof buffer, "%.15g", v);
    return buffer;
}

void PocketCalculator::digit(char d) {
    // Any key other than a digit or point starts a fresh number at "0.".
    if (m_last != Last::Number) {
        m_readout = "0.";
        m_decimal = false;
    }
    if (m_decimal) {
        m_readout += d;
    } else {
        // Before the point; a leading 0 gives way to the first digit.
        const std::size_t at = m_readout.find('.');
        std::string whole = m_readout.substr(0, at);
        if (whole == "0" || whole == "-0") whole.pop_back();
        m_readout = whole + d + ".";
    }
    // The reset above drops the "-" a minus left; it is put back, so "-" then 2 reads "-2.".
    if (m_last == Last::Negative && m_readout.front() != '-') m_readout = "-" + m_readout;
    m_last = Last::Number;
}

void PocketCalculator::point() {
    // A point after a minus starts "-0.", so the number stays negative; a point inside a number
    // only switches to decimals.
    if (m_last == Last::Negative)
        m_readout = "-0.";
    else if (m_last != Last::Number)
        m_readout = "0.";
    m_decimal = true;
    m_last = Last::Number;
}

void PocketCalculator::op(char o) {
    // Read before the readout changes; the count rises only if a number was typed since the last
    // operator.
    const double shown = value();
    if (m_last == Last::Number) ++m_operands;
    // For "12 + 3 X 2 =": + stores first 12; X adds 3 to give 15; = multiplies by 2 to give 30. A
    // minus after an operator starts a negative second number, except after '='.
    switch (m_operands) {
    case 0:
        // A minus before any number starts a negative number.
        if (o == '-' && m_last != Last::Negative) {
            m_readout = "-" + m_readout;
            m_last = Last::Negative;
        }
        break;
    case 1:
        m_first = shown;
        if (o == '-' && m_last != Last::Number && m_pending != '=') {
            m_readout = "-";
            m_last = Last::Negative;
        }
        break;
    default:
        m_second = shown;
        switch (m_pending) {
        case '+':
            m_first += m_second;
            break;
        case '-':
            m_first -= m_second;
            break;
        case 'X':
        // A percent key replaces the pending operator, so its quotient multiplies the first
        // number: "50 X 10 % =" gives 50 × 0.1 = 5.
        case '%':
            m_first *= m_second;
            break;
        case '/':
            // On zero the first number is kept and shown, and the message waits for takeError.
            if (m_second == 0)
                m_error = DivideByZeroMessage;
            else
                m_first /= m_second;
            break;
        case '=':
            m_first = m_second;
            break;
        default:
            break;
        }
        m_readout = show(m_first);
        m_operands = 1;
        break;
    }
    // After a minus that began a negative number, the earlier operator stays pending: "5 X - 2 ="
    // gives -10.
    if (m_last != Last::Negative) {
        m_last = Last::Operator;
        m_pending = o;
    }
}

void PocketCalculator::percent() {
    // The readout becomes the value over 100 and counts as an operand for the next operator.
    m_readout = show(value() / 100);
    m_last = Last::Operator;
    m_pending = '%';
    ++m_operands;
    m_decimal = true;
}

void PocketCalculator::clearAll() {
    m_readout = "0.";
    m_first = m_second = 0;
    m_pending = ' ';
    m_operands = 0;
    m_decimal = false;
    m_last = Last::None;
}

void PocketCalculator::clearEntry() {
    // Clears only the entry; the first number and pending operator remain, so the entry can be
    // typed again.
    m_readout = "0.";
    m_decimal = false;
    m_last = Last::ClearEntry;
}

HandicapCalc handicapCalc(float base, float percent, float average) {
    HandicapCalc h;
    h.difference = base - average;
    // Base 200, average 185.5 and percent 0.9 give a difference of 14.5 and 13.05, cut to 13; an
    // average of 0 still gives a difference.
    h.handicap = average == 0.0f ? 0.0f : Fix(h.difference * percent);
    return h;
}

} // namespace tolvane
