/*
 * Turns the screen's palette pixels into window pixels of any size, and converts points between
 * the two. viewIn places the picture in the window, and the other conversions take the rectangle
 * it returns. changedArea finds what differs between two frames, and scaleArea redraws just the
 * window pixels which that touches. Axis does the sums for one direction, in whole numbers
 * throughout, so a part drawn alone equals the same part of a full redraw.
 */
#include "platform/host/scaler.h"

#include <cstring>
#include <vector>

namespace host {
namespace {

using Row = std::vector<std::uint32_t>;

constexpr std::uint32_t kWhole = 256;

// A window pixel shows the screen pixel `first`, and `share` parts in 256 of the one after it.
struct Tap {
    int first;
    std::uint32_t share;
};

struct Axis {
    int screen;
    int window;

    // First and last window pixel that a screen pixel touches. From 640 to 960, pixel 0 covers 0
    // to 1 and pixel 1 covers 1 to 2, so the two share window pixel 1.
    int firstOver(int pixel) const { return pixel * window / screen; }
    int lastOver(int pixel) const { return ((pixel + 1) * window - 1) / screen; }

    Tap tap(int index) const {
        const int first = index * screen / window;
        // Measured in units where a window pixel is `screen` wide and a screen pixel `window`.
        // From 640 to 960, index 1 begins in pixel 0 and reaches 1280 - 960 = 320 units into pixel
        // 1, a share of 128. At the last index nothing lies beyond, so first + 1 never leaves the
        // screen.
        const int beyond = std::max((index + 1) * screen - (first + 1) * window, 0);
        return {first, beyond * kWhole / screen};
    }
};

std::uint32_t blend(std::uint32_t a, std::uint32_t b, std::uint32_t share) {
    const auto mix = [=](std::uint32_t mask) {
        // Red and blue are mixed in one go, as the gap between them takes the fraction, which the
        // mask then removes. The weights add up to 256, so nothing overflows 32 bits.
        return ((a & mask) * (kWhole - share) + (b & mask) * share) / kWhole & mask;
    };
    return mix(0xFF00FF) | mix(0x00FF00);
}

const std::uint8_t* rowOf(const Display& display, int y) {
    return &display.pixels[static_cast<std::size_t>(y) * kScreenWidth];
}

}  // namespace

Rect viewIn(int windowWidth, int windowHeight) {
    // A window of 1000 x 600 gives a view of 800 x 600 at 100, 0. Neither side drops below 1,
    // because other code divides by them.
    const int w = std::max(std::min(windowWidth, windowHeight * kScreenWidth / kScreenHeight), 1);
    const int h = std::max(std::min(windowHeight, windowWidth * kScreenHeight / kScreenWidth), 1);
    return {(windowWidth - w) / 2, (windowHeight - h) / 2, w, h};
}

Point windowToScreen(Point at, Rect view) {
    return {std::clamp((at.x - view.x) * kScreenWidth / view.w, 0, kScreenRect.right()),
            std::clamp((at.y - view.y) * kScreenHeight / view.h, 0, kScreenRect.bottom())};
}

Point screenToWindow(Point at, Rect view) {
    // Rounded up so that windowToScreen leads back to the same pixel in a view no smaller than the
    // screen: at a width of 960, pixel 1 goes to 2 and returns to 1, where rounding down would
    // return 0.
    return {view.x + (at.x * view.w + kScreenWidth - 1) / kScreenWidth,
            view.y + (at.y * view.h + kScreenHeight - 1) / kScreenHeight};
}

Rect changedArea(const Display& before, const Display& after) {
    // A new palette can recolour any pixel, even where the indices are equal.
    if (before.palette != after.palette) return kScreenRect;
    Point first{kScreenWidth, kScreenHeight};
    Point last{-1, -1};
    for (int y = 0; y < kScreenHeight; ++y) {
        const std::uint8_t* was = rowOf(before, y);
        const std::uint8_t* is = rowOf(after, y);
        if (std::memcmp(was, is, kScreenWidth) == 0) continue;
        // Both searches stop at the bounds found so far, so later rows can only widen the area.
        int left = 0;
        int right = kScreenRect.right();
        while (left < first.x && was[left] == is[left]) ++left;
        while (right > last.x && was[right] == is[right]) --right;
        first = {left, std::min(first.y, y)};
        last = {right, y};
    }
    return Rect::fromCorners(first.x, first.y, last.x, last.y);
}

Rect scaleArea(const Display& source, Rect area, Rect view, const RowSink& sink) {
    const Axis across{kScreenWidth, view.w};
    const Axis down{kScreenHeight, view.h};
    const Rect made =
        Rect::fromCorners(across.firstOver(area.x), down.firstOver(area.y),
                          across.lastOver(area.right()), down.lastOver(area.bottom()));

    std::array<std::uint32_t, kPaletteSize> colours{};
    std::ranges::transform(source.palette, colours.begin(), [](Rgb colour) {
        return toEightBits(colour.r) << 16 | toEightBits(colour.g) << 8 | toEightBits(colour.b);
    });
    std::vector<Tap> columns;
    for (int x = made.x; x <= made.right(); ++x) columns.push_back(across.tap(x));

    const auto widen = [&](int y, Row& row) {
        const std::uint8_t* pixels = rowOf(source, y);
        std::ranges::transform(columns, row.begin(), [&](Tap tap) {
            const std::uint32_t colour = colours[pixels[tap.first]];
            // Without a share the next pixel is not read, which at the right edge would lie
            // outside the row.
            return tap.share ? blend(colour, colours[pixels[tap.first + 1]], tap.share) : colour;
        });
    };

    Row upper(made.w);
    Row lower(made.w);
    int upperY = -1;
    for (int y = made.y; y <= made.bottom(); ++y) {
        const Tap tap = down.tap(y);
        if (tap.first != upperY) widen(upperY = tap.first, upper);
        if (tap.share != 0) {
            // The window row straddles two screen rows. The blend overwrites `upper`, but `lower`
            // stays pure and is swapped in afterwards, with upperY already naming it, so the next
            // row need not widen it again.
            widen(++upperY, lower);
            std::ranges::transform(upper, lower, upper.begin(),
                                   [tap](auto a, auto b) { return blend(a, b, tap.share); });
        }
        // The sink must use the row during the call, as the buffer is written again for the next
        // one.
        sink(view.origin() + Point{made.x, y}, upper);
        if (tap.share != 0) upper.swap(lower);
    }
    return made.moved(view.x, view.y);
}

}  // namespace host
