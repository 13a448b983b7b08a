#pragma once
// Load Data: the week files of the open league; "&Load" (or double-click, Enter or Space on the
// list) takes the selected one. Controls: Text1 (the league folder), File1 (the week files),
// Label1 (the selected name in capitals), Command1 "&Load", Command2 "&Cancel", Command3
// "Rename file", Command4 "&Preview", Command5 "&Help".

#include <QDialog>
#include <optional>
#include <string>
#include <vector>

#include "shell/Prompter.h"
#include "shell/Session.h"

class QLabel;
class QListWidget;

namespace tolvane {

class frmLoadData : public QDialog {
    Q_OBJECT
public:
    frmLoadData(const Session& session, Prompter& prompter, QWidget* parent = nullptr);

    // With no week file in the folder the window says so and closes at once.
    int exec() override;
    // The chosen week file after "&Load".
    std::optional<std::string> chosen() const { return m_chosen; }

    // Shows the window: the chosen week file, or nothing when cancelled or there is none.
    static std::optional<std::string> choose(const Session& session, Prompter& prompter,
                                             QWidget* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void load();
    void showSelected();

    Prompter& m_prompter;
    std::vector<std::string> m_files;
    QListWidget* m_list = nullptr;
    QLabel* m_selected = nullptr;
    std::optional<std::string> m_chosen;
};

} // namespace tolvane
