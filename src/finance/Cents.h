#pragma once
// Money held exactly: a whole number of cents. The league files keep their amounts as single
// precision numbers; every sum of the finance windows and reports is made here, in cents, and the
// result is formatted once, so a total is never a cent off the amounts it adds up.
//
// Counts that may hold a half (games won, possible points) are held the same way, in hundredths,
// and multiplied by an amount with `times`.

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace tolvane {

class Cents {
public:
    constexpr Cents() = default;
    static constexpr Cents fromCents(std::int64_t cents) { return Cents(cents); }
    static constexpr Cents whole(std::int64_t units) { return Cents(units * 100); }
    // The nearest cent to a stored single-precision amount (NaN reads as 0).
    static Cents fromFloat(float v);
    // The amount as a text box or a file holds it: a plain number, the rest of the text ignored
    // (text that is not a number reads as 0). A decimal comma followed by one or two digits is
    // taken as a decimal point ("12,50"). A third decimal rounds half away from zero.
    static Cents parse(std::string_view text);

    constexpr std::int64_t cents() const { return m_cents; }
    // The single-precision value a file field stores.
    float toFloat() const;
    // The whole units, truncated toward zero.
    constexpr std::int64_t wholeUnits() const { return m_cents / 100; }

    constexpr Cents operator-() const { return Cents(-m_cents); }
    constexpr Cents operator+(Cents o) const { return Cents(m_cents + o.m_cents); }
    constexpr Cents operator-(Cents o) const { return Cents(m_cents - o.m_cents); }
    // Held to a billion either way, so that no product of a typed count overflows.
    Cents operator*(std::int64_t n) const;
    Cents& operator+=(Cents o) {
        m_cents += o.m_cents;
        return *this;
    }
    Cents& operator-=(Cents o) {
        m_cents -= o.m_cents;
        return *this;
    }
    constexpr auto operator<=>(const Cents&) const = default;

private:
    constexpr explicit Cents(std::int64_t c) : m_cents(c) {}
    std::int64_t m_cents = 0;
};

// An amount shared in `parts` to the nearest cent, halves away from zero; 0 for no parts.
Cents share(Cents amount, std::int64_t parts);

// An amount times a count held in hundredths (12.5 games won times 1.25 a game), rounded to the
// nearest cent, halves away from zero.
Cents times(Cents amount, Cents count);

// The amount in a report format: '#' and '0' digit places, ',' anywhere before the point groups
// the whole part in thousands, the places after the point give the decimals ('0' always shown,
// '#' only when not zero), and text before the first place ("$") is printed as it stands. A
// negative amount gets "-" in front. "###.00" gives ".50", "-20.00", "1234.00"; "##,####.00"
// gives "12,345.00"; "$###.00" gives "$25.00". The whole part is never cut short.
std::string formatCents(Cents amount, std::string_view pattern);

// The plain text a box shows for an amount: the shortest form, no leading zero ("12.5", ".5",
// "-3", "0").
std::string plainCents(Cents amount);

} // namespace tolvane
