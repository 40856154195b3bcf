/*
 * Draws soft-edged figures and pictures by working out one ink per pixel and laying it over what
 * is there. A line or polygon first becomes a field of depths in a `Shape`, where parts merge by
 * their greatest depth, and only then is it painted in one pass with its cover taken from the
 * depth. Sprites, glows and whole pictures skip the shape and go straight to `paint`, which clips
 * to the painting. Because inks are already multiplied by their cover, scaling one fades it, and
 * light without cover simply adds.
 */
#include "content/show/painting.h"

#include "content/theme/palette.h"

namespace content {
namespace {

double length(double x, double y) { return std::sqrt(x * x + y * y); }

// How far inside the thick line from `a` to `b` a pixel lies.
double depthInLine(Spot a, Spot b, int x, int y) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    // The nearest place along the line, from 0 to 1. The tiny addend keeps the division defined
    // when both spots coincide, which is how a disc is made.
    const double t = saturate(((x - a.x) * dx + (y - a.y) * dy) / (dx * dx + dy * dy + 1e-9));
    // From radius 1 at (0, 0) to radius 3 at (10, 0), the pixel (5, 1) has t = 0.5, a radius of 2
    // and a distance of 1, so its depth is 1.
    return a.radius + (b.radius - a.radius) * t - length(x - a.x - dx * t, y - a.y - dy * t);
}

}  // namespace

Ink along(const Gradient& gradient, double place) {
    const double step = saturate(place) * static_cast<double>(gradient.size() - 1);
    // Place 1 would otherwise start at the last colour and read one past it. The gradient needs at
    // least two colours, as the sizes are unsigned.
    const std::size_t first = std::min(static_cast<std::size_t>(step), gradient.size() - 2);
    return mix(solid(gradient[first]), solid(gradient[first + 1]),
               step - static_cast<double>(first));
}

Path placed(Path path, Spot at, double scaleX, double scaleY) {
    for (Spot& spot : path) {
        // Thickness follows the vertical scale alone, without its sign, so a figure mirrored with
        // a `scaleX` of -1 keeps its line width.
        spot = {at.x + spot.x * scaleX, at.y + spot.y * scaleY, spot.radius * std::abs(scaleY)};
    }
    return path;
}

// A Catmull-Rom curve with six steps between neighbours: four spots give 19. It passes through
// each given spot, since the blend at t = 0 is that spot itself.
Path curved(const Path& path) {
    constexpr int kSteps = 6;
    const int last = static_cast<int>(path.size()) - 1;
    Path curve;
    for (int step = 0; step <= last * kSteps; ++step) {
        const double t = static_cast<double>(step % kSteps) / kSteps;
        const auto blend = [&](double Spot::*field) {
            const auto at = [&](int i) {
                // Indices beyond the ends repeat the end spot, so the first and last stretch need
                // no special case.
                return path[std::clamp(step / kSteps + i, 0, last)].*field;
            };
            return at(0) + t / 2 *
                               (at(1) - at(-1) +
                                t * (2 * at(-1) - 5 * at(0) + 4 * at(1) - at(2) +
                                     t * (3 * (at(0) - at(1)) + at(2) - at(-1))));
        };
        curve.push_back({blend(&Spot::x), blend(&Spot::y), blend(&Spot::radius)});
    }
    return curve;
}

// The path must not be empty. The casts drop less than a pixel each, which the reach outweighs, so
// the soft edge still fits.
Rect boundsOf(const Path& path) {
    const auto [left, right] = std::ranges::minmax(path, {}, &Spot::x);
    const auto [top, bottom] = std::ranges::minmax(path, {}, &Spot::y);
    const double radius = std::ranges::max(path, {}, &Spot::radius).radius;
    return Rect::fromCorners(static_cast<int>(left.x), static_cast<int>(top.y),
                             static_cast<int>(right.x), static_cast<int>(bottom.y))
        .grown(static_cast<int>(radius) + Shape::kReach);
}

Shape::Shape(Rect area) : area_(area), depths_(area.w * area.h, -kReach) {}

template <class Depth>
void Shape::merge(Rect box, Depth depth) {
    // `index` does no check of its own, so the box must lie inside the area before the loops run.
    box = box.clippedTo(area_);
    for (int y = box.y; y <= box.bottom(); ++y) {
        for (int x = box.x; x <= box.right(); ++x) {
            float& known = depths_[index(x, y)];
            known = std::max(known, static_cast<float>(depth(x, y)));
        }
    }
}

Shape& Shape::stroke(const Path& path) {
    Spot from = path.front();
    for (const Spot to : path) {
        // The first round joins the front spot to itself, which gives a path of one spot its disc.
        merge(boundsOf({from, to}), [&](int x, int y) { return depthInLine(from, to, x, y); });
        from = to;
    }
    return *this;
}

Shape& Shape::polygon(const Path& corners) {
    merge(boundsOf(corners), [&](int x, int y) {
        double distance = 1e9;
        bool inside = false;
        Spot a = corners.back();
        for (const Spot b : corners) {
            // With radius 0 the depth is minus the distance to the edge, so the sign is turned.
            distance = std::min(distance, -depthInLine({a.x, a.y}, {b.x, b.y}, x, y));
            // Flips for each edge that crosses this row to the right of the pixel; an odd count
            // means inside. The first test also rules out level edges, which would divide by zero.
            inside ^= (a.y > y) != (b.y > y) && x < a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x);
            a = b;
        }
        return inside ? distance : -distance;
    });
    return *this;
}

Painting::Painting(int width, int height, Ink ground)
    : width_(width), height_(height), inks_(width * height, ground) {}

Painting::Painting(const Canvas& sprite, Ink lighting) : Painting(sprite.width(), sprite.height()) {
    paint(bounds(), [&](int x, int y) {
        const int colour = sprite.get(x, y);
        const auto [r, g, b] = gamePalette()[colour];
        const Ink ink = solid(toEightBits(r) << 16 | toEightBits(g) << 8 | toEightBits(b));
        return colour == kTransparent ? Ink{} : ink.litBy(lighting);
    });
}

void Painting::fill(Rect area, Ink ink) {
    paint(area, [ink](int, int) { return ink; });
}

void Painting::fill(const Shape& shape, Ink ink) {
    paint(shape, [ink](int, int) { return ink; });
}

// All pieces merge into one shape before any ink is laid, so a translucent line does not darken
// where its pieces overlap.
void Painting::stroke(const Path& path, Ink ink) { fill(Shape(boundsOf(path)).stroke(path), ink); }

void Painting::polygon(const Path& corners, Ink ink) {
    fill(Shape(boundsOf(corners)).polygon(corners), ink);
}

void Painting::glow(Spot spot, Ink ink) {
    paint(boundsOf({spot}), [&](int x, int y) {
        // Squared below, this leaves a quarter of the ink at half the radius. The radius divides,
        // so it must not be zero.
        const double near = saturate(1 - length(x - spot.x, y - spot.y) / spot.radius);
        return ink * (near * near);
    });
}

void Painting::draw(const Painting& picture, Point at, double opacity) {
    if (opacity <= 0) return;
    paint(picture.bounds().moved(at.x, at.y),
          [&](int x, int y) { return picture.at(x - at.x, y - at.y) * opacity; });
}

void Painting::stand(const Painting& picture, Point feet) {
    // A picture of 32 by 25 with its feet at (208, 156) gets its corner at (192, 131), and its
    // last row is 155.
    draw(picture, feet - Point{picture.width() / 2, picture.height()});
}

void Painting::drawRolled(const Painting& strip, int y, int shift) {
    // With a strip 400 wide, a shift of 450 starts at -50 and goes on at 350. The shift must not
    // be negative, or the left edge stays bare.
    for (int x = -(shift % strip.width()); x < width_; x += strip.width()) draw(strip, {x, y});
}

Painting Painting::cropped(Rect area) const {
    // The new painting is empty, so drawing onto it copies the inks unchanged, and what lies
    // outside the source stays empty.
    Painting part(area.w, area.h);
    part.draw(*this, {-area.x, -area.y});
    return part;
}

}  // namespace content
