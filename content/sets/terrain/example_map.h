// EXAMPLE.PCX: an island realm, one pixel a square, ready for the builder's Import Map.
#pragma once

#include "content/toolkit/canvas.h"
#include "platform/base/colour.h"

namespace content {

Canvas exampleMap();

// Gives the pixel values the colours of their terrain, for whoever opens the file in a paint
// program.
Palette exampleMapPalette();

}  // namespace content
