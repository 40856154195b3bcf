// How the main screen and the editors show the six kinds of terrain.
#pragma once

#include "geomorph_editor/geomorphs.h"

namespace geomorph {

// Sets their variable strings to the names that the current set gives them.
void showKindNames();

// A framed cell in the kind's colour.
void drawCell(const GEO& geo, int kind, Point at);

// The place of a kind's colour while no set is loaded: an empty slot, crossed out.
void drawUnusedCell(Point at);

}  // namespace geomorph
