// The video mode, the palette, and drawing in the current colour.

#include <cstdlib>

#include "platform/dos/machine.h"
#include "platform/kit/frame.h"

namespace {

int l_mode = kTextMode;
std::uint8_t l_colour = 0;
// Kept as given, on or off the screen; clipping happens pixel by pixel.
Point l_position;

enum class Pen { Solid, Xor };

// Always walks downwards, so that a line has the same pixels from either end.
void drawLineTo(Point end, Pen pen) {
    Point at = l_position;
    // Stored before the swap, so the next line goes on from the end that was asked for, even when
    // this one is walked backwards.
    l_position = end;
    if (at.y > end.y) std::swap(at, end);

    const Surface screen = frame();
    const int dx = std::abs(end.x - at.x);
    const int dy = end.y - at.y;
    const int stepX = at.x < end.x ? 1 : -1;
    // The error term decides whether a step goes across, down or both. From 0, 0 to 4, 2 it starts
    // at 2 and visits 0, 0; 1, 0; 2, 1; 3, 1; and 4, 2.
    for (int error = dx - dy;;) {
        // Each pixel is visited once, both ends included, so drawing the same XOR line twice
        // restores the screen. Two joined XOR lines flip their shared pixel twice.
        screen.plot(at, pen == Pen::Xor ? screen.pixel(at) ^ l_colour : l_colour);
        if (at == end) break;
        const int twice = 2 * error;
        if (twice > -dy) {
            error -= dy;
            at.x += stepX;
        }
        if (twice < dx) {
            error += dx;
            ++at.y;
        }
    }
    frameChanged();
}

Rect between(int x1, int x2, int y1, int y2) {
    // Puts the corners in order, so callers may name them either way round.
    return Rect::fromCorners(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2),
                             std::max(y1, y2));
}

bool isEntry(int index) { return index >= 0 && index < kPaletteSize; }

}  // namespace

int fg_getmode() { return l_mode; }

bool fg_testmode(int mode, int) {
    return mode == kTextMode || (mode == kGraphicsMode && host::hasDisplay());
}

void fg_setmode(int mode) {
    // The pixels go even when the window then fails to open. In that case the mode falls back to
    // text, and fg_getmode is the way to find out.
    host::display().pixels.fill(0);
    host::display().changed = true;
    if (mode == kGraphicsMode && host::openWindow()) {
        l_mode = kGraphicsMode;
    } else {
        host::closeWindow();
        l_mode = kTextMode;
    }
}

void fg_reset() {
    // Only the colour and the position are reset; mode, pixels and palette stay.
    l_colour = 0;
    l_position = {};
}

int fg_svgainit(int method) {
    if (!host::hasDisplay()) return 0;
    return method == kVesaMethod ? dos::kVesaChipset : dos::probes().chipset;
}

int fg_memory() { return dos::probes().videoKilobytes; }
int fg_detvga() { return host::hasDisplay() ? 1 : 0; }
int fg_memavail() { return dos::probes().freeMemory; }

// Keeps the low eight bits, so 256 selects colour 0.
void fg_setcolor(int colour) { l_colour = static_cast<std::uint8_t>(colour); }
int fg_getcolor() { return l_colour; }

void fg_point(int x, int y) {
    frame().plot({x, y}, l_colour);
    frameChanged();
}

int fg_getpixel(int x, int y) { return frame().pixel({x, y}); }

void fg_move(int x, int y) { l_position = {x, y}; }
int fg_getxpos() { return l_position.x; }
int fg_getypos() { return l_position.y; }
void fg_draw(int x, int y) { drawLineTo({x, y}, Pen::Solid); }
void fg_drawrel(int dx, int dy) { drawLineTo(l_position + Point{dx, dy}, Pen::Solid); }
void fg_drawx(int x, int y) { drawLineTo({x, y}, Pen::Xor); }
void fg_drawrelx(int dx, int dy) { drawLineTo(l_position + Point{dx, dy}, Pen::Xor); }

void fg_box(int x1, int x2, int y1, int y2) {
    // Each side is a rectangle one pixel thick and clipped by itself, so a side beyond the screen
    // is left out instead of moving to the edge.
    for (const int x : {x1, x2}) frame().fill(between(x, x, y1, y2), l_colour);
    for (const int y : {y1, y2}) frame().fill(between(x1, x2, y, y), l_colour);
    frameChanged();
}

void fg_rect(int x1, int x2, int y1, int y2) {
    frame().fill(between(x1, x2, y1, y2), l_colour);
    frameChanged();
}

void fg_setrgb(int index, Rgb colour) { fg_setdacs(index, {&colour, 1}); }
Rgb fg_getrgb(int index) { return isEntry(index) ? host::display().palette[index] : Rgb{}; }

void fg_setdacs(int first, std::span<const Rgb> colours) {
    // Wraps instead of limiting: 63 stays 63, but 64 becomes 0.
    const auto sixBits = [](int component) { return static_cast<std::uint8_t>(component & 63); };
    for (int index = first; const Rgb colour : colours) {
        // Entries outside the palette are skipped but still counted, so three colours from index
        // -1 put the second and third in entries 0 and 1.
        if (isEntry(index)) {
            host::display().palette[index] = {sixBits(colour.r), sixBits(colour.g),
                                              sixBits(colour.b)};
        }
        ++index;
    }
    frameChanged();
}

void fg_getdacs(int first, std::span<Rgb> colours) {
    // Indexes outside the palette yield a default colour, so the whole span is filled.
    for (Rgb& colour : colours) colour = fg_getrgb(first++);
}
