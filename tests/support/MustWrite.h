#pragma once
// A file a test writes as its fixture: a failed write ends the test with the reason, rather than
// letting it go on against a file that is not there.

#include <stdexcept>
#include <string>

namespace tolvane::test {

inline void mustWrite(const std::string& error) {
    if (!error.empty()) throw std::runtime_error("a fixture file could not be written: " + error);
}

} // namespace tolvane::test
