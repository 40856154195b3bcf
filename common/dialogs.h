// The standard dialogs of the installer, the terrain editor and the geomorph editor. None blocks:
// the answer goes to a callback once the dialog has closed, so that may open another.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "common/controls.h"
#include "common/dialog_ids.h"
#include "library/ui/layers.h"

namespace common {

// Set by each program before it opens any of them.
extern SharedDialogs g_sharedDialogs;

// --- For all dialogs of these programs ---

// Casts the shadow of the dialog that has just opened. Slow machines get none.
void dropShadow(int dialogId);

// The usual PrePost callback, which does just that.
void stdPrePost(int phase);

// The hand over a button that takes clicks, else the arrow.
void stdCursor(int x, int y);

// The hand over a pad too.
void padCursor(int x, int y);

// Opens a dialog with the usual callbacks unless given others. False when it could not be opened.
bool openDialog(int id, xEventFn event, xLegalFn legal, xDrawFn draw = nullptr,
                xPrePostFn prePost = stdPrePost, xCursorFn cursor = stdCursor);

// A path that is too wide for the text font loses folders after its drive, as in "C:\...\MAPS\".
std::string fitPath(std::string_view path, int width);

// --- Messages ---

using MessageLine = std::optional<std::string_view>;

// Opens the message box unless it is on top already, and sets the lines that are given. Any key or
// click closes it.
void sendMessage(MessageLine title, MessageLine line1, MessageLine line2);

// The same for a caller that goes on working and closes the box itself.
void sendProgress(MessageLine title, MessageLine line1, MessageLine line2);

// --- Questions. One of each kind may be open at a time. ---

// The text is absent after Cancel.
using StringCallback = std::function<void(std::optional<std::string_view> text)>;
void openStringDialog(std::string_view heading, std::string_view text0, std::string_view text1,
                      std::string_view text2, std::string_view defaultText, int maxChars,
                      StringCallback callback);

using YesNoCallback = std::function<void(bool yes)>;
void openYesNoDialog(std::string_view heading, std::string_view text0, std::string_view text1,
                     std::string_view text2, YesNoCallback callback);

}  // namespace common
