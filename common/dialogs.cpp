/*
 * Opens the shared message, string and yes/no boxes and passes the user's answers on.
 * g_sharedDialogs must hold the program's own ids before a box is opened. A question stores its
 * callback and returns at once; the answer comes later, when the event handler closes the dialog
 * and calls it. Messages have no callback and close on a click or key.
 */
#include "common/dialogs.h"

#include <utility>

#include "common/resource_ids.h"
#include "library/vexa3.h"

namespace common {

SharedDialogs g_sharedDialogs;

namespace {

constexpr int kSpeedForShadows = 1200;

// Each holds the receiver of a question that is still open, from the opening of its dialog until
// closeAndAnswer takes it out. There is one place for each kind of question.
StringCallback l_callback;
YesNoCallback l_callbackyn;

int msgEvent(const xEVENT& event) {
    if (event.what == kEventLeftDown || event.what == kEventRightDown || event.what == kEventKey) {
        xCloseDialog();
    }
    return 0;
}

// Each box is first seen with its texts: it opens and is filled in one drawing.
void showMessage(std::initializer_list<MessageLine> lines, std::string_view hint) {
    using namespace ids::message;
    const host::Drawing drawing;
    const int dialog = g_sharedDialogs.message;
    // If the message box is already the current view, its texts are replaced and no second box
    // opens, so progress can be reported again and again.
    if (xCurrentView() != viewOfDialog(dialog) && !openDialog(dialog, msgEvent, nullptr)) return;
    int index = 0;
    for (const MessageLine& line : lines) {
        // A line without a value leaves the string in its place as it is. The index still
        // advances, so the later lines keep their positions.
        if (line) xSetStrv(kLines[index], *line);
        ++index;
    }
    xSetStrv(kHint, hint);
    xRefresh();
}

void questionLegal() { enableButtons({ids::kOk, ids::kCancel}); }

// The callback is taken out first, since it may ask another question of its kind.
template <class Callback, class Answer>
void closeAndAnswer(Callback& callback, const Answer& answer) {
    // The dialog is closed before the callback runs, so that a dialog opened by the callback is
    // not the one closed here.
    xCloseDialog();
    std::exchange(callback, nullptr)(answer);
    xRefresh();
}

int strEvent(const xEVENT& event) {
    if (event.what != kEventButton && event.what != kEventFieldDone) return 0;
    // Finishing the field counts as OK; the Cancel button alone gives no text.
    const bool cancelled = event.what == kEventButton && event.message == ids::kCancel;
    // Copied before the dialog closes. The callback gets a view of this local string and must copy
    // what it wants to keep.
    const std::string text = xGetStre(ids::question::kField);
    xTurnOffStre();
    closeAndAnswer(l_callback, cancelled ? std::nullopt : std::optional<std::string_view>(text));
    return 0;
}

int ynEvent(const xEVENT& event) {
    if (event.what == kEventButton) closeAndAnswer(l_callbackyn, event.message == ids::kOk);
    return 0;
}

}  // namespace

void dropShadow(int dialogId) {
    const auto dialog = xGetResource<xDIALOG>(kResDialog, dialogId);
    // The shadow is left out on slow graphics, and also when the dialog's resource is not found.
    if (dialog && xPcGraphicsSpeed() >= kSpeedForShadows) shadeDialogBands(dialog->w, dialog->h);
}

void stdPrePost(int phase) {
    if (phase == kPhaseOpened) dropShadow(g_dialog.id);
}

void stdCursor(int x, int y) {
    xSetMouseCursor(xPointOverButton(x, y) != 0 ? kHandPointer : kArrowPointer);
}

void padCursor(int x, int y) {
    const bool hand = xPointOverButton(x, y) != 0 || xPointOverPad(x, y) != 0;
    xSetMouseCursor(hand ? kHandPointer : kArrowPointer);
}

bool openDialog(int id, xEventFn event, xLegalFn legal, xDrawFn draw, xPrePostFn prePost,
                xCursorFn cursor) {
    // Success is judged by the level: it is higher afterwards if the dialog has opened.
    const int level = g_dialogLevel;
    xOpenDialog(id, prePost, draw, event, legal, cursor);
    return g_dialogLevel > level;
}

std::string fitPath(std::string_view path, int width) {
    const std::string_view drive = path.substr(0, 2);
    std::string shown(path);
    std::size_t cut = drive.size();
    while (xStringLengthId(shown, kTextFont) > width || shown.size() > ItemText::kMaxLength) {
        // The search starts past the root's backslash and drops one more leading folder each turn.
        // "C:\ARMY\BIG\X.ARM" becomes "C:\...\BIG\X.ARM", then "C:\...\X.ARM".
        cut = path.find('\\', cut + 1);
        // Stops when no later backslash is left or the next one ends the path, so the last part
        // stays whole even if it is too wide.
        if (cut == std::string_view::npos || cut + 1 == path.size()) break;
        shown = strf("%s\\...%s", drive, path.substr(cut));
    }
    return shown;
}

void sendMessage(MessageLine title, MessageLine line1, MessageLine line2) {
    showMessage({title, line1, line2}, kDismissHint);
}

void sendProgress(MessageLine title, MessageLine line1, MessageLine line2) {
    showMessage({title, line1, line2}, "");
    // Shown at once, since the caller may go on working before events are handled again.
    host::present();
}

void openStringDialog(std::string_view heading, std::string_view text0, std::string_view text1,
                      std::string_view text2, std::string_view defaultText, int maxChars,
                      StringCallback callback) {
    using namespace ids::question;
    // The default may lie in a memory block, which opening a dialog unmaps.
    const std::string text(defaultText);
    const host::Drawing drawing;
    if (!openDialog(g_sharedDialogs.string, strEvent, questionLegal)) return;
    // Stored after the dialog has opened, so a failed opening leaves the earlier callback alone.
    // The new one is then not called.
    l_callback = std::move(callback);
    setTexts(kLines, {heading, text0, text1, text2});
    // The field gets its text and its limit before it is activated for typing.
    xSetStre(kField, text);
    xSetStreMaxChars(kField, maxChars);
    xActivateBoxStre(kField);
    xRefresh();
}

void openYesNoDialog(std::string_view heading, std::string_view text0, std::string_view text1,
                     std::string_view text2, YesNoCallback callback) {
    const host::Drawing drawing;
    if (!openDialog(g_sharedDialogs.yesNo, ynEvent, questionLegal)) return;
    l_callbackyn = std::move(callback);
    setTexts(ids::question::kLines, {heading, text0, text1, text2});
    xRefresh();
}

}  // namespace common
