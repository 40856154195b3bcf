// Enlarges the frame to any size. Pixels stay sharp and even: only where the edge between two of
// them falls inside a window pixel are they blended, which at whole multiples is nowhere.
#pragma once

#include "platform/host/host.h"

namespace host {

// The largest rectangle of the screen's aspect, centred in a window.
Rect viewIn(int windowWidth, int windowHeight);

// Between the window and the screen. A point beside the view gives the nearest one on the screen.
Point windowToScreen(Point at, Rect view);
Point screenToWindow(Point at, Rect view);

// The smallest rectangle that holds all that differs; empty when nothing does.
Rect changedArea(const Display& before, const Display& after);

// Receives window pixels as 0xRRGGBB, a row at a time from `start` rightwards.
using RowSink = std::function<void(Point start, std::span<const std::uint32_t> row)>;

// Makes all window pixels that `area` of the screen has a share in, and returns their rectangle.
Rect scaleArea(const Display& source, Rect area, Rect view, const RowSink& sink);

}  // namespace host
