#pragma once
// "Change Editors": which viewer shows the reports (the built-in report window, direct printing,
// the program the desktop associates with the file type, or an editor program chosen by browsing
// or typing) and whether this window comes up before every report. The rules are those of
// EditorChoice.h; an editor program chosen here is also recorded as the user's own choice, the only
// one a report may start.

#include <QDialog>
#include <array>

#include "reports/EditorChoice.h"
#include "session/Prompter.h"
#include "store/League.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tolvane {

class frmNameEditor : public QDialog {
    Q_OBJECT

public:
    frmNameEditor(League& league, Prompter& prompter, QWidget* parent = nullptr);
    frmNameEditor(League& league, Prompter& prompter, ReportUserSettings& userSettings,
                  QWidget* parent = nullptr);

    // The window's fields.
    EditorChoiceForm form() const;

public slots:
    void browse();
    // Writes EditorPath and EditorChoiceAlways to the league constants, and a chosen editor program
    // to the user's settings.
    void accept() override;

private:
    League& m_league;
    Prompter& m_prompter;
    ReportUserSettings& m_userSettings;
    std::array<QRadioButton*, 4> m_choices{};
    QLineEdit* m_program = nullptr;
    QPushButton* m_browse = nullptr;
    QCheckBox* m_always = nullptr;
};

} // namespace tolvane
