#pragma once
// Choose League: the league folders of the program folder; OK (or double-click, or Enter on the
// list) takes the selected one. Controls: List1 (the leagues), Command1 "&OK", Command2
// "&Cancel", Command3 "&Help".

#include <QDialog>
#include <optional>
#include <string>
#include <vector>

class QListWidget;

namespace tolvane {

class frmNewLeague : public QDialog {
    Q_OBJECT
public:
    // `folders`: the names of the league folders, in the order they are listed.
    explicit frmNewLeague(const std::vector<std::string>& folders, QWidget* parent = nullptr);

    // The chosen folder's name after OK.
    std::optional<std::string> chosen() const { return m_chosen; }

    // Shows the window: the chosen folder, or nothing when cancelled.
    static std::optional<std::string> choose(const std::vector<std::string>& folders,
                                             QWidget* parent);

private:
    void takeSelection();

    QListWidget* m_list = nullptr;
    std::optional<std::string> m_chosen;
};

} // namespace tolvane
