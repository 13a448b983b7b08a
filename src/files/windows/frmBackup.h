#pragma once
// The file selection of backup and restore: "Total" selects every listed file, "Selective"
// clears the selection for the user's own choice. Controls: Label1, Label2, Option1 "Total",
// Option2 "Selective", File1 (the files, several may be selected), Command1 "&OK", Command2
// "&Cancel", Command3 "&Help".

#include "session/HelpTopics.h"
#include <QDialog>
#include <optional>
#include <string>
#include <vector>

class QListWidget;
class QRadioButton;

namespace tolvane {

class frmBackup : public QDialog {
    Q_OBJECT
public:
    frmBackup(const QString& caption, const std::vector<std::string>& files, HelpTopicNo helpTopic,
              QWidget* parent = nullptr);

    // The selected files, in list order.
    std::vector<std::string> selected() const;

    // Shows the window: the chosen files, or nothing when cancelled.
    static std::optional<std::vector<std::string>> choose(const QString& caption,
                                                          const std::vector<std::string>& files,
                                                          HelpTopicNo helpTopic, QWidget* parent);

private:
    void selectAll(bool on);

    std::vector<std::string> m_files;
    QListWidget* m_list = nullptr;
    QRadioButton* m_total = nullptr;
};

} // namespace tolvane
