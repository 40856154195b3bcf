// The main screen, on which the map is painted. It draws nothing while a dialog is open, and
// brings all of itself up to date when the last one closes.
#pragma once

namespace builder {

// Opens it on a blank scenario, after rebuilding the catalogues if asked. 0, an error number of the
// library, or kTemplateMissing, which has been told on the console already.
constexpr int kTemplateMissing = 100;
int initMainScreen(bool rescan);

// Updates the toolbar, and whichever of the three is asked for.
void refreshMainScreen(bool view, bool overview, bool panel);

// The names of the scenario and its sets, and the counts of cities and ruins.
void refreshInfoPanel();

// For long work. The pointer is itself again once the program waits for the user.
void showBusyPointer();

}  // namespace builder
