/*
 * Makes digit-only number boxes and a key filter for option dialogs. DialogKeys filters the key
 * presses of a dialog's line edits, buttons and combo boxes, and turns Up, Down and Enter into
 * synthetic Tab or Shift+Tab presses so that Qt's own focus chain does the moving. watchControls
 * must run after the controls are made, because controls created later are not watched.
 */
#include "stats/windows/StatsBoxes.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "stats/SortOptions.h"

namespace tolvane {

QLineEdit* numberBox(const QString& objectName, int maxDigits, int value) {
    auto* box = new QLineEdit(QString::number(value));
    box->setObjectName(objectName);
    box->setMaxLength(maxDigits);
    // The pattern allows zero to maxDigits digits, so an empty box is valid input; with maxDigits
    // 3 it is [0-9]{0,3}.
    box->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(maxDigits)), box));
    // Room for three digits more than the limit, plus 12 pixels: two digits with a 7-pixel '0'
    // give 7 * 5 + 12 = 47.
    box->setMaximumWidth(box->fontMetrics().horizontalAdvance('0') * (maxDigits + 3) + 12);
    return box;
}

int numberBoxNumber(QLineEdit* box) {
    if (box->text().isEmpty()) box->setText("0");
    return numberBoxValue(box->text().toStdString());
}

namespace {

// Moves the focus as Tab and Shift+Tab do.
void moveFocus(QWidget* from, bool forward) {
    QKeyEvent tab(QEvent::KeyPress, forward ? Qt::Key_Tab : Qt::Key_Backtab,
                  forward ? Qt::NoModifier : Qt::ShiftModifier);
    // The synthetic Tab passes through this same filter, which lets it through in its default
    // case.
    QCoreApplication::sendEvent(from, &tab);
}

} // namespace

void DialogKeys::watchControls() {
    for (QWidget* w : m_dialog->findChildren<QWidget*>())
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractButton*>(w) ||
            qobject_cast<QComboBox*>(w))
            w->installEventFilter(this);
}

bool DialogKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Ctrl and Alt combinations are left to the control and to shortcuts.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    const bool popupOpen = [&] {
        auto* combo = qobject_cast<QComboBox*>(widget);
        return combo && combo->view()->isVisible();
    }();
    if (popupOpen) return false;
    switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        // With m_arrows false, or on a combo box, the arrows stay with the control.
        if (!m_arrows || qobject_cast<QComboBox*>(widget)) return false;
        moveFocus(widget, key->key() == Qt::Key_Down);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A button takes Enter itself; a box or a choice hands on to the next control.
        if (qobject_cast<QPushButton*>(widget)) return false;
        moveFocus(widget, true);
        return true;
    default:
        return false;
    }
}

} // namespace tolvane
