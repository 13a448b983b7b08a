#include "store/Numbers.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace tolvane {

float roundHalfEven(float v) {
    return std::nearbyint(v);
} // default rounding mode: to even

std::int16_t toInteger(float v) {
    float r = roundHalfEven(v);
    if (r > 32767.0f) return 32767;
    if (r < -32768.0f) return -32768;
    return static_cast<std::int16_t>(r);
}

double Val(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    std::string number;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) number += text[i++];
    bool digits = false, point = false;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c >= '0' && c <= '9') {
            digits = true;
            number += c;
        } else if (c == '.' && !point) {
            point = true;
            number += c;
        } else {
            break;
        }
    }
    if (!digits) return 0.0;
    // An exponent counts only when digits follow it.
    if (i + 1 < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (text[j] == '-' || text[j] == '+') exponent += text[j++];
        std::size_t start = j;
        while (j < text.size() && text[j] >= '0' && text[j] <= '9')
            exponent += text[j++];
        if (j > start) number += exponent;
    }
    // from_chars never looks at the locale (a German desktop still reads "12.5" as 12.5).
    double value = 0.0;
    const char* first = number.data();
    if (*first == '+') ++first;
    std::from_chars(first, number.data() + number.size(), value);
    return value;
}

namespace {

// Seven significant digits of |v|: the digit string (no point) and the decimal exponent of its
// first digit.
struct Digits {
    std::string digits; // exactly 7 digits
    int exponent = 0;   // value = 0.d1d2... * 10^(exponent + 1)
};

Digits sevenDigits(float v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6e", static_cast<double>(std::fabs(v)));
    Digits d;
    d.digits += buffer[0];
    d.digits.append(buffer + 2, 6);
    d.exponent = std::atoi(buffer + 9); // "e+02", "e-01"
    return d;
}

} // namespace

void appendNumberDigits(std::string& out, float v) {
    // Infinity cannot be stored in a league file's Single; like NaN it is written as 0.
    if (v == 0.0f || !std::isfinite(v)) {
        out += '0';
        return;
    }
    char buffer[32];
    // Whole numbers below ten million are most of what the files hold: no rounding needed.
    if (std::fabs(v) < 1e7f && v == std::trunc(v)) {
        auto end = std::to_chars(buffer, buffer + sizeof buffer, static_cast<long>(v)).ptr;
        out.append(buffer, end);
        return;
    }
    // Seven significant digits of |v| as "d.dddddde+XX", rounded exactly as printf's "%.6e".
    char* end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(static_cast<double>(v)),
                              std::chars_format::scientific, 6)
                    .ptr;
    char digits[7];
    digits[0] = buffer[0];
    std::memcpy(digits + 1, buffer + 2, 6);
    int e = 0;
    std::from_chars(buffer[9] == '+' ? buffer + 10 : buffer + 9, end, e);
    int n = 7;
    while (n > 1 && digits[n - 1] == '0')
        --n;
    if (v < 0) out += '-';
    if (e >= 7 || e < -4) { // written with an exponent, as 1.5E+07 or 1E-05
        out += digits[0];
        if (n > 1) {
            out += '.';
            out.append(digits + 1, static_cast<std::size_t>(n - 1));
        }
        const int a = std::abs(e);
        out += 'E';
        out += e < 0 ? '-' : '+';
        out += static_cast<char>('0' + a / 10);
        out += static_cast<char>('0' + a % 10);
        return;
    }
    if (e >= 0) {
        const int whole = std::min(n, e + 1);
        out.append(digits, static_cast<std::size_t>(whole));
        out.append(static_cast<std::size_t>(e + 1 - whole), '0');
        if (n > e + 1) {
            out += '.';
            out.append(digits + e + 1, static_cast<std::size_t>(n - e - 1));
        }
        return;
    }
    out += '.';
    out.append(static_cast<std::size_t>(-e - 1), '0');
    out.append(digits, static_cast<std::size_t>(n));
}

std::string numberDigits(float v) {
    std::string out;
    appendNumberDigits(out, v);
    return out;
}

std::string numberText(float v) {
    std::string out;
    appendNumberText(out, v);
    return out;
}

void appendNumberText(std::string& out, float v) {
    if (!(v < 0 && std::isfinite(v))) out += ' ';
    appendNumberDigits(out, v);
}

std::string formatNumber(float v, std::string_view pattern) {
    std::size_t point = pattern.find('.');
    std::string_view intPattern = pattern.substr(0, point);
    std::string_view fracPattern =
        point == std::string_view::npos ? std::string_view{} : pattern.substr(point + 1);
    int decimals = static_cast<int>(fracPattern.size());

    // Decimal digits of |v| from its seven-digit form, rounded half away from zero at `decimals`.
    std::string whole = "0", fraction;
    if (v != 0.0f && !std::isnan(v)) {
        Digits d = sevenDigits(v);
        std::string all; // digits of the value with the point after position `pointAt`
        int pointAt = d.exponent + 1;
        all = d.digits;
        if (pointAt <= 0) {
            all = std::string(-pointAt, '0') + all;
            pointAt = 0;
        }
        while (static_cast<int>(all.size()) < pointAt + decimals + 1)
            all += '0';
        std::string kept = all.substr(0, pointAt + decimals);
        bool roundUp = all[pointAt + decimals] >= '5';
        if (roundUp) {
            int k = static_cast<int>(kept.size()) - 1;
            while (k >= 0 && kept[k] == '9')
                kept[k--] = '0';
            if (k >= 0)
                ++kept[k];
            else {
                kept.insert(kept.begin(), '1');
                ++pointAt;
            }
        }
        whole = kept.substr(0, pointAt);
        fraction = kept.substr(pointAt);
    } else {
        fraction = std::string(decimals, '0');
    }
    // Integer part: digits as needed, with at least as many as the '0' placeholders ask for.
    std::size_t firstNonZero = whole.find_first_not_of('0');
    whole = firstNonZero == std::string::npos ? "" : whole.substr(firstNonZero);
    std::size_t zeros = intPattern.size() - std::min(intPattern.size(), intPattern.find('0'));
    if (intPattern.find('0') == std::string_view::npos) zeros = 0;
    while (whole.size() < zeros)
        whole.insert(whole.begin(), '0');
    // Fraction: '0' places always, trailing '#' places only when not zero.
    std::size_t lastRequired = fracPattern.rfind('0');
    std::size_t keep = fraction.size();
    while (keep > 0 && fraction[keep - 1] == '0' &&
           (lastRequired == std::string_view::npos || keep - 1 > lastRequired))
        --keep;
    fraction.resize(keep);
    bool nonZero = whole.find_first_not_of('0') != std::string::npos ||
                   fraction.find_first_not_of('0') != std::string::npos;
    std::string out = (v < 0 && nonZero) ? "-" : "";
    out += whole;
    if (point != std::string_view::npos) out += "." + fraction;
    return out;
}

std::string rightJustify(std::string_view text, int width) {
    std::string out(text);
    if (static_cast<int>(out.size()) < width) out.insert(0, width - out.size(), ' ');
    return out;
}

std::string leftJustify(std::string_view text, int width) {
    std::string out(text);
    if (static_cast<int>(out.size()) < width) out.append(width - out.size(), ' ');
    return out;
}

} // namespace tolvane
