#pragma once
// Messages on the terminal for headless use. Nobody answers questions, so each is left
// unanswered: Cancel, which never throws anything away.

#include <iostream>

#include "session/Prompter.h"
#include "store/Text.h"

namespace tolvane {

class TerminalPrompter : public Prompter {
public:
    void message(std::string_view text, std::string_view, Icon) override {
        std::cerr << cp1252ToUtf8(text) << '\n';
    }
    Answer askYesNo(std::string_view, std::string_view prompt, Answer, Icon) override {
        std::cerr << cp1252ToUtf8(prompt) << " [Cancel]\n";
        return Answer::Cancel;
    }
    Answer askYesNoCancel(std::string_view, std::string_view prompt, Answer, Icon) override {
        std::cerr << cp1252ToUtf8(prompt) << " [Cancel]\n";
        return Answer::Cancel;
    }
    // Nobody can retry: the command gives up.
    Answer askAbortRetryIgnore(std::string_view, std::string_view prompt, AbortRetryButtons, Answer,
                               Icon) override {
        std::cerr << cp1252ToUtf8(prompt) << " [Abort]\n";
        return Answer::Abort;
    }
    Answer askOkCancel(std::string_view, std::string_view prompt, Icon) override {
        std::cerr << cp1252ToUtf8(prompt) << " [Cancel]\n";
        return Answer::Cancel;
    }
    std::optional<std::string> input(std::string_view, std::string_view,
                                     std::string_view) override {
        return std::nullopt;
    }
    void beep() override {}
};

} // namespace tolvane
