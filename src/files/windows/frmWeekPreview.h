#pragma once
// A week file shown without opening it: the week's standing sheet (Text1, read only, in the
// sheet's colours) and Command1 "&Close".

#include <QDialog>
#include <string>

#include "shell/Shell.h"

namespace tolvane {

class frmWeekPreview : public QDialog {
    Q_OBJECT
public:
    // `rtf` is the sheet as rich text.
    frmWeekPreview(const std::string& fileName, const std::string& rtf, QWidget* parent = nullptr);
};

// Reads `fileName` of the open league into a value of its own and shows it; a week that cannot
// be read is reported by name. The open league is not touched.
void previewWeekWindow(Shell& shell, const std::string& fileName, QWidget* parent);

} // namespace tolvane
