/*
 * A list widget that reports a choice on a double click or on Enter, Return or Space, and gives
 * back the number stored in the current item's user data.
 */
#include "session/windows/ChoiceList.h"

#include <QKeyEvent>

namespace tolvane {

ChoiceList::ChoiceList(QWidget* parent) : QListWidget(parent) {
    connect(this, &QListWidget::itemDoubleClicked, this, &ChoiceList::chosen);
}

std::optional<int> ChoiceList::currentChoice() const {
    const QListWidgetItem* item = currentItem();
    if (!item) return std::nullopt;
    // An item with no user data gives 0, since an empty QVariant converts to 0.
    return item->data(Qt::UserRole).toInt();
}

void ChoiceList::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // These keys are taken here and not passed on, so the list's own handling of Space and Enter
    // does not run.
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
        emit chosen();
        return;
    }
    QListWidget::keyPressEvent(event);
}

} // namespace tolvane
