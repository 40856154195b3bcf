/*
 * Keeps a picture as one byte per pixel, copies it from and to surfaces and edits it in place,
 * while two free functions work out single pixels of an army picture's variants.
 */
#include "scenario_builder/model/picture.h"

#include "scenario_builder/model/flood_fill.h"

namespace builder {

static_assert(kSideColours[kMasterVariant] == kSidePlaceholder);

Picture::Picture(Surface source, Rect region)
    : width_(region.w), height_(region.h), pixels_(static_cast<std::size_t>(region.w) * region.h) {
    forEachSquare(bounds(), [&](int x, int y) {
        surface().plot({x, y}, source.pixel(region.origin() + Point{x, y}));
    });
}

void Picture::copyTo(Surface target, Point to) const {
    forEachSquare(bounds(), [&](int x, int y) { target.plot(to + Point{x, y}, at({x, y})); });
}

void Picture::clear(int colour) { surface().fill(bounds(), colour); }

void Picture::replace(int colour, int by) {
    std::ranges::replace(pixels_, colour, static_cast<std::uint8_t>(by));
}

void Picture::floodFill(Point start, int colour) {
    const auto pixelAt = [&](Point point) -> auto& { return surface().row(point.y)[point.x]; };
    builder::floodFill(bounds(), start, pixelAt, static_cast<std::uint8_t>(colour));
}

void Picture::shift(Point step, int uncoveredColour) {
    // The copy is needed because clear() overwrites the very pixels that are then drawn at their
    // new place.
    const Picture old = *this;
    clear(uncoveredColour);
    old.copyTo(surface(), step);
}

int colourInVariant(int colour, int variant) {
    // The extra variant, 9, lies past the end of the nine side colours, so it is ruled out before
    // the lookup. Colour 9 becomes 255 in variant 0 and stays 9 in variant 6.
    return colour == kSidePlaceholder && variant != kExtraVariant ? kSideColours[variant] : colour;
}

int derivedExtraColour(int colour, Point at, int background) {
    if (colour == kOutlineColour || colour == background) return colour;
    return (at.x + at.y) % 2 == 0 ? kWhiteColour : background;
}

}  // namespace builder
