// The builder's modal boxes. Each runs a loop of its own and returns the answer; one that cannot be
// opened answers as if it had been cancelled.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace builder {

// Stays until any key or click.
void messageBox(std::string_view first, std::optional<std::string_view> second = std::nullopt);

// A message of what has therefore not happened, and of the file that could not be written.
void reportUnwritten(std::string_view outcome, std::string_view path);

bool askYesNo(std::string_view title, std::string_view line1, std::string_view line2,
              std::string_view line3, std::string_view question);

// `text` is offered for editing and changes only when the result is true.
bool askString(std::string_view title, std::string_view line1, std::string_view line2,
               std::string& text, bool offerCancel, int maxChars);

enum class SaveChoice { Save = 1, Discard, Cancel };
SaveChoice askThreeChoice(std::string_view title, std::string_view line1, std::string_view line2);

// Shows while the caller works. Closing closes whichever dialog is on top, if any.
void showWaitBox(std::string_view first, std::optional<std::string_view> second = std::nullopt);
void closeWaitBox();

// True, after telling the user that `what` cannot be edited, when the scenario is locked.
bool checkScenarioLocked(std::string_view what);

}  // namespace builder
