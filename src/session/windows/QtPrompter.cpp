/*
 * Implements the Prompter through QMessageBox and QInputDialog, each shown modally with exec().
 * Every box is owned by the active modal window if there is one, or else by the parent widget. A
 * box given no title carries the program's name. The standard button that was clicked is mapped
 * back to an Answer. Each ask method chooses the buttons offered and which of them Enter and Esc
 * press.
 */
#include "session/windows/QtPrompter.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

#include "session/windows/Codec.h"

namespace tolvane {

namespace {

// Exclamation maps to Warning and Stop to Critical; the return after the switch covers a value
// outside the enum.
QMessageBox::Icon boxIcon(Icon icon) {
    switch (icon) {
    case Icon::None:
        return QMessageBox::NoIcon;
    case Icon::Information:
        return QMessageBox::Information;
    case Icon::Question:
        return QMessageBox::Question;
    case Icon::Exclamation:
        return QMessageBox::Warning;
    case Icon::Stop:
        return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

// A box without a title of its own carries the program's name, as message boxes always did.
QString boxTitle(std::string_view title) {
    return title.empty() ? QStringLiteral("Tolvane") : toQString(title);
}

// exec() returns the StandardButton that was clicked; any button not listed here, Cancel among
// them, reads as Cancel.
Answer fromButton(int button) {
    switch (button) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Ok:
        return Answer::Ok;
    case QMessageBox::Abort:
        return Answer::Abort;
    case QMessageBox::Retry:
        return Answer::Retry;
    case QMessageBox::Ignore:
        return Answer::Ignore;
    default:
        return Answer::Cancel;
    }
}

// Any default other than No puts Enter on Yes, including a default of Cancel.
QMessageBox::StandardButton yesOrNoButton(Answer answer) {
    return answer == Answer::No ? QMessageBox::No : QMessageBox::Yes;
}

} // namespace

// The active modal window comes first, so a box raised while a dialog is open sits over that
// dialog. m_parent is a QPointer and yields null once its widget is gone.
QWidget* QtPrompter::owner() const {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return m_parent;
}

void QtPrompter::message(std::string_view text, std::string_view title, Icon icon) {
    // Only OK is offered, so the result of exec() is not needed.
    QMessageBox box(boxIcon(icon), boxTitle(title), toQString(text), QMessageBox::Ok, owner());
    box.exec();
}

// Shared by the boxes whose buttons match their answers one for one; the caller picks the button
// set and the one Enter presses.
static Answer ask(QWidget* owner, std::string_view title, std::string_view prompt, Icon icon,
                  QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton) {
    QMessageBox box(boxIcon(icon), boxTitle(title), toQString(prompt), buttons, owner);
    box.setDefaultButton(defaultButton);
    return fromButton(box.exec());
}

Answer QtPrompter::askYesNo(std::string_view title, std::string_view prompt, Answer defaultAnswer,
                            Icon icon) {
    // Yes and No only, as the question shows them; Esc and the close box answer through a
    // hidden Cancel button, so that a box closed without an answer is not taken for No.
    QMessageBox box(boxIcon(icon), boxTitle(title), toQString(prompt),
                    QMessageBox::Yes | QMessageBox::No, owner());
    box.setDefaultButton(yesOrNoButton(defaultAnswer));
    QPushButton* unanswered = box.addButton(QMessageBox::Cancel);
    unanswered->hide();
    box.setEscapeButton(unanswered);
    // Yes or No, or Cancel when the box was closed without an answer.
    return fromButton(box.exec());
}

Answer QtPrompter::askYesNoCancel(std::string_view title, std::string_view prompt,
                                  Answer defaultAnswer, Icon icon) {
    // Cancel is a visible button here, so Esc and the close box answer Cancel, and Enter goes to
    // Yes unless No is the default.
    return ask(owner(), title, prompt, icon,
               QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
               yesOrNoButton(defaultAnswer));
}

Answer QtPrompter::askAbortRetryIgnore(std::string_view title, std::string_view prompt,
                                       AbortRetryButtons buttons, Answer defaultAnswer, Icon icon) {
    // With AbortRetry only, no Ignore button is offered.
    const bool ignoreOffered = buttons == AbortRetryButtons::AbortRetryIgnore;
    QMessageBox::StandardButtons offered = QMessageBox::Abort | QMessageBox::Retry;
    if (ignoreOffered) offered |= QMessageBox::Ignore;
    QMessageBox box(boxIcon(icon), boxTitle(title), toQString(prompt), offered, owner());
    // Enter defaults to Retry, and an Ignore default counts only when Ignore is shown. For
    // example, AbortRetry with a default of Ignore puts Enter on Retry.
    QMessageBox::StandardButton enter = QMessageBox::Retry;
    if (defaultAnswer == Answer::Abort) enter = QMessageBox::Abort;
    if (defaultAnswer == Answer::Ignore && ignoreOffered) enter = QMessageBox::Ignore;
    box.setDefaultButton(enter);
    // Esc and the close box answer Abort.
    box.setEscapeButton(QMessageBox::Abort);
    const Answer answer = fromButton(box.exec());
    // Anything but Retry or Ignore becomes Abort, so the caller always gets one of the three
    // answers.
    return answer == Answer::Retry || answer == Answer::Ignore ? answer : Answer::Abort;
}

Answer QtPrompter::askOkCancel(std::string_view title, std::string_view prompt, Icon icon) {
    // OK is the Enter button; Cancel, Esc or the close box read as Cancel through fromButton.
    return ask(owner(), title, prompt, icon, QMessageBox::Ok | QMessageBox::Cancel,
               QMessageBox::Ok);
}

std::optional<std::string> QtPrompter::input(std::string_view prompt, std::string_view title,
                                             std::string_view defaultText) {
    bool ok = false;
    // ok is false when the dialog is cancelled, which returns nullopt; an accepted empty text
    // returns an empty string instead.
    QString text = QInputDialog::getText(owner(), boxTitle(title), toQString(prompt),
                                         QLineEdit::Normal, toQString(defaultText), &ok);
    if (!ok) return std::nullopt;
    // Converted back through the codec into the byte text the Prompter interface uses.
    return fromQString(text);
}

void QtPrompter::beep() {
    QApplication::beep();
}

} // namespace tolvane
