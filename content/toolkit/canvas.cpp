/*
 * Implements a picture of one byte a pixel, in which 0 is transparent. Shapes end in fill or set,
 * while draw and outline go through paint, where a 0 from the callback leaves the pixel as it was.
 * The methods that turn or crop return a new canvas and leave their own alone.
 */
#include "content/toolkit/canvas.h"

#include <cmath>
#include <vector>

#include "content/toolkit/require.h"

namespace content {
namespace {

// Splits without copying, so the lines are valid only as long as the grid's text. One newline at
// the start and one at the end add no row, which suits raw strings: "\n.\n.#\n" gives two lines.
// An empty line in between counts as a row.
std::vector<std::string_view> gridLines(std::string_view grid) {
    if (grid.starts_with('\n')) grid.remove_prefix(1);
    std::vector<std::string_view> lines;
    while (!grid.empty()) {
        const std::size_t end = std::min(grid.find('\n'), grid.size());
        lines.push_back(grid.substr(0, end));
        grid.remove_prefix(std::min(end + 1, grid.size()));
    }
    return lines;
}

int legendColour(Legend legend, char symbol) {
    if (symbol == '.' || symbol == ' ') return 0;
    const auto entry = std::ranges::find(legend, symbol, &std::pair<char, int>::first);
    require(entry != legend.end(), "a grid uses '%c', which its legend lacks", symbol);
    return entry->second;
}

}  // namespace

Canvas::Canvas(int width, int height, int colour)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width) * height, static_cast<std::uint8_t>(colour)) {}

Canvas Canvas::fromGrid(std::string_view grid, Legend legend) {
    const auto lines = gridLines(grid);
    std::size_t width = 0;
    for (const auto line : lines) width = std::max(width, line.size());
    return painted(static_cast<int>(width), static_cast<int>(lines.size()), [&](int x, int y) {
        // The longest line sets the width, and shorter ones are filled up with 0, so a grid needs
        // no dots at the right.
        return x < std::ssize(lines[y]) ? legendColour(legend, lines[y][x]) : 0;
    });
}

void Canvas::fill(Rect area, int colour) {
    area = area.clippedTo(bounds());
    if (area.empty()) return;
    for (int y = area.y; y <= area.bottom(); ++y) std::fill_n(&at(area.x, y), area.w, colour);
}

void Canvas::frame(Rect area, int colour) { bevel(area, colour, colour); }

// The bottom and right edges are painted last and so own the top right and bottom left corners.
void Canvas::bevel(Rect area, int topLeft, int bottomRight) {
    fill({area.x, area.y, area.w, 1}, topLeft);
    fill({area.x, area.y, 1, area.h}, topLeft);
    fill({area.x, area.bottom(), area.w, 1}, bottomRight);
    fill({area.right(), area.y, 1, area.h}, bottomRight);
}

void Canvas::line(Point from, Point to, int colour) {
    const Point span = to - from;
    // At least one step, so that a line from a point to itself does not divide by zero. From (0,
    // 0) to (4, 2) takes 4 steps, with y at 0, 1, 1, 2, 2.
    const int steps = std::max({std::abs(span.x), std::abs(span.y), 1});
    const auto along = [steps](int distance, int step) {
        return static_cast<int>(std::lround(static_cast<double>(distance) * step / steps));
    };
    for (int step = 0; step <= steps; ++step) {
        set(from.x + along(span.x, step), from.y + along(span.y, step), colour);
    }
}

void Canvas::fillEllipse(Rect box, int colour) {
    for (int y = 0; y < box.h; ++y) {
        for (int x = 0; x < box.w; ++x) {
            // Tests the centre of the pixel, scaled to run from -1 to 1 across the box. In a box
            // 13 wide, column 0 gives -12/13 and column 6 gives 0.
            const double u = (2.0 * x + 1) / box.w - 1;
            const double v = (2.0 * y + 1) / box.h - 1;
            if (u * u + v * v <= 1) set(box.x + x, box.y + y, colour);
        }
    }
}

void Canvas::fillPolygon(std::span<const Point> corners, int colour) {
    if (corners.empty()) return;
    const auto [top, bottom] = std::ranges::minmax(corners, {}, &Point::y);
    for (int y = top.y; y <= bottom.y; ++y) {
        std::vector<int> crossings;
        Point a = corners.back();
        for (const Point b : corners) {
            // Counting a corner as above only when its y is at most the row's makes a shared
            // corner count once. It also skips level edges, which would divide by zero below.
            if ((a.y <= y) != (b.y <= y)) {
                const double share = static_cast<double>(y - a.y) / (b.y - a.y);
                crossings.push_back(static_cast<int>(std::lround(a.x + share * (b.x - a.x))));
            }
            a = b;
        }
        std::ranges::sort(crossings);
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            fill(Rect::fromCorners(crossings[i], y, crossings[i + 1], y), colour);
        }
    }
    // The lowest row has no crossings, so the edges are drawn as well. A square from (0, 0) to (4,
    // 4) gets rows 0 to 3 from the fill and row 4 from here.
    for (std::size_t i = 0; i < corners.size(); ++i) {
        line(corners[i], corners[(i + 1) % corners.size()], colour);
    }
}

void Canvas::draw(const Canvas& picture, Point at) {
    paint(picture.bounds().moved(at.x, at.y),
          [&](int x, int y) { return picture.at(x - at.x, y - at.y); });
}

void Canvas::paste(const Canvas& picture, Point at) {
    // Cleared first, so that the picture's transparent pixels end up transparent here too.
    fill(picture.bounds().moved(at.x, at.y), 0);
    draw(picture, at);
}

void Canvas::replace(int colour, int by) {
    std::ranges::replace(pixels_, static_cast<std::uint8_t>(colour), static_cast<std::uint8_t>(by));
}

void Canvas::outline(int colour) {
    // Neighbours are looked up in a copy, or the new outline would count as figure and spread.
    const Canvas figure = *this;
    paint(bounds(), [&](int x, int y) {
        const bool touches = figure.get(x - 1, y) != 0 || figure.get(x + 1, y) != 0 ||
                             figure.get(x, y - 1) != 0 || figure.get(x, y + 1) != 0;
        return figure.at(x, y) == 0 && touches ? colour : 0;
    });
}

Canvas Canvas::cropped(Rect area) const {
    // Uses get because `area` may reach past the canvas, as it does for pointer grids of 15 rows.
    return painted(area.w, area.h, [&](int x, int y) { return get(area.x + x, area.y + y); });
}

Canvas Canvas::mirrored() const {
    return painted(width_, height_, [this](int x, int y) { return at(width_ - 1 - x, y); });
}

Canvas Canvas::upsideDown() const {
    return painted(width_, height_, [this](int x, int y) { return at(x, height_ - 1 - y); });
}

Canvas Canvas::transposed() const {
    return painted(height_, width_, [this](int x, int y) { return at(y, x); });
}

}  // namespace content
