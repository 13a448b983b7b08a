/*
 * Builds a dialog's command buttons as children of the dialog, in one box layout, and opens help
 * topics by their enum value. makeDialogButtons creates each push button in the order given. None
 * of them becomes the default on focus. Each click action is connected with the dialog as context,
 * and stretch goes before the buttons, after them, or on both sides according to the placement.
 */
#include "session/windows/DialogButtons.h"

#include <QBoxLayout>
#include <QPushButton>

#include "session/windows/HelpWindow.h"

namespace tolvane {

void ShowHelp(HelpTopicNo topic) {
    ShowHelpTopic(helpTopicNumber(topic));
}

DialogButton helpButton(const QString& objectName, HelpTopicNo topic) {
    return {objectName, QStringLiteral("&Help"), [topic] { ShowHelp(topic); }, false};
}

DialogButtonRow makeDialogButtons(QWidget* dialog, std::initializer_list<DialogButton> buttons,
                                  ButtonPlacement placement) {
    DialogButtonRow row;
    if (placement == ButtonPlacement::Column)
        row.layout = new QVBoxLayout;
    else
        row.layout = new QHBoxLayout;
    // Stretch before the buttons pushes a row to the right. Stretch on both sides centres it. A
    // column gets only the trailing stretch, so its buttons sit at the top.
    if (placement != ButtonPlacement::Column) row.layout->addStretch();
    for (const DialogButton& b : buttons) {
        auto* button = new QPushButton(b.caption, dialog);
        button->setObjectName(b.objectName);
        button->setAutoDefault(false);
        button->setDefault(b.isDefault);
        if (b.clicked) QObject::connect(button, &QPushButton::clicked, dialog, b.clicked);
        row.layout->addWidget(button);
        row.buttons.push_back(button);
    }
    if (placement != ButtonPlacement::RowRight) row.layout->addStretch();
    return row;
}

} // namespace tolvane
