// Buttons: pictures from a bitmap, bevelled labels, check boxes and radio buttons.
#pragma once

#include <array>

#include "library/ui/records.h"

// Ids of the button that the mouse holds and of the one highlighted under it; 0 for none.
extern int g_buttonDown;
extern int g_buttonAvailable;

int xGetButtonIndex(int id);  // -1 when absent
bool xGetButtonArea(int id, int& x1, int& y1, int& x2, int& y2);

// `state` is a ButtonState.
void xSetButton(int id, int state);

// Draws a button in a new state at once, unless it is hidden, disabled or chosen.
void xRefreshSingleButton(int id, int state);

// Hide a button and draw the background over it at once. Erasing is false when it is absent.
bool xEraseButton(int id);
void xDisableButton(int id);

void xMoveButton(int id, int x, int y, bool redraw);

// A radio button takes the value and unchecks its group; a check box flips whatever the value.
void xSetToggleButton(int id, bool value);
bool xGetToggleButton(int id);

// The id of the first button at a point that takes clicks, or that is not hidden; 0 for none.
int xPointOverButton(int x, int y);
int xPointOverButtonNotDisabled(int x, int y);

// The id of the first button that takes clicks and has the key as its shortcut, or -1.
int xProcessButtonKey(int key);

void xMarkButton(int id);
void xMarkAllButton();
void xMarkAreaButton(int x1, int y1, int x2, int y2);
void xRefreshButton();
void xDrawButton(int id);
void xDrawButtonInd(int index);

// --- The look of label and toggle buttons ---

using ColourTriple = std::array<int, 3>;

extern ColourTriple g_buttonColor;  // upper left bevel, face, lower right bevel
extern ColourTriple g_buttonHiColor;
extern ColourTriple g_buttonTextColor;  // colour, shadow colour, third colour
extern ColourTriple g_buttonTextHiColor;
extern ColourTriple g_tbuttonColor;
extern int g_buttonFont;
extern int g_buttonFlag;  // text effects
extern int g_tbuttonFont;
extern int g_tbuttonFlag;

void xSetButtonColor(int first, int face, int second);
void xSetButtonHiColor(int first, int face, int second);
void xSetButtonTextColor(int colour, int shadowColour, int thirdColour);
void xSetButtonTextHiColor(int colour, int shadowColour, int thirdColour);
void xSetButtonFont(int font, int effects);
void xSetToggleButtonFont(int font, int effects, int colour, int shadowColour, int thirdColour);
