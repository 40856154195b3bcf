#include "scenario_builder/model/overview.h"

#include "scenario_builder/model/tiles.h"

namespace builder {
namespace {

using namespace common;

constexpr int kLevelGround = 9;

// A table's entry, or its first one for an index that a damaged file has given.
template <class T, std::size_t N>
const T& entry(const T (&table)[N], int index) {
    return table[static_cast<std::size_t>(index) < N ? index : 0];
}

// --- Chance by place ---

// What the random fills and the relief take for chance comes from the place alone, so that one map
// is drawn alike every time and a change to one square leaves the rest of the overview as it was.
enum class Purpose : std::uint32_t { Fill = 1, Height, Summit };

std::uint32_t scatter(int x, int y, Purpose purpose) {
    std::uint32_t value = static_cast<std::uint32_t>(purpose) * 0x9e3779b9U;
    value ^= static_cast<std::uint32_t>(x) * 0x85ebca6bU;
    value ^= static_cast<std::uint32_t>(y) * 0xc2b2ae35U;
    value ^= value >> 16;
    value *= 0x7feb352dU;
    value ^= value >> 15;
    value *= 0x846ca68bU;
    value ^= value >> 16;
    return value;
}

// A colour slot from 1 to 4 for one pixel of a random fill.
int fillSlot(Point pixel) {
    return 1 + static_cast<int>(scatter(pixel.x, pixel.y, Purpose::Fill) % 4);
}

// Chance from 0 to 255 that changes smoothly over the map: values on a lattice of cells of that
// many squares across, blended between the corners of each cell.
int smoothChance(int x, int y, int cell, Purpose purpose) {
    const Point corner{x / cell, y / cell};
    const int span = 2 * cell;
    const Point into{2 * (x % cell) + 1, 2 * (y % cell) + 1};
    const auto at = [&](int dx, int dy) {
        return static_cast<int>(scatter(corner.x + dx, corner.y + dy, purpose) % 256);
    };
    const int top = at(0, 0) * (span - into.x) + at(1, 0) * into.x;
    const int bottom = at(0, 1) * (span - into.x) + at(1, 1) * into.x;
    return (top * (span - into.y) + bottom * into.y) / (span * span);
}

// 0 to 4 over the map in clumps a few squares across with smaller ones in them, so that raised
// land rises and falls in slopes.
int clumpedRoll(int x, int y, Purpose purpose) {
    constexpr int kClump = 4;
    constexpr int kDetail = 2;
    const int chance =
        smoothChance(x, y, kClump, purpose) + smoothChance(x + kClump, y, kDetail, purpose);
    return chance * 5 / (2 * 256);
}

struct Styles {
    const MAPCOL& tables;
    const TERRINFO& info;

    static int tileAt(int x, int y) {
        const int tile = squareAt(x, y).tile;
        return tile < kTileCount ? tile : kPlainTiles.odd;
    }
    const COLORSCHEME& schemeAt(int x, int y) const {
        return entry(info.ColorScheme, tables.tileScheme[tileAt(x, y)]);
    }
    int shapeAt(int x, int y) const { return tables.tileShape[tileAt(x, y)]; }
};

// --- Relief ---

using Relief = std::array<std::array<std::int8_t, kMapWidth>, kMapHeight>;

constexpr Direction kAllAround[] = {kNorth, kNorthEast, kEast, kSouthEast,
                                    kSouth, kSouthWest, kWest, kNorthWest};
template <std::size_t N>
int averageAround(const Relief& relief, int x, int y, const Direction (&directions)[N]) {
    int sum = 0;
    int count = 0;
    for (Direction direction : directions) {
        const Point next = Point{x, y} + kSteps[direction];
        if (!kMapRect.contains(next)) continue;
        sum += relief[next.y][next.x];
        ++count;
    }
    return count == 0 ? relief[y][x] : sum / count;
}

Relief buildRelief(const Styles& styles) {
    Relief relief;
    const auto hasRoad = [](int x, int y) { return roadAt(x, y).value() != 0; };
    const auto isFractal = [&](int x, int y) {
        return styles.schemeAt(x, y).Type == kSchemeFractal;
    };
    const auto isPeaked = [&](int x, int y) {
        return isFractal(x, y) && styles.schemeAt(x, y).Peak != 0;
    };
    const auto blend = [&](int x, int y) {
        relief[y][x] = (relief[y][x] + averageAround(relief, x, y, kAllAround)) / 2;
    };

    forEachSquare(kMapRect, [&](int x, int y) {
        relief[y][x] = kLevelGround;
        if (isFractal(x, y)) {
            relief[y][x] = styles.schemeAt(x, y).Elevation +
                           clumpedRoll(x, y, Purpose::Height) * (isPeaked(x, y) ? 4 : 1);
        }
        if (hasRoad(x, y)) relief[y][x] = relief[y][x] * 2 / 3;
    });
    forEachSquare(kMapRect, [&](int x, int y) {
        if (x % 2 == 0 && y % 2 == 0 && isFractal(x, y)) blend(x, y);
    });
    forEachSquare(kMapRect, [&](int x, int y) {
        const COLORSCHEME& scheme = styles.schemeAt(x, y);
        if (!isPeaked(x, y) || relief[y][x] < scheme.Elevation) return;
        if (clumpedRoll(x, y, Purpose::Summit) < scheme.Peak) relief[y][x] = relief[y][x] * 3 / 2;
        if (hasRoad(x, y)) relief[y][x] /= 2;
    });
    for (int round = 0; round < 2; ++round) {
        forEachSquare(kMapRect, [&](int x, int y) {
            if (isPeaked(x, y)) blend(x, y);
        });
    }
    return relief;
}

// The height at the middle of a pixel of the overview, in sixteenths: the square's own blended
// with the three squares nearest to that pixel, those inside the map.
int heightAt(const Relief& relief, Point pixel) {
    const Point square{pixel.x / kOverviewScale, pixel.y / kOverviewScale};
    const Point toward{pixel.x % 2 != 0 ? 1 : -1, pixel.y % 2 != 0 ? 1 : -1};
    const auto at = [&](int dx, int dy) {
        const Point next = square + Point{dx, dy};
        return int{kMapRect.contains(next) ? relief[next.y][next.x] : relief[square.y][square.x]};
    };
    return 9 * at(0, 0) + 3 * at(toward.x, 0) + 3 * at(0, toward.y) + at(toward.x, toward.y);
}

// The colour slot of a pixel by its slope, as if lit from the north-north-west: each pixel is
// compared with the ones above and to the left of it, so that a slope is lit or shaded as a whole.
int reliefClass(const Relief& relief, Point pixel) {
    constexpr int kLimits[] = {-6, -3, -1, 0, 2, 5};
    // Two pixels to a square, and sixteenths of a height, with the north twice the west.
    constexpr int kScale = 3 * 16 / kOverviewScale;
    const int here = heightAt(relief, pixel);
    const int north = pixel.y > 0 ? heightAt(relief, pixel + Point{0, -1}) : here;
    const int west = pixel.x > 0 ? heightAt(relief, pixel + Point{-1, 0}) : here;
    const int slope = (2 * (here - north) + (here - west)) / kScale;
    return static_cast<int>(std::ranges::count_if(kLimits, [&](int top) { return slope > top; }));
}

// --- Colours ---

constexpr Point pixelOf(int x, int y, int quadrant) {
    return {kOverviewScale * x + quadrant % 2, kOverviewScale * y + quadrant / 2};
}

// Values of `MAPCOL::shapeQuadC` for the two rims of raised terrain.
constexpr int kFirstRim = 2;
constexpr int kSecondRim = 3;

struct Colourer {
    Styles styles;
    Relief relief;

    int slotOf(const COLORSCHEME& scheme, int shape, int x, int y, int quadrant) {
        const int flat = entry(styles.tables.shapeQuadA, shape)[quadrant];
        const int raised = entry(styles.tables.shapeQuadC, shape)[quadrant];
        const bool rim = raised == kFirstRim || raised == kSecondRim;
        const auto patterned = [&] {
            const Point pixel = pixelOf(x, y, quadrant);
            return scheme.Pattern[pixel.y % kPatternSide * kPatternSide + pixel.x % kPatternSide];
        };
        const auto random = [&] { return flat != 0 ? fillSlot(pixelOf(x, y, quadrant)) : 0; };

        switch (scheme.Type) {
            case kSchemePattern: return flat != 0 ? patterned() : 0;
            case kSchemeFractal: return reliefClass(relief, pixelOf(x, y, quadrant));
            case kSchemeRaised: return raised;
            case kSchemeSunken: return entry(styles.tables.shapeQuadB, shape)[quadrant];
            case kSchemeFeature: return flat;
            case kSchemeRandom: return random();
            case kSchemeRandomRaised: return rim ? 5 + raised - kFirstRim : random();
            case kSchemePatternRaised:
                return rim ? 4 + raised - kFirstRim : raised != 0 ? patterned() : 0;
            default: return 0;
        }
    }

    bool roadCovers(int x, int y, int quadrant) const {
        const int road = roadAt(x, y).value();
        const MAPCOL& tables = styles.tables;
        return road != 0 &&
               entry(tables.roadQuad, entry(tables.roadShape, road - 1))[quadrant] != 0;
    }

    void colourSquare(int x, int y, Surface overview) {
        const COLORSCHEME& scheme = styles.schemeAt(x, y);
        const int shape = styles.shapeAt(x, y);
        for (int quadrant = 0; quadrant < kQuadrants; ++quadrant) {
            int colour = entry(scheme.Color, slotOf(scheme, shape, x, y, quadrant));
            if (roadCovers(x, y, quadrant)) colour = styles.info.ColorScheme[kRoadScheme].Color[0];
            const Point pixel = pixelOf(x, y, quadrant);
            overview.row(pixel.y)[pixel.x] = colour;
        }
    }
};

}  // namespace

Bytes colourOverview(const MAPCOL& tables, const TERRINFO& info) {
    Colourer colourer{{tables, info}};
    if (std::ranges::count(info.ColorScheme, kSchemeFractal, &COLORSCHEME::Type) > 0) {
        colourer.relief = buildRelief(colourer.styles);
    }
    Bytes pixels(std::size_t{kOverviewWidth} * kOverviewHeight);
    const Surface overview{pixels.data(), kOverviewWidth, kOverviewHeight};
    forEachSquare(kMapRect, [&](int x, int y) { colourer.colourSquare(x, y, overview); });
    return pixels;
}

void plotBand(ByteView overview, const OverviewBand& band, Surface picture) {
    const Rect area = band.shown().clippedTo(picture.bounds());
    for (int y = area.y; y <= area.bottom(); ++y) {
        const ByteView colours = overview.subspan((y + band.top) * kOverviewWidth, area.w);
        std::transform(
            colours.begin(), colours.end(), picture.row(y), picture.row(y),
            [](std::uint8_t colour, std::uint8_t under) { return colour ? colour : under; });
    }
}

}  // namespace builder
