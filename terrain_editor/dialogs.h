// The dialogs that edit the current set's terrain information, and what they share.
#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "library/ui/layers.h"

namespace terrain {

// None of them opens for a set without that information.
void initNames();
void initSettings();
void initStrat();

// Opens a dialog on the loaded information, which is freed when it closes.
bool openInfoDialog(int id, xEventFn event, xLegalFn legal, xDrawFn draw = nullptr);

// For OK: writes the information and closes the dialog. A failure is reported and leaves it open.
void writeInfoAndClose();
void reportNotWritten();

// The string dialog, for a callback that wants to hear of neither Cancel nor an empty text.
void askText(std::string_view heading, const std::array<std::string_view, 3>& lines,
             std::string_view defaultText, int maxChars,
             const std::function<void(std::string_view text)>& callback);

// Of the two buttons of a choice, the one for the present value is disabled.
void showPair(int onId, int offId, bool on, bool allowed = true);

}  // namespace terrain
