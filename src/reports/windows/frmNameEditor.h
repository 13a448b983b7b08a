#pragma once
// "Change Editors": which viewer shows the reports (the built-in report window, direct printing,
// the program the desktop associates with the file type, or an editor program chosen by browsing
// or typing) and whether this window comes up before every report.

#include <QDialog>
#include <array>

#include "shell/Prompter.h"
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

    // The editor setting the window's choice stands for.
    std::string editorPath() const;

public slots:
    void browse();
    void accept() override; // writes EditorPath and EditorChoiceAlways to the league constants

private:
    League& m_league;
    Prompter& m_prompter;
    std::array<QRadioButton*, 4> m_choices{};
    QLineEdit* m_program = nullptr;
    QPushButton* m_browse = nullptr;
    QCheckBox* m_always = nullptr;
};

} // namespace tolvane
