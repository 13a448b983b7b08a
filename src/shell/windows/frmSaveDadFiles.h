#pragma once
// Save Data: names the week file and saves the week. Controls: Text1 (the explanation), Text2
// (the week number, two digits), Text3 (the name, five letters or digits; other keys beep),
// Label1 (".Tvl"), Command1 "&OK" (enabled while the name has five characters), Command2
// "&Cancel", Command3 "&Help".

#include <QDialog>

#include "session/WeekFileNames.h"

class QLineEdit;
class QPushButton;

namespace tolvane {

class Shell;

class frmSaveDadFiles : public QDialog {
    Q_OBJECT
public:
    // `purpose`: naming a posted week, or File, Save As. `reInput`: a week is being entered
    // again, and keeps its name.
    frmSaveDadFiles(Shell& shell, SaveDataPurpose purpose, bool reInput = false,
                    QWidget* parent = nullptr);

    // OK: the week saved under the name shown. Cancel (or Esc) writes nothing; only at the end
    // of a posting may it change LeagueFile (cancelSaveData).
    void accept() override;
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Shell& m_shell;
    SaveDataPurpose m_purpose;
    QLineEdit* m_week = nullptr;
    QLineEdit* m_name = nullptr;
    QPushButton* m_ok = nullptr;
};

} // namespace tolvane
