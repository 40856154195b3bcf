// An indexed picture to paint on. Colour 0 is transparent, and everything clips.
#pragma once

#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>

#include "platform/kit/surface.h"

namespace content {

// The colour that each character of a grid stands for. '.' and ' ' are always transparent.
using Legend = std::span<const std::pair<char, int>>;

class Canvas {
public:
    Canvas() = default;
    Canvas(int width, int height, int colour = 0);

    // A sprite written as lines of characters, usually a raw string that opens with a line end.
    // Short lines end in transparency; a character that the legend lacks fails the build.
    static Canvas fromGrid(std::string_view grid, Legend legend);

    int width() const { return width_; }
    int height() const { return height_; }
    Rect bounds() const { return {0, 0, width_, height_}; }
    ByteView pixels() const { return pixels_; }
    Surface surface() { return {pixels_.data(), width_, height_}; }

    int get(int x, int y) const { return bounds().contains(Point{x, y}) ? at(x, y) : 0; }
    void set(int x, int y, int colour) {
        if (bounds().contains(Point{x, y})) at(x, y) = static_cast<std::uint8_t>(colour);
    }

    // Sets every pixel of the area to what `shade(x, y)` gives, unless that is 0.
    template <class Shade>
    void paint(Rect area, Shade shade) {
        area = area.clippedTo(bounds());
        for (int y = area.y; y <= area.bottom(); ++y) {
            for (int x = area.x; x <= area.right(); ++x) {
                if (const int colour = shade(x, y); colour != 0) set(x, y, colour);
            }
        }
    }

    void fill(Rect area, int colour);
    void frame(Rect area, int colour);
    void bevel(Rect area, int topLeft, int bottomRight);
    void line(Point from, Point to, int colour);
    void fillEllipse(Rect box, int colour);
    void fillPolygon(std::span<const Point> corners, int colour);
    void fillPolygon(std::initializer_list<Point> corners, int colour) {
        fillPolygon(std::span(corners.begin(), corners.size()), colour);
    }

    // `draw` leaves out the picture's transparent pixels; `paste` copies those too.
    void draw(const Canvas& picture, Point at);
    void paste(const Canvas& picture, Point at);

    void replace(int colour, int by);

    // Colours the transparent pixels that touch the figure at a side.
    void outline(int colour);

    Canvas cropped(Rect area) const;
    Canvas mirrored() const;
    Canvas upsideDown() const;
    Canvas transposed() const;

    friend bool operator==(const Canvas&, const Canvas&) = default;

private:
    std::uint8_t& at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    int at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }

    int width_ = 0;
    int height_ = 0;
    Bytes pixels_;
};

// A new canvas of what `shade(x, y)` gives.
template <class Shade>
Canvas painted(int width, int height, Shade shade) {
    Canvas canvas(width, height);
    canvas.paint(canvas.bounds(), shade);
    return canvas;
}

}  // namespace content
