#include "content/sets/terrain/ground.h"

#include <cmath>
#include <map>

#include "content/sets/terrain/cover.h"
#include "content/toolkit/noise.h"

namespace content {
namespace {

// A thing that lies on the ground, `reach` pixels out from its middle each way.
struct Spot {
    Point at;
    Point reach;
};

// Things scattered evenly over a tile, none within `clear` pixels of an edge. The odd and even
// forms of a tile take theirs from one pattern, as a field holds them side by side, so that they
// spread evenly across the edges between them too; a tile laid on either parity has its own.
struct Scatter {
    int seed;
    int most;       // in a tile
    double patchy;  // 0 for as many everywhere, up to 1 for crowds and clearings
    int clear;
    Point smallest;
    Point largest;
    // Whether two may lie so near, `apart` pixels between their middles.
    bool (*fit)(const Spot& a, const Spot& b, Point apart);
    // Whether the odd form also lies alone on every square, as open water does on a new map. Its
    // things then repeat on every square, and the even form fills the room that it leaves.
    bool oddAlone = false;
    // Whether the rows take their turns, and one that would cross an edge moves in to meet it, so
    // that every row and column of a tile holds as many. Only for a kind that lies on either parity
    // or alone.
    bool evenly = false;
};

const std::vector<Spot>& spotsFor(const Scatter& kind, int variant);

// The even rows first, then the odd ones.
int rowInTurn(int turn) { return turn % kTile * 2 % kTile + turn % kTile * 2 / kTile; }

// Where along a row of `width` pixels to try, after `misses` tries on that row: the first tries of
// the turns fall as evenly along a row as the turns go on.
int spreadAcross(int turn, int misses, int width) {
    constexpr double kGolden = 0.6180339887;
    return (static_cast<int>(turn * kGolden * width) + misses * 13) % width;
}

std::vector<Spot> scattered(const Scatter& kind, int variant) {
    const Parity parity = parityOfTile(variant);
    const bool alone = kind.oddAlone && parity == Parity::kOdd;
    const bool partner = kind.oddAlone && parity == Parity::kEven;
    const int width = parity == Parity::kEither || alone ? kTile : 2 * kTile;
    const int offset = parity == Parity::kOdd && !alone ? kTile : 0;
    // Where new ones may lie: the even form leaves the odd one as it is.
    const int across = partner ? kTile : width;
    const std::vector<Point> repeats = fieldRepeats(alone ? Parity::kEither : parity);
    Chance chance(kind.seed + (parity == Parity::kEither ? variant : 0) + (partner ? 1 : 0));
    std::vector<Spot> all;
    if (partner) {
        for (const Spot& spot : spotsFor(kind, builder::kPlainTiles.odd)) {
            all.push_back({spot.at + Point{kTile, 0}, spot.reach});
        }
    }
    const std::ptrdiff_t goal = std::ssize(all) + kind.most * across / kTile;
    int turn = 0;
    int misses = 0;
    for (int tries = 0; tries < 4000 && std::ssize(all) < goal; ++tries) {
        // A row keeps its turn for a few tries.
        if (misses == 12) {
            ++turn;
            misses = 0;
        }
        ++misses;
        const double size = chance.unit();
        // One that would cross an edge of the tile moves in, so that as many touch the edge
        // columns as cover any other.
        const int beyond = kind.evenly ? kind.largest.x : 0;
        Point at = kind.evenly ? Point{spreadAcross(turn, misses, across + 2 * beyond) - beyond,
                                       rowInTurn(turn + (partner ? kTile / 2 : 0))}
                               : Point{chance.between(0, across - 1), chance.between(0, kTile - 1)};
        // Near an edge, only a smaller one fits.
        const auto room = [&](int along) {
            return std::min(along, kTile - 1 - along) - kind.clear;
        };
        const auto sized = [&](int smallest, int largest) {
            return smallest + static_cast<int>(size * (largest - smallest + 1));
        };
        const Point wanted{sized(kind.smallest.x, kind.largest.x),
                           sized(kind.smallest.y, kind.largest.y)};
        if (kind.evenly) {
            at.x = std::clamp(at.x, kind.clear + wanted.x, kTile - 1 - kind.clear - wanted.x);
        }
        const double shrink =
            std::min({1.0, static_cast<double>(room(at.x % kTile)) / wanted.x,
                      wanted.y > 0 ? static_cast<double>(room(at.y)) / wanted.y : 1.0});
        const Point reach{static_cast<int>(wanted.x * shrink), static_cast<int>(wanted.y * shrink)};
        if (reach.x < kind.smallest.x || reach.y < kind.smallest.y || room(at.y) < 0) continue;
        // Crowds and clearings that run on across the squares too.
        const int form = parity == Parity::kEither ? variant
                         : at.x + offset < kTile   ? builder::kPlainTiles.even
                                                   : builder::kPlainTiles.odd;
        const double crowd = fieldNoise(at.x % kTile, at.y, 2, kind.seed + 1, form);
        if (chance.unit() > 1 + kind.patchy * (crowd - 1) / 2) continue;
        const Spot spot{at, reach};
        const bool apart = std::ranges::all_of(all, [&](const Spot& other) {
            return std::ranges::all_of(repeats, [&](Point repeat) {
                return kind.fit(spot, other, at - other.at - repeat);
            });
        });
        if (!apart) continue;
        all.push_back(spot);
        ++turn;
        misses = 0;
    }
    std::vector<Spot> own;
    for (const Spot& spot : all) {
        if (spot.at.x >= offset && spot.at.x < offset + kTile) {
            own.push_back({spot.at - Point{offset, 0}, spot.reach});
        }
    }
    return own;
}

const std::vector<Spot>& spotsFor(const Scatter& kind, int variant) {
    static std::map<std::pair<int, int>, std::vector<Spot>> known;
    const Parity parity = parityOfTile(variant);
    const int form = parity == Parity::kEither ? variant : -1 - static_cast<int>(parity);
    const auto [entry, fresh] = known.try_emplace({kind.seed, form});
    if (fresh) entry->second = scattered(kind, variant);
    return entry->second;
}

// Small things on open land, a few pixels apart whatever their size.
bool fewApart(const Spot& a, const Spot& b, Point apart) {
    const int dx = std::max(0, std::abs(apart.x) - a.reach.x - b.reach.x);
    const int dy = std::max(0, std::abs(apart.y) - a.reach.y - b.reach.y);
    return dx * dx + dy * dy >= 9;
}

constexpr Scatter kTufts{100, 16, 0.7, 1, {1, 2}, {1, 2}, fewApart};
constexpr Scatter kDrifts{110, 7, 0.6, 1, {2, 2}, {4, 2}, fewApart};
constexpr Scatter kCracks{120, 5, 0.5, 1, {4, 3}, {7, 5}, fewApart};

void addTufts(Canvas& tile, const Land& land, int variant) {
    for (int i = 0; const auto& [at, reach] : spotsFor(kTufts, variant)) {
        const auto [x, y] = at;
        const bool pale = ++i % 3 == 0;
        const int blade = land.ground.at(pale ? 1 : 0.33);
        tile.set(x - 1, y - 1, blade);
        tile.set(x + 1, y - 1 - i % 2, blade);
        tile.set(x + 1, y - 1, blade);
        tile.set(x, y, land.ground.at(pale ? 0.83 : 0.17));
    }
}

void addDrifts(Canvas& tile, const Land& land, int variant) {
    for (const auto& [at, reach] : spotsFor(kDrifts, variant)) {
        for (int dx = -reach.x; dx <= reach.x; ++dx) {
            const int dy = dx * dx / 8;
            tile.set(at.x + dx, at.y + dy - 1, land.ground.at(1));
            tile.set(at.x + dx, at.y + dy, land.ground.at(dx > 0 && dx < reach.x ? 0.17 : 0.33));
        }
    }
}

void addCracks(Canvas& tile, const Land& land, int variant) {
    for (int i = 0; const auto& [fork, reach] : spotsFor(kCracks, variant)) {
        Chance chance(fork.x * 41 + fork.y + ++i);
        for (const Point way : {Point{-1, -1}, Point{1, -1}, Point{0, 1}}) {
            Point from = fork;
            for (int leg = chance.between(1, 3); leg > 0; --leg) {
                const Point bend{chance.between(-1, 1), way.y * chance.between(0, 1)};
                const Point to{
                    std::clamp(from.x + way.x * 2 + bend.x, fork.x - reach.x, fork.x + reach.x),
                    std::clamp(from.y + way.y + bend.y, fork.y - reach.y, fork.y + reach.y - 1)};
                tile.line(from + Point{0, 1}, to + Point{0, 1}, land.ground.at(0.83));
                tile.line(from, to, land.ground.at(0.17));
                from = to;
            }
        }
    }
}

// How far out to sea a pixel lies, in about pixels; negative on land.
double seaward(int corners, int variant, int x, int y) {
    // The outermost pixels take the cover of the very edge, which the neighbour shares.
    constexpr double kStretch = kTile / (kTile - 1.0);
    const double cover = coverAt(corners, x * kStretch, y * kStretch);
    // The two forms of a shore lie in neighbouring strips: one gets a cove, the other a headland.
    const double headland = (variant / common::kTilesPerStrip % 2 != 0 ? 2.5 : -2.5) +
                            4 * (whiteNoise(variant, 0, 20) - 0.5);
    const double bays = headland * inwardness(x, y, 20) + 2.6 * tileNoise(x, y, 3, 21, variant) +
                        0.9 * tileNoise(x, y, 7, 22, variant);
    return 20 * cover + 3.5 + bays * (1 - cover * cover * cover * cover);
}

int seaColour(const Land& land, double depth, int variant, int x, int y) {
    const double swell = tileNoise(x, y, 5, 23, variant);
    if (depth < 1.3) return land.water.at(1);
    if (std::abs(depth - 4.6 - swell) < 0.6 && tileNoise(x, y, 7, 24, variant) > -0.1) {
        return land.water.at(0.86);
    }
    const double shallow = std::max(0.0, 1 - (depth + 2 * swell) / 21);
    const double roll =
        0.03 * fieldNoise(x, y, 6, 27, variant) + 0.02 * fieldNoise(x, y, 11, 28, variant);
    const double light = 0.143 + roll + 0.6 * shallow * (0.4 + 0.6 * shallow);
    return land.water.at(light + (ditherThreshold(x, y) - 0.5) * 0.1);
}

// A gap of a few rows between any two strokes, unless they lie well apart; and two that lie a few
// rows apart share few columns, so that no two stand one over the other as a cluster.
bool rowsApart(const Spot& a, const Spot& b, Point apart) {
    const int beyond = std::abs(apart.x) - a.reach.x - b.reach.x;
    const int dx = std::max(0, beyond);
    const bool stacked = std::abs(apart.y) < 6 && beyond < -2;
    return dx * dx / 4.0 + apart.y * apart.y >= 10 && !stacked;
}

// Short strokes across open water. A new map is open water on every square, so its one tile has to
// read as a sea by itself. The strokes come right up to the edges, and on the top row one shows no
// crest.
constexpr Scatter kRipples{200, kTile, 0, 0, {2, 0}, {4, 0}, rowsApart, true, true};

void addWaves(Canvas& tile, const Land& land, int corners, int variant) {
    for (int i = 0; const auto& [at, size] : spotsFor(kRipples, variant)) {
        const int reach = size.x;
        const int light = land.water.at(++i % 4 == 0 ? 0.43 : 0.29);
        if (seaward(corners, variant, at.x, at.y) < 17) continue;
        for (int dx = -reach; dx <= reach; ++dx) {
            const bool crest = std::abs(dx) < reach - 1 && at.y > 0;
            tile.set(at.x + dx, at.y - crest, light);
            if (crest) tile.set(at.x + dx, at.y, land.water.at(0));
        }
    }
}

// Small and of many sizes, drifting along the shore. They keep to the places of some ripples, so
// that they spread as evenly.
void addFloes(Canvas& tile, const Land& land, int corners, int variant) {
    for (int i = 0; const auto& [at, size] : spotsFor(kRipples, variant)) {
        const double depth = seaward(corners, variant, at.x, at.y);
        if (depth < 6 || depth > 19 || ++i % 3 != 0) continue;
        // Whole within the tile, as the ripple is.
        const int reach = std::max(size.x, 2);
        if (at.y < 5 || at.y > kTile - 4 || at.x <= reach || at.x >= kTile - 1 - reach) continue;
        const int x = at.x;
        for (const int lift : {0, 1}) {
            const int top = at.y - lift;
            tile.fillPolygon({{x - reach, top},
                              {x - 1, top - 1 - reach / 2},
                              {x + reach, top - 1},
                              {x + reach - 1, top + 1},
                              {x - 1, top + 1 + reach / 3}},
                             lift == 0 ? land.beach.at(0) : land.ground.at(0.67));
        }
    }
}

void addReeds(Canvas& tile, const Land& land, Point foot, Chance& chance) {
    for (int lean = -1; lean <= 1; ++lean) {
        const Point root = foot + Point{lean, 0};
        const Point tip = root + Point{lean, -chance.between(2, 4) - (lean == 0)};
        tile.line(root, tip, land.reeds.at(lean < 0 ? 0.67 : lean > 0 ? 0 : 0.33));
        tile.set(tip.x, tip.y, lean == 0 ? land.bank.at(0.33) : land.reeds.at(1));
    }
}

double poolDepth(Point at, Point middle, double size) {
    const double dx = (at.x - middle.x) / (8 * size);
    const double dy = (at.y - middle.y) / (4 * size);
    return 1.4 * (1 - std::sqrt(dx * dx + dy * dy));
}

// Water where `wetness` is above 0, and soft ground around it.
template <class Wetness>
void addPools(Canvas& tile, const Land& land, Wetness wetness) {
    tile.paint(kTileRect, [&](int x, int y) {
        const double wet = wetness(x, y);
        if (wet <= 0) {
            const double light = 0.1 - wet * 0.85 + (whiteNoise(x, y, 31) - 0.5) * 0.7;
            return light > 1.05 ? 0 : land.mire.at(light);
        }
        if (wetness(x, y - 1) <= 0) return land.pool.at(0);
        if (wetness(x, y + 1) <= 0) return land.pool.at(0.8);
        if (wetness(x, y - 2) <= 0 || wetness(x - 1, y) <= 0) return land.pool.at(0.2);
        return land.pool.at(whiteNoise(x / 3, y, 32) > 0.93 ? 1 : 0.4 + wet * 0.3);
    });
}

}  // namespace

Canvas plainTile(const Land& land, int variant) {
    Canvas tile = painted(kTile, kTile, [&](int x, int y) {
        const double patches =
            0.045 * fieldNoise(x, y, 5, 11, variant) + 0.05 * fieldNoise(x, y, 13, 12, variant);
        return land.ground.at(land.openLight + patches + 0.15 * (whiteNoise(x, y, variant) - 0.5));
    });
    switch (land.climate) {
        case Climate::kMild: addTufts(tile, land, variant); break;
        case Climate::kFrozen: addDrifts(tile, land, variant); break;
        case Climate::kSodden: addCracks(tile, land, variant); break;
    }
    return tile;
}

Canvas waterTile(const Land& land, int corners, int variant) {
    const auto inland = [&](int x, int y) {
        return seaward(corners, variant, x, y) < -6 - 3 * tileNoise(x, y, 4, 25, variant);
    };
    Canvas tile = plainTile(land, variant);
    tile.paint(kTileRect, [&](int x, int y) {
        const double depth = seaward(corners, variant, x, y);
        if (depth >= 0) return seaColour(land, depth, variant, x, y);
        if (inland(x, y)) {
            if (!inland(x, y + 1) || !inland(x + 1, y)) return land.ground.at(0.17);
            return inland(x, y - 1) && inland(x - 1, y) ? 0 : land.ground.at(1);
        }
        // Seen from the south, only a bank that faces that way shows its earth.
        const double grit = whiteNoise(x, y, 26) - 0.5;
        if (inland(x, y - 1)) return land.bank.at(0.3 + grit * 0.6);
        if (inland(x, y - 2) || inland(x - 1, y)) return land.bank.at(0.85 + grit * 0.6);
        return land.beach.at(std::min(0.85, 0.1 - depth * 0.28) + grit * 0.3);
    });
    addWaves(tile, land, corners, variant);
    if (land.climate == Climate::kFrozen) addFloes(tile, land, corners, variant);
    return tile;
}

// Pools of every size, some run together and others a step apart.
bool poolsApart(const Spot& a, const Spot& b, Point apart) {
    const double dx = apart.x / (a.reach.x + b.reach.x + 4.0);
    const double dy = apart.y / (a.reach.y + b.reach.y + 4.0);
    return dx * dx + dy * dy >= 0.6;
}

constexpr Scatter kPools{700, 16, 0.8, 0, {2, 2}, {7, 4}, poolsApart};

// How far inside the shore of a bog a point lies, in about pixels; negative beyond it. The shore
// keeps a few pixels from the edges, rounds off the corners and wanders its own way on every tile.
double inBog(int variant, double x, double y) {
    constexpr double kRound = 8;
    const double dx = std::min(x, kTile - 1 - x);
    const double dy = std::min(y, kTile - 1 - y);
    const double fromEdge = dx < kRound && dy < kRound
                                ? kRound - std::hypot(kRound - dx, kRound - dy)
                                : std::min(dx, dy);
    return fromEdge + 1 - 5 * smoothNoise(x / 7 + 0.3, y / 7 + 0.7, 43 + 977 * variant);
}

// The pools of a bog, which a square alone shows as a bog with a ragged shore, and a marsh as one
// spread of pools. Towards the shore they shrink to puddles, beyond it some are gone, and each
// keeps its own way back from the edges, so that those along one do not line up.
std::vector<Spot> bogPools(int variant) {
    std::vector<Spot> pools;
    for (auto [at, reach] : spotsFor(kPools, variant)) {
        const double inside = inBog(variant, at.x, at.y);
        if (inside < 0 && whiteNoise(at.x, at.y, 44 + variant) < 0.7) continue;
        const double size = 0.3 + 0.7 * std::clamp(inside / 14, 0.0, 1.0);
        const Point was = reach;
        reach = {std::max(1, static_cast<int>(reach.x * size + 0.5)),
                 std::max(1, static_cast<int>(reach.y * size + 0.5))};
        // A puddle keeps to the side of its pool nearer the edge, so that the marsh runs on as
        // close to the edge as before.
        const auto towards = [](int along, int by) {
            return along < kTile / 3 ? along - by : along >= kTile - kTile / 3 ? along + by : along;
        };
        at = {towards(at.x, was.x - reach.x), towards(at.y, was.y - reach.y)};
        const int back = static_cast<int>(3 * whiteNoise(at.x, at.y, 45 + variant));
        const auto room = [&] {
            return std::min({at.x - reach.x, kTile - 1 - at.x - reach.x, at.y - reach.y,
                             kTile - 1 - at.y - reach.y});
        };
        while (reach.x > 1 && reach.y > 1 && room() < back) reach = {reach.x - 1, reach.y - 1};
        pools.push_back({at, reach});
    }
    return pools;
}

Canvas marshTile(const Land& land, int variant) {
    const std::vector<Spot> pools = bogPools(variant);
    const auto wetness = [&](int x, int y) {
        double wettest = -2;
        for (const auto& [at, reach] : pools) {
            const double dx = (x - at.x) / (reach.x + 0.5);
            const double dy = (y - at.y) / (reach.y + 0.5);
            wettest = std::max(wettest, 1 - std::sqrt(dx * dx + dy * dy));
        }
        const double wet = wettest + 0.2 * fieldNoise(x, y, 9, 42, variant);
        // Soft ground only just around the pools, and none at the edges: there the marsh is the
        // open land it meets.
        const double inside = inwardness(x, y, 1.2);
        return inside * (wet > 0 ? wet : 2.5 * wet) - 1.6 * (1 - inside);
    };
    Canvas tile = plainTile(land, variant);
    addPools(tile, land, wetness);
    Chance chance(variant * 17 + 5);
    for (int i = 0; i < 45; ++i) {
        const Point foot{chance.between(3, kTile - 4), chance.between(6, kTile - 3)};
        const double wet = wetness(foot.x, foot.y);
        if (wet < -0.1 && wet > -1.5) addReeds(tile, land, foot, chance);
    }
    return tile;
}

Canvas pondTile(const Land& land, int variant) {
    Canvas tile = plainTile(land, variant);
    addPools(tile, land, [variant](int x, int y) {
        return poolDepth({x, y}, {19, 23}, 1.15) + 0.4 * tileNoise(x, y, 7, 34, variant);
    });
    Chance chance(variant + 400);
    for (const Point foot : {Point{25, 20}, Point{28, 24}, Point{12, 27}}) {
        addReeds(tile, land, foot, chance);
    }
    return tile;
}

}  // namespace content
