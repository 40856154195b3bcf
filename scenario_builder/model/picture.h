// A picture under edit, and the colours of an army picture's variants.
#pragma once

#include "platform/kit/surface.h"

namespace builder {

constexpr int kOutlineColour = 1;
constexpr int kWhiteColour = 255;

class Picture {
public:
    Picture() = default;

    // A copy of a region, with nothing but colour 0 where the source ends.
    Picture(Surface source, Rect region);

    Rect bounds() const { return {0, 0, width_, height_}; }
    Surface surface() { return {pixels_.data(), width_, height_}; }

    // The point must lie inside.
    int at(Point point) const { return pixels_[point.y * width_ + point.x]; }

    void copyTo(Surface target, Point to) const;
    void clear(int colour);
    void replace(int colour, int by);
    void floodFill(Point start, int colour);

    // What leaves the picture is lost.
    void shift(Point step, int uncoveredColour);

    friend bool operator==(const Picture&, const Picture&) = default;

private:
    int width_ = 0;
    int height_ = 0;
    Bytes pixels_;
};

// --- An army picture has a variant for each side, one for the neutrals and an extra one. ---

constexpr int kSideColours[] = {255, 60, 57, 53, 71, 21, 9, 1, 38};
constexpr int kExtraVariant = 9;
constexpr int kVariantCount = 10;

// Stands for the side's colour. It is one side's own, so that side's variant can stand for all.
constexpr int kSidePlaceholder = 9;
constexpr int kMasterVariant = 6;

// A pixel as a variant holds it.
int colourInVariant(int colour, int variant);

// The extra variant as it follows from the others: their outlines around a chequer.
int derivedExtraColour(int colour, Point at, int background);

}  // namespace builder
