#pragma once
// The text of each page of a PDF as pdftotext reads it (pages end with a form feed), for tests
// that check what a printed or saved PDF holds.

#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace tolvane::test {

inline std::vector<std::string> pdfPageTexts(const std::string& pdfPath) {
    const std::string command = "pdftotext -layout '" + pdfPath + "' - 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    if (!pipe) return {};
    std::array<char, 4096> buffer;
    while (std::size_t n = fread(buffer.data(), 1, buffer.size(), pipe))
        out.append(buffer.data(), n);
    if (pclose(pipe) != 0) return {};
    std::vector<std::string> pages;
    std::size_t start = 0;
    for (std::size_t ff; (ff = out.find('\f', start)) != std::string::npos; start = ff + 1)
        pages.push_back(out.substr(start, ff - start));
    return pages;
}

} // namespace tolvane::test
