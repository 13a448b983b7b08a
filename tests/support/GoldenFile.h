#pragma once
// Golden files: the bytes a test expects, kept under tests/data/golden/ by suite ("reports/…",
// "posting/…", "setup/…") and compared byte for byte. With TOLVANE_UPDATE_GOLDEN=1 in the
// environment a test writes its golden file instead (check the difference by hand before keeping
// it).

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace tolvane::test {

// The golden file `name`, a path below tests/data/golden.
inline std::string goldenPath(const std::string& name) {
    return std::string(TOLVANE_TEST_DATA) + "/golden/" + name;
}

// The whole of a file; empty when it cannot be read.
inline std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void expectGolden(const std::string& name, const std::string& actual) {
    const char* update = std::getenv("TOLVANE_UPDATE_GOLDEN");
    if (update && std::string(update) == "1") {
        std::filesystem::create_directories(std::filesystem::path(goldenPath(name)).parent_path());
        std::ofstream(goldenPath(name), std::ios::binary) << actual;
        return;
    }
    const std::string expected = readBytes(goldenPath(name));
    ASSERT_FALSE(expected.empty()) << "missing golden file " << name;
    EXPECT_EQ(expected, actual) << "differs from golden file " << name;
}

} // namespace tolvane::test
