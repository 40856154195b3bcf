// What the Legal and Event callbacks of all four tools have in common.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "common/id_range.h"
#include "library/core/events.h"

namespace common {

// Under a message that waits for the user.
constexpr std::string_view kDismissHint = "Click or press any key";

void enableButtons(std::initializer_list<int> ids);
void enableButtons(IdRange ids);

// Whether the event answers a dialog of one button: a click on it, its key, or Escape, which does
// what the button does whatever its key, while the button takes clicks.
bool answersOnlyButton(const xEVENT& event);

// Up when allowed, else disabled.
void allowButton(int id, bool allowed);

// Chosen, or else as `allowButton` has it.
void showOption(int id, bool chosen, bool allowed);

// Shows one button of a row as chosen and the others up.
void showChosenButton(IdRange ids, int chosenId);

template <class Choice>
void showChoice(IdRange ids, Choice choice) {
    showChosenButton(ids, ids[choice]);
}

// If the button belongs to the row, its place there becomes the choice.
template <class Choice>
bool takeChoice(IdRange ids, int id, Choice& choice) {
    if (ids.contains(id)) choice = static_cast<Choice>(ids.indexOf(id));
    return ids.contains(id);
}

// Of two buttons in one place, shows the one for the value and erases the other.
void showSwitch(int offId, int onId, bool on, bool allowed = true);

// Sets a row of variable strings, from its first on.
void setTexts(IdRange ids, std::initializer_list<std::string_view> texts);

// A text that is wider than `width` pixels is cut and ends in dots.
std::string fitText(std::string_view text, int font, int width);

// Sets a variable string to a text that is fitted so.
void setFittedText(int id, std::string_view text, int width);

// The part of the main screen's PrePost callback that fades it in and out.
void fadeMainScreen(int phase);

// Darkens the bands to the right of and below the current dialog, which is `w` x `h`.
void shadeDialogBands(int w, int h);

}  // namespace common
