#include <gmock/gmock.h>

#include <cmath>
#include <map>
#include <numeric>
#include <random>
#include <set>

#include "common/city_tiles.h"
#include "common/terrain_info.h"
#include "content/sets/cities.h"
#include "content/sets/terrain/cover.h"
#include "content/sets/terrain/ground.h"
#include "content/sets/terrain/ranges.h"
#include "content/theme/palette.h"
#include "platform/base/text.h"
#include "scenario_builder/model/overview.h"
#include "scenario_builder/model/painting.h"
#include "scenario_builder/model/smoothing.h"
#include "terrain_editor/preview.h"
#include "tests/content/stored.h"
#include "tests/support/png.h"

namespace content {
namespace {

using namespace builder;

int lowestRoll(int count, int, int add) { return count + add; }

void importAndSmooth(Canvas picture) {
    for (int tile = 0; tile < common::kTileCount; ++tile) {
        gScenario.scn.tileClass[tile] = standardTileClass(tile);
    }
    importSquares(picture.surface());
    smoothArea(kMapRect, true, lowestRoll);
}

// The contrast that the grain of the ground may cause.
constexpr double kGrain = 7;

// How much the colours of two columns differ, on average.
double contrast(const Canvas& left, int leftX, const Canvas& right, int rightX) {
    double sum = 0;
    for (int y = 0; y < kTile; ++y) {
        const Rgb a = gamePalette()[left.get(leftX, y)];
        const Rgb b = gamePalette()[right.get(rightX, y)];
        sum += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    }
    return sum / kTile;
}

// A seam is a sharper change between two tiles than there is just inside either.
bool showsSeam(const Canvas& left, const Canvas& right) {
    constexpr int kLast = kTile - 1;
    const double inside =
        std::max(contrast(left, kLast - 1, left, kLast), contrast(right, 0, right, 1));
    return contrast(left, kLast, right, 0) > 1.5 * inside + 4;
}

// How many pixels of the area differ in colour by more than `threshold`, red, green and blue added.
int farApartPixels(const Canvas& a, const Canvas& b, Rect area, int threshold) {
    int count = 0;
    forEachSquare(area, [&](int x, int y) {
        const Rgb p = gamePalette()[a.get(x, y)];
        const Rgb q = gamePalette()[b.get(x, y)];
        count += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > threshold;
    });
    return count;
}

// The terrain at each corner of a tile, from the north-west in reading order.
using CornerTerrain = std::array<TileClass, 4>;

CornerTerrain cornersOf(int tile) {
    const TileClass kind = standardTileClass(tile);
    const TileClass over = kind == kClassShore ? kClassWater : kind;
    CornerTerrain corners;
    for (int i = 0; i < 4; ++i)
        corners[i] = (cornersOfTile(tile) >> i & 1) != 0 ? over : kClassPlain;
    return corners;
}

// Upright edges between the same corners look alike, and facing ones join.
void expectEdgesToFit(const Canvas& a, CornerTerrain p, const Canvas& b, CornerTerrain q) {
    if (p[1] == q[0] && p[3] == q[2]) {
        EXPECT_FALSE(showsSeam(a, b));
    }
    for (const int side : {0, 1}) {
        if (p[side] != q[side] || p[side + 2] != q[side + 2]) continue;
        const int x = side * (kTile - 1);
        EXPECT_LE(contrast(a, x, b, x), kGrain) << "side " << side;
    }
}

class TerrainSet : public testing::TestWithParam<const char*> {
protected:
    static std::string path(const std::string& name) {
        return strf("TERRAIN/%s/%s", GetParam(), name);
    }

    TerrainSet() {
        for (int i = 0; i < common::kTileStrips; ++i) {
            strips_.push_back(storedPicture(path(strf("SCEN%02d.PCX", i))));
        }
    }

    Canvas tile(int id) const {
        return strips_[common::stripOfTile(id)].cropped(common::areaOfTile(id));
    }

    // The tiles of a square field, row by row, side by side.
    Canvas drawn(const std::vector<int>& tiles) const {
        const int side = static_cast<int>(std::sqrt(tiles.size()));
        Canvas field(side * kTile, side * kTile);
        for (int cell = 0; cell < std::ssize(tiles); ++cell) {
            field.paste(tile(tiles[cell]), {cell % side * kTile, cell / side * kTile});
        }
        return field;
    }

    // The colours of open water and pools that no dry ground or reed shares, nor a shore when
    // shores are to be left out.
    std::set<int> wetColours(bool withoutShores) const {
        const Land& land = *std::ranges::find(lands(), std::string_view(GetParam()), &Land::folder);
        std::set<int> wet(land.pool.colours.begin(), land.pool.colours.end());
        wet.insert(land.water.colours.begin(), land.water.colours.end());
        std::vector<const Shades*> dry{&land.ground, &land.mire, &land.reeds};
        if (withoutShores) dry.insert(dry.end(), {&land.beach, &land.bank});
        for (const Shades* shades : dry) {
            for (const int colour : shades->colours) wet.erase(colour);
        }
        return wet;
    }

    std::vector<Canvas> strips_;
};

INSTANTIATE_TEST_SUITE_P(, TerrainSet, testing::Values("GRASS", "ICEWORLD", "MUDFLATS"));

TEST_P(TerrainSet, TilesThatMayMeetShowNoSeam) {
    std::map<int, std::pair<Canvas, Canvas>> tiles;
    for (int id = 0; id < kPortMarkTile; ++id) {
        if (standardTileClass(id) >= kClassCity || standardTileClass(id) == kClassBridge) continue;
        tiles[id] = {tile(id), tile(id).transposed()};
    }
    // A range holds whole mounds over its rim, which go on in the downs beyond it and lose their
    // foot or the tip of a side on open land: how downs close up with it is measured below.
    const auto rim = [](int id) {
        return standardTileClass(id) == kClassMountains && cornersOfTile(id) != kAllCorners;
    };
    for (const auto& [first, a] : tiles) {
        for (const auto& [second, b] : tiles) {
            if (rim(first) || rim(second)) continue;
            const auto p = cornersOf(first);
            const auto q = cornersOf(second);
            SCOPED_TRACE(strf("tiles %d and %d", first, second));
            expectEdgesToFit(a.first, p, b.first, q);
            expectEdgesToFit(a.second, {p[0], p[2], p[1], p[3]}, b.second,
                             {q[0], q[2], q[1], q[3]});
        }
    }
    const Canvas plain = tile(kPlainTiles.odd);
    EXPECT_TRUE(showsSeam(tile(kWaterShapes[kFullShape].odd), plain));
    EXPECT_GT(contrast(tile(kHillShapes[kFullShape].odd), 0, plain, 0), kGrain);
}

// Smoothing gives a site tile 10 or 12 by its square, and any of the three may hold a ruin or a
// temple: all show the same site, and only the ground and what lies about it differ.
TEST_P(TerrainSet, EveryFormOfASiteShowsTheSameSite) {
    const auto farApart = [](const Canvas& a, const Canvas& b) {
        return farApartPixels(a, b, kTileRect, 24);
    };
    constexpr int kFewPixels = kTile * kTile / 10;
    const Canvas smoothed = tile(kRuinTiles.even);
    for (int form = kRuinTiles.odd; form < kRuinTiles.even; ++form) {
        EXPECT_LT(farApart(tile(form), smoothed), kFewPixels) << "tile " << form;
    }
    EXPECT_GT(farApart(tile(kPlainTiles.even), smoothed), 3 * kFewPixels);
}

// A range stands on downs of its own shape: away from its peaks, a mountain tile shows the
// foothills of its corners, and so fades into open land as hills do.
TEST(Ranges, AMountainTileIsPaintedOverHillsOfItsShape) {
    const auto light = [](int colour) {
        const Rgb rgb = gamePalette()[colour];
        return rgb.r + rgb.g + rgb.b;
    };
    for (const Land& land : lands()) {
        std::set<int> stone;
        for (const Shades* shades : {&land.rock, &land.cap, &land.scree}) {
            stone.insert(shades->colours.begin(), shades->colours.end());
        }
        for (int shape = 0; shape < kShapeCount; ++shape) {
            for (const int id : {kMountainShapes[shape].odd, kMountainShapes[shape].even}) {
                if (standardTileClass(id) != kClassMountains) continue;
                const int corners = cornersOfTile(id);
                const Canvas mountains = mountainsTile(land, corners, id);
                const Canvas hills = foothillsTile(land, corners, id);
                int away = 0;
                int unlike = 0;
                // A peak, or the shadow that it casts, may stand there.
                forEachSquare(kTileRect, [&](int x, int y) {
                    if (coverAt(corners, x + 0.5, y + 0.5) > -0.6) return;
                    const int shown = mountains.get(x, y);
                    const int under = hills.get(x, y);
                    ++away;
                    if (stone.contains(shown) || light(shown) < light(under)) return;
                    unlike += shown != under;
                });
                EXPECT_LE(unlike, away / 20) << land.folder << " tile " << id;
            }
        }
    }
}

// A range fades towards downs beside it as towards open land, since it cannot tell the two apart:
// its foothills must still reach close to that edge, or a valley opens between them.
TEST(Ranges, FoothillsReachCloseToTheEdgeTheyFadeTowards) {
    constexpr int kNear = 8;
    constexpr int kOpenWest = kNorthEastCorner | kSouthEastCorner;
    const int tile =
        kMountainShapes[std::ranges::find(kShapeCorners, kOpenWest) - kShapeCorners.begin()].odd;
    for (const Land& land : lands()) {
        const Canvas foothills = foothillsTile(land, kOpenWest, tile);
        const Canvas ground = plainTile(land, tile);
        // Rows of the band of `kNear` columns at the open edge in which a mound shows.
        int rows = 0;
        for (int y = 0; y < kTile; ++y) {
            bool found = false;
            for (int x = 0; x < kNear; ++x) found |= foothills.get(x, y) != ground.get(x, y);
            rows += found;
        }
        EXPECT_GE(rows, kTile / 2) << land.folder;
    }
}

// The terrain editor shows its tiles on a small map, which the builder's smoothing laid.
TEST_P(TerrainSet, ThePreviewsTilesJoin) {
    using terrain::kPreviewSide;
    for (int cell = 0; cell < terrain::kPreviewCells; ++cell) {
        SCOPED_TRACE(strf("cell %d", cell));
        const int id = terrain::terr[cell];
        const CornerTerrain corners = cornersOf(id);
        // Corners that meet agree, but that a range fades towards downs as towards open land.
        const auto agree = [&](int corner, int other, int otherCorner) {
            const TileClass here = corners[corner];
            const TileClass there = cornersOf(other)[otherCorner];
            const auto fading = [](int tile, TileClass at) {
                return standardTileClass(tile) == kClassMountains && at == kClassPlain;
            };
            return here == there || (here == kClassHills && fading(other, there)) ||
                   (there == kClassHills && fading(id, here));
        };
        if (cell % kPreviewSide + 1 < kPreviewSide) {
            const int east = terrain::terr[cell + 1];
            EXPECT_TRUE(agree(1, east, 0));
            EXPECT_TRUE(agree(3, east, 2));
            EXPECT_FALSE(showsSeam(tile(id), tile(east)));
        }
        if (cell + kPreviewSide < terrain::kPreviewCells) {
            const int south = terrain::terr[cell + kPreviewSide];
            EXPECT_TRUE(agree(2, south, 0));
            EXPECT_TRUE(agree(3, south, 1));
            EXPECT_FALSE(showsSeam(tile(id).transposed(), tile(south).transposed()));
        }
    }
}

// Fields of 9 x 9 squares, painted with the builder's tools and smoothed as the builder smooths.
// Beyond its sketch a field goes on as the sketch's edges are.
constexpr int kFieldSide = 9;
using Sketch = std::vector<std::string_view>;

struct Field {
    const char* name;
    Sketch sketch;
};

const Field kFields[] = {
    {"sea", {"w"}},
    {"marsh", {"s"}},
    {"plain", {"p"}},
    {"peaks", {"m"}},
    {"coast",
     {"wwwwwwwww", "wwwwwwwww", "wwwwwwwpp", "wwwwwwppp", "wwwppppww", "wwppppwww", "wpppppppw",
      "ppppspppp", "pppssssss"}},
    {"fen",
     {"ppppppppp", "pppsspppp", "ppssssspp", "psssssppp", "pssssssss", "ppsssssss", "pppsspsss",
      "ppppppsss", "ppppppppp"}},
    {"river", {"pppwwpppp", "pppwwpppp", "pppwwpppp", "pppwwwppp", "ppppwwppp"}},
    // A new map, not yet smoothed: open water on every square, one tile.
    {"new", {}},
};

Tool toolOfLetter(char letter) {
    switch (letter) {
        case 'w': return Tool::Water;
        case 's': return Tool::Marsh;
        case 'h': return Tool::Hills;
        case 'm': return Tool::Mountains;
        default: return Tool::Plain;
    }
}

// The tiles of the field, row by row. Beyond the sketch its edges go on.
std::vector<int> smoothedField(const Sketch& sketch, unsigned seed) {
    for (int tile = 0; tile < common::kTileCount; ++tile) {
        gScenario.scn.tileClass[tile] = standardTileClass(tile);
    }
    constexpr Point kOrigin{30, 30};
    const Rect painted{kOrigin.x - 3, kOrigin.y - 3, kFieldSide + 6, kFieldSide + 6};
    forEachSquare(painted, [&](int x, int y) {
        const auto row =
            static_cast<std::size_t>(std::clamp(y - kOrigin.y, 0, int(sketch.size()) - 1));
        const std::string_view line = sketch[row];
        const auto column =
            static_cast<std::size_t>(std::clamp(x - kOrigin.x, 0, int(line.size()) - 1));
        layTerrain(toolOfLetter(line[column]), x, y);
    });
    std::minstd_rand rolls(seed);
    smoothArea(painted, true, [&](int count, int sides, int add) {
        for (int roll = 0; roll < count && sides > 0; ++roll) {
            add += std::uniform_int_distribution(1, sides)(rolls);
        }
        return add;
    });
    std::vector<int> tiles;
    forEachSquare({kOrigin.x, kOrigin.y, kFieldSide, kFieldSide},
                  [&](int x, int y) { tiles.push_back(squareAt(x, y).tile); });
    return tiles;
}

// What smoothing lays in open water and in a marsh must join every way it may be laid, and what
// crosses an edge, a pool or a wave, goes on beyond it.
// The tiles of a field as smoothing lays them; an empty sketch is a new map.
std::vector<int> fieldOf(const Sketch& sketch, unsigned seed) {
    if (sketch.empty()) {
        return std::vector<int>(kFieldSide * kFieldSide, kWaterShapes[kFullShape].odd);
    }
    return smoothedField(sketch, seed);
}

TEST_P(TerrainSet, SmoothedFieldsJoinAndWhatCrossesAnEdgeGoesOn) {
    const std::set<int> wet = wetColours(true);
    const auto broken = [&](const Canvas& a, const Canvas& b) {
        int count = 0;
        for (int y = 0; y < kTile; ++y) {
            count += wet.contains(a.get(kTile - 1, y)) != wet.contains(b.get(0, y));
        }
        return count;
    };
    for (const auto& [name, sketch] : kFields) {
        for (const unsigned seed : {1U, 2U, 3U}) {
            const std::vector<int> tiles = fieldOf(sketch, seed);
            const Canvas field = drawn(tiles);
            for (int cell = 0; cell < std::ssize(tiles); ++cell) {
                SCOPED_TRACE(strf("%s, seed %u, cell %d", name, seed, cell));
                const int here = tiles[cell];
                if (cell % kFieldSide + 1 < kFieldSide) {
                    const int east = tiles[cell + 1];
                    EXPECT_FALSE(showsSeam(tile(here), tile(east))) << here << " " << east;
                    EXPECT_LE(broken(tile(here), tile(east)), 2) << here << " " << east;
                }
                if (cell + kFieldSide < std::ssize(tiles)) {
                    const int south = tiles[cell + kFieldSide];
                    const Canvas a = tile(here).transposed();
                    const Canvas b = tile(south).transposed();
                    EXPECT_FALSE(showsSeam(a, b)) << here << " " << south;
                    EXPECT_LE(broken(a, b), 2) << here << " " << south;
                }
            }
            if (seed != 1) continue;
            const Canvas large = painted(3 * field.width(), 3 * field.height(),
                                         [&](int x, int y) { return field.get(x / 3, y / 3); });
            const char* folder = std::getenv("QK_SHOTS");
            for (const auto& [picture, scale] :
                 {std::pair<const Canvas*, const char*>{&field, ""}, {&large, "-3x"}}) {
                if (folder == nullptr) break;
                rig::writeHostFile(strf("%s/field-%s-%s%s.png", folder, GetParam(), name, scale),
                                   rig::encodePng(picture->width(), picture->height(),
                                                  picture->pixels(), gamePalette()));
            }
        }
    }
}

// Expects that the pixels of `colours` lie about as thickly on every row and column of the
// squares: every lane `width` wide holds at least `share` of what an average one does.
void expectNoLane(const Canvas& field, const std::set<int>& colours, int width, double share) {
    std::array<int, kTile> rows{};
    std::array<int, kTile> columns{};
    forEachSquare(field.bounds(), [&](int x, int y) {
        if (!colours.contains(field.get(x, y))) return;
        ++rows[y % kTile];
        ++columns[x % kTile];
    });
    for (const auto* counts : {&rows, &columns}) {
        const double mean = std::accumulate(counts->begin(), counts->end(), 0.0) / kTile;
        for (int band = 0; band < kTile; ++band) {
            int sum = 0;
            for (int i = 0; i < width; ++i) sum += (*counts)[(band + i) % kTile];
            EXPECT_GE(sum, share * width * mean)
                << (counts == &rows ? "rows " : "columns ") << band;
        }
    }
}

// A marsh is no grid of ponds: its pools lie as thickly near the edges of the squares as in their
// middles, and the forms that alternate differ.
TEST_P(TerrainSet, MarshPoolsSpreadEvenlyOverTheSquares) {
    const std::set<int> wet = wetColours(false);
    expectNoLane(drawn(smoothedField(kFields[1].sketch, 1)), wet, 5, 0.2);
    const auto farApart = [&](TilePair pair, int threshold) {
        return farApartPixels(tile(pair.odd), tile(pair.even), kTileRect, threshold);
    };
    EXPECT_GT(farApart(kMarshTiles, 24), kTile * kTile / 8);
    EXPECT_GT(farApart(kWaterShapes[kFullShape], 8), kTile * kTile / 20);
}

// A square of marsh alone on open land reads as a bog, not as a square: a few pixels inside its
// edges its pools lie well more thinly than across its middle.
TEST_P(TerrainSet, AMarshSquareAloneThinsOutTowardsItsEdges) {
    const std::set<int> wet = wetColours(false);
    const auto wetShare = [&](const Canvas& marsh, Rect area) {
        int count = 0;
        forEachSquare(area, [&](int x, int y) { count += wet.contains(marsh.get(x, y)); });
        return count / static_cast<double>(area.w * area.h);
    };
    double rims = 0;
    double middles = 0;
    for (int id = 0; id < common::kTileCount; ++id) {
        if (standardTileClass(id) != kClassMarsh) continue;
        const Canvas marsh = tile(id);
        const double middle = wetShare(marsh, kTileRect.grown(-8));
        double rim = 0;
        for (const Canvas& side :
             {marsh, marsh.mirrored(), marsh.transposed(), marsh.transposed().mirrored()}) {
            rim += wetShare(side, {2, 0, 4, kTile}) / 4;
        }
        EXPECT_LE(rim, 0.75 * middle) << "tile " << id;
        rims += rim;
        middles += middle;
    }
    EXPECT_LE(rims, 0.6 * middles);
}

// Open water is no grid of dashes, whether its one tile lies alone on every square or beside its
// partner: the ripples lie as thickly on every row and column of the squares, edges included.
TEST_P(TerrainSet, RipplesSpreadEvenlyOverTheSquares) {
    const Land& land = *std::ranges::find(lands(), std::string_view(GetParam()), &Land::folder);
    const std::set<int> ripple{land.water.at(0), land.water.at(0.29), land.water.at(0.43)};
    for (const char* name : {"sea", "new"}) {
        const Sketch& sketch =
            std::ranges::find(kFields, std::string_view(name), &Field::name)->sketch;
        SCOPED_TRACE(name);
        const Canvas field = drawn(fieldOf(sketch, 1));
        expectNoLane(field, ripple, 3, 0.4);
        // Nor do two strokes stand one over the other a few rows apart, a cluster that the eye
        // finds on every square.
        forEachSquare(field.bounds().grown(-8), [&](int x, int y) {
            for (int rows = 3; rows <= 4; ++rows) {
                bool stacked = true;
                for (int i = 0; i < 5; ++i) {
                    stacked &= ripple.contains(field.get(x + i, y)) &&
                               ripple.contains(field.get(x + i, y + rows));
                }
                EXPECT_FALSE(stacked) << x << ", " << y << ", " << rows << " rows apart";
            }
        });
    }
}

// The colours of the lightest pixels of a picture, or of the darkest, that together make up at
// least `share` of it.
std::set<int> extremeColours(const Canvas& picture, double share, bool lightest) {
    std::map<int, int> counts;
    for (const int colour : picture.pixels()) ++counts[colour];
    std::vector<std::pair<int, int>> byLight;
    for (const auto& [colour, count] : counts) {
        const Rgb rgb = gamePalette()[colour];
        byLight.emplace_back(rgb.r + rgb.g + rgb.b, colour);
    }
    std::ranges::sort(byLight);
    if (lightest) std::ranges::reverse(byLight);
    std::set<int> colours;
    double taken = 0;
    for (const auto& [light, colour] : byLight) {
        if (taken >= share * std::ssize(picture.pixels())) break;
        colours.insert(colour);
        taken += counts[colour];
    }
    return colours;
}

// A range is no grid of peaks: its lightest rock and snow and its darkest shadows lie about as
// thickly on every row and column of the squares, so that no peak, cap or cliff that stands out
// marks each square.
TEST_P(TerrainSet, PeaksSpreadEvenlyOverTheSquares) {
    const Sketch& sketch =
        std::ranges::find(kFields, std::string_view("peaks"), &Field::name)->sketch;
    const Canvas field = drawn(smoothedField(sketch, 1));
    for (const bool lightest : {true, false}) {
        SCOPED_TRACE(lightest ? "lightest" : "darkest");
        expectNoLane(field, extremeColours(field, 0.08, lightest), 5, 0.3);
    }
}

// Open ground in a field of tiles as drawn, where a pixel and all around it are as the plain under
// them: a prop may share a colour with the ground here and there.
class OpenGround {
public:
    OpenGround(const Land& land, std::vector<int> tiles, Canvas field)
        : tiles_(std::move(tiles)), field_(std::move(field)) {
        for (const int id : tiles_) plains_.try_emplace(id, plainTile(land, id));
    }

    Rect bounds() const { return field_.bounds(); }

    bool operator()(Point p) const {
        bool bare = true;
        forEachSquare(Rect{p.x - 1, p.y - 1, 3, 3}.clippedTo(field_.bounds()),
                      [&](int x, int y) { bare = bare && plain(x, y); });
        return bare;
    }

private:
    bool plain(int x, int y) const {
        const int cell = y / kTile * kFieldSide + x / kTile;
        return field_.get(x, y) == plains_.at(tiles_[cell]).get(x % kTile, y % kTile);
    }

    std::vector<int> tiles_;
    Canvas field_;
    std::map<int, Canvas> plains_;
};

// A patch of downs on open land rounds its outer corners off, as woods do, where whole mounds out
// to both edges would draw a square: its corners hold far fewer mounds than the middles of its
// sides. Nor do mounds line its sides: its rim wanders in and out, and reaches the square's edge on
// no more than a quarter of each, where mounds held whole at every edge would line it.
TEST_P(TerrainSet, DownsEndOnOpenLandInARimWithRoundCornersAndGaps) {
    constexpr int kReach = 12;  // the side of the squares looked at, within the patch
    constexpr Rect kPatch{3 * kTile, 3 * kTile, 2 * kTile, 2 * kTile};
    const Land& land = *std::ranges::find(lands(), std::string_view(GetParam()), &Land::folder);
    const std::vector<int> tiles = smoothedField(
        {"ppppppppp", "ppppppppp", "ppppppppp", "ppphhpppp", "ppphhpppp", "ppppppppp"}, 1);
    const OpenGround open(land, tiles, drawn(tiles));
    const auto covered = [&](int x, int y) {
        int pixels = 0;
        forEachSquare({x, y, kReach, kReach}, [&](int px, int py) {
            pixels += open({px, py}) ? 0 : 1;
        });
        return pixels;
    };
    constexpr int kNear = kPatch.x;
    constexpr int kFar = kPatch.x + kPatch.w - kReach;
    constexpr int kMiddle = kPatch.x + kPatch.w / 2 - kReach / 2;
    int corners = 0;
    int sides = 0;
    for (const int x : {kNear, kFar}) {
        for (const int y : {kNear, kFar}) corners += covered(x, y);
        sides += covered(x, kMiddle) + covered(kMiddle, x);
    }
    EXPECT_LT(corners, sides / 2);

    // How far in from the patch's edge, at `from`, the first mound stands, looking `inward`.
    const auto depth = [&](Point from, Point inward) {
        int steps = 0;
        while (steps < kTile && open(from + Point{inward.x * steps, inward.y * steps})) ++steps;
        return steps;
    };
    int flush = 0;
    int looked = 0;
    for (int along = kNear + kReach; along < kFar; ++along) {
        for (const auto& [from, inward] : {std::pair{Point{kNear, along}, Point{1, 0}},
                                           {Point{kPatch.right(), along}, Point{-1, 0}},
                                           {Point{along, kNear}, Point{0, 1}},
                                           {Point{along, kPatch.bottom()}, Point{0, -1}}}) {
            flush += depth(from, inward) <= 2 ? 1 : 0;
            ++looked;
        }
    }
    EXPECT_LE(flush, looked / 4);
}

// Where downs meet a range, the two close up: near an edge between them a line crosses hardly more
// open ground than near an edge between two squares of downs, where a fade on either side leaves a
// lane.
TEST_P(TerrainSet, DownsCloseUpWithTheRangeWithinThem) {
    constexpr int kFarthest = 12;  // looked at on either side of an edge
    constexpr int kSide = kFieldSide * kTile;
    const Land& land = *std::ranges::find(lands(), std::string_view(GetParam()), &Land::folder);
    const std::vector<int> tiles =
        smoothedField({"hhhhhhhhh", "hhhhhhhhh", "hhhhhhhhh", "hhhmmmhhh", "hhhmmmhhh", "hhhmmmhhh",
                       "hhhhhmhhh", "hhhhhhhhh", "hhhhhhhhh"},
                      1);
    const OpenGround open(land, tiles, drawn(tiles));
    // The open pixels on the line across the edge between pixel `p` and the next one `step` away.
    const auto across = [&](Point p, Point step) {
        int width = 0;
        for (int i = 1 - kFarthest; i <= kFarthest; ++i) {
            const Point q{p.x + step.x * i, p.y + step.y * i};
            width += open.bounds().contains(q) && open(q) ? 1 : 0;
        }
        return width;
    };
    // The open ground across edges between downs and a range, and between downs alone.
    std::map<std::set<TileClass>, std::pair<int, int>> sums;
    const auto add = [&](int cell, int next, Point p, Point step) {
        const std::set<TileClass> pair{standardTileClass(tiles[cell]),
                                       standardTileClass(tiles[next])};
        auto& [sum, count] = sums[pair];
        sum += across(p, step);
        ++count;
    };
    for (int cell = 0; cell < std::ssize(tiles); ++cell) {
        const Point corner{cell % kFieldSide * kTile + kTile - 1, cell / kFieldSide * kTile};
        for (int along = 0; along < kTile; ++along) {
            if (corner.x + 1 < kSide) add(cell, cell + 1, corner + Point{0, along}, {1, 0});
            if (cell + kFieldSide < std::ssize(tiles)) {
                add(cell, cell + kFieldSide, corner + Point{along - kTile + 1, kTile - 1}, {0, 1});
            }
        }
    }
    const auto mean = [&](const std::set<TileClass>& pair) {
        const auto [sum, count] = sums.at(pair);
        return static_cast<double>(sum) / count;
    };
    const double downs = mean({kClassHills});
    const double range = mean({kClassHills, kClassMountains});
    EXPECT_LE(range, downs + 3) << downs;
}

// A narrow range's rock runs along it as one ridge: its rim keeps about as far in from the range's
// long sides on every square, where a rim that wandered far would show a tooth on each.
TEST_P(TerrainSet, ANarrowRangesRockRunsAlongItAsOneRidge) {
    const Land& land = *std::ranges::find(lands(), std::string_view(GetParam()), &Land::folder);
    const std::vector<int> tiles = smoothedField(
        {"ppppppppp", "ppppppppp", "ppppppppp", "pmmmmmmmp", "pmmmmmmmp", "ppppppppp"}, 1);
    const Canvas field = drawn(tiles);
    // Whether a peak, or the rock it stands on, shows over the foothills.
    const auto rock = [&](int x, int y) {
        const int id = tiles[y / kTile * kFieldSide + x / kTile];
        return field.get(x, y) !=
               foothillsTile(land, cornersOfTile(id), id).get(x % kTile, y % kTile);
    };
    std::vector<double> depths;
    for (int x = 2 * kTile; x < 7 * kTile; ++x) {
        for (const auto& [from, step] : {std::pair{3 * kTile, 1}, {5 * kTile - 1, -1}}) {
            int depth = 0;
            while (depth < kTile && !rock(x, from + step * depth)) ++depth;
            depths.push_back(depth);
        }
    }
    const double mean = std::accumulate(depths.begin(), depths.end(), 0.0) / std::ssize(depths);
    double spread = 0;
    for (const double depth : depths) spread += (depth - mean) * (depth - mean);
    EXPECT_LE(std::sqrt(spread / std::ssize(depths)), 5.5) << mean;
}

TEST_P(TerrainSet, RoadsLeaveByTheirLinksAloneAndMeetTheBridges) {
    const Canvas strips[] = {storedPicture(path("ROAD0.PCX")), storedPicture(path("ROAD1.PCX"))};
    const auto road = [&](int piece) {
        const Rect area = common::areaOfRoad(piece);
        return strips[common::stripOfRoad(piece)].cropped({area.x, 0, common::kRoadPitch, kTile});
    };
    const auto paved = [](const Canvas& piece, Rect area) {
        return area.w * area.h - std::ranges::count(piece.cropped(area).pixels(), kTransparent);
    };
    const struct {
        int link;
        Rect edge;
        int bridge;
        int straight;
    } sides[] = {{kRoadNorth, {0, 0, 40, 1}, kBridgeNorthTile, kNorthSouthRoad},
                 {kRoadEast, {39, 0, 1, 40}, kBridgeEastTile, kEastWestRoad},
                 {kRoadSouth, {0, 39, 40, 1}, kBridgeSouthTile, kNorthSouthRoad},
                 {kRoadWest, {0, 0, 1, 40}, kBridgeWestTile, kEastWestRoad}};
    for (const auto& [link, edge, bridge, straight] : sides) {
        const Point middle = edge.centre();
        const Rect gate = Rect{middle.x - 3, middle.y - 3, 6, 6}.clippedTo(edge);
        for (int piece = 0; piece < common::kRoadPieceCount; ++piece) {
            SCOPED_TRACE(strf("piece %d, link %d", piece, link));
            const bool linked = (kRoadLinks[piece] & link) != 0;
            EXPECT_EQ(paved(road(piece), gate), linked ? 6 : 0);
            EXPECT_LE(paved(road(piece), edge), linked ? 12 : 0);
            EXPECT_EQ(paved(road(piece), {kTile, 0, common::kRoadPitch - kTile, kTile}), 0);
        }
        EXPECT_TRUE(tile(bridge).cropped(gate) == road(straight).cropped(gate)) << bridge;
    }
    EXPECT_FALSE(showsSeam(tile(kBridgeWestTile), tile(kBridgeEastTile)));
    EXPECT_FALSE(
        showsSeam(tile(kBridgeNorthTile).transposed(), tile(kBridgeSouthTile).transposed()));
}

TEST_P(TerrainSet, CapitalsLieWhereTheBuilderLooksForThem) {
    for (int side = 0; side < kSideCount; ++side) {
        for (int i = 0; i < 4; ++i) {
            const Rect cell = common::areaOfCityCell(2 * side + i % 2, i / 2);
            Canvas expected = tile(kPlainTiles.odd);
            expected.draw(citySheets()[0].cropped(cell), {0, 0});
            EXPECT_TRUE(tile(kCityTiles[i] + kCapitalTileOffsets[side]) == expected) << side;
        }
    }
}

TEST_P(TerrainSet, PicturesHaveTheirSizesAndSchemesKeepToTheEditorsColours) {
    const std::pair<const char*, Rect> pictures[] = {
        {"SCEN11.PCX", {0, 0, 640, 40}}, {"ROAD1.PCX", {0, 0, 640, 40}},
        {"BG0.PCX", {0, 0, 224, 114}},   {"BG1.PCX", {0, 0, 224, 128}},
        {"BG2.PCX", {0, 0, 224, 126}},   {"CITYBACK.PCX", {0, 0, 240, 86}}};
    for (const auto& [name, size] : pictures) {
        EXPECT_EQ(storedPicture(path(name)).bounds(), size) << name;
    }
    const auto info = common::parseTerrInfo(bytesText(storedFile(path("TERRINFO.DAT"))));
    for (const common::COLORSCHEME& scheme : info.ColorScheme) {
        EXPECT_THAT(scheme.Color, testing::Each(testing::Lt(192)));
    }
    for (int item = 0; item < common::kTerrainItemCount; ++item) {
        EXPECT_LE(info.Name[item].view().size(), 15U);
        EXPECT_LE(info.Description[item].view().size(), 40U);
    }
}

TEST(ExampleMap, SmoothsIntoEveryTerrainWithMountainsWithinHills) {
    const Canvas picture = storedPicture("EXAMPLE.PCX");
    ASSERT_EQ(picture.bounds(), kMapRect);
    importAndSmooth(picture);
    std::set<int> classes;
    forEachSquare(kMapRect.grown(-1), [&](int x, int y) {
        classes.insert(classAt(x, y));
        if (classAt(x, y) != kClassMountains) return;
        for (const Point step : kSteps) {
            EXPECT_THAT(classAt(x + step.x, y + step.y),
                        testing::AnyOf(kClassHills, kClassMountains));
        }
    });
    EXPECT_THAT(classes, testing::IsSupersetOf({kClassWater, kClassShore, kClassWoods, kClassHills,
                                                kClassMountains, kClassPlain, kClassMarsh}));
}

TEST(OverviewTables, DrawARoadAndItsBridgeAsOneLineAcrossARiver) {
    constexpr int kRow = 20;
    Canvas picture(kMapWidth, kMapHeight, pixelOfTool(Tool::Plain));
    picture.fill({10, 0, 2, kMapHeight}, pixelOfTool(Tool::Water));
    importAndSmooth(picture);
    for (int x = 7; x < 15; ++x) roadAt(x, kRow).setValue(1);
    smoothArea(kMapRect, true, lowestRoll);

    const auto info = common::parseTerrInfo(bytesText(storedFile("TERRAIN/GRASS/TERRINFO.DAT")));
    const Bytes pixels =
        colourOverview(recordAt<MAPCOL>(storedFile("DATA/MAPCOL.DAT")).value(), info);
    const int road = info.ColorScheme[common::kRoadScheme].Color[0];
    const int bridge = info.ColorScheme[common::kBridgeScheme].Color[1];
    for (int x = 15; x < 30; ++x) {
        EXPECT_THAT(pixels[(2 * kRow + 1) * kOverviewWidth + x], testing::AnyOf(road, bridge)) << x;
    }
    const int bank = info.ColorScheme[common::kWaterScheme].Color[0];
    EXPECT_THAT(std::span(pixels).subspan(10 * kOverviewWidth + 20, 4),
                testing::ElementsAre(bank, testing::Ne(bank), testing::Ne(bank), bank));
}

}  // namespace
}  // namespace content
