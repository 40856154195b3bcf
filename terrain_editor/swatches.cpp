/*
 * Paints the small framed squares that stand for colours and patterns. Frame and filling are
 * separate steps on the same geometry from frameAt(), so a caller can redraw one without the
 * other, and drawBox() joins them with a label.
 */
#include "terrain_editor/swatches.h"

#include "common/resource_ids.h"
#include "library/ui/painting.h"
#include "library/vexa3.h"
#include "terrain_editor/ids.h"

namespace terrain {
namespace {

constexpr int kLabelTop = 5;
// Measured from the frame's corner, so a label lines up with its swatch.
constexpr Point kToLabel{20, 0};

Rect frameAt(Point at) { return {at.x, at.y, ids::kSwatchSide, ids::kSwatchSide}; }

}  // namespace

void fillSwatch(Point at, int colour) {
    // One pixel smaller on each side, so that filling leaves the frame intact.
    const Rect inside = frameAt(at).grown(-1);
    if (colour == 0) {
        blitArea(ids::bitmaps::kOwn, ids::bitmaps::kNoColour, inside.origin(), false);
    } else {
        fillArea(inside, colour);
    }
}

void frameSwatch(Point at, int colour) { outlineArea(frameAt(at), colour); }

void drawBox(Point at, int colour, std::string_view label) {
    frameSwatch(at);
    fillSwatch(at, colour);
    drawLabel(at + kToLabel, label, kBrightColour);
}

void drawPattern(Point at, const common::COLORSCHEME& scheme, std::string_view label) {
    using common::kPatternSide;
    const Rect inside = frameAt(at).grown(-1);
    for (int y = 0; y < inside.h; ++y) {
        for (int x = 0; x < inside.w; ++x) {
            // The pattern is stored row by row, and the remainders repeat it over the swatch. Its
            // entries are slots of Color, not colours.
            const int slot = scheme.Pattern[y % kPatternSide * kPatternSide + x % kPatternSide];
            const int colour = scheme.Color[slot];
            // Colour 0 has no mark here as in fillSwatch(); its pixels take the frame's colour.
            xSetColor(colour == 0 ? kFrameColour : colour);
            xSetPixel(inside.x + x, inside.y + y);
        }
    }
    frameSwatch(at);
    drawLabel(at + kToLabel, label, kBrightColour);
}

void drawLabel(Point at, std::string_view label, int colour) {
    if (label.empty()) return;
    xDrawFont(common::kSmallFont, at.x, at.y + kLabelTop, label, colour, 0, 0, kPlainText,
              kAlignLeft);
}

}  // namespace terrain
