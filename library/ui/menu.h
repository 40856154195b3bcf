// The screen's menu bar. It takes neither clicks nor keys while a dialog is open.
#pragma once

#include <string_view>

constexpr int kNoMenuItem = -1;

using xMenuDrawFn = void (*)();

extern bool g_menuTracking;       // a drop-down is open
extern xMenuDrawFn g_menudrawfn;  // draws on the bar, under the titles

// 0 or an error number.
int xOpenMenu(int id);

// Draws the titles, and with `full` the bar behind them first.
void xDrawMenuBar(bool full);

// The bar's last row; 0 without a screen that has a menu.
int xGetMenuHeight();

// Whether a point lies on an enabled title. `title` becomes its id, or -1.
bool xPointOverMenuBar(int x, int y, int& title);

// Drops a title down and follows the mouse, whichever `button` holds it, until it is released.
// After a mere click on the title it stays down until the next click or Escape.
// Both give the code of the chosen item or `kNoMenuItem`.
int xProcessMenu(int title, int button);
int xProcessMenuKey(int key);

void xSetMenuTitle(int title, bool enabled);
void xSetMenuItem(int code, bool enabled);
void xSetMenuTitleName(int title, std::string_view text);
void xSetMenuItemName(int code, std::string_view text);
void xGrayAllMenu();

void xEnableMenu();
void xDisableMenu();
bool xIsMenuOn();

// The colour of disabled text in the menu that opens next.
void xSetMenuGrayColor(int colour);
void xDefineMenuDrawFn(xMenuDrawFn draw);
