#pragma once
// Record text is single-byte Windows-1252 kept as bytes; it becomes a QString only in the windows.

#include <string>
#include <string_view>

namespace tolvane {

// The text without its leading and trailing blanks; `blanks` lists the characters that count as
// blanks (a space unless the caller says otherwise, as readers of typed files do for tabs).
std::string trimBlanks(std::string_view text, std::string_view blanks = " ");

// Cuts the text before its first NUL, then removes leading and trailing blanks.
std::string TrimName(std::string_view text);

// The text cut to `width` bytes or padded with blanks to it.
std::string padField(std::string_view text, std::size_t width);

std::string toUpper(std::string_view text); // ASCII letters only
bool equalsIgnoreCase(std::string_view a, std::string_view b);
bool startsWithIgnoreCase(std::string_view text, std::string_view prefix);

} // namespace tolvane

namespace tolvane {

// Windows-1252 bytes to UTF-8 and back (characters outside the code page become '?').
std::string cp1252ToUtf8(std::string_view bytes);
std::string utf8ToCp1252(std::string_view utf8);

} // namespace tolvane

namespace tolvane {

// Text for an HTML page: "&", "<" and ">" become entities, everything else stays as it is.
std::string escapeHtml(std::string_view text);

} // namespace tolvane
