#include "finance/Cents.h"

#include <cmath>
#include <limits>

namespace tolvane {

namespace {

// Amounts beyond a billion are no league's money; holding every amount below this keeps every
// sum and product of them far inside 64 bits.
constexpr std::int64_t MaxCents = 99'999'999'999;

std::int64_t clampLong(long double v) {
    if (std::isnan(v)) return 0;
    if (v > static_cast<long double>(MaxCents)) return MaxCents;
    if (v < -static_cast<long double>(MaxCents)) return -MaxCents;
    return static_cast<std::int64_t>(v);
}

std::int64_t clampCents(std::int64_t v) {
    return v > MaxCents ? MaxCents : v < -MaxCents ? -MaxCents : v;
}

// Rounds a / b to the nearest whole number, halves away from zero (b > 0).
std::int64_t roundedDivide(__int128 a, std::int64_t b) {
    const bool negative = a < 0;
    const __int128 m = negative ? -a : a;
    __int128 q = (m + b / 2) / b;
    if (q > MaxCents) q = MaxCents;
    return static_cast<std::int64_t>(negative ? -q : q);
}

} // namespace

Cents Cents::fromFloat(float v) {
    if (std::isnan(v)) return Cents();
    return Cents(clampLong(std::round(static_cast<long double>(v) * 100.0L)));
}

float Cents::toFloat() const {
    // The nearest single to the decimal amount: the division is made in double, where the cents
    // are exact, and rounded to single once.
    return static_cast<float>(static_cast<double>(m_cents) / 100.0);
}

Cents Cents::parse(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    std::int64_t whole = 0;
    bool digits = false;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        digits = true;
        whole = std::min<std::int64_t>(whole * 10 + (text[i] - '0'), MaxCents);
    }
    // The decimals: after a point, or after a comma that ends the number one or two digits on.
    int fraction[3] = {0, 0, 0};
    bool point = i < text.size() && text[i] == '.';
    if (!point && i < text.size() && text[i] == ',') {
        std::size_t j = i + 1;
        while (j < text.size() && text[j] >= '0' && text[j] <= '9')
            ++j;
        point = j - i - 1 >= 1 && j - i - 1 <= 2;
    }
    if (point) {
        ++i;
        for (int k = 0; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++k) {
            digits = true;
            if (k < 3) fraction[k] = text[i] - '0';
        }
    }
    if (!digits) return Cents();
    std::int64_t cents = whole * 100 + fraction[0] * 10 + fraction[1] + (fraction[2] >= 5 ? 1 : 0);
    // An exponent ("1E+03", as the program writes very large numbers) scales the value; digits
    // must follow it.
    if (i + 1 < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        std::size_t j = i + 1;
        bool negativeExponent = false;
        if (text[j] == '-' || text[j] == '+') negativeExponent = text[j++] == '-';
        int exponent = 0;
        bool any = false;
        for (; j < text.size() && text[j] >= '0' && text[j] <= '9'; ++j) {
            any = true;
            exponent = std::min(exponent * 10 + (text[j] - '0'), 99);
        }
        if (any) {
            long double scaled = static_cast<long double>(cents) *
                                 std::pow(10.0L, negativeExponent ? -exponent : exponent);
            cents = clampLong(std::round(scaled));
        }
    }
    cents = clampCents(cents);
    return Cents(negative ? -cents : cents);
}

Cents Cents::operator*(std::int64_t n) const {
    const __int128 product = static_cast<__int128>(m_cents) * n;
    if (product > MaxCents) return Cents(MaxCents);
    if (product < -MaxCents) return Cents(-MaxCents);
    return Cents(static_cast<std::int64_t>(product));
}

Cents share(Cents amount, std::int64_t parts) {
    if (parts <= 0) return Cents();
    return Cents::fromCents(roundedDivide(amount.cents(), parts));
}

Cents times(Cents amount, Cents count) {
    return Cents::fromCents(
        roundedDivide(static_cast<__int128>(amount.cents()) * count.cents(), 100));
}

std::string formatCents(Cents amount, std::string_view pattern) {
    const std::size_t firstPlace = pattern.find_first_of("#0,.");
    const std::string_view prefix =
        firstPlace == std::string_view::npos ? pattern : pattern.substr(0, firstPlace);
    const std::string_view places =
        firstPlace == std::string_view::npos ? std::string_view{} : pattern.substr(firstPlace);
    const std::size_t point = places.find('.');
    const std::string_view wholePattern = places.substr(0, point);
    const std::string_view fracPattern =
        point == std::string_view::npos ? std::string_view{} : places.substr(point + 1);
    const int decimals = static_cast<int>(std::min<std::size_t>(fracPattern.size(), 2));

    // The magnitude rounded to the pattern's decimals, halves away from zero.
    std::int64_t magnitude = amount.cents() < 0 ? -amount.cents() : amount.cents();
    const std::int64_t unit = decimals == 2 ? 1 : decimals == 1 ? 10 : 100;
    magnitude = (magnitude + unit / 2) / unit * unit;
    const std::string digits = std::to_string(magnitude / 100);
    std::string fraction = std::to_string(100 + magnitude % 100).substr(1, decimals);

    // Whole part: as many digits as the value needs, at least as many as the '0' places ask for
    // (counted from the first '0'); a zero whole part with only '#' places prints nothing.
    std::size_t zeros = 0;
    if (std::size_t z = wholePattern.find('0'); z != std::string_view::npos)
        for (std::size_t k = z; k < wholePattern.size(); ++k)
            zeros += wholePattern[k] == '0' || wholePattern[k] == '#';
    const std::size_t used = digits == "0" ? 0 : digits.size();
    std::string padded(zeros > used ? zeros - used : 0, '0');
    padded.append(digits, digits.size() - used, used);
    const bool grouped = wholePattern.find(',') != std::string_view::npos;
    std::string whole;
    for (std::size_t k = 0; k < padded.size(); ++k) {
        if (grouped && k > 0 && (padded.size() - k) % 3 == 0) whole.push_back(',');
        whole.push_back(padded[k]);
    }
    // Decimals: '0' places always, trailing '#' places only when not zero.
    const std::size_t lastRequired = fracPattern.substr(0, decimals).rfind('0');
    std::size_t keep = fraction.size();
    while (keep > 0 && fraction[keep - 1] == '0' &&
           (lastRequired == std::string_view::npos || keep - 1 > lastRequired))
        --keep;
    fraction.resize(keep);

    std::string out;
    if (amount.cents() < 0 && magnitude != 0) out.push_back('-');
    out.append(prefix);
    out.append(whole);
    if (point != std::string_view::npos) {
        out.push_back('.');
        out.append(fraction);
    }
    return out;
}

std::string plainCents(Cents amount) {
    std::string text = formatCents(amount, "#.##");
    if (!text.empty() && text.back() == '.') text.pop_back();
    if (text.empty() || text == "-") return "0";
    return text;
}

} // namespace tolvane
