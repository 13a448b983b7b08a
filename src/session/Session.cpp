/*
 * Builds the program's version text from its major, minor and revision numbers, and finds the
 * folder that holds the program's own shipped files relative to the running executable.
 */
#include "session/Session.h"

#include "session/Version.h"
#include "store/Numbers.h"

namespace tolvane {

std::string MakeVersionStr(int major, int minor, int revision) {
    // Minor is scaled to tenths and revision to hundredths so that each format prints its part
    // after a point; for 6, 1, 5 the three parts are formatted from 6, 0.1 and 0.05.
    return formatNumber(static_cast<float>(major), "##") +
           formatNumber(static_cast<float>(minor) * 0.1f, ".#") +
           formatNumber(static_cast<float>(revision) * 0.01f, ".00");
}

std::string programVersionStr() {
    return MakeVersionStr(TOLVANE_VERSION_MAJOR, TOLVANE_VERSION_MINOR, TOLVANE_VERSION_PATCH);
}

} // namespace tolvane

namespace tolvane {

fs::path defaultProgramFilesDir() {
    std::error_code ec;
    // On Linux this link names the running executable; if it cannot be read, the folder is taken
    // from the current working directory instead.
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return fs::current_path(ec) / "share" / "tolvane";
    // Two parent_path steps go from the executable file to its folder and then to that folder's
    // parent.
    return (exe.parent_path().parent_path() / "share" / "tolvane").lexically_normal();
}

} // namespace tolvane
