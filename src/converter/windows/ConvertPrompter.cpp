/*
 * Shows the prompter's messages and questions as modal Qt message boxes and its folder question as
 * Qt's directory dialog, each over the window given at construction. Each method builds its box,
 * runs it with exec and turns the button pressed into the interface's plain answer.
 */
#include "converter/windows/ConvertPrompter.h"

#include <QFileDialog>
#include <QMessageBox>

namespace tolvane::upvane {

namespace {

QMessageBox::Icon boxIcon(ConvertPrompter::Icon icon) {
    switch (icon) {
    case ConvertPrompter::Icon::None:
        return QMessageBox::NoIcon;
    case ConvertPrompter::Icon::Information:
        return QMessageBox::Information;
    case ConvertPrompter::Icon::Warning:
        return QMessageBox::Warning;
    case ConvertPrompter::Icon::Critical:
        return QMessageBox::Critical;
    }
    // Reached only for a value outside the four named icons, which then shows no icon.
    return QMessageBox::NoIcon;
}

} // namespace

void QtConvertPrompter::message(const QString& title, const QString& text, Icon icon) {
    // m_parent is a QPointer, so a parent destroyed meanwhile leaves the box without a parent
    // rather than with a dangling one.
    QMessageBox box(boxIcon(icon), title, text, QMessageBox::Ok, m_parent);
    box.exec();
}

bool QtConvertPrompter::askYesNo(const QString& title, const QString& prompt, bool yesByDefault) {
    QMessageBox box(QMessageBox::Question, title, prompt, QMessageBox::Yes | QMessageBox::No,
                    m_parent);
    box.setDefaultButton(yesByDefault ? QMessageBox::Yes : QMessageBox::No);
    // Escape or the close button ends exec with a result other than Yes, so a dismissed box counts
    // as No.
    return box.exec() == QMessageBox::Yes;
}

bool QtConvertPrompter::askRetryCancel(const QString& title, const QString& prompt) {
    QMessageBox box(QMessageBox::Critical, title, prompt, QMessageBox::Retry | QMessageBox::Cancel,
                    m_parent);
    // Any result but Retry, closing the box included, reads as Cancel.
    return box.exec() == QMessageBox::Retry;
}

QString QtConvertPrompter::chooseFolder(const QString& caption, const QString& start) {
    return QFileDialog::getExistingDirectory(m_parent, caption, start);
}

} // namespace tolvane::upvane
