// Pads: areas that report presses, drags and releases. Only `xRefreshPads` draws them.
#pragma once

#include "library/ui/records.h"

extern int g_padDown;  // the id of the pad that the mouse holds, 0 for none

int xGetPadsIndex(int id);  // -1 when absent

// Replaces the pad of that id, or appends it while there is room.
void xAddPads(const xPAD& pad);
void xDelPads(int id);
void xMovePads(int id, int x, int y, bool redraw);

void xEnablePads(int id);
void xDisablePads(int id);

// The id of the first enabled pad at a point, 0 for none.
int xPointOverPad(int x, int y);

void xInitPads();
void xMarkPads(int id);
void xMarkAllPads();
void xMarkAreaPads(int x1, int y1, int x2, int y2);
void xRefreshPads();

// Through the Draw callback or from the pad's image cell. 0 or an error number.
int xDrawPadsInd(int index);
