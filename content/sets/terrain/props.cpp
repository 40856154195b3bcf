/*
 * Paints the things that stand on terrain: trees, bushes, mounds, peaks and boulders, each on a
 * canvas of its own that is transparent around it. A prop's size and seed settle its form, and the
 * land supplies shades and, for most kinds, the choice of form by climate. Cast shadows are
 * painted as the marker colour kCastShadow, which stand replaces with a darker version of the
 * ground when it puts the prop on a tile. Light comes from the left throughout, so left sides are
 * bright and shadows lie to the right.
 */
#include "content/sets/terrain/props.h"

#include <cmath>
#include <map>

#include "common/tiles.h"
#include "content/theme/palette.h"

namespace content {
namespace {

// Finds the palette entry for a colour in shadow and remembers it for later calls. The key holds
// the climate, not the land, so lands of one climate must share a shadowTint, or the first one
// asked would decide for both.
int inShadow(const Land& land, int colour) {
    static std::map<std::pair<Climate, int>, int> known;
    const auto [entry, fresh] = known.try_emplace({land.climate, colour});
    if (fresh) {
        // Channels run to 63, so a tint of 63 changes nothing, and a channel of 42 under a tint of
        // 30 becomes 20.
        const auto dim = [](int a, int b) { return static_cast<std::uint8_t>(a * b / 63); };
        const Rgb lit = gamePalette()[colour];
        const Rgb tint = land.shadowTint;
        const Rgb shaded{dim(lit.r, tint.r), dim(lit.g, tint.g), dim(lit.b, tint.b)};
        entry->second = nearestColour(gamePalette(), shaded, kBlack, kSkin.darkest - 1);
    }
    return entry->second;
}

// Stretches noise from 0 to 1 into -1 to 1, so that it pushes both ways.
double signedNoise(double x, double y, int seed) { return 2 * smoothNoise(x, y, seed) - 1; }

// A ball of leaves or stone. `tone` lightens or darkens it as a whole.
void addBall(Canvas& prop, const Shades& shades, Rect box, double tone, int seed) {
    prop.paint(box, [&](int x, int y) {
        // Measured at pixel centres: in a box 4 wide, u runs -0.75, -0.25, 0.25, 0.75. The ball
        // thus fills its box evenly.
        const double u = (2 * (x - box.x) + 1.0) / box.w - 1;
        const double v = (2 * (y - box.y) + 1.0) / box.h - 1;
        const double out = u * u + v * v;
        // A 0 leaves the pixel as it was, which lets the balls of a crown overlap.
        if (out > 1) return 0;
        const double rim = out > 0.6 && u + v > 0.3 ? 0.14 : 0;
        const double speckle = (whiteNoise(x, y, seed) - 0.5) * 0.2;
        // Brightest at the upper left. Without speckle, u = v = -0.5 adds 0.205 to the tone, while
        // u = v = 0.6 lies on the rim and takes off 0.386.
        return shades.at(tone - 0.17 * u - 0.24 * v - rim + speckle);
    });
}

// A crown of several boughs, darkly edged, that fills `box`.
void addCrown(Canvas& prop, const Shades& leaves, Rect box, int seed) {
    // x and y are shares of the free space in the crown, from 0 to 1. Boughs are painted in the
    // order listed, dark low ones first and light upper-left ones late, so the order makes the
    // depth.
    struct Bough {
        double x, y, tone;
    };
    constexpr Bough kBoughs[] = {{0.5, 0.7, 0.2},  {0.85, 1, 0.3},  {0.15, 1, 0.42},
                                 {1, 0.5, 0.38},   {0.65, 0, 0.54}, {0, 0.5, 0.58},
                                 {0.25, 0.1, 0.7}, {0.5, 0.55, 0.6}};
    Canvas crown(box.w, box.h);
    // The border of one pixel is kept for the outline.
    const Rect room = crown.bounds().grown(-1);
    const int w = (room.w + 1) / 2;
    const int h = (room.h + 1) / 2;
    Chance chance(seed);
    const double tone = chance.real(-0.06, 0.08);
    for (const Bough& bough : kBoughs) {
        const auto place = [&](double share, int slack) {
            // Clamping after the jitter keeps the ball inside the room. In a room of 16 a ball is
            // 8 wide with 8 to spare, so a share of 0.5 puts it at column 5 and a share of 1 at
            // column 9, where it ends flush.
            const double moved = std::clamp(share + chance.real(-0.15, 0.15), 0.0, 1.0);
            return 1 + static_cast<int>(moved * slack + 0.5);
        };
        // The braces fix the order of the rolls, column before row, so a seed gives the same crown
        // again.
        const Rect ball{place(bough.x, room.w - w), place(bough.y, room.h - h), w, h};
        addBall(crown, leaves, ball, bough.tone + tone, seed);
    }
    // Outlined on its own canvas, so that the edge follows the leaves and not the trunk or shadow
    // already on the prop.
    crown.outline(leaves.at(0.1));
    prop.draw(crown, box.origin());
}

Canvas trunk(int width, int height) {
    Canvas prop = shadowed(width, height, 6);
    const int x = width / 2 - 1;
    // The trunk runs from mid-height to two rows above the bottom, so it ends within the shadow.
    // The crown must be drawn afterwards to cover its upper part.
    prop.fill({x - 1, height / 2, 1, height - height / 2 - 2}, kBrown[4]);
    prop.fill({x, height / 2, 1, height - height / 2 - 2}, kBrown[1]);
    return prop;
}

Canvas broadleaf(const Shades& leaves, int width, int height, int seed) {
    Canvas prop = trunk(width, height);
    // The crown stops four rows short, which leaves the last two rows of the trunk in view.
    addCrown(prop, leaves, {0, 0, width - 1, height - 4}, seed);
    return prop;
}

Canvas willow(const Shades& leaves, int width, int height, int seed) {
    Canvas prop = trunk(width, height);
    addCrown(prop, leaves, {0, 1, width - 1, height * 3 / 5}, seed);
    // Hanging strands, a column each, that start within the crown and reach below it. Even columns
    // are light and odd ones dark and two pixels shorter, which gives a ragged fringe.
    for (int x = 1; x < width - 2; ++x) {
        const int top = height * 2 / 5 + static_cast<int>(3 * whiteNoise(x, 1, seed));
        const int length = height / 4 + static_cast<int>(3 * whiteNoise(x, 2, seed));
        const double light = (x % 2 == 0 ? 0.8 : 0.35) - 0.4 * x / width;
        prop.paint({x, top, 1, length - x % 2 * 2},
                   [&](int, int y) { return leaves.at(light - 0.04 * (y - top)); });
    }
    return prop;
}

Canvas fir(const Land& land, int width, int height, int seed) {
    Canvas prop = trunk(width, height);
    const int tall = height - 4;
    // One amount for the whole tree, 0.3 to 0.6 of a tier, and 0 outside the frozen climate.
    const double snow = land.climate == Climate::kFrozen ? 0.3 + 0.3 * whiteNoise(0, 0, seed) : 0;
    Canvas boughs = painted(width, height, [&](int x, int y) {
        if (y >= tall) return 0;
        const double down = (y + 0.5) / tall;
        // Three tiers, each running from 0 at its top to 1 at its hem. For a fir of 19 by 22 the
        // reach is about 4.3 in row 5, at the first hem, and drops to 2.4 in row 6, where the next
        // tier begins.
        const double tier = down * 3 - std::floor(down * 3);
        const double reach = (width / 2 - 2) * (0.68 * down + 0.36 * tier) + 0.5;
        const double across = (x - (width / 2 - 1)) / reach;
        if (std::abs(across) > 1) return 0;
        const double speckle = whiteNoise(x, y, seed) - 0.5;
        // Snow lies on the top of a tier and reaches lower on the left. The test for snow above 0
        // is needed: at the left edge the sum can fall below 0 and would whiten green firs.
        if (snow > 0 && tier + 0.25 * across + 0.3 * speckle < snow) {
            return land.cap.at(0.8 - 0.5 * across);
        }
        return land.needles.at(0.5 - 0.42 * across + 0.25 * tier + 0.25 * speckle - 0.15 * down);
    });
    boughs.outline(land.needles.at(0.17));
    prop.draw(boughs, {0, 0});
    return prop;
}

Canvas deadTree(const Land& land, int width, int height, int seed) {
    Canvas prop = shadowed(width, height, 3);
    Chance chance(seed);
    const Point foot{width / 2 - 1, height - 2};
    const Point top{foot.x + chance.between(-1, 1), 1};
    // Branches alternate left and right and fork from 6/10 up to 3/10 of the height. The width
    // must be at least 6, so that the range from 2 to width / 3 is not empty.
    for (int i = 0; i < 4; ++i) {
        const int side = i % 2 == 0 ? -1 : 1;
        const Point fork{foot.x, height * (6 - i) / 10};
        const Point elbow = fork + Point{side * chance.between(2, width / 3), -2};
        prop.line(fork, elbow, land.needles.at(0.3));
        prop.line(elbow, elbow + Point{side, -3}, land.needles.at(side < 0 ? 0.85 : 0.3));
    }
    // The trunk comes after the branches to cover their forks. Its dark and light lines meet at
    // the top, which makes it taper.
    prop.line(foot + Point{1, 0}, top, land.needles.at(0.15));
    prop.line(foot, top, land.needles.at(0.85));
    return prop;
}

// One cone of a mountain. Its flanks fall by `slope` rows a column.
struct Crag {
    double apexX;
    double apexY;
    double westSlope;
    double eastSlope;
    int seed;

    double skyline(int x) const {
        const double out = std::abs(x - apexX);
        // The roughness is 0 at the apex and grows to 1.9 rows, so the tip stays where it was
        // placed.
        const double rough = std::min(1.9, out * 0.4) * signedNoise(x / 3.2, 0, seed);
        return apexY + out * (x < apexX ? westSlope : eastSlope) + rough;
    }

    // A ridge parts the lit face from the dark one, and gullies run down both.
    double light(int x, int y) const {
        // The 2 keeps the divisor below above zero from the apex down.
        const double down = y - apexY + 2;
        const double wander = signedNoise(y / 4.0, 2, seed) * std::min(2.4, down * 0.25);
        // Sideways distance as a share of depth, so gullies fan out from the apex. The ridge,
        // where this is 0, wanders and drifts right by a tenth of a column a row.
        const double across = (x - apexX - wander - down * 0.1) / down;
        const double spur = across * 2.4 + 0.3 * signedNoise(x / 4.0, y / 4.0, seed + 1) + 8;
        const double facet = spur - std::floor(spur);
        if (across < 0) return facet < 0.25 ? 0.55 : 0.7 + 0.22 * facet;
        return facet > 0.75 ? 0.32 : 0.13 + 0.08 * facet;
    }
};

int cragColour(const Land& land, const Crag& crag, double snowLine, double fade, Point at) {
    const auto [x, y] = at;
    // The ragged edge shifts the line by up to 2.6 rows, so even a snow line of 0 can whiten the
    // topmost rows.
    const bool snowy = y < snowLine + 2.6 * signedNoise(x / 1.8, 9, crag.seed);
    if (y < crag.skyline(x) + 1) {
        if (x > crag.apexX) return land.rock.at(snowy ? 0.13 : 0);
        return snowy ? land.cap.at(0) : land.rock.at(0.25);
    }
    const double light = crag.light(x, y);
    if (snowy) return land.cap.at(0.1 + light * 1.15);
    // Towards the foot both faces take on the tone of the scree, so that peaks form a range.
    const double blend = std::clamp(fade - 0.6, 0.0, 0.5);
    // The blend starts at 0.6 of the skirt and is 0.4 at its end: there a light of 0.8 becomes 0.6
    // and one of 0.14 about 0.2.
    return land.rock.at(light + (0.3 - light) * blend + 0.1 * (whiteNoise(x, y, crag.seed) - 0.5));
}

// The row below a mountain's foot.
double footOf(int x, int width, int height) {
    // A shallow curve: the foot is at the full height in the middle and close to 0.84 of it at the
    // sides, which matches the skirt in horn.
    const double across = (2 * x + 1.0) / width - 1;
    return height * (1 - 0.16 * across * across);
}

Canvas horn(const Land& land, int width, int height, int seed) {
    Chance chance(seed);
    const double skirt = height * 0.84;
    const double apex = width * chance.real(0.42, 0.56);
    // The slopes bring both flanks down to the skirt row just at the canvas edges, wherever the
    // apex lies.
    const Crag summit{apex, 0, skirt / apex, skirt / (width - apex), seed};
    // The shoulder goes to the roomier side of the apex. Its slope is measured to the nearer edge,
    // so it too is down at the skirt there.
    const double side = width * (apex < width * 0.49 ? 0.73 : 0.25);
    const double slope = skirt * 0.52 / std::min(side, width - side);
    const Crag shoulder{side, skirt * 0.48, slope, slope, seed + 7};
    // In the grasslands snow caps most peaks, each to a depth of its own that grows only with its
    // share of the height, so that caps are many and neither the tallest peak nor the whitest cap
    // marks a square. The wetlands' spires are bare.
    const double depth = whiteNoise(5, 5, seed);
    double snowLine = height < 12 || depth < 0.15 ? 0 : height * (0.12 + 0.3 * depth);
    // A mountain taller than a square stands on its own, as on a banner, and is snowed deeply.
    if (height > common::kTileSize) snowLine = (height - 11 - 5 * depth) * 0.75;
    // The climates come last, since they override the heights worked out above.
    if (land.climate == Climate::kFrozen) snowLine = height * 0.6;
    if (land.climate == Climate::kSodden) snowLine = -height;
    return painted(width, height, [&](int x, int y) {
        const double foot = footOf(x, width, height);
        // The shoulder stands in front: where it covers a pixel it wins over the summit. Widths up
        // to 28 show the summit alone.
        const Crag& crag = width > 28 && y >= shoulder.skyline(x) ? shoulder : summit;
        if (y < crag.skyline(x) || y >= foot) return 0;
        // Frays the foot by up to five rows: shadow to the right of the apex, bare ground to the
        // left.
        if (y >= foot - 5 * smoothNoise(x / 2.5, 3, seed)) return x > apex ? kCastShadow : 0;
        return cragColour(land, crag, snowLine, y / skirt, {x, y});
    });
}

// A flat top on banded cliffs, which rise from a skirt of rubble. No two alike: narrow stacks and
// broad tables, tall cliffs and low, so that a field of them reads as worn land, not as a pattern.
Canvas butte(const Land& land, int width, int height, int seed) {
    Chance chance(seed);
    const double middle = width * (0.42 + 0.16 * whiteNoise(1, 1, seed));
    const double cliffFoot = height * chance.real(0.32, 0.6);
    const double topDepth = height * chance.real(0.05, 0.11) + 0.5;
    const double top = chance.real(0.09, 0.26);
    const double flare = chance.real(0.04, 0.2);
    const double step = chance.real(0, 0.12);
    Canvas prop = painted(width, height - 1, [&](int x, int y) {
        const bool east = x > middle;
        const double ledge = y > height * (0.15 + 0.25 * whiteNoise(2, east, seed)) ? step : 0;
        const double rubble = std::max(0.0, (y - cliffFoot) / height) * 0.62;
        // Half the width at this row. peak sends no width below 15 here, so the top's share is at
        // least 1.35 columns, more than the 1 that noise can take away, and the division below
        // holds.
        const double reach =
            width * (top + flare * y / height + ledge + rubble) + signedNoise(y / 2.5, east, seed);
        const double across = (x + 0.5 - middle) / reach;
        if (std::abs(across) > 1 || x == 0 || x == width - 1) return 0;
        // Half the depth of the oval top at this column. The same curve bends the cliff's upper
        // edge, the bands and the start of the rubble, so all look round.
        const double bulge = topDepth * std::sqrt(1 - across * across);
        const double flute = signedNoise(x / 2.0, 4, seed);
        const double grit = whiteNoise(x, y, seed) - 0.5;
        if (y < topDepth - bulge + 1 || y > footOf(x, width, height) - 3 + flute) return 0;
        if (y < topDepth + bulge + flute) return land.cap.at(0.72 - 0.2 * across + 0.25 * grit);
        const double sun =
            across + 0.25 * signedNoise(across * 5, y / 9.0, seed) < 0.12 ? 0.78 : 0.28;
        if (y > cliffFoot + bulge + 2 * flute) return land.rock.at(0.05 + 0.75 * sun + 0.25 * grit);
        const bool band = static_cast<int>(y - bulge) % 4 == 0;
        return land.rock.at(sun + 0.2 * flute - (band ? 0.11 : 0));
    });
    Canvas edged = prop;
    edged.outline(land.rock.at(0.13));
    // Only the upper three quarters take the outline, so that the rubble runs into the ground
    // without an edge.
    prop.paste(edged.cropped({0, 0, width, height * 3 / 4}), {0, 0});
    return prop;
}

}  // namespace

// Puts a prop on a tile whose ground is already painted. Shadow pixels darken whatever is there,
// earlier props included, and transparent ones leave it.
void stand(Canvas& tile, const Land& land, const Canvas& prop, Point at) {
    tile.paint(prop.bounds().moved(at.x, at.y), [&](int x, int y) {
        const int colour = prop.get(x - at.x, y - at.y);
        return colour == kCastShadow ? inShadow(land, tile.get(x, y)) : colour;
    });
}

Canvas shadowed(int width, int height, int depth) {
    Canvas prop(width, height);
    // The ellipse starts a fifth of the way in and ends at the right edge: 20 by 22 with depth 6
    // gives columns 4 to 19 and rows 16 to 21.
    prop.fillEllipse({width / 5, height - depth, width - width / 5, depth}, kCastShadow);
    return prop;
}

Canvas tree(const Land& land, int width, int height, int seed) {
    // One number picks both species and leaves. The limits do not overlap: firs and dead trees
    // take the low end, other leaves the part above 0.7.
    const double kind = whiteNoise(7, 7, seed);
    const Shades& leaves = kind > 0.7 ? land.otherLeaves : land.leaves;
    switch (land.climate) {
        case Climate::kMild:
            return kind < 0.2 ? fir(land, width, height, seed)
                              : broadleaf(leaves, width, height, seed);
        case Climate::kSodden:
            return kind < 0.15 ? deadTree(land, width, height, seed)
                               : willow(leaves, width, height, seed);
        case Climate::kFrozen: break;
    }
    return fir(land, width, height, seed);
}

Canvas bush(const Land& land, int width, int height, int seed) {
    Canvas prop = shadowed(width, height, 4);
    addCrown(prop, land.otherLeaves, {0, 0, width - 1, height - 1}, seed);
    return prop;
}

Canvas shrub(const Land& land, int width, int height, int seed) {
    if (land.climate != Climate::kFrozen) return bush(land, width, height, seed);
    // Dark boughs under a cap of snow, so that it does not read as a ball of snow.
    Canvas prop = shadowed(width, height, 4);
    Canvas boughs(width, height);
    addCrown(boughs, land.needles, {0, 0, width - 1, height - 1}, seed);
    const Canvas bare = boughs;
    boughs.paint(boughs.bounds(), [&](int x, int y) {
        // Skips pixels with nothing above them, so the dark outline stays visible over the snow.
        if (bare.get(x, y) == 0 || bare.get(x, y - 1) == 0) return 0;
        const double line = height * 0.42 + 1.6 * signedNoise(x / 2.0, 3, seed) - 0.1 * x;
        if (y > line) return 0;
        return land.ground.at(y + 1 > line || x > width * 0.6 ? 0.5 : 0.85);
    });
    prop.draw(boughs, {0, 0});
    return prop;
}

Canvas mound(const Land& land, int width, int height, int seed) {
    const double crest = width * (0.36 + 0.24 * whiteNoise(1, 1, seed));
    return painted(width, height, [&](int x, int y) {
        // Each side is scaled by its own width, so this runs from -1 to 1 even when the crest is
        // off centre.
        const double across = (x + 0.5 - crest) / (x < crest ? crest : width - crest);
        const double bell = (1 - across * across) * (1 - 0.2 * across * across);
        const double skyline = height * 0.74 * (1 - bell) + 0.7 * smoothNoise(x / 4.0, 0, seed);
        const double foot = height * (1 - 0.22 * across * across);
        if (y + 0.5 < skyline || y >= foot) return 0;
        const double down = (y + 0.5 - skyline) / (foot - skyline);
        const double grit = whiteNoise(x, y, seed) - 0.5;
        // Thins out the foot pixel by pixel, sooner on the lit side, so that the mound melts into
        // the ground.
        if (down + 0.3 * grit > (across > 0 ? 0.95 : 0.8)) return 0;
        if (y - 0.5 < skyline) return land.hill.at(across < -0.1 ? 0.36 : 0.14);
        const double turn = across - 0.3 * down + 0.18 * signedNoise(x / 4.0, y / 3.0, seed);
        const double sun = std::clamp(0.12 - turn * 0.95, -0.42, 0.42);
        // Without noise, at the skyline, across = -0.5 is held at +0.42 and gives 0.94, while
        // across = 0.5 gives 0.165. Towards the foot the contrast shrinks to 0.3 of that.
        return land.hill.at(0.52 + sun * (1 - down * down * 0.7) + 0.14 * grit);
    });
}

// The wetlands' heights are worn tables among a few sharper spires; the smallest are all spires,
// since a table so narrow shows no top.
Canvas peak(const Land& land, int width, int height, int seed) {
    const bool table =
        land.climate == Climate::kSodden && width >= 15 && whiteNoise(3, 8, seed) < 0.65;
    return (table ? butte : horn)(land, width, height, seed);
}

Canvas boulder(const Land& land, int width, int height, int seed) {
    Canvas prop = shadowed(width, height, 3);
    Canvas stone(width, height);
    addBall(stone, land.masonry, {1, 1, width - 3, height}, 0.5, seed);
    // Cuts the ball to a flat base. This must precede the outline, so that the base is edged too.
    stone.fill({0, height - 2, width, 2}, kTransparent);
    stone.outline(land.masonry.at(0.12));
    prop.draw(stone, {0, 0});
    return prop;
}

}  // namespace content
