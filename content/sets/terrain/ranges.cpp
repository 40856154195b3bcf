#include "content/sets/terrain/ranges.h"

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
constexpr Rect kMoundPlaces[] = {
    {-17, -6, 31, 16}, {3, 3, 35, 19}, {23, 17, 27, 14}, {5, 26, 27, 16}};
constexpr Rect kLoneMoundPlaces[] = {{12, 6, 27, 15}, {1, 14, 35, 19}};
constexpr Rect kSharedPeakPlaces[] = {{-22, -14, 40, 26}, {27, 8, 28, 19}};
constexpr Rect kOddPeakPlaces[] = {{0, 0, 36, 33}, {12, 24, 24, 16}};
constexpr Rect kEvenPeakPlaces[] = {{6, 0, 25, 17}, {6, 10, 34, 30}};
constexpr Rect kSummitPlaces[] = {{1, 1, 38, 38}};
constexpr Rect kCragPlaces[] = {{12, 1, 26, 19}, {1, 11, 25, 20}, {12, 20, 27, 19}};

using PropPainter = Canvas (*)(const Land&, int width, int height, int seed);

struct Spread {
    PropPainter paint;
    double leastCover;  // no prop stands where the cover is less
    double leastSize;   // the share of its size that a prop has there
};

constexpr Spread kTrees{tree, -0.62, 0.8};
constexpr Spread kMounds{mound, -0.75, 0.62};
constexpr Spread kPeaks{peak, -0.52, 0.72};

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

// Moved a little, and off the tile's outermost pixels.
Rect nudged(Rect place, int seed) {
    Chance chance(seed);
    place.x = std::clamp(place.x + chance.between(-1, 1), 1, kTile - 1 - place.w);
    place.y = std::clamp(place.y + chance.between(-1, 1), 1, kTile - 1 - place.h);
    return place;
}

class Scene {
public:
    Scene(const Land& land, int variant) : land_(land), variant_(variant) {}

    // Props at the places where `corners` give cover and `rivals` do not.
    void add(const Spread& spread, std::span<const Rect> places, int corners, int rivals = 0) {
        for (const Rect home : places) {
            const int seed = home.x * 64 + home.y;
            if (kTileRect.contains(home)) {
                const int ownSeed = seed + 4099 * variant_;
                place(spread, nudged(home, ownSeed), ownSeed, corners, rivals);
                continue;
            }
            for (const int dy : {-kTile, 0, kTile}) {
                for (const int dx : {-kTile, 0, kTile}) {
                    place(spread, home.moved(dx, dy), seed, corners, rivals);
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
    void place(const Spread& spread, Rect box, int seed, int corners, int rivals) {
        if (box.clippedTo(kTileRect).empty() || coverUnder(rivals, box) > -0.2) return;
        const double vigour = (coverUnder(corners, box) - spread.leastCover) / 1.3;
        if (vigour < 0) return;
        const double size = spread.leastSize + (1 - spread.leastSize) * std::min(vigour, 1.0);
        const int w = static_cast<int>(box.w * size + 0.5);
        const int h = static_cast<int>(box.h * size + 0.5);
        const Point at{box.x + (box.w - w) / 2, box.y + (box.h - h) / 2};
        props_.push_back({spread.paint(land_, w, h, seed), at});
    }

    const Land& land_;
    int variant_;
    std::vector<Placed> props_;
};

// Open land, with `floor` showing between the props where the cover is deep.
Canvas floored(const Land& land, const Shades& floor, double light, int corners, int variant) {
    Canvas tile = plainTile(land, variant);
    tile.paint(kTileRect, [&](int x, int y) {
        const double grit = whiteNoise(x, y, 41) - 0.5;
        if (coverAt(corners, x + 0.5, y + 0.5) + 0.25 * grit < 0.25) return 0;
        return floor.at(light + 0.35 * grit);
    });
    return tile;
}

std::span<const Rect> ownPeakPlaces(int tile) {
    if (tile == kSummitTile) return kSummitPlaces;
    if (tile == kCragsTile) return kCragPlaces;
    if (tile == builder::kMountainShapes[shapeOfTile(tile)].odd) return kOddPeakPlaces;
    return kEvenPeakPlaces;
}

}  // namespace

Canvas woodsTile(const Land& land, int corners, int variant) {
    Scene scene(land, variant);
    if (corners == kNoCorner) scene.add(kTrees, kCopsePlaces, kAllCorners);
    scene.add(kTrees, kTreePlaces, corners);
    return scene.over(floored(land, land.ground, 0.1, corners, variant));
}

Canvas hillsTile(const Land& land, int corners, int variant) {
    Scene scene(land, variant);
    if (corners == kNoCorner) scene.add(kMounds, kLoneMoundPlaces, kAllCorners);
    scene.add(kMounds, kMoundPlaces, corners);
    return scene.over(plainTile(land, variant));
}

Canvas mountainsTile(const Land& land, int corners, int tile) {
    Scene scene(land, tile);
    scene.add(kMounds, kMoundPlaces, kAllCorners, corners);
    scene.add(kPeaks, kSharedPeakPlaces, corners);
    scene.add(kPeaks, ownPeakPlaces(tile), corners);
    return scene.over(floored(land, land.scree, 0.5, corners, tile));
}

}  // namespace content
