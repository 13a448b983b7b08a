#pragma once
// The command buttons of a dialog (OK / Cancel / Help and the like) and the one way a window opens
// a help topic. Every dialog builds its button row or column here, so that the buttons look and
// behave alike: only the default button reacts to Enter, the others never become the default
// when they get the focus, and Help opens the window's topic over the dialog.

#include <QString>
#include <functional>
#include <initializer_list>
#include <vector>

#include "session/HelpTopics.h"

class QBoxLayout;
class QPushButton;
class QWidget;

namespace tolvane {

// Opens a help topic from the table; the help window comes up over the window that asks.
void ShowHelp(HelpTopicNo topic);

struct DialogButton {
    QString objectName; // "Command1", ...
    QString caption;    // "&OK", ...
    std::function<void()> clicked;
    bool isDefault = false; // the button Enter presses
};

// A "&Help" button that opens `topic`.
DialogButton helpButton(const QString& objectName, HelpTopicNo topic);

enum class ButtonPlacement {
    RowRight,  // a row under the dialog's contents, to the right
    RowCentre, // a row under the contents, centred
    Column,    // a column beside the contents, from the top
};

struct DialogButtonRow {
    QBoxLayout* layout = nullptr;
    std::vector<QPushButton*> buttons; // in the order given
};

// Makes the buttons as children of `dialog`, connected to their actions, laid out as placed.
DialogButtonRow makeDialogButtons(QWidget* dialog, std::initializer_list<DialogButton> buttons,
                                  ButtonPlacement placement = ButtonPlacement::RowRight);

} // namespace tolvane
