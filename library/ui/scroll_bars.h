// Scroll bars: two arrows, a track and a thumb that stands for a value in a range.
#pragma once

extern int g_sbarDown;  // the id of the bar that the mouse holds, 0 for none

int xGetScrollbarIndex(int id);  // -1 when absent

// Rescales the value and works out a new page. The thumb follows at the next `xSetScrollbar`.
void xSetScrollbarRange(int id, int min, int max);
void xSetScrollbarPage(int id, int page);

// Clamps the value. The thumb of an enabled bar moves at once.
void xSetScrollbar(int id, int value);
int xGetScrollbar(int id);

void xEnableScrollbar(int id);
void xDisableScrollbar(int id);
int xPointOverScrollbar(int x, int y);  // 0 for none

// Whether a bar took the press, release or key. Each step is reported as `kEventScroll`.
bool xProcessScrollbarEvents(int x, int y, bool pressed, bool held, bool released);
bool xProcessScrollbarKey(int key);

// Lays the view's bars out with a range of 0 to 100. False when an image cell is missing.
bool xInitScrollbar();

void xMarkScrollbar(int id);
void xMarkAllScrollbar();
void xMarkAreaScrollbar(int x1, int y1, int x2, int y2);
void xRefreshScrollbar();
