// Images: items that show an image cell, alone or stacked on each other.
#pragma once

#include "library/ui/records.h"
#include "platform/base/geometry.h"

// Draws a cell at once; a user-drawn one goes to the Draw callback. 0 or an error number.
int xDrawImageData(int cell, int x, int y);

int xGetImageIndex(int id);  // -1 when absent

// Cell 0 empties an image.
void xSetImage(int id, int cell);
int xGetImage(int id);

void xMoveImage(int id, int x, int y);
void xMoveRelImage(int id, int dx, int dy);
Point xWhereIsImage(int id);  // -1, -1 when absent

// Adding replaces the image of that id, or appends it while there is room.
xIMAGE xCreateImage(int id, int cell, int x, int y);
void xAddImage(const xIMAGE& image);

// Takes an image off the screen and out of the view at once.
void xDelImage(int id);

void xInitImage();
void xMarkImage(int id);
void xMarkAllImage();
void xMarkAreaImage(int x1, int y1, int x2, int y2);
void xRefreshImage();
