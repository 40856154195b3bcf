// Metalwork, the capitals of the titles, and smaller writing.
#pragma once

#include "content/show/painting.h"

namespace content {

const Gradient& goldMetal();
const Gradient& steelMetal();

// The shape in relief, lit from the upper left, with a dark edge and a shadow.
void paintMetal(Painting& painting, const Shape& shape, const Gradient& metal, double bevel = 99);

// Roman capitals of the given height, centred on `top`. Only the letters of the titles exist.
Shape capitals(std::string_view text, Point top, double height);

enum class Hand { Plain, Large };

// Reads the fonts, which several threads may not do at once.
void loadHands();

// Centred lines of writing, edged so that they read on any ground.
Painting writing(std::string_view text, Hand hand, Ink ink, Ink edge = solid(0x0C0810));

// Draws a picture with the middle of its top edge at `top`.
void drawCentred(Painting& painting, const Painting& picture, Point top, double opacity = 1);

}  // namespace content
