#pragma once
// A week file shown without opening it: the week's teams, bowlers and subs as text (Text1, fixed
// pitch, read only) and Command1 "&Close".

#include <QDialog>
#include <string>

#include "shell/Shell.h"

namespace tolvane {

class frmWeekPreview : public QDialog {
    Q_OBJECT
public:
    frmWeekPreview(const std::string& fileName, const std::string& text, QWidget* parent = nullptr);
};

// Reads `fileName` of the open league into a value of its own and shows it; a week that cannot
// be read is reported by name. The open league is not touched.
void previewWeekWindow(Shell& shell, const std::string& fileName, QWidget* parent);

} // namespace tolvane
