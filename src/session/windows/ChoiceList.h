#pragma once
// The list a chooser window picks one entry from. Enter, Return, Space and a double click choose
// the current entry; each entry carries the number it stands for (a team's place, a sub's index).

#include <QListWidget>
#include <optional>

namespace tolvane {

class ChoiceList : public QListWidget {
    Q_OBJECT
public:
    explicit ChoiceList(QWidget* parent = nullptr);
    // The number the current entry carries, or nothing when no entry is current.
    std::optional<int> currentChoice() const;

signals:
    void chosen();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace tolvane
