// What every dialog of the builder has in common.
#pragma once

#include "common/controls.h"
#include "library/vexa3.h"

namespace builder {

using common::allowButton;
using common::enableButtons;
using common::IdRange;
using common::setTexts;
using common::showChoice;
using common::showOption;
using common::showSwitch;
using common::takeChoice;

// The usual PrePost callback: the drop shadow once open, and Legal again when a child has closed.
void dialogPrePost(int phase);

// The usual Cursor callback: the arrow everywhere.
void dialogCursor(int x, int y);

// False when the dialog could not be opened.
bool openDialog(int id, xEventFn event, xLegalFn legal, xDrawFn draw = nullptr,
                xPrePostFn prePost = dialogPrePost, xCursorFn cursor = dialogCursor);

// Casts the shadow of the dialog that has just opened. Slow machines get none.
void dropDialogShadow(int id);

// Writes the screen to the first free one of screen00.pcx to screen99.pcx.
void saveScreenshot();

// Makes Alt-F10 save a screenshot on the screen and in every dialog, before any of them sees it.
void installScreenshotKey();

}  // namespace builder
