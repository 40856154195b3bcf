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
};
