// The screen, the dialogs stacked on it, and the view of whichever is on top.
#pragma once

#include <array>

#include "library/core/events.h"
#include "library/ui/records.h"

// Any callback may be null.
using xPrePostFn = void (*)(int phase);
using xDrawFn = void (*)(int id);
using xLegalFn = void (*)();
using xCursorFn = void (*)(int x, int y);

struct xDialogCallbacks {
    xPrePostFn prePost = nullptr;
    xDrawFn draw = nullptr;
    xEventFn event = nullptr;
    xLegalFn legal = nullptr;
    xCursorFn cursor = nullptr;
};

// Level 0 is the screen and has `screen` filled in; the others have `dialog`.
struct xLAYER {
    int kind = 0;  // kResScreen or kResDialog, 0 while never used
    xSCREEN screen;
    xDIALOG dialog;
    xDialogCallbacks callbacks;
};

constexpr int kMaxDialogs = 7;

// A dialog's drop shadow may use this much of the screen around it.
constexpr int kDialogMargin = 8;

// As a coordinate of `xOpenDialogAt`: the one in the resource.
constexpr int kStoredPosition = -1000;

extern std::array<xLAYER, kMaxDialogs + 1> g_layer;
extern int g_dialogLevel;  // the number of open dialogs
extern bool g_screenOn;

// Of the layer on top.
extern xSCREEN g_screen;
extern xDIALOG g_dialog;
extern xVIEW g_view;
extern int g_xOffsetX;
extern int g_xOffsetY;
extern xDrawFn g_userdrawfn;
extern xEventFn g_eventfn;
extern xLegalFn g_legalbuttfn;
extern xCursorFn g_cursorfn;

// --- Screens. Results are 0 or an error number. ---

int xOpenScreen(int id, xPrePostFn prePost, xDrawFn draw, xEventFn event, xLegalFn legal,
                xCursorFn cursor);
void xCloseScreen();

// Draws the background in a rectangle, and the menu bar when that is touched.
void xRefreshScreen(int x1, int y1, int x2, int y2);

// --- Dialogs. One that fails to open changes nothing; an eighth is not opened, with result 0. ---

int xOpenDialog(int id, xPrePostFn prePost, xDrawFn draw, xEventFn event, xLegalFn legal,
                xCursorFn cursor);

// At a position relative to the current origin.
int xOpenDialogAt(int id, int x, int y, xPrePostFn prePost, xDrawFn draw, xEventFn event,
                  xLegalFn legal, xCursorFn cursor);

// Commits the active edit field, puts back what lay under the top dialog and revives its parent.
void xCloseDialog();

// Draws the top dialog's background in a rectangle.
int xRefreshDialog(int x1, int y1, int x2, int y2);

// The last step of `xCloseDialog`: makes the layer below current again.
void xRestoreDialog();
void xRestoreScreen();

// --- Views ---

// Loads the view with all buttons hidden, runs its Legal callback and draws it.
int xOpenView(int id, xDrawFn draw, xEventFn event, xLegalFn legal, xCursorFn cursor);

// Keeps the view of the current level in a memory block, or failing that in a file.
void xSaveView();
void xRestoreView();

void xLegalButtons();
int xCurrentView();
