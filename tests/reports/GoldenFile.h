#pragma once
// Golden files of the report suites: compared byte for byte. With TOLVANE_UPDATE_GOLDEN=1 in the
// environment a test writes its golden file instead (check the difference by hand before keeping
// it).

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace tolvane::test {

inline std::string goldenPath(const std::string& name) {
    return std::string(TOLVANE_TEST_DATA) + "/golden/reports/" + name;
}

inline std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void expectGolden(const std::string& name, const std::string& actual) {
    const char* update = std::getenv("TOLVANE_UPDATE_GOLDEN");
    if (update && std::string(update) == "1") {
        std::ofstream(goldenPath(name), std::ios::binary) << actual;
        return;
    }
    std::string expected = readBytes(goldenPath(name));
    ASSERT_FALSE(expected.empty()) << "missing golden file " << name;
    EXPECT_EQ(expected, actual) << "differs from golden file " << name;
}

} // namespace tolvane::test
