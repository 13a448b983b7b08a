#pragma once
// Load Data: the week files of the open league; "&Load" (or double-click, Enter or Space on the
// list) takes the selected one. Controls: Text1 (the league folder), File1 (the week files),
// Label1 (the selected name in capitals), Command1 "&Load", Command2 "&Cancel", Command3
// "Rename file", Command4 "&Preview", Command5 "&Help".

#include <QDialog>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "session/Prompter.h"
#include "session/Session.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace tolvane {

class frmLoadData : public QDialog {
    Q_OBJECT
public:
    // What "Rename file" and "&Preview" do with the selected week file; a button whose action
    // is not given stays disabled. Rename returns the new name, nothing when not renamed.
    struct WeekTools {
        std::function<std::optional<std::string>(const std::string& file)> rename;
        std::function<void(const std::string& file)> preview;
    };

    frmLoadData(const Session& session, Prompter& prompter, QWidget* parent = nullptr,
                WeekTools tools = {});

    // With no week file in the folder the window says so and closes at once.
    int exec() override;
    // The chosen week file after "&Load".
    std::optional<std::string> chosen() const { return m_chosen; }

    // Shows the window: the chosen week file, or nothing when cancelled or there is none.
    static std::optional<std::string> choose(const Session& session, Prompter& prompter,
                                             QWidget* parent, WeekTools tools = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void load();
    void showSelected();
    void fillList();
    void renameSelected();
    void previewSelected();

    Prompter& m_prompter;
    fs::path m_folder;
    WeekTools m_tools;
    QPushButton* m_rename = nullptr;
    std::vector<std::string> m_files;
    QListWidget* m_list = nullptr;
    QLabel* m_selected = nullptr;
    std::optional<std::string> m_chosen;
};

} // namespace tolvane
