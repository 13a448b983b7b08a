#pragma once
// The user's own report settings in the program's settings file (~/.config/Tolvane/Tolvane.ini):
// the editor program chosen in "Change Editors", and the folder Save as PDF last wrote to.

#include <QString>

#include "reports/EditorChoice.h"

namespace tolvane {

class UserReportSettings : public ReportUserSettings {
public:
    std::string chosenEditor() const override;
    [[nodiscard]] bool setChosenEditor(const std::string& path) override;
};

// The settings every report window and ShowReport use.
ReportUserSettings& reportUserSettings();

// The folder Save as PDF last wrote to (empty before the first), and recording it.
QString lastPdfFolder();
void rememberPdfFolder(const QString& folder);

} // namespace tolvane
