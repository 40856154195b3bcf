// How the two colour dialogs show a scheme.
#pragma once

#include <string_view>

#include "common/records.h"
#include "platform/base/geometry.h"

namespace terrain {

constexpr int kFrameColour = 1;
constexpr int kBrightColour = 255;

constexpr std::string_view kTypeNames[common::kSchemeTypeCount] = {
    "Solid",   "Pattern", "Fractal",       "Raised",        "Sunken",
    "Feature", "Random",  "Random Raised", "Pattern Raised"};

// `at` is the corner of the swatch's frame. Colour 0, which lets the backdrop through, has a mark.
void fillSwatch(Point at, int colour);
void frameSwatch(Point at, int colour = kFrameColour);

// A framed colour, and a framed sample of a scheme's pattern, with a label to the right.
void drawBox(Point at, int colour, std::string_view label);
void drawPattern(Point at, const common::COLORSCHEME& scheme, std::string_view label);

// In the small font, level with a swatch at that place.
void drawLabel(Point at, std::string_view label, int colour);

}  // namespace terrain
