// The refresh cycle, and the stack of saved screen regions.
//
// Operations on items find them by id in the current view and do nothing for an id it lacks. Unless
// they say otherwise they only mark an item, and the next refresh draws it.
#pragma once

// Draws the marked items of every kind but pads.
void xRefresh();

// Draws the background and the items on it: all over, or in a rectangle of the top layer.
void xRedraw();
void xRedrawArea(int x1, int y1, int x2, int y2);

// Push and pop a rectangle of the screen, as far as it lies on it. 0 or an error number.
int xSaveRegion(int x, int y, int w, int h);
int xRestoreRegion();
