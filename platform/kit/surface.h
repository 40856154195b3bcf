// Rectangles of pixels in memory. Whatever draws on one clips to it.
#pragma once

#include "platform/base/fields.h"
#include "platform/base/geometry.h"

// One byte a pixel, rows from top to bottom without gaps. It does not own the pixels.
struct Surface {
    std::uint8_t* pixels = nullptr;
    int width = 0;
    int height = 0;

    Rect bounds() const { return {0, 0, width, height}; }
    std::uint8_t* row(int y) const { return pixels + static_cast<std::ptrdiff_t>(y) * width; }

    // 0 outside.
    int pixel(Point at) const { return bounds().contains(at) ? row(at.y)[at.x] : 0; }

    void plot(Point at, int colour) const {
        if (bounds().contains(at)) row(at.y)[at.x] = static_cast<std::uint8_t>(colour);
    }

    void fill(Rect area, int colour) const {
        area = area.clippedTo(bounds());
        if (area.empty()) return;
        for (int y = area.y; y <= area.bottom(); ++y) std::memset(row(y) + area.x, colour, area.w);
    }
};
