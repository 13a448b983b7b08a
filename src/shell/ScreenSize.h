#pragma once
// "&Shrink or Expand Main Screen": the main window's height as a percentage of the screen,
// kept in the constants' WindowSizePct.

#include <optional>
#include <string>
#include <string_view>

#include "session/Prompter.h"
#include "store/League.h"

namespace tolvane {

inline constexpr const char* ShrinkTitle = "Amount to shrink screen 25 to 100 Percent ";
inline constexpr const char* ShrinkPrompt = "Enter percentage amount to shrink main screen.\n"
                                            "without the decimal point\n"
                                            "Example...\n"
                                            "50 will shrink it in half\n"
                                            "100 will make it full screen\n"
                                            "96 Will shrink it enough\n"
                                            "\n"
                                            " for the task bar to show";
inline constexpr const char* ShrinkRefused = "Must be between 25 and 100 no decimals";
inline constexpr const char* ShrinkCannotResize =
    "Can't resize window, click Max button and try again";

// The value the input box proposes: the stored percentage when it lies within 20..96, else 96.
std::string proposedShrinkValue(int windowSizePct);

// A typed answer: the percentage 25..100, or nothing when it is refused (out of range, or with a
// decimal point).
std::optional<int> acceptShrinkValue(std::string_view text);

// Asks until an acceptable value is typed, beeping and explaining each refusal; Cancel ends the
// question without a change. The value is stored in the constants and the constants record is
// written. Returns the percentage, or nothing when cancelled.
std::optional<int> askShrinkValue(League& league, Prompter& prompter);

} // namespace tolvane
