#include "content/sets/terrain/ranges.h"

#include <cmath>
#include <utility>

#include "content/sets/terrain/cover.h"
#include "content/sets/terrain/ground.h"
#include "content/sets/terrain/props.h"

namespace content {
namespace {

// Where props stand. A place that overhangs the tile comes in again from the opposite edge.
constexpr Rect kTreePlaces[] = {
    {-7, -8, 17, 19}, {7, -12, 15, 18}, {20, -7, 16, 18}, {1, 1, 16, 18},
    {14, 0, 16, 18},  {27, 3, 17, 19},  {-5, 13, 15, 17}, {8, 10, 17, 19},
    {22, 12, 16, 18}, {1, 21, 16, 18},  {15, 21, 16, 18}, {27, 22, 15, 17},
};
constexpr Rect kCopsePlaces[] = {
    {12, 1, 16, 18}, {2, 8, 15, 17}, {23, 9, 16, 18}, {7, 19, 16, 18}, {19, 20, 15, 17},
};
// Of mixed sizes and in no rows. Those that cross an edge hide the grid of a wide field. They cross
// a side by no more than a sliver, and the bottom by no more than their foot, so that the tile that
// holds a mound's middle holds its top too, and loses little of it where the tile beyond is bare.
constexpr Rect kMoundPlaces[] = {
    {21, 5, 23, 12},  {11, 5, 22, 12},  {25, 24, 18, 11}, {23, 17, 17, 10}, {19, 0, 21, 12},
    {-3, 0, 17, 10},  {-4, 12, 18, 11}, {13, 15, 17, 11}, {2, 22, 21, 12},  {19, 27, 13, 9},
    {-4, 32, 17, 11}, {9, 33, 16, 11},  {23, 34, 9, 8},   {13, 0, 10, 7},
};
constexpr Rect kLoneMoundPlaces[] = {{12, 6, 27, 15}, {1, 14, 35, 19}};
// A massif: many peaks of uneven size that overlap and fill the square evenly, some crossing an
// edge at places that differ on each side, and each parity its own layout of the rest, so that no
// square holds a cluster, nor a peak that stands out, that marks it.
struct PeakPlaces {
    std::span<const Rect> shared;
    std::span<const Rect> odd;
    std::span<const Rect> even;
};
constexpr Rect kSharedPeaks[] = {
    {10, -14, 21, 21}, {27, 36, 19, 17}, {33, 17, 17, 16}, {-2, 29, 15, 14}, {28, 11, 13, 12}};
constexpr Rect kOddPeaks[] = {{14, 12, 22, 21}, {1, 1, 21, 19},  {3, 21, 18, 17},
                              {21, 1, 16, 15},  {1, 14, 14, 13}, {15, 1, 12, 11}};
constexpr Rect kEvenPeaks[] = {{5, 4, 23, 23},  {15, 1, 21, 19}, {20, 22, 19, 17},
                               {6, 19, 17, 16}, {1, 1, 14, 14},  {24, 16, 12, 11}};
// Snow hides the crags, so that frozen peaks stand fewer and larger.
constexpr Rect kSharedFrozenPeaks[] = {
    {31, 24, 24, 23}, {26, 9, 21, 19}, {11, -5, 18, 17}, {-3, 4, 15, 14}};
constexpr Rect kOddFrozenPeaks[] = {
    {15, 16, 23, 22}, {17, 2, 22, 21}, {1, 12, 20, 20}, {2, 1, 15, 14}, {25, 1, 13, 12}};
constexpr Rect kEvenFrozenPeaks[] = {
    {8, 12, 23, 23}, {1, 3, 23, 22}, {19, 1, 19, 17}, {4, 24, 16, 15}, {26, 27, 13, 12}};
// Broad tables crowd among narrow stacks, as worn land does.
constexpr Rect kSharedTables[] = {
    {-7, -9, 24, 24}, {16, 28, 20, 19}, {33, 14, 17, 17}, {-10, 25, 14, 12}};
constexpr Rect kOddTables[] = {
    {1, 14, 25, 24}, {2, 1, 22, 21}, {23, 9, 16, 15}, {25, 1, 14, 13}, {15, 1, 12, 11}};
constexpr Rect kEvenTables[] = {
    {9, 4, 26, 26}, {18, 1, 21, 19}, {18, 19, 17, 15}, {6, 25, 14, 14}, {1, 11, 12, 12}};
constexpr PeakPlaces kPeakPlaces{kSharedPeaks, kOddPeaks, kEvenPeaks};
constexpr PeakPlaces kTablePlaces{kSharedTables, kOddTables, kEvenTables};
constexpr PeakPlaces kFrozenPeakPlaces{kSharedFrozenPeaks, kOddFrozenPeaks, kEvenFrozenPeaks};
constexpr Rect kSummitPlaces[] = {{1, 1, 38, 38}};
constexpr Rect kCragPlaces[] = {{12, 1, 26, 19}, {1, 11, 25, 20}, {12, 20, 27, 19}};

using PropPainter = Canvas (*)(const Land&, int width, int height, int seed);

// What becomes of a prop that would cross an edge where the cover is too thin for it: it is left
// out, or the tile that holds its middle draws it whole, moved within the tile or where it stands.
enum class Held { kNot, kTuckedIn, kInPlace };

struct Spread {
    PropPainter paint;
    double leastCover;  // no prop that crosses an edge stands where the cover is less
    double leastSize;   // the share of its size that a prop has there
    double ownLeast;    // the same for a prop within the tile...
    double ownReach;    // ...which may stand up to this much further out
    Held held = Held::kNot;
    double tucked = 0;    // the cover that a prop tucked in has beyond its own
    double wander = 0.5;  // how far noise moves the rim of the props within the tile
    int pull = 0;         // how many pixels a prop within the tile may move away from open land
    double rounding = 0;  // how far in from an outer corner of the props the rim curves round it
};

constexpr Spread kTrees{tree, -0.62, 0.8, -0.62, 0};
// Downs take a range beside them for their own, so that they end only on open land: there the
// mounds at the rim thin out, draw back and shrink along a rim that wanders far, and a mound that
// would cross the edge stands whole within the tile that holds its middle, or not at all.
constexpr Spread kMounds{mound, -0.75, 0.7, -0.55, 0.5, Held::kTuckedIn, 0.3, 1.3, 12, 34};
// A range wears a skirt of whole mounds out to the rim of its squares. It cannot tell downs beside
// it from open land, so each mound that would cross the rim stands where it is, drawn whole by the
// tile that holds its middle: it goes on in the downs beyond, and loses its foot or the tip of a
// side on open land.
constexpr Spread kFoothills{mound, -0.75, 0.8, -0.75, 1.1, Held::kInPlace, 0, 1.0, 8, 16};
// Peaks that cross an edge stand only deep in a range, so that its rim is free to wander,
// and a rim that wanders far, since one tile lines each long side of a range.
constexpr Spread kPeaks{peak, 0.35, 0.6, -0.15, 0, Held::kNot, 0, 0.6};

// How far above the least cover on which a prop stands it grows to its full size.
constexpr double kFullGrowth = 1.3;

struct Placed {
    Canvas picture;
    Point at;

    int foot() const { return at.y + picture.height(); }
};

// Where a prop looks to see whether it stands: on any edge that it overhangs, since there the
// neighbour sees the same.
double probe(int start, int length) {
    if (start < 0) return 0;
    return start + length > kTile ? kTile : start + length / 2.0;
}

double coverUnder(int corners, Rect place) {
    return coverAt(corners, probe(place.x, place.w), probe(place.y, place.h));
}

// Whether a prop that crosses an edge where it may not is this tile's.
bool holds(Rect place) { return kTileRect.contains(place.centre()); }

// Under a prop that its neighbours never see: the thinnest cover at its corners weighs as much as
// that at its middle, so that a prop near open land stands smaller, or not at all. Noise lets the
// rim of a range wander, where cover alone would keep it parallel to the square's edges.
double coverWithin(int corners, Rect place, double wander, int variant) {
    double thinnest = 1;
    for (const int x : {place.x, place.x + place.w}) {
        for (const int y : {place.y, place.y + place.h}) {
            thinnest = std::min(thinnest, coverAt(corners, x, y));
        }
    }
    const double x = place.x + place.w / 2.0;
    const double y = place.y + place.h / 2.0;
    return (coverAt(corners, x, y) + thinnest) / 2 + wander * tileNoise(x, y, 2, 43, variant);
}

// Where a prop `size` pixels long that would start at `start` starts within the tile and off its
// outermost pixels.
int offTheRim(int start, int size) { return std::clamp(start, 1, kTile - 1 - size); }

// Moved within the tile and off its outermost pixels, against the edges that it overhung.
Rect tuckedIn(Rect place) {
    place.x = offTheRim(place.x, place.w);
    place.y = offTheRim(place.y, place.h);
    return place;
}

// Moved away from thin cover, the further the thinner, so that the props near open land leave room
// for those that the tile beyond holds at the edge.
Rect pulledIn(Rect place, int corners, int pull) {
    const double x = place.x + place.w / 2.0;
    const double y = place.y + place.h / 2.0;
    const double reach = pull * (1 - coverAt(corners, x, y)) / 4;
    const double across = coverAt(corners, x + 4, y) - coverAt(corners, x - 4, y);
    const double down = coverAt(corners, x, y + 4) - coverAt(corners, x, y - 4);
    const double length = std::hypot(across, down);
    if (length < 1e-6 || reach < 0.5) return place;
    const auto moved = [&](int start, int size, double share) {
        return offTheRim(start + static_cast<int>(std::lround(reach * share / length)), size);
    };
    place.x = moved(place.x, place.w, across);
    place.y = moved(place.y, place.h, down);
    return place;
}

// Moved a little, and off the tile's outermost pixels.
Rect nudged(Rect place, int seed) {
    Chance chance(seed);
    place.x = offTheRim(place.x + chance.between(-1, 1), place.w);
    place.y = offTheRim(place.y + chance.between(-1, 1), place.h);
    return place;
}

// Whether a prop stands beyond the curve along which the props round an outer corner off: a corner
// where the tile fades towards both edges that meet in it. The curve wanders from tile to tile and
// along itself, so that the corners of a patch round off as each their own. A prop that crosses an
// edge is never rounded off, since the tile beyond draws it too.
bool roundedOff(const Spread& spread, int corners, Rect place, int variant) {
    if (spread.rounding == 0 || !kTileRect.contains(place)) return false;
    using namespace builder;
    // Each corner of the square, and the one across from it.
    constexpr std::pair<int, int> kCorners[] = {{kNorthWestCorner, kSouthEastCorner},
                                                {kNorthEastCorner, kSouthWestCorner},
                                                {kSouthWestCorner, kNorthEastCorner},
                                                {kSouthEastCorner, kNorthWestCorner}};
    for (const auto& [corner, across] : kCorners) {
        if ((corners & ~across) != 0) continue;  // covered there, or towards it along an edge
        const bool east = corner == kNorthEastCorner || corner == kSouthEastCorner;
        const bool south = corner == kSouthWestCorner || corner == kSouthEastCorner;
        // The point of the prop nearest the corner, a little within its box, where its outline is.
        const double x = east ? kTile - (place.x + place.w * 0.75) : place.x + place.w * 0.25;
        const double y = south ? kTile - (place.y + place.h * 0.75) : place.y + place.h * 0.25;
        const double radius =
            spread.rounding * (0.8 + 0.4 * whiteNoise(corner, variant, 47)) +
            0.25 * spread.rounding *
                tileNoise(place.x + place.w / 2.0, place.y + place.h / 2.0, 3, 45, variant);
        if (x < radius && y < radius && std::hypot(radius - x, radius - y) > radius) return true;
    }
    return false;
}

class Scene {
public:
    Scene(const Land& land, int variant) : land_(land), variant_(variant) {}

    // Props at the places where `corners` give cover.
    void add(const Spread& spread, std::span<const Rect> places, int corners) {
        corners_ = corners;
        for (const Rect home : places) {
            const int seed = home.x * 64 + home.y;
            if (kTileRect.contains(home)) {
                const int ownSeed = seed + 4099 * variant_;
                const Rect box = pulledIn(nudged(home, ownSeed), corners, spread.pull);
                place(spread, box, ownSeed, coverWithin(corners, box, spread.wander, variant_),
                      spread.ownLeast, spread.ownReach);
                continue;
            }
            for (const int dy : {-kTile, 0, kTile}) {
                for (const int dx : {-kTile, 0, kTile}) {
                    const Rect box = home.moved(dx, dy);
                    const double cover = coverUnder(corners, box);
                    if (cover >= spread.leastCover || spread.held == Held::kNot) {
                        place(spread, box, seed, cover, spread.leastCover, 0);
                        continue;
                    }
                    if (box.clippedTo(kTileRect).empty() || !holds(box)) continue;
                    if (spread.held == Held::kInPlace) {
                        // At full size, as a neighbour with cover there draws the rest of it.
                        place(spread, box, seed, spread.leastCover + kFullGrowth, spread.leastCover,
                              0);
                        continue;
                    }
                    const int ownSeed = seed + 4099 * variant_ + 7 * dx + 3 * dy;
                    const Rect tucked = tuckedIn(box);
                    place(spread, tucked, ownSeed,
                          coverWithin(corners, tucked, spread.wander, variant_) + spread.tucked,
                          spread.ownLeast, spread.ownReach);
                }
            }
        }
    }

    Canvas over(Canvas tile) {
        std::ranges::stable_sort(props_, {}, &Placed::foot);
        for (const Placed& prop : props_) stand(tile, land_, prop.picture, prop.at);
        return tile;
    }

private:
    void place(const Spread& spread, Rect box, int seed, double cover, double least, double reach) {
        if (box.clippedTo(kTileRect).empty() || roundedOff(spread, corners_, box, variant_)) return;
        least -= reach * whiteNoise(seed, 3, 17);
        const double vigour = (cover - least) / kFullGrowth;
        if (vigour < 0) return;
        const double size = spread.leastSize + (1 - spread.leastSize) * std::min(vigour, 1.0);
        const int w = static_cast<int>(box.w * size + 0.5);
        const int h = static_cast<int>(box.h * size + 0.5);
        const Point at{box.x + (box.w - w) / 2, box.y + (box.h - h) / 2};
        props_.push_back({spread.paint(land_, w, h, seed), at});
    }

    const Land& land_;
    int variant_;
    int corners_ = kAllCorners;
    std::vector<Placed> props_;
};

// `floor` over `tile` where the cover is deep. Its rim wanders as the neighbour's does, since the
// noise agrees along the edges. `rise` moves along the floor's shades as it deepens, so that a
// floor whose first shades are near the ground's melts into it at the rim. `wander` moves the rim.
Canvas floored(Canvas tile, const Shades& floor, double light, double rise, double wander,
               int corners, int variant) {
    tile.paint(kTileRect, [&](int x, int y) {
        const double grit = whiteNoise(x, y, 41) - 0.5;
        const double rim = wander * tileNoise(x, y, 2, 42, variant) +
                           0.3 * tileNoise(x, y, 6, 44, variant) + 0.2 * grit;
        const double cover = coverAt(corners, x + 0.5, y + 0.5);
        const double depth = cover + rim * std::min(1.0, 1.5 * (1 - cover)) - 0.4;
        if (depth < 0 || (depth < 0.5 && ditherThreshold(x, y) > depth / 0.5)) return 0;
        return floor.at(light + rise * (std::min(depth, 1.0) - 0.5) + 0.3 * grit);
    });
    return tile;
}

const PeakPlaces& peakPlaces(const Land& land) {
    switch (land.climate) {
        case Climate::kMild: break;
        case Climate::kSodden: return kTablePlaces;
        case Climate::kFrozen: return kFrozenPeakPlaces;
    }
    return kPeakPlaces;
}

std::span<const Rect> ownPeakPlaces(const Land& land, int tile) {
    if (tile == kSummitTile) return kSummitPlaces;
    if (tile == kCragsTile) return kCragPlaces;
    if (tile == builder::kMountainShapes[shapeOfTile(tile)].odd) return peakPlaces(land).odd;
    return peakPlaces(land).even;
}

Canvas downs(const Land& land, int corners, int variant, const Spread& mounds) {
    Scene scene(land, variant);
    if (corners == kNoCorner) scene.add(mounds, kLoneMoundPlaces, kAllCorners);
    scene.add(mounds, kMoundPlaces, corners);
    return scene.over(plainTile(land, variant));
}

}  // namespace

Canvas woodsTile(const Land& land, int corners, int variant) {
    Scene scene(land, variant);
    if (corners == kNoCorner) scene.add(kTrees, kCopsePlaces, kAllCorners);
    scene.add(kTrees, kTreePlaces, corners);
    return scene.over(
        floored(plainTile(land, variant), land.ground, 0.1, 0, 0.8, corners, variant));
}

Canvas hillsTile(const Land& land, int corners, int variant) {
    return downs(land, corners, variant, kMounds);
}

Canvas foothillsTile(const Land& land, int corners, int variant) {
    return downs(land, corners, variant, kFoothills);
}

Canvas mountainsTile(const Land& land, int corners, int tile) {
    Scene scene(land, tile);
    scene.add(kPeaks, peakPlaces(land).shared, corners);
    scene.add(kPeaks, ownPeakPlaces(land, tile), corners);
    // The rock's rim wanders little: one tile lines each long side of a range, so that a rim that
    // wandered far would show the same tooth on every square.
    return scene.over(
        floored(foothillsTile(land, corners, tile), land.scree, 0.4, 0.7, 0.5, corners, tile));
}

}  // namespace content
