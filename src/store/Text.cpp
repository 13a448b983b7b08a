/*
 * Helpers for single-byte record text: trimming, padding, ASCII case handling, HTML escaping, and
 * conversion between Windows-1252 and UTF-8, with both directions going through one table of the
 * 0x80..0x9F code points.
 */
#include "store/Text.h"

#include <algorithm>

namespace tolvane {

std::string trimBlanks(std::string_view text, std::string_view blanks) {
    const std::size_t first = text.find_first_not_of(blanks);
    // Empty or all-blank text has no first non-blank, so it returns empty here, before last would
    // be npos.
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(blanks);
    return std::string(text.substr(first, last - first + 1));
}

std::string TrimName(std::string_view text) {
    // With no NUL, find gives npos and substr keeps the whole text.
    return trimBlanks(text.substr(0, text.find('\0')));
}

std::string padField(std::string_view text, std::size_t width) {
    std::string out(text.substr(0, width));
    // Longer text was already cut by substr; resize only pads shorter text with spaces, so "ab" at
    // width 4 gives "ab  ".
    out.resize(width, ' ');
    return out;
}

static char upper(char c) {
    // Only a..z move, 32 down; bytes of 0x80 and above stay as they are.
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
}

std::string toUpper(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), upper);
    return out;
}

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    // Comparing sizes first keeps std::equal from reading past the end of b.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return upper(x) == upper(y); });
}

bool startsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && equalsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

} // namespace tolvane

namespace tolvane {

// Code points of bytes 0x80..0x9F; 0 where the code page leaves the byte undefined.
static const char32_t high[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                  0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

static char32_t codePoint(unsigned char b) {
    // A byte whose table entry is 0 maps to the code point of the same value.
    if (b >= 0x80 && b < 0xA0) return high[b - 0x80] ? high[b - 0x80] : b;
    return b;
}

std::string cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (unsigned char b : bytes) {
        char32_t c = codePoint(b);
        // Byte 0xE9 gives c = 0xE9, below 0x800, so two bytes: 0xC0|3 = 0xC3 and 0x80|0x29 = 0xA9.
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            // All table entries lie below 0x10000, so three bytes are the most any character
            // needs.
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::string utf8ToCp1252(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        unsigned char b = static_cast<unsigned char>(utf8[i]);
        char32_t c;
        // The lead byte's top bits give the sequence length; a stray continuation byte or an
        // invalid lead counts as one byte.
        int length = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
        if (length == 1)
            c = b;
        else {
            // The mask keeps the lead byte's payload bits: 0x1F for two bytes, 0x0F for three,
            // 0x07 for four.
            c = b & (0x3F >> (length - 1));
            // A sequence cut off by the end of the text keeps only the bits read so far.
            for (int k = 1; k < length && i + k < utf8.size(); ++k)
                c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        }
        i += length;
        // Code points below 0x80 and from 0xA0 to 0xFF equal their Windows-1252 byte.
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            out += static_cast<char>(c);
            continue;
        }
        char mapped = '?';
        // c is at least 0x80 here, so the table's zero entries never match.
        for (int k = 0; k < 32; ++k)
            if (high[k] == c) mapped = static_cast<char>(0x80 + k);
        out += mapped;
    }
    return out;
}

} // namespace tolvane

namespace tolvane {

std::string escapeHtml(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else
            out += c;
    }
    return out;
}

} // namespace tolvane
