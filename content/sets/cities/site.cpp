/*
 * Builds a picture out of overlapping pieces, lit from the left and seen from a little above.
 * Ground, shadows and buildings stay on separate canvases until picture() merges them. Parts such
 * as towers, walls and leaves are drawn on a fresh Layer, once in full light and once in shade,
 * and add() lays it over the earlier pieces with a contour and a cast shade. Callers therefore
 * place pieces from back to front and lay the ground before the towers on it. On a razed site
 * towers and walls break, solids are only weathered, and leaves and ornaments are left out.
 */
#include "content/sets/cities/site.h"

#include <cmath>

#include "content/theme/palette.h"

namespace content {
namespace {

constexpr int kLastOffered = 126;  // by the pixel editors
constexpr int kEdge = kGrey[0];
constexpr int kShadow = kGrey[1];
constexpr double kShadowDepth = 1.6;  // in tones
constexpr double kTopTone = 6;
constexpr Material kOak{{111, 110, 108, 107, 105, 104, 102}, Grain::Logs};
constexpr Material kBrass{{108, 105, 102, 58, 59, 61, 63}};

int rounded(double value) { return static_cast<int>(std::lround(value)); }

// How wide a body is at a share of its height.
double girth(Profile profile, double up) {
    // Results are shares of the full radius, with `up` from 0 to just under 1. A crystal widens
    // from 0.8 to 1.0 at two thirds of its height, where the two terms meet, and then closes to a
    // point.
    switch (profile) {
        case Profile::Straight: return 1;
        case Profile::Tapered: return 0.6 + 0.4 * (1 - up) * (1 - up) * (1 - up);
        case Profile::Cone: return 1 - up;
        case Profile::Spire: return (1 - up) * (1 - 0.62 * std::sqrt(up));
        case Profile::Dome: return std::sqrt(1 - up * up);
        case Profile::Crystal: return std::min(0.8 + 0.3 * up, (1 - up) * 3);
        case Profile::Onion: break;
    }
    // The bulb is 0.84 wide at the foot, 1 at a height of 0.24 and gone at 0.68; from about 0.66
    // the thin spike is the wider of the two and takes over.
    const double bulb = (up - 0.24) / 0.44;
    return std::max(std::sqrt(std::max(0.0, 1 - bulb * bulb)), 0.9 * (1 - up) * (up > 0.5));
}

// How many rows a floor reaches towards the viewer, `dx` from its middle.
int reach(Plan plan, double radius, int dx) {
    // Clamped so that a column beyond the radius has no depth from it. For radius 10 and dx = 0 a
    // square, seen corner first, reaches 5 rows, an octagon 3 and a circle 4.
    const double inside = std::max(0.0, radius - std::abs(dx));
    switch (plan) {
        case Plan::Square: return static_cast<int>(inside / 2);
        case Plan::Octagon: return static_cast<int>(std::min(inside, radius * 0.6) / 2 + 0.5);
        case Plan::Round: break;
    }
    return rounded(0.38 * std::sqrt(inside * (radius + std::abs(dx))));
}

// The tone of a face that looks left (-1), at the viewer (0) or right (1).
double faceTone(double facing) {
    // `facing` must stay within -1 to 1, or the root gets a negative number. The tone is 4.35 at
    // -1, 4.68 at 0 and 0.45 at 1, with a peak of about 5.4 near -0.65.
    return 2.4 + 3 * (0.76 * std::sqrt(1 - facing * facing) - 0.65 * facing);
}

double sideTone(Plan plan, double radius, int dx) {
    const double across = std::clamp(dx / (radius + 0.5), -1.0, 1.0);
    if (plan == Plan::Round) return faceTone(across);
    if (plan == Plan::Square) return dx == 0 ? kTopTone : faceTone(dx < 0 ? -0.7 : 0.7);
    // The 0.4 matches reach(), where 0.6 of the radius leaves the octagon's front flat up to that
    // distance.
    return std::abs(across) < 0.4 ? faceTone(0.15) : faceTone(dx < 0 ? -0.7 : 0.75);
}

// What the grain adds to the tone, `up` rows above the foot of a surface.
double grainTone(Grain grain, int x, int up) {
    const int course = up / 3;
    switch (grain) {
        case Grain::Bricks: {
            // Courses are 3 rows high and shift by 2 columns, half a brick, so the joints
            // alternate: x = 0 in course 0, x = 2 in course 1. The 200 keeps the sum positive a
            // little left of the canvas.
            const int along = x + 200 + course * 2;
            if (up % 3 == 0) return whiteNoise(along / 3, course, 1) < 0.6 ? -0.8 : 0;
            return along % 4 == 0 ? -0.5 : whiteNoise(along / 4, course, 2) * 0.9 - 0.3;
        }
        case Grain::Tiles: return up % 3 == 2 ? -0.7 : ((x + course) & 1) * 0.3;
        case Grain::Logs: return x % 3 == 0 ? 0.7 : x % 3 == 1 ? 0 : -1.4;
        case Grain::Ribs: return x % 3 == 0 ? -0.7 : 0.3;
        case Grain::Rough: return smoothNoise(x / 1.7, up / 3.5, 3) * 2.6 - 1.4;
        case Grain::Smooth: break;
    }
    return 0;
}

// The height of a wall's crest over column x.
int crestHeight(Crest crest, int x) {
    // x must not be negative, because Spikes uses x % 5 as an index.
    switch (crest) {
        case Crest::Merlons: return x % 4 < 2 ? 2 : 0;
        case Crest::Stakes: return (x % 3 == 0 ? 3 : x % 3 == 1 ? 2 : 0) + (x / 3 % 3 == 0);
        case Crest::Spikes: return std::array{0, 1, 4, 1, 0}[x % 5];
        case Crest::Coping: break;
    }
    return 0;
}

// The share of a razed wall's height that still stands.
double remaining(int x, int seed) { return 0.12 + 0.72 * smoothNoise(x / 2 / 2.3, seed, 4); }

}  // namespace

// Tones are rounded and held to entries 1 to 6, as entry 0 is kept for contours. The shade starts
// from 5 at most: tone 6 becomes 3.4, entry 3. `used` grows to hold the pixel, since add()
// searches only in and around it.
void Site::Layer::set(int x, int y, const Material& material, double tone) {
    const auto colour = [&](double t) { return material.tones[std::clamp(rounded(t), 1, 6)]; };
    lit.set(x, y, colour(tone));
    shaded.set(x, y, colour(std::min(tone, 5.0) - kShadowDepth));
    used = used.empty() ? Rect{x, y, 1, 1}
                        : Rect::fromCorners(std::min(used.x, x), std::min(used.y, y),
                                            std::max(used.right(), x), std::max(used.bottom(), y));
}

// newLayer() takes its size from ground_, and shadows_ copies ground_ while it is blank, so
// ground_ has to be declared before both.
Site::Site(int width, int height, const Architecture& style, bool razed)
    : style_(style), razed_(razed), ground_(width, height), built_(newLayer()), shadows_(ground_) {}

Site::Layer Site::newLayer() const {
    const Canvas blank(ground_.width(), ground_.height());
    return {blank, blank, {}};
}

void Site::add(const Layer& piece, const Material& material) {
    const auto covers = [&](int x, int y) { return piece.lit.get(x, y) != 0; };
    // The margin holds the contour and the cast shade, which reaches 3 columns to the right and 2
    // rows down.
    const Rect area = piece.used.grown(4);
    for (int y = area.y; y <= area.bottom(); ++y) {
        for (int x = area.x; x <= area.right(); ++x) {
            if (covers(x, y)) {
                built_.lit.set(x, y, piece.lit.get(x, y));
                built_.shaded.set(x, y, piece.shaded.get(x, y));
            } else if (built_.lit.get(x, y) == 0) {
                // Contour and shade fall on earlier buildings only; the ground has shadows_, and
                // the outer edge gets its line in buildings().
                continue;
            } else if (covers(x - 1, y) || covers(x + 1, y) || covers(x, y + 1)) {
                mark({x, y, 1, 1}, material.tones[0]);
            } else if (covers(x, y - 1) || covers(x - 2, y - 1) || covers(x - 3, y - 2)) {
                // The shade is copied, not darkened further, so a pixel under several pieces looks
                // no darker than under one.
                built_.lit.set(x, y, built_.shaded.get(x, y));
            }
        }
    }
}

// Both versions get the same colour, so a marked pixel does not change when a later piece shades
// it.
void Site::mark(Rect area, int colour) {
    built_.lit.fill(area, colour);
    built_.shaded.fill(area, colour);
}

double Site::weathered(double tone, int x, int y) const {
    return razed_ ? tone + 0.6 - 2.4 * smoothNoise(x / 4.0, y / 7.0, 5) : tone;
}

void Site::ground(Rect box, const Material& material) {
    ground_.paint(box, [&](int x, int y) {
        // Pixel centres are mapped to -1 to 1 across the box, so `out` passes 1 near the rim of
        // the ellipse, which the noise frays.
        const double u = (2.0 * (x - box.x) + 1) / box.w - 1;
        const double v = (2.0 * (y - box.y) + 1) / box.h - 1;
        const double out = u * u + v * v + 0.22 * smoothNoise(x / 3.0, y / 2.0, 6);
        if (out > 1.03) return 0;
        const double tone = (out > 0.88 ? 2.4 : 3.4) + 2 * smoothNoise(x / 2.5, y / 1.1, 7);
        return material.tones[std::clamp(rounded(weathered(tone, x, y * 2)), 1, 6)];
    });
}

void Site::solid(Point foot, int radius, int height, Plan plan, Profile profile,
                 const Material& material) {
    Layer piece = newLayer();
    // Floors are stacked from the foot up, each a row higher and drawn over the last, so a
    // straight body shows the front edges of its lower floors. The 0.5 keeps `share` below 1: a
    // cone of radius 7 and height 11 ends with 7.4 * 0.5 / 11.5 = 0.32, one pixel.
    for (int up = 0; up <= height; ++up) {
        const double share = up / (height + 0.5);
        const double r = (radius + 0.4) * girth(profile, share);
        const bool curved = profile == Profile::Dome || profile == Profile::Onion;
        const bool facet = profile == Profile::Crystal && share > 0.68;
        const double sky = curved ? 2.4 * share - 0.7 : facet ? 1.2 : 0;
        for (int dx = -static_cast<int>(r); dx <= r; ++dx) {
            const int x = foot.x + dx;
            const int depth = reach(plan, r, dx);
            const double tone = sideTone(plan, r, dx) + sky + grainTone(material.grain, x, up);
            for (int dy = -depth; dy <= depth; ++dy) {
                const int y = foot.y - up + dy;
                const bool top = up == height && dy < depth;
                piece.set(x, y, material, weathered(top ? kTopTone : tone, x, y));
            }
        }
    }
    add(piece, material);
}

void Site::battlements(Point floor, int radius) {
    Layer piece = newLayer();
    for (int dx = -radius; dx <= radius; ++dx) {
        const int x = floor.x + dx;
        const int depth = reach(style_.plan, radius + 0.4, dx);
        const int crest = crestHeight(style_.crest, dx + radius);
        const double tone = sideTone(style_.plan, radius, dx);
        // From back to front: the inside of the far parapet, lit as the mirrored side because it
        // faces the other way, then the dark floor.
        for (int y = -depth - 2 - crest; y < depth; ++y) {
            const double inner = y < -depth ? sideTone(style_.plan, radius, -dx) : 1.5;
            piece.set(x, floor.y + y, style_.wall, inner);
        }
        for (int up = -1; up <= 2 + crest; ++up) {
            const double relief = up == 2 + crest ? 1.5 : up < 0 ? -1.0 - 2 * (dx & 1) : 0.3;
            piece.set(x, floor.y + depth - up, style_.wall, tone + relief);
        }
    }
    add(piece, style_.wall);
}

void Site::windows(const Tower& tower) {
    const int offset = tower.radius / 2;
    const bool pair = tower.radius > 6 || (style_.plan == Plan::Square && tower.radius > 4);
    // Window rows are 12 apart and stay more than 5 rows up: height 30 gives 25 and 13, height 10
    // none. Without a pair both passes draw the same window.
    for (int up = tower.height - 5; up > 5; up -= 12) {
        for (const int dx : {pair ? -offset - 1 : -1, pair ? offset : -1}) {
            const Point sill{tower.foot.x + dx,
                             tower.foot.y + reach(style_.plan, tower.radius, dx) - up + 1};
            const int width = tower.radius > 3 ? 2 : 1;
            mark({sill.x, sill.y - 3, width, 4}, kEdge);
            mark({sill.x, sill.y - 2, width, 3}, style_.window);
        }
    }
}

void Site::stump(const Tower& tower) {
    Layer piece = newLayer();
    for (int dx = -tower.radius; dx <= tower.radius; ++dx) {
        const int x = tower.foot.x + dx;
        const int depth = reach(style_.plan, tower.radius + 0.4, dx);
        // Two seeds break front and back differently, and the back is never lower, so its inner
        // side shows above the front. On the picture the two edges are 2 * depth rows apart.
        const int front = rounded(tower.height * remaining(x, tower.foot.y));
        const int back = std::max(front, rounded(tower.height * remaining(x, tower.height)));
        for (int up = 0; up <= back + 2 * depth; ++up) {
            const int y = tower.foot.y + depth - up;
            const double outer = sideTone(style_.plan, tower.radius, dx);
            const double inner = up == back + 2 * depth ? 4 : dx > 0 ? 1.2 : 0;
            const double tone = (up <= front ? outer : inner) + grainTone(style_.wall.grain, x, up);
            piece.set(x, y, style_.wall, up == front ? 5 : weathered(tone, x, y));
        }
    }
    add(piece, style_.wall);
    rubble(tower.foot + Point{0, tower.radius / 2 + 1}, tower.radius);
}

void Site::rubble(Point around, int spread) {
    Chance chance(around.x * 100 + around.y);
    for (int i = 0; i <= spread / 2; ++i) {
        const int dx = chance.between(-spread, spread);
        const Material& material = i % 3 == 1 ? style_.roof : style_.wall;
        solid(around + Point{dx, chance.between(-1, 1)}, 1 + i % 2, 1, Plan::Square,
              Profile::Straight, material);
    }
}

void Site::tower(const Tower& tower) {
    const Point foot = tower.foot;
    // A tower whose foot is not on ground, such as the lamp room of a lighthouse, drops no shadow.
    // The ellipse reaches past the tower on the right, away from the light.
    if (ground_.get(foot.x, foot.y) != 0) {
        shadows_.fillEllipse({foot.x - tower.radius, foot.y - tower.radius / 2 - 2,
                              2 * tower.radius + 6, tower.radius + 5},
                             kShadow);
    }
    if (razed_) return stump(tower);
    const Point top = tower.foot - Point{0, tower.height};
    solid(tower.foot, tower.radius, tower.height, style_.plan, Profile::Straight, style_.wall);
    windows(tower);
    if (tower.roofHeight == 0) {
        battlements(top, tower.radius + 1);
    } else {
        const int eaves = style_.roofProfile == Profile::Spire ? 2 : 1;
        solid(top, tower.radius + eaves, tower.roofHeight, style_.plan, style_.roofProfile,
              style_.roof);
    }
    const Point peak = top - Point{0, tower.roofHeight};
    if (tower.flag) flag(peak);
    if (!tower.flag && tower.roofHeight > 0) mark({peak.x, peak.y - 1, 1, 2}, kBrass.tones[5]);
}

void Site::wallColumn(Layer& piece, Point foot, int height, double tone) const {
    // A share of 0.5 leaves half the height; 0.12 gives a factor of -0.03, which for a wall 10
    // high rounds to 0 and opens a gap.
    if (razed_) height = rounded(height * (1.4 * remaining(foot.x, height) - 0.2));
    const int crest = razed_ ? 0 : crestHeight(style_.crest, foot.x);
    const bool hasWalk = style_.crest != Crest::Stakes;
    for (int up = 0; up <= height + std::max(crest, hasWalk ? 2 : 0); ++up) {
        double lit = tone + grainTone(style_.wall.grain, foot.x, up);
        if (hasWalk && up == height - 2) lit = tone - 1.3;
        if (up < 2) lit -= 0.7;
        // Later lines win. What rises above the crest in a gap is the dark parapet on the far side
        // of the walk; stakes have no walk, so their gaps stay open.
        if (up == height + crest) lit = tone + 1.8;
        if (up > height + crest) lit = 1.8;
        piece.set(foot.x, foot.y - up, style_.wall, weathered(lit, foot.x, foot.y - up));
    }
}

void Site::wall(std::initializer_list<Point> line, int height) {
    Layer piece = newLayer();
    // The points must run from left to right without repeating an x, because the slope divides by
    // span.x. A stretch that falls to the right faces left: slope 0.5 gives a facing of -0.45, a
    // level one 0.15 and slope -0.5 gives 0.75.
    for (const Point* from = line.begin(); from + 1 != line.end(); ++from) {
        const Point span = from[1] - from[0];
        const double slope = static_cast<double>(span.y) / span.x;
        const double tone = faceTone(std::clamp(0.15 - 1.2 * slope, -0.7, 0.75));
        for (int dx = 0; dx <= span.x; ++dx) {
            const Point foot = *from + Point{dx, rounded(dx * slope)};
            wallColumn(piece, foot, height, tone);
            shadows_.fill({foot.x, foot.y - 2, 4, 4}, kShadow);
        }
    }
    add(piece, style_.wall);
}

void Site::house(Point corner, int width, int length, const Material& walls, const Material& roof) {
    const int eaves = 2 + width / 2;
    const int half = width / 2;
    Layer body = newLayer();
    // The first `width` columns are the gable end, the rest the long side, whose floor climbs a
    // row every two columns. For width 11 the door takes columns 4 to 6 and the gable windows
    // columns 2 and 8.
    for (int dx = 0; dx < width + length; ++dx) {
        const int x = corner.x + dx;
        const bool gable = dx < width;
        const int floor = corner.y - (gable ? 0 : (dx - width) / 2 + 1);
        const int height = eaves + (gable ? half - std::abs(dx - half) : 0);
        const int off = gable ? std::abs(dx - half) : (dx - width) % 4 + half - 3;
        for (int up = 0; up <= height; ++up) {
            const bool door = gable && off < 2 && up < 4;
            const bool window = off == half - 2 && (up == 2 || up == 3);
            const bool beam = up == eaves - 2 || (gable && off == 0 && up > eaves - 2);
            const Material& material = door || window || beam ? kOak : walls;
            body.set(x, floor - up, material, window ? 1 : gable && !door ? 5 : 3);
        }
        shadows_.fill({x, floor - 2, 4, 4}, kShadow);
    }
    add(body, walls);

    Layer cover = newLayer();
    for (int back = length; back >= 0; --back) {
        for (int dx = -half - 1; dx <= half + 1; ++dx) {
            const Point at{corner.x + half + dx + back,
                           corner.y - eaves - half - 1 + std::abs(dx) - (back + 1) / 2};
            const double tone = dx <= 0 || back == 0 ? 6 : dx % 3 == 0 ? 4 : 5;
            cover.set(at.x, at.y, roof, tone);
            cover.set(at.x, at.y + 1, roof, back == 0 || dx > half ? 3 : tone);
        }
    }
    add(cover, roof);
}

void Site::foliage(Point centre, int radius, const Material& material) {
    if (razed_) return;
    constexpr int kTuft = 3;
    Layer piece = newLayer();
    Chance chance(centre.x * 100 + centre.y);
    for (int row = -radius * 2 / 3; row <= radius * 2 / 3; row += 2) {
        // `row & 2` shifts every other row by half the spacing of 4, and rows go downwards so that
        // lower tufts overlap upper ones.
        for (int column = -radius + (row & 2); column <= radius; column += kTuft + 1) {
            if (column * column + 2 * row * row > radius * radius) continue;
            const Point tuft = centre + Point{column + chance.between(-1, 1), row};
            const double tone = 3.7 - (0.9 * column + 2.2 * row) / radius + chance.real(-0.4, 0.4);
            for (int dy = -kTuft + 1; dy < kTuft; ++dy) {
                for (int dx = -kTuft + std::abs(dy); dx <= kTuft - std::abs(dy) - (dy == 0); ++dx) {
                    const Point at = tuft + Point{dx, dy};
                    const double leaf = 1.2 * whiteNoise(at.x, at.y, 8) - 0.5;
                    piece.set(at.x, at.y, material, tone - 0.25 * dx - 0.55 * dy + leaf);
                }
            }
        }
    }
    add(piece, material);
}

void Site::gate(Point foot, int halfWidth, int height) {
    if (razed_) height = height * 2 / 3;
    const auto inArch = [&](int dx, int up, int margin) {
        // The sides are straight up to height - halfWidth and curve above it. For half-width 4 and
        // height 8 the top row has rise 4, inside 4.4, and row 9 belongs to the frame, inside 5.4.
        const int rise = std::max(0, up - (height - halfWidth));
        return std::hypot(dx, rise) < halfWidth + margin + 0.4;
    };
    for (int up = 0; up <= height + 1; ++up) {
        for (int dx = -halfWidth - 1; dx <= halfWidth + 1; ++dx) {
            const Point at = foot + Point{dx, -up};
            if (!inArch(dx, up, 1)) continue;
            // Painted straight on built_, without add(), so the gate gets no contour or cast shade
            // of its own.
            built_.set(at.x, at.y, style_.wall, (dx > 0 ? 4 : 5) + (up & 1));
            if (!inArch(dx, up, 0)) continue;
            mark({at.x, at.y, 1, 1}, kEdge);
            // What is skipped stays dark: the whole opening of a ruin, the slit between the two
            // leaves and a reveal along the left and the top.
            if (razed_ || dx == 0 || !inArch(dx - 1, up + 1, 0)) continue;
            built_.set(at.x, at.y, kOak, up % 4 == 1 ? 2 : 5 + (dx & 1));
        }
    }
}

void Site::banner(Point top, int length) {
    if (razed_) return;
    Layer piece = newLayer();
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = 0; dy < length - (dx == 0); ++dy) {
            const bool gilt = dy == 0 || (dx == 0 && dy == length / 2 - 1);
            piece.set(top.x + dx, top.y + dy, gilt ? kBrass : style_.cloth, 4.4 - dx);
        }
    }
    add(piece, style_.cloth);
}

void Site::flag(Point foot) {
    if (razed_) return;
    constexpr int kPole = 6;
    // The three tables go together, one entry for each column of the cloth counted from the pole.
    constexpr int kDrop[] = {0, 0, 0, 1, 1, 1, 1};
    constexpr int kDepth[] = {3, 3, 3, 3, 2, 2, 1};
    constexpr int kTone[] = {5, 6, 5, 3, 4, 5, 5};
    Layer piece = newLayer();
    for (int up = 0; up <= kPole; ++up) piece.set(foot.x, foot.y - up, kBrass, up < kPole ? 2 : 5);
    for (int i = 0; i < std::ssize(kDrop); ++i) {
        for (int dy = 0; dy < kDepth[i]; ++dy) {
            piece.set(foot.x + 1 + i, foot.y - kPole + kDrop[i] + dy, style_.cloth, kTone[i]);
        }
    }
    add(piece, style_.cloth);
}

void Site::ornament(const Canvas& sprite, Point foot) {
    if (razed_) return;
    const Point at = foot - Point{sprite.width() / 2, sprite.height() - 1};
    Layer piece = newLayer();
    piece.lit.draw(sprite, at);
    // The pixels bypass Layer::set, so the shaded version and `used` are filled by hand; an empty
    // `used` would make add() miss the sprite. With both versions equal, an ornament does not
    // darken in shade.
    piece.shaded = piece.lit;
    piece.used = sprite.bounds().moved(at.x, at.y);
    add(piece, style_.wall);
}

Canvas Site::buildings() const {
    Canvas result = built_.lit;
    result.outline(kEdge);
    return result;
}

Canvas Site::picture() const {
    static const auto darker = [] {
        // Built once for the game palette. The second search keeps shadow colours within 1 to 126,
        // so that no shadow turns into 0, an empty pixel.
        std::array<int, kPaletteSize> table{};
        const DarkerTable anywhere = darkerTable(gamePalette());
        for (int i = 0; i < kPaletteSize; ++i) {
            table[i] = nearestColour(gamePalette(), gamePalette()[anywhere[i]], 1, kLastOffered);
        }
        return table;
    }();
    // Beyond the site's own ground the terrain is unknown, so the shadow there is a chequer.
    Canvas result = painted(ground_.width(), ground_.height(), [&](int x, int y) {
        const int soil = ground_.get(x, y);
        if (shadows_.get(x, y) == 0) return soil;
        return soil != 0 ? darker[soil] : (x + y) % 2 == 0 ? kShadow : 0;
    });
    result.draw(buildings(), {});
    return result;
}

}  // namespace content
