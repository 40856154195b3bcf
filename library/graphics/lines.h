// Pixels and lines in the current colour. Screen coordinates count from the current dialog's
// origin, and whatever falls outside the screen or the bitmap is left out.
#pragma once

#include "platform/base/geometry.h"

// Where a point of the current dialog lies on the screen.
Point xScreenPoint(int x, int y);

int xGetPixel(int x, int y);
void xSetPixel(int x, int y);

// A bitmap that cannot be loaded gives its error number as the colour, and is not written.
int xGetPixelBM(int bitmap, int x, int y);
void xSetPixelBM(int bitmap, int x, int y);

// Sets the graphics position. Every line leaves it at its end.
void xMove(int x, int y);

// The Rel and Abs forms start at the graphics position.
void xLine(int x1, int y1, int x2, int y2);
void xLineRel(int dx, int dy);
void xLineAbs(int x, int y);

// The same by XOR, so that drawing a line twice removes it.
void xXorLine(int x1, int y1, int x2, int y2);
void xXorLineRel(int dx, int dy);
void xXorLineAbs(int x, int y);

void xHLine(int x, int y, int length);
void xVLine(int x, int y, int length);

void xLineBM(int bitmap, int x1, int y1, int x2, int y2);
