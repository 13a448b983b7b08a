#pragma once
// Core code that must ask or tell the user goes through this interface: the application answers
// with message boxes, the tests with a scripted prompter, the command-line tool on the terminal.

#include <optional>
#include <string>
#include <string_view>

namespace tolvane {

enum class Icon { None, Information, Question, Exclamation, Stop };
enum class Answer { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };
// The buttons of an abort-retry question: Ignore only where going on without the thing that
// failed is allowed.
enum class AbortRetryButtons { AbortRetryIgnore, AbortRetry };

class Prompter {
public:
    virtual ~Prompter() = default;

    virtual void message(std::string_view text, std::string_view title = {},
                         Icon icon = Icon::Information) = 0;
    // Yes or No; Cancel when the box is closed without an answer (Esc or the close box). A
    // caller whose No throws data away acts only on an explicit No. `defaultAnswer` (Yes or No)
    // is the button Enter presses: No wherever Yes deletes, overwrites, posts or abandons typed
    // work, so that Enter alone never does any of those.
    virtual Answer askYesNo(std::string_view title, std::string_view prompt, Answer defaultAnswer,
                            Icon icon = Icon::Question) = 0;
    // Yes, No or Cancel; `defaultAnswer` as for askYesNo.
    virtual Answer askYesNoCancel(std::string_view title, std::string_view prompt,
                                  Answer defaultAnswer, Icon icon = Icon::Question) = 0;
    // Abort, Retry or (when offered) Ignore, after something failed; `defaultAnswer` is the
    // button Enter presses. A box closed without an answer is Abort, which gives up safely.
    virtual Answer askAbortRetryIgnore(std::string_view title, std::string_view prompt,
                                       AbortRetryButtons buttons, Answer defaultAnswer,
                                       Icon icon = Icon::Exclamation) = 0;
    // Ok or Cancel.
    virtual Answer askOkCancel(std::string_view title, std::string_view prompt,
                               Icon icon = Icon::Question) = 0;
    // The text typed, or nothing when cancelled.
    virtual std::optional<std::string> input(std::string_view prompt, std::string_view title,
                                             std::string_view defaultText = {}) = 0;
    virtual void beep() = 0;
};

} // namespace tolvane
