// Showing the strategic map, with its markers and the frame of the view.
#pragma once

#include "platform/base/geometry.h"

namespace builder {

// Colours the three bands anew. They stay as they are when MAPCOL.DAT or TERRINFO.DAT is missing.
void rebuildOverviewColours();

// Starts from the unmarked bands, marks the cities if asked, and shows the result. Unless forced,
// it does nothing when cities are asked for and already marked.
void drawOverview(bool showCities, bool force);

// Shows the marked bands: in the top dialog if one is open, else on the screen with the frame.
void refreshOverview();

// Add markers to the bands, with a frame around the selected one (`kNoSlot` for none).
// A frame stays until the next `drawOverview`.
void markCitiesOnOverview(int selected);
void markRuinsOnOverview(int selected);
void markSignsOnOverview(int selected);

// The square under a point of a dialog that shows the overview. Beyond the far edges it is one
// past the last.
Point squareInDialogOverview(Point where);

// Makes the view that around a square and moves its frame there. The view is not redrawn.
void moveViewFrame(int x, int y);

}  // namespace builder
