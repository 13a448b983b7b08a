/*
 * Keeps the user's chosen editor and last PDF folder in the user-scope INI settings. Each call
 * opens a fresh QSettings under the same organisation and application names, so every call reads
 * and writes the same file. reportUserSettings hands out one shared UserReportSettings.
 */
#include "reports/windows/UserReportSettings.h"

#include <QSettings>

#include "session/windows/Codec.h"

namespace tolvane {

namespace {
const char* const EditorKey = "Reports/EditorProgram";
const char* const PdfFolderKey = "Reports/PdfFolder";
} // namespace

std::string UserReportSettings::chosenEditor() const {
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, "Tolvane", "Tolvane");
    // A missing key gives an empty string.
    return fromQString(settings.value(QLatin1String(EditorKey)).toString());
}

bool UserReportSettings::setChosenEditor(const std::string& path) {
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, "Tolvane", "Tolvane");
    settings.setValue(QLatin1String(EditorKey), toQString(path));
    // Written at once so status() can report a failed write; rememberPdfFolder does not sync and
    // reports nothing.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

QString lastPdfFolder() {
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, "Tolvane", "Tolvane");
    return settings.value(QLatin1String(PdfFolderKey)).toString();
}

void rememberPdfFolder(const QString& folder) {
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, "Tolvane", "Tolvane");
    settings.setValue(QLatin1String(PdfFolderKey), folder);
}

ReportUserSettings& reportUserSettings() {
    static UserReportSettings settings;
    return settings;
}

} // namespace tolvane
