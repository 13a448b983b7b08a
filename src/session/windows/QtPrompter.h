#pragma once
// The application's prompter: message boxes, input boxes and the system beep. Texts arrive as
// Windows-1252 bytes and are shown through the codec.

#include <QPointer>
#include <QWidget>

#include "session/Prompter.h"

namespace tolvane {

class QtPrompter : public Prompter {
public:
    explicit QtPrompter(QWidget* parent = nullptr) : m_parent(parent) {}
    // The window the boxes are centred on.
    void setParentWidget(QWidget* parent) { m_parent = parent; }

    void message(std::string_view text, std::string_view title = {},
                 Icon icon = Icon::Information) override;
    Answer askYesNo(std::string_view title, std::string_view prompt, Answer defaultAnswer,
                    Icon icon = Icon::Question) override;
    Answer askYesNoCancel(std::string_view title, std::string_view prompt, Answer defaultAnswer,
                          Icon icon = Icon::Question) override;
    Answer askAbortRetryIgnore(std::string_view title, std::string_view prompt,
                               AbortRetryButtons buttons, Answer defaultAnswer,
                               Icon icon = Icon::Exclamation) override;
    Answer askOkCancel(std::string_view title, std::string_view prompt,
                       Icon icon = Icon::Question) override;
    std::optional<std::string> input(std::string_view prompt, std::string_view title,
                                     std::string_view defaultText = {}) override;
    void beep() override;

private:
    QWidget* owner() const;
    QPointer<QWidget> m_parent;
};

} // namespace tolvane
