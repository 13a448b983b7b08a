#pragma once
// Remove League: the league folders of the program folder. Controls: List1 (the names), Command1
// "&OK" (also a double-click), Command2 "&Cancel", Command3 "&Help".

#include <QDialog>
#include <optional>
#include <string>
#include <vector>

class QListWidget;

namespace tolvane {

class frmRemoveLeague : public QDialog {
    Q_OBJECT
public:
    explicit frmRemoveLeague(const std::vector<std::string>& names, QWidget* parent = nullptr);

    std::optional<std::string> chosen() const { return m_chosen; }

    static std::optional<std::string> choose(const std::vector<std::string>& names,
                                             QWidget* parent);

private:
    void ok();

    std::vector<std::string> m_names;
    QListWidget* m_list = nullptr;
    std::optional<std::string> m_chosen;
};

} // namespace tolvane
