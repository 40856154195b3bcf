/*
 * Sets the state of buttons, fills variable strings and draws the fades and shadows that dialogs
 * share. The button helpers build on one another: showOption and showSwitch leave the choice
 * between up and disabled to allowButton. They address the controls by id, and some read g_view
 * directly, so the view they are meant for must be the current one.
 */
#include "common/controls.h"

#include "common/resource_ids.h"
#include "library/core/keys.h"
#include "library/graphics/fonts.h"
#include "library/graphics/palette.h"
#include "library/graphics/rectangles.h"
#include "library/ui/buttons.h"
#include "library/ui/layers.h"
#include "library/ui/strings.h"

namespace common {

bool answersOnlyButton(const xEVENT& event) {
    if (event.what == kEventButton) return true;
    // The count is tested before buttons[0] is read, so a view without buttons answers no.
    if (event.what != kEventKey || event.message != kKeyEscape || g_view.numbuttons < 1) {
        return false;
    }
    const int state = g_view.buttons[0].state;
    return state == kButtonUp || state == kButtonHighlighted;
}

void enableButtons(std::initializer_list<int> ids) {
    for (const int id : ids) xSetButton(id, kButtonUp);
}

void enableButtons(IdRange ids) {
    for (int i = 0; i < ids.count; ++i) xSetButton(ids[i], kButtonUp);
}

void allowButton(int id, bool allowed) { xSetButton(id, allowed ? kButtonUp : kButtonDisabled); }

void showOption(int id, bool chosen, bool allowed) {
    chosen ? xSetButton(id, kButtonChosen) : allowButton(id, allowed);
}

void showChosenButton(IdRange ids, int chosenId) {
    for (int i = 0; i < ids.count; ++i) {
        xSetButton(ids[i], ids[i] == chosenId ? kButtonChosen : kButtonUp);
    }
}

void showSwitch(int offId, int onId, bool on, bool allowed) {
    const int shown = on ? onId : offId;
    // Both buttons share one place, so the unwanted one is erased first and the shown one is
    // marked afterwards, to be drawn over it.
    xDisableButton(on ? offId : onId);
    allowButton(shown, allowed);
    xMarkButton(shown);
}

void setTexts(IdRange ids, std::initializer_list<std::string_view> texts) {
    int index = 0;
    for (const std::string_view text : texts) xSetStrv(ids[index++], text);
}

std::string fitText(std::string_view text, int font, int width) {
    std::string shown(text);
    // Each turn shortens the original text and adds the dots anew, so they do not multiply and are
    // part of the measured width. If not even one character fits, the result is "..." whatever its
    // width.
    while (!text.empty() && xStringLengthId(shown, font) > width) {
        text.remove_suffix(1);
        shown = strf("%s...", text);
    }
    return shown;
}

void setFittedText(int id, std::string_view text, int width) {
    const int index = xGetStrvIndex(id);
    // The string's own font is used for measuring. An id that the view lacks gives a negative
    // index and is passed over.
    if (index >= 0) xSetStrv(id, fitText(text, g_view.strv[index].font, width));
}

void fadeMainScreen(int phase) {
    // The palette is black while the screen is drawn, so the picture first appears with the fade.
    if (phase == kPhaseBeforeDraw) xSetPal(kBlackPalette);
    if (phase == kPhaseOpened) xFadeToPal(kGamePalette);
    if (phase == kPhaseClosing) xFadeToPal(kBlackPalette);
}

void shadeDialogBands(int w, int h) {
    constexpr int kLast = kDialogMargin - 1;
    // The corners are inclusive and the bands do not overlap, or their corner would be darkened
    // twice. With a margin of 8, a 100 x 50 dialog gets x 100 to 107, y 8 to 57 on the right, and
    // x 8 to 99, y 50 to 57 below.
    xShadeRect(w, kDialogMargin, w + kLast, h + kLast);
    xShadeRect(kDialogMargin, h, w - 1, h + kLast);
}

}  // namespace common
