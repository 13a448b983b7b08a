#pragma once
// Rename File: a week file's new name from three boxes. Controls: Label1 ("Rename <file> to"),
// Text1_0 (week, 2), Text1_1 (month, 3), Text1_2 (day, 2) with their headings Label2..Label4,
// Label5 "Extension" over Label6 ".Tvl", Label7 "New Filename" and Label8 (the composed name),
// Command1 "&OK", Command2 "&Cancel". The boxes take letters and digits; each is checked when it
// is left and all three again at OK.

#include <QDialog>
#include <array>
#include <optional>
#include <string>

#include "session/Prompter.h"
#include "store/LeagueFolder.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace tolvane {

class frmReNameFile : public QDialog {
    Q_OBJECT
public:
    frmReNameFile(const fs::path& folder, const std::string& fileName, Prompter& prompter,
                  QWidget* parent = nullptr);

    // The file's new name once OK renamed it.
    std::optional<std::string> newName() const { return m_newName; }

    static std::optional<std::string> rename(const fs::path& folder, const std::string& fileName,
                                             Prompter& prompter, QWidget* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showName();
    void leave(int box);
    void ok();

    fs::path m_folder;
    std::string m_fileName;
    Prompter& m_prompter;
    std::array<QLineEdit*, 3> m_boxes{};
    QLabel* m_composed = nullptr;
    QPushButton* m_ok = nullptr;
    bool m_checking = false;
    std::optional<std::string> m_newName;
};

} // namespace tolvane
