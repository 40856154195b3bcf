// The main screen's view of 9 x 9 squares. Nothing is drawn while a dialog is open; the screen
// catches up when the last one closes.
#pragma once

#include "scenario_builder/model/scenario.h"

namespace builder {

void redrawMapView();

// Only a square that is in view.
void redrawSquare(int x, int y);

// Both keep the whole view on the map, and redraw it.
void setViewCentre(int x, int y);
void scrollView(Direction direction);

// The column and row of the view at a point of the screen.
Point screenToSquare(int px, int py);

// A tile of the bound terrain set, and a road piece over what is there. `target` is a bitmap or
// `kOnScreen`. A tile that the set cannot have is drawn as plain, and such a piece not at all.
void drawTile(int tile, int target, Point to);
void drawRoadPiece(int piece, int target, Point to);

}  // namespace builder
