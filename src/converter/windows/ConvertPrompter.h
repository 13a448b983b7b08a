#pragma once
// What Upvane's window asks and tells, and the folder it has chosen, through one object that a
// test can stand in for. Upvane shares only the store with Tolvane, so it keeps this small seam
// of its own in place of Tolvane's Prompter and file dialogs.

#include <QPointer>
#include <QString>
#include <QWidget>

namespace tolvane::upvane {

class ConvertPrompter {
public:
    enum class Icon { None, Information, Warning, Critical };

    virtual ~ConvertPrompter() = default;
    virtual void message(const QString& title, const QString& text, Icon icon) = 0;
    // Yes or No: true for Yes. Enter answers Yes only when `yesByDefault`; a box closed without
    // an answer is No.
    virtual bool askYesNo(const QString& title, const QString& prompt, bool yesByDefault) = 0;
    // Retry or Cancel after something failed: true for Retry.
    virtual bool askRetryCancel(const QString& title, const QString& prompt) = 0;
    // A folder chosen in a folder dialog that shows `start` first; empty when cancelled.
    virtual QString chooseFolder(const QString& caption, const QString& start) = 0;
};

// The message boxes and the folder dialog, centred on `parent`.
class QtConvertPrompter : public ConvertPrompter {
public:
    explicit QtConvertPrompter(QWidget* parent = nullptr) : m_parent(parent) {}
    void message(const QString& title, const QString& text, Icon icon) override;
    bool askYesNo(const QString& title, const QString& prompt, bool yesByDefault) override;
    bool askRetryCancel(const QString& title, const QString& prompt) override;
    QString chooseFolder(const QString& caption, const QString& start) override;

private:
    QPointer<QWidget> m_parent;
};

} // namespace tolvane::upvane
