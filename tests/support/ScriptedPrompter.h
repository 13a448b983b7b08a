/*
 * Every kind of question goes through next, which records the question with its kind and default
 * and then pops the front answer. Input boxes draw from a separate queue of optional texts.
 * Messages and beeps are only recorded. A question or input box with nothing queued throws
 * logic_error, so an unscripted dialog fails the test. allAnswered shows whether any queued answer
 * was left unused.
 */
#pragma once
// A prompter for tests: answers come from a queue, and every text shown is recorded.

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "session/Prompter.h"

namespace tolvane::test {

class ScriptedPrompter : public Prompter {
public:
    struct Shown {
        // "message", "yesNo", "yesNoCancel", "abortRetryIgnore", "abortRetry", "okCancel",
        // "input", "beep"
        std::string kind;
        std::string title;
        std::string text;
        // The button Enter presses, for the Yes/No and Abort/Retry questions; Ok for every other
        // kind.
        Answer defaultAnswer = Answer::Ok;
    };

    // Queue the answers the next questions get, in order.
    void answer(Answer a) { m_answers.push_back(a); }
    // Input boxes draw only from this queue, never from the answers queue; an empty optional is
    // returned just as it was queued.
    void answerInput(std::optional<std::string> text) { m_inputs.push_back(std::move(text)); }

    const std::vector<Shown>& shown() const { return m_shown; }
    // Keeps only the texts of kind "message", in the order they were shown; titles are dropped.
    std::vector<std::string> messages() const {
        std::vector<std::string> out;
        for (const Shown& s : m_shown)
            if (s.kind == "message") out.push_back(s.text);
        return out;
    }
    int beeps() const {
        int n = 0;
        for (const Shown& s : m_shown)
            n += s.kind == "beep";
        return n;
    }
    // Both queues must be empty: a test that queued more answers than it was asked sees false.
    bool allAnswered() const { return m_answers.empty() && m_inputs.empty(); }

    void message(std::string_view text, std::string_view title, Icon) override {
        m_shown.push_back({"message", std::string(title), std::string(text)});
    }
    Answer askYesNo(std::string_view title, std::string_view prompt, Answer defaultAnswer,
                    Icon) override {
        return next("yesNo", title, prompt, defaultAnswer);
    }
    Answer askYesNoCancel(std::string_view title, std::string_view prompt, Answer defaultAnswer,
                          Icon) override {
        return next("yesNoCancel", title, prompt, defaultAnswer);
    }
    Answer askAbortRetryIgnore(std::string_view title, std::string_view prompt,
                               AbortRetryButtons buttons, Answer defaultAnswer, Icon) override {
        // The recorded kind tells apart the two button sets this one call can show.
        const bool ignoreOffered = buttons == AbortRetryButtons::AbortRetryIgnore;
        const Answer a =
            next(ignoreOffered ? "abortRetryIgnore" : "abortRetry", title, prompt, defaultAnswer);
        // A queued answer the shown buttons do not offer throws. Only Abort and Retry are valid,
        // plus Ignore when it is offered; for example, Ignore queued for an Abort/Retry question
        // throws.
        if (a != Answer::Abort && a != Answer::Retry && (a != Answer::Ignore || !ignoreOffered))
            throw std::logic_error("no such button on the question: " + std::string(prompt));
        return a;
    }
    Answer askOkCancel(std::string_view title, std::string_view prompt, Icon) override {
        // Ok/Cancel questions are recorded with Ok as their default.
        return next("okCancel", title, prompt);
    }
    std::optional<std::string> input(std::string_view prompt, std::string_view title,
                                     std::string_view) override {
        // The box is recorded before the queue is checked, so shown() lists it even when the call
        // throws.
        m_shown.push_back({"input", std::string(title), std::string(prompt)});
        if (m_inputs.empty())
            throw std::logic_error("unexpected input box: " + std::string(prompt));
        auto text = m_inputs.front();
        m_inputs.pop_front();
        return text;
    }
    // Recorded with an empty title and text; beeps() counts these entries.
    void beep() override { m_shown.push_back({"beep", "", ""}); }

private:
    Answer next(const char* kind, std::string_view title, std::string_view prompt,
                Answer defaultAnswer = Answer::Ok) {
        // As with input, the question is recorded before the empty-queue check.
        m_shown.push_back({kind, std::string(title), std::string(prompt), defaultAnswer});
        if (m_answers.empty())
            throw std::logic_error("unexpected question: " + std::string(prompt));
        Answer a = m_answers.front();
        m_answers.pop_front();
        return a;
    }

    std::deque<Answer> m_answers;
    std::deque<std::optional<std::string>> m_inputs;
    std::vector<Shown> m_shown;
};

} // namespace tolvane::test
