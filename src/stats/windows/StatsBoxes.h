#pragma once
// What the option windows of the sorts and statistics share: number boxes that take digits only
// (an empty box reads 0), and the keys that move through a window: Enter goes on to the next
// control (on the last box it presses the default button), Up and Down go back and forth.

#include <QLineEdit>
#include <QObject>
#include <QString>

namespace tolvane {

// A box for a whole number of at most `maxDigits` digits, showing `value`.
QLineEdit* numberBox(const QString& objectName, int maxDigits, int value);
// The box's number; an empty box is 0 (and shows "0" again when it is read).
int numberBoxNumber(QLineEdit* box);

// Installed on a dialog's controls: Enter moves on, Up and Down move back and forth (set
// `arrows` false where the arrows belong to the control, as in a list).
class DialogKeys : public QObject {
public:
    explicit DialogKeys(QWidget* dialog, bool arrows = true)
        : QObject(dialog), m_dialog(dialog), m_arrows(arrows) {}
    // Watches every control of the dialog made so far.
    void watchControls();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_dialog;
    bool m_arrows;
};

} // namespace tolvane
