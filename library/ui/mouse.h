// The pointer, and the poll that turns what the mouse does into events.
#pragma once

#include "platform/base/geometry.h"
#include "platform/kit/kit.h"

extern int g_mouseCursor;  // the id that the program set, -1 before it has

// 0 or an error number. Cheap for the cursor that is already set.
int xSetMouseCursor(int id);
int xGetMouseCursor();

// A value that is not positive stands for the usual speed.
void xSetMouseSensitivity(int horizontal, int vertical);

// Hiding nests.
void xMouseOn();
void xMouseOff();

// These three count from the dialog's origin.
Point xMousePosition();
void xMouseMove(int x, int y);
bool xMouseOverRect(int x1, int y1, int x2, int y2);  // whether the pointer's image may overlap

// Which buttons were held at the last poll.
void xMouseButtons(bool& left, bool& right);

// The mouse poll of the system task.
void xMouseUpdateEvents();

// Keeps the presses and releases that have been taken since the last poll from becoming events.
void xDropMouseClicks();

// Lets go of the button, pad or scroll bar that the mouse holds or points at, as the view changes.
void xForgetMouseItems();

// Hides the pointer while it lives: always, or only if it overlaps a rectangle of the dialog.
class PointerHidden {
public:
    PointerHidden();
    explicit PointerHidden(Rect area);
    PointerHidden(int x1, int y1, int x2, int y2);
    ~PointerHidden();
    PointerHidden(const PointerHidden&) = delete;
    PointerHidden& operator=(const PointerHidden&) = delete;

private:
    bool hidden_;
};
