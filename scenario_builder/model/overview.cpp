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

// Rolls made once and handed out in a ring.
class Rolls {
public:
    Rolls(const Dice& dice, int sides, int add) {
        for (int& roll : rolls_) roll = dice(1, sides, add);
    }

    int take() {
        const int roll = rolls_[next_];
        if (++next_ == rolls_.size()) next_ = 0;
        return roll;
    }

private:
    std::array<int, 255> rolls_;
    std::size_t next_ = 0;
};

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
constexpr Direction kAroundQuadrant[kQuadrants][3] = {{kWest, kNorthWest, kNorth},
                                                      {kEast, kNorth, kNorthEast},
                                                      {kSouth, kSouthWest, kWest},
                                                      {kEast, kSouthEast, kSouth}};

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

Relief buildRelief(const Styles& styles, const Dice& dice) {
    Rolls rolls(dice, 5, -1);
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
            relief[y][x] =
                styles.schemeAt(x, y).Elevation + rolls.take() * (isPeaked(x, y) ? 4 : 1);
        }
        if (hasRoad(x, y)) relief[y][x] = relief[y][x] * 2 / 3;
    });
    forEachSquare(kMapRect, [&](int x, int y) {
        if (x % 2 == 0 && y % 2 == 0 && isFractal(x, y)) blend(x, y);
    });
    forEachSquare(kMapRect, [&](int x, int y) {
        const COLORSCHEME& scheme = styles.schemeAt(x, y);
        if (!isPeaked(x, y) || relief[y][x] < scheme.Elevation) return;
        if (rolls.take() < scheme.Peak) relief[y][x] = relief[y][x] * 3 / 2;
        if (hasRoad(x, y)) relief[y][x] /= 2;
    });
    for (int round = 0; round < 2; ++round) {
        forEachSquare(kMapRect, [&](int x, int y) {
            if (isPeaked(x, y)) blend(x, y);
        });
    }
    return relief;
}

// The colour slot for the slope of a quadrant, as if lit from the north.
int reliefClass(const Relief& relief, int x, int y, int quadrant) {
    constexpr int kLimits[] = {-6, -3, -1, 0, 2, 5};
    const int rise = relief[y][x] - averageAround(relief, x, y, kAroundQuadrant[quadrant]);
    const int slope = quadrant < 2 ? rise : -rise;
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
    Rolls rolls;
    Relief relief;

    int slotOf(const COLORSCHEME& scheme, int shape, int x, int y, int quadrant) {
        const int flat = entry(styles.tables.shapeQuadA, shape)[quadrant];
        const int raised = entry(styles.tables.shapeQuadC, shape)[quadrant];
        const bool rim = raised == kFirstRim || raised == kSecondRim;
        const auto patterned = [&] {
            const Point pixel = pixelOf(x, y, quadrant);
            return scheme.Pattern[pixel.y % kPatternSide * kPatternSide + pixel.x % kPatternSide];
        };
        const auto random = [&] { return flat != 0 ? rolls.take() : 0; };

        switch (scheme.Type) {
            case kSchemePattern: return flat != 0 ? patterned() : 0;
            case kSchemeFractal: return reliefClass(relief, x, y, quadrant);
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

Bytes colourOverview(const MAPCOL& tables, const TERRINFO& info, const Dice& dice) {
    Colourer colourer{{tables, info}, Rolls(dice, 4, 0)};
    if (std::ranges::count(info.ColorScheme, kSchemeFractal, &COLORSCHEME::Type) > 0) {
        colourer.relief = buildRelief(colourer.styles, dice);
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
