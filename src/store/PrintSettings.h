#pragma once
// Report window settings for one kind of report: a 128-byte record of "RtPrintIni.Ini".

#include "store/Record.h"

namespace tolvane {

// clang-format off
#define TOLVANE_PRINTSETTINGS_FIELDS(X) \
    X(RtFontName, 0, 30, Text) \
    X(RtFontSize, 30, 4, Single) \
    X(RtBold, 34, 2, Integer) \
    X(RtItalic, 36, 2, Integer) \
    X(RtStrikeThru, 38, 2, Integer) \
    X(RtUnderline, 40, 2, Integer) \
    X(RtColor, 42, 4, Single) \
    X(RtLeftIndent, 46, 4, Single) \
    X(RtTopLines, 50, 4, Single) \
    X(RtLegalPaper, 54, 2, Integer) \
    X(RtCopies, 56, 2, Integer) \
    X(RtPausePages, 58, 2, Integer) \
    X(RtHideMessage, 60, 2, Integer) \
    X(Reserved62, 62, 12, Bytes) \
    X(Reserved74, 74, 12, Bytes) \
    X(RtBreak1, 86, 2, Integer) \
    X(RtBreak2, 88, 2, Integer) \
    X(RtBreak3, 90, 2, Integer) \
    X(Reserved92, 92, 6, Bytes) \
    X(Reserved98, 98, 30, Text)
// clang-format on

class PrintSettings : public FixedRecord<128> {
public:
    TOLVANE_PRINTSETTINGS_FIELDS(TOLVANE_FIELD_ACCESSOR)
    static std::span<const FieldInfo> fields();

    // The record a new settings file holds for every kind.
    static PrintSettings newFileRecord();
};

// The report kind (record number) for a report title.
int reportKindForTitle(std::string_view reportTitle);

} // namespace tolvane
