/*
 * Builds the print-settings field table once, fills the default record of a new settings file and
 * maps report titles to record numbers.
 */
#include "store/PrintSettings.h"

namespace tolvane {

std::span<const FieldInfo> PrintSettings::fields() {
    static const FieldInfo table[] = {TOLVANE_PRINTSETTINGS_FIELDS(TOLVANE_FIELD_INFO)};
    return table;
}

PrintSettings PrintSettings::newFileRecord() {
    PrintSettings s;
    s.setRtFontName("Courier New");
    s.setRtFontSize(10);
    s.setRtCopies(1);
    s.setText(98, 30, "");
    return s;
}

// Titles match exactly, case included; any other title falls to 5.
int reportKindForTitle(std::string_view reportTitle) {
    if (reportTitle == "Standing Sheet") return 1;
    if (reportTitle == "PrintRecapsTrue") return 2;
    if (reportTitle == "Recap Sheet") return 3;
    if (reportTitle == "Alt Standing Sheet") return 4;
    return 5;
}

} // namespace tolvane
