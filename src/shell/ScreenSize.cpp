/*
 * Handles the shrink-or-expand question: it proposes a starting value, checks typed text, and
 * repeats the prompt until a value is accepted or the user cancels. An accepted value is stored in
 * the constants and the constants record is written.
 */
#include "shell/ScreenSize.h"

#include "store/LeagueRecords.h"
#include "store/Numbers.h"

namespace tolvane {

std::string proposedShrinkValue(int windowSizePct) {
    // For example, a stored 50 proposes "50", while 19, 97 or 100 proposes "96". The proposal
    // range (20..96) differs from the accepted range (25..100).
    return windowSizePct > 19 && windowSizePct < 97 ? std::to_string(windowSizePct) : "96";
}

std::optional<int> acceptShrinkValue(std::string_view text) {
    // Any '.' is refused, even "50.", before the text is parsed. The double is range-checked
    // before the cast to int.
    if (text.find('.') != std::string_view::npos) return std::nullopt;
    double value = Val(text);
    if (value < 25 || value > 100) return std::nullopt;
    return static_cast<int>(value);
}

std::optional<int> askShrinkValue(League& league, Prompter& prompter) {
    std::string proposal = proposedShrinkValue(league.constants.WindowSizePct());
    for (;;) {
        std::optional<std::string> answer = prompter.input(ShrinkPrompt, ShrinkTitle, proposal);
        if (!answer) return std::nullopt;
        if (std::optional<int> value = acceptShrinkValue(*answer)) {
            league.constants.setWindowSizePct(static_cast<std::int16_t>(*value));
            std::string error = WriteConstants(league.folder, league.constants);
            // A write failure is reported, but the new value is still returned and stays in the
            // in-memory constants.
            if (!error.empty())
                prompter.message("The league settings could not be written (" + error + ").", "",
                                 Icon::Stop);
            return value;
        }
        prompter.beep();
        prompter.message(ShrinkRefused);
        // The refused text becomes the next proposal, so the user can edit what they typed instead
        // of starting over.
        proposal = *answer;
    }
}

} // namespace tolvane
