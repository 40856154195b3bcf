// The show is painted in full colour with soft edges, and brought down to a palette afterwards.
#pragma once

#include <cmath>
#include <vector>

#include "content/toolkit/canvas.h"

namespace content {

// A colour from 0 to 1 that is already multiplied by how much it covers. Without cover it is light,
// which adds to what lies below.
struct Ink {
    float r = 0;
    float g = 0;
    float b = 0;
    float cover = 0;

    friend constexpr Ink operator+(Ink a, Ink b) {
        return {a.r + b.r, a.g + b.g, a.b + b.b, a.cover + b.cover};
    }
    friend constexpr Ink operator*(Ink ink, double share) {
        const auto s = static_cast<float>(share);
        return {ink.r * s, ink.g * s, ink.b * s, ink.cover * s};
    }
    friend constexpr bool operator==(Ink, Ink) = default;

    constexpr Ink over(Ink below) const { return *this + below * (1 - cover); }
    constexpr Ink litBy(Ink light) const { return {r * light.r, g * light.g, b * light.b, cover}; }
    constexpr Ink scaled(double brightness) const { return litBy(Ink{1, 1, 1} * brightness); }
};

constexpr Ink light(int rgb) {
    const auto part = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xFF) / 0xFF; };
    return {part(16), part(8), part(0), 0};
}
constexpr Ink solid(int rgb) { return light(rgb) + Ink{.cover = 1}; }

constexpr double saturate(double value) { return value < 0 ? 0 : value > 1 ? 1 : value; }
constexpr Ink mix(Ink a, Ink b, double share) {
    return a * (1 - saturate(share)) + b * saturate(share);
}

// From 0 at `from` to 1 at `to`, gently at both ends.
constexpr double ease(double from, double to, double value) {
    const double t = saturate((value - from) / (to - from));
    return t * t * (3 - 2 * t);
}

// Solid colours, evenly spaced from 0 to 1.
using Gradient = std::vector<int>;
Ink along(const Gradient& gradient, double place);

struct Spot {
    double x = 0;
    double y = 0;
    double radius = 0;
};
using Path = std::vector<Spot>;

// The path scaled, and then moved so that its origin lies at `at`.
Path placed(Path path, Spot at, double scaleX, double scaleY);

// A smooth curve through the spots.
Path curved(const Path& path);

// A figure, as the depth of each pixel inside its outline. What is added merges with it.
class Shape {
public:
    explicit Shape(Rect area);

    Rect area() const { return area_; }
    double depth(int x, int y) const {
        return area_.contains(Point{x, y}) ? depths_[index(x, y)] : -kReach;
    }
    double cover(int x, int y) const { return saturate(depth(x, y) + 0.5); }

    // A line that is as thick at each spot as its radius says. One spot gives a disc.
    Shape& stroke(const Path& path);
    Shape& polygon(const Path& corners);

    // Depths are known this far outside.
    static constexpr int kReach = 4;

private:
    std::size_t index(int x, int y) const { return (y - area_.y) * area_.w + x - area_.x; }

    template <class Depth>
    void merge(Rect box, Depth depth);

    Rect area_;
    std::vector<float> depths_;
};

// The pixels in which a shape made of this path can have a depth.
Rect boundsOf(const Path& path);

class Painting {
public:
    Painting(int width, int height, Ink ground = {});

    // A picture in the game's palette, as it looks in the given light.
    explicit Painting(const Canvas& sprite, Ink lighting = light(0xFFFFFF));

    int width() const { return width_; }
    int height() const { return height_; }
    Rect bounds() const { return {0, 0, width_, height_}; }

    Ink& at(int x, int y) { return inks_[y * width_ + x]; }
    const Ink& at(int x, int y) const { return inks_[y * width_ + x]; }

    // Lays what `shade(x, y)` gives over every pixel of the area.
    template <class Shade>
    void paint(Rect area, Shade shade) {
        area = area.clippedTo(bounds());
        for (int y = area.y; y <= area.bottom(); ++y) {
            Ink* row = &at(0, y);
            for (int x = area.x; x <= area.right(); ++x) row[x] = shade(x, y).over(row[x]);
        }
    }

    template <class Shade>
    void paint(const Shape& shape, Shade shade) {
        paint(shape.area(), [&](int x, int y) {
            const double cover = shape.cover(x, y);
            return cover > 0 ? shade(x, y) * cover : Ink{};
        });
    }

    void fill(Rect area, Ink ink);
    void fill(const Shape& shape, Ink ink);
    void stroke(const Path& path, Ink ink);
    void polygon(const Path& corners, Ink ink);

    // Strongest in the middle, and gone at the spot's radius.
    void glow(Spot spot, Ink ink);

    void draw(const Painting& picture, Point at, double opacity = 1);

    // Draws the picture with the middle of its bottom edge at `feet`.
    void stand(const Painting& picture, Point feet);

    // Draws a strip that repeats sideways, moved left by `shift`.
    void drawRolled(const Painting& strip, int y, int shift);

    Painting cropped(Rect area) const;

private:
    int width_;
    int height_;
    std::vector<Ink> inks_;
};

}  // namespace content
