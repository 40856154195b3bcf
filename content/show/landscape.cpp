/*
 * Paints the parts of a scene from noise, depths inside shapes and blended inks. Later parts cover
 * earlier ones, so a scene is laid from back to front, and paintLake must follow whatever it is to
 * mirror. Wings, bodies and birds are laid out in small units of their own and placed at a Spot,
 * whose radius gives the size. Noise and Chance take their seeds from arguments or constants, so
 * movement comes from frame or beat alone.
 */
#include "content/show/landscape.h"

#include <numbers>
#include <utility>

#include "content/toolkit/noise.h"

namespace content {
namespace {

// From 0 to 1, with sharp crests.
double ridgedNoise(double x, double y, int seed) {
    // A layer reaches 1 where its noise crosses 0.5, and the fold there makes the crest. The
    // weights 1 + 0.5 + 0.25 + 0.125 add up to the divisor 1.875, so a change to the loop must
    // change it too.
    double sum = 0;
    for (int scale = 1; scale <= 8; scale *= 2) {
        sum += (1 - std::abs(2 * smoothNoise(x * scale, y * scale, seed + scale) - 1)) / scale;
    }
    return sum / 1.875;
}

// The height at `x`, `before` pixels in front of the line of summits.
double heightOf(const Mountains& range, double x, double before) {
    double height = -1e9;
    for (const Spot peak : range.peaks) {
        const double tall = range.foot - peak.y;
        const double away = std::sqrt((x - peak.x) * (x - peak.x) + before * before) / peak.radius;
        // Past 1.3 radii the base given to pow would be negative, which with this exponent yields
        // NaN, so the test must come first. With tall at 100, an away of 0.65 gives 100 *
        // 0.5^1.45, about 37, before the crests.
        if (away > 1.3) continue;
        const double size = peak.radius * 0.42;
        const double crest = ridgedNoise(x / size, before / size / 1.5, range.seed) - 0.68;
        // Peaks join by maximum, not by sum. The ease holds the crests back near the summit, which
        // so stays about where the peak was put.
        height = std::max(height, tall * (std::pow(1 - away / 1.3, 1.45) +
                                          crest * 0.42 * ease(-0.02, 0.22, away)));
    }
    return std::max(height, 0.0);
}

// `slope` is the rise since the column to the left. Ground that falls to the right faces a sun on
// the right, hence the turned sign.
Ink mountainInk(const Mountains& range, int x, int y, double slope) {
    const double sun = ease(-0.55, 0.75, -slope * range.sunSide);
    const double drift = (fractalNoise(x / 5.0, y / 9.0, range.seed, 2) - 0.5) * 36;
    const double snow = ease(3, -3, y + drift + std::abs(slope) * 7 - range.snowLine);
    const Ink rock = mix(range.shade, range.lit, sun);
    const Ink white =
        mix(mix(range.shade, solid(0xA8B4E8), 0.45), mix(range.lit, solid(0xFFFFFF), 0.65), sun);
    const double top = std::ranges::min(range.peaks, {}, &Spot::y).y;
    const double low = saturate((y - top) / (range.foot - top));
    return mix(mix(rock, white, range.snowLine < 0 ? 0 : snow), range.haze, low * low * low * 0.9);
}

// One wing, from its shoulder at the origin. `lift` runs from -1 to 1.
void addWing(Shape& bones, Shape& skin, Spot at, double spread, double lift) {
    // Takes a copy of the path, because it bends the points before placing them. The bend grows
    // with the distance from the shoulder: a point at x 100 goes up by 34 + 22 - 8 = 48 when lift
    // is 1, and down by 64 when it is -1. A negative spread mirrors the wing.
    const auto place = [&](Path path) {
        for (Spot& spot : path) {
            const double out = std::abs(spot.x) / 100;
            spot.y = spot.y * (0.85 + 0.15 * lift) - out * (lift * 34 + out * lift * 22 - 8);
        }
        return placed(path, at, spread * at.radius / 100, at.radius / 100);
    };
    const Spot wrist{42, -44, 2.4};
    const Path tips{{104, -30}, {88, 2}, {62, 16}, {34, 20}, {2, 16}};
    Path outline{{0, -2}, {22, -18}, wrist, {74, -45}};
    for (std::size_t i = 0; i + 1 < tips.size(); ++i) {
        const Spot a = tips[i];
        const Spot b = tips[i + 1];
        // The hollow is 82% the midpoint of two tips and 18% the wrist, which draws the trailing
        // edge in: (96, -14) becomes about (86, -19).
        const Spot hollow{(a.x + b.x) * 0.41 + wrist.x * 0.18, (a.y + b.y) * 0.41 + wrist.y * 0.18};
        for (const Spot spot : curved({a, hollow, b})) outline.push_back(spot);
        const Spot knuckle{(a.x + wrist.x) / 2 + 2, (a.y + wrist.y) / 2 - 8 + 2.0 * i, 1.3};
        bones.stroke(place(curved({wrist, knuckle, {a.x, a.y, 0.4}})));
    }
    skin.polygon(place(outline));
    bones.stroke(place({{0, 0, 5}, {22, -18, 3.2}, wrist, {39, -55, 0.3}}));
}

void addDragonBody(Shape& body, Spot at, double beat) {
    const auto place = [&](const Path& path) {
        return placed(path, at, at.radius / 100, at.radius / 100);
    };
    // A greater lag both delays the swing and widens it, from 2.8 units at 0.2 to 11.2 at 0.8, so
    // a wave runs down the tail.
    const auto sway = [&](double lag) { return wave(beat - lag) * 14 * lag; };
    const Path spine = curved({{-15, -55, 5.5},
                               {-3, -54, 5},
                               {1, -40, 5.2},
                               {-5, -22, 6.5},
                               {-5, -4, 10.5},
                               {4, 12, 12},
                               {15, 28, 8},
                               {30, 42 + sway(0.2), 4},
                               {50, 47 + sway(0.4), 2.6},
                               {66, 40 + sway(0.6), 1.6},
                               {82, 44 + sway(0.8), 0.7}});
    body.stroke(place(spine));
    const Spot tip = spine.back();
    body.polygon(place(placed({{-5, -5}, {10, 2}, {-6, 5}, {-2, 0}}, tip, 1, 1)));
    for (const Path& limb : std::vector<Path>{
             {{-15, -55, 6.5}, {-24, -53, 3.8}, {-35, -50, 2.2}},  // the snout
             {{-13, -50, 4}, {-20, -43, 2.4}, {-29, -38, 1.2}},    // the jaw
             {{-12, -59, 2}, {-5, -67, 1.3}, {5, -70, 0.2}},       // the horns
             {{-17, -58, 1.7}, {-14, -67, 1.1}, {-8, -74, 0.2}},
             {{-31, -48, 0.9}, {-30, -44, 0.2}},                            // a fang
             {{-7, 4, 4}, {-14, 17, 2.4}, {-23, 14, 1.7}, {-28, 19, 0.3}},  // the legs
             {{10, 22, 6.5}, {-1, 35, 3.6}, {7, 45, 2}, {0, 53, 1.8}, {-5, 54, 0.3}},
             {{17, 28, 5}, {12, 42, 2.8}, {20, 50, 1.7}, {15, 58, 1.4}, {10, 60, 0.3}}}) {
        body.stroke(place(limb));
    }
}

}  // namespace

double wave(double turns) { return std::sin(turns * 2 * std::numbers::pi); }

void paintSky(Painting& painting, int horizon, const Gradient& colours) {
    // With a horizon of 100, row 50 takes the colour at 0.5. The horizon must not be 0, as row 0
    // would divide 0 by 0.
    for (int y = 0; y < painting.height(); ++y) {
        painting.fill({0, y, painting.width(), 1},
                      along(colours, static_cast<double>(y) / horizon));
    }
}

void paintStars(Painting& painting, int bottom, int count, int frame) {
    for (int i = 0; i < count; ++i) {
        const int x = static_cast<int>(whiteNoise(i, 1, 5) * painting.width());
        const double low = whiteNoise(i, 2, 5);
        const int y = static_cast<int>(low * bottom);
        // One star in four swings between 0.4 and 1.1 over 17 frames. Multiples of 12 are
        // multiples of 4, so the stars with a cross twinkle too.
        const double twinkle = i % 4 == 0 ? 0.75 + 0.35 * wave(frame / 17.0 + i * 0.37) : 0.6;
        const Ink ink = light(0xE8ECFF) * ((1 - low) * twinkle * (0.4 + whiteNoise(i, 3, 5)));
        painting.fill({x, y, 1, 1}, ink);
        if (i % 12 != 0) continue;
        painting.fill({x - 1, y, 3, 1}, ink * 0.45);
        painting.fill({x, y - 1, 1, 3}, ink * 0.45);
    }
}

Painting cloudStrip(int width, int height, const Clouds& clouds) {
    // A whole number of noise cells must fit the width, or the strip would show a seam where it
    // repeats: a width of 640 and a size of 100 give 6.
    const int period = std::max(1, static_cast<int>(width / clouds.size));
    const auto thickness = [&](int x, int y) {
        const double fromMiddle = 2.0 * y / height - 1;
        return fractalNoise(1.0 * x * period / width, y * 4 / clouds.size, clouds.seed, 5, period) -
               (1 - clouds.density) - 0.5 * fromMiddle * fromMiddle * fromMiddle * fromMiddle;
    };
    Painting strip(width, height);
    strip.paint(strip.bounds(), [&](int x, int y) {
        const double here = thickness(x, y);
        if (here <= 0) return Ink{};
        // Where the cloud is thinner three rows down, its underside shows and takes the light.
        const double lit = 0.4 + (here - thickness(x, y + 3)) * 6 - here * 1.2;
        return mix(clouds.shade, clouds.lit, lit) * ease(0, 0.11, here);
    });
    return strip;
}

// Goes through a column from the nearest slice of the range back to the line of summits. `covered`
// is the topmost row painted so far, so a slice further back shows only where it rises above those
// in front. There must be at least one peak, as max needs a range that is not empty.
void paintMountains(Painting& painting, const Mountains& range) {
    const int depth = static_cast<int>(std::ranges::max(range.peaks, {}, &Spot::radius).radius);
    std::vector<double> left(depth + 1);
    // Column -1 paints nothing and only fills `left`, the heights of the previous column. Without
    // it, column 0 would take its slopes against zeros. Columns must run from left to right for
    // the same reason.
    for (int x = -1; x < painting.width(); ++x) {
        int covered = range.foot;
        for (int before = depth; before >= 0; --before) {
            const double height = heightOf(range, x, before);
            const double slope = height - std::exchange(left[before], height);
            for (; x >= 0 && covered > 0 && covered > range.foot - height + 0.5; --covered) {
                painting.at(x, covered - 1) = mountainInk(range, x, covered - 1, slope);
            }
        }
    }
}

Ridge rollingRidge(int seed, double row, double height, double width) {
    // The captures are copies, so the ridge may outlive this call.
    return
        [=](double x) { return row + height * 2 * (fractalNoise(x / width, 0.5, seed, 3) - 0.5); };
}

void paintGround(Painting& painting, const Ridge& ridge, double depth, const Gradient& colours) {
    for (int x = 0; x < painting.width(); ++x) {
        const double top = ridge(x);
        painting.paint({x, static_cast<int>(top), 1, painting.height()}, [&](int, int y) {
            const double patch = fractalNoise(x / 26.0, (y - top * 0.6) / 3.5, 7, 3) - 0.5;
            // The last factor softens the skyline: with the top at 40.3, row 40 is 0.7 covered and
            // row 41 fully.
            return along(colours, (y - top) / depth + patch * 0.5) * saturate(y + 1 - top);
        });
    }
}

void paintRock(Painting& painting, const Path& outline, Ink shade, Ink lit) {
    const Shape shape = Shape(boundsOf(outline)).polygon(outline);
    const auto relief = [&](int x, int y) {
        return shape.depth(x, y) + 9 * (ridgedNoise(x / 17.0, (y + x * 0.3) / 26.0, 3) - 0.68);
    };
    painting.paint(shape.area().clippedTo(painting.bounds()), [&](int x, int y) {
        if (shape.depth(x, y) < -2.5) return Ink{};
        const double here = relief(x, y);
        // Bright where the relief falls away to the right or upwards, so the light comes from the
        // upper right.
        const double facing = (here - relief(x + 1, y)) * 0.7 + (relief(x, y + 1) - here) * 0.45;
        const double edge = 0.3 + 0.7 * ease(26, 0, shape.depth(x, y));
        return mix(shade, lit, ease(-0.2, 1.3, facing) * edge) * saturate(here + 1);
    });
}

void paintPine(Painting& painting, Spot foot, Ink shade, Ink lit) {
    const double tall = foot.radius;
    const double tier = 2 + tall / 14;
    const int seed = static_cast<int>(foot.x * 7);
    painting.paint(boundsOf({{foot.x - tall / 3, foot.y - tall}, {foot.x + tall / 3, foot.y}}),
                   [&](int x, int y) {
                       const double down = y - foot.y + tall;
                       const double side = std::abs(x - foot.x);
                       if (down < 0 || down > tall + 1) return Ink{};
                       // `bough` climbs from 0 to 1 within a tier and drops back, so the branches
                       // widen from 0.1 to 0.27 of the distance from the top and then snap in. The
                       // side term makes them droop, and the 0.4 keeps the two halves from
                       // matching.
                       const double tiers = (down - side * 0.45) / tier + (x > foot.x ? 0.4 : 0);
                       const double bough = tiers - std::floor(tiers);
                       const double reach =
                           down * (0.1 + 0.17 * bough) * (0.8 + 0.4 * whiteNoise(x, y, seed));
                       const double sun = (x - foot.x) / (reach + 1) * (1.2 - bough);
                       return mix(shade, lit, sun) * saturate(reach - side + 0.7);
                   });
}

void paintForest(Painting& painting, const Ridge& ridge, int left, int right, double height,
                 Ink shade, Ink lit) {
    // Seeded by the span, so a stretch grows the same trees in every call. The steps are a share
    // of `height`, which must be above 0 or the loop would not end.
    Chance chance(left + right);
    for (double x = left; x < right; x += chance.real(0.1, 0.34) * height) {
        const double sunk = chance.real(1, 1 + height / 3);
        paintPine(painting, {x, ridge(x) + sunk, chance.real(0.6, 1.15) * height}, shade, lit);
    }
}

void paintLake(Painting& painting, int shore, Ink depths, int frame) {
    for (int y = shore; y < painting.height(); ++y) {
        const double near = static_cast<double>(y - shore) / (painting.height() - shore);
        const double ripple = wave(std::sqrt(y - shore) * 1.35 - frame / 22.0);
        const int shift = static_cast<int>(std::lround(ripple * (0.7 + 2.2 * near)));
        // Five rows up for four down squeezes the reflection: 40 rows below the shore shows row
        // shore - 51. With a shore of at least 1 this reads the scene above, never water already
        // written. Past the top it repeats row 0.
        const int mirrored = std::max(0, shore - 1 - (y - shore) * 5 / 4);
        const Ink tint = depths * (0.22 + 0.45 * near + 0.05 * wave(std::sqrt(y - shore) * 2.1));
        for (int x = 0; x < painting.width(); ++x) {
            painting.at(x, y) =
                tint.over(painting.at(std::clamp(x + shift, 0, painting.width() - 1), mirrored));
        }
    }
}

void paintFire(Painting& painting, Spot foot, int frame) {
    static const Gradient kHeat{0x901808, 0xF05810, 0xFFB030, 0xFFF4C0};
    const double tall = foot.radius;
    painting.glow({foot.x, foot.y - tall / 3, tall * 2.2}, light(0xB85818));
    painting.paint(boundsOf({{foot.x, foot.y - tall * 0.6, tall * 0.7}}), [&](int x, int y) {
        const double up = (foot.y - y) / tall;
        // Adding the frame to the row's coordinate makes the noise climb, by 0.55 / 3.5 or about
        // 0.16 of the fire's height per frame.
        const double lick = fractalNoise(x * 7 / tall, y * 3.5 / tall + frame * 0.55, 9, 2) - 0.5;
        const double heat =
            (1 - up * 0.95 - std::abs(x - foot.x) / tall * 1.9 + lick * (0.5 + up * 1.2)) *
            ease(-0.1, 0.08, up);
        return along(kHeat, heat * 1.25) * ease(0, 0.14, heat);
    });
    for (int spark = 0; spark < 6; ++spark) {
        // At frame 0, spark 3 has an age of 0.5 and so hangs at 1.2 times the fire's height with a
        // strength of 0.8.
        const double age = std::fmod(frame / 19.0 + spark / 6.0, 1);
        const double x = foot.x + tall * age * 0.45 * wave(spark * 0.37 + age * 0.6);
        painting.glow({x, foot.y - tall * (0.5 + 1.4 * age), 1.8},
                      light(0xFFC060) * (1.6 - age * 1.6));
    }
}

void paintFlare(Painting& painting, Spot centre) {
    static const Gradient kHeat{0xE05010, 0xFFA828, 0xFFE890, 0xFFFFFF};
    Shape star(boundsOf({centre}));
    for (int ray = 0; ray < 8; ++ray) {
        const double reach = centre.radius * (ray % 2 == 0 ? 1 : 0.68);
        star.stroke(
            {{centre.x, centre.y, centre.radius * 0.26},
             {centre.x + wave(ray / 8.0) * reach, centre.y + wave(ray / 8.0 + 0.25) * reach}});
    }
    painting.paint(star, [&](int x, int y) {
        return along(kHeat, 0.85 - std::hypot(x - centre.x, y - centre.y) / centre.radius +
                                (star.depth(x, y) - 1) * 0.12);
    });
}

void paintBird(Painting& painting, Spot at, double beat, Ink ink) {
    const double lift = wave(beat) * 0.5;
    const Path wings{{-1, -lift},
                     {-0.45, -0.3 - lift / 2, 0.07},
                     {0, 0, 0.14},
                     {0.45, -0.3 - lift / 2, 0.07},
                     {1, -lift}};
    painting.stroke(placed(wings, at, at.radius, at.radius), ink);
}

void paintDragon(Painting& painting, Spot at, double beat, Ink hide, Ink rim) {
    const double scale = at.radius / 100;
    at.y += wave(beat) * 4 * scale;
    const Rect area = boundsOf({{at.x, at.y, at.radius * 1.1}}).clippedTo(painting.bounds());
    if (area.empty()) return;
    Shape body(area);
    Shape skin(area);
    addWing(body, skin, at, 1, wave(beat));
    addWing(body, skin, {at.x - 2 * scale, at.y + 8 * scale, at.radius * 0.9}, -1.05,
            wave(beat) * 0.9 - 0.3);
    // Kept apart from `body`, which holds the wing bones, because the trunk has its own shading
    // and must cover them.
    Shape trunk(area);
    addDragonBody(trunk, at, beat);

    // The light shines through the wings, and catches the underside of the rest.
    painting.paint(skin, [&](int x, int y) {
        return mix(hide, rim,
                   0.12 + ease(0, 4, -body.depth(x, y)) *
                              (0.1 + 0.26 * ease(20, 0, skin.depth(x, y) / scale)));
    });
    painting.fill(body, mix(hide, rim, 0.05));
    painting.paint(trunk, [&](int x, int y) {
        // Positive where the depth falls towards the lower left, which puts the rim of light on
        // that side.
        const double under = trunk.depth(x, y) - trunk.depth(x - 1, y + 1);
        const double edge = ease(4.5 * scale + 0.5, 0, trunk.depth(x, y));
        return mix(hide, rim, under * edge * ((x + 2 * y) % 4 == 0 ? 0.4 : 0.75));
    });
    painting.glow({at.x - 19 * scale, at.y - 56 * scale, 1 + 2.5 * scale}, light(0xFFE060) * 2.2);
}

}  // namespace content
