// Rectangles by their inclusive corners, which on the screen count from the current dialog's
// origin. All are clipped.
#pragma once

#include "platform/kit/surface.h"

// An outline and a filled rectangle in the current colour.
void xDrawRect(int x1, int y1, int x2, int y2);
void xFillRect(int x1, int y1, int x2, int y2);

// A bevel. The bottom and right edges own the two corners that they share with the others.
void xShadowRect(int x1, int y1, int x2, int y2, int topLeftColour, int bottomRightColour);

// Replaces every pixel by its darker colour.
void xShadeRect(int x1, int y1, int x2, int y2);

// Fill with the current colour, away from the screen. The first returns the error of `xLoadPic`.
int xFillRectBM(int bitmap, int x1, int y1, int x2, int y2);
void xFillRectMem(Surface target, int x1, int y1, int x2, int y2);
