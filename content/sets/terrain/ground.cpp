#include "content/sets/terrain/ground.h"

#include <cmath>
#include <map>

#include "content/sets/terrain/cover.h"

namespace content {
namespace {

Point pointInside(Chance& chance, int margin) {
    const int x = chance.between(margin, kTile - 1 - margin);
    return {x, chance.between(margin, kTile - 1 - margin)};
}

void addTufts(Canvas& tile, const Land& land, int variant) {
    Chance chance(variant + 100);
    for (int i = 0; i < 13; ++i) {
        const auto [x, y] = pointInside(chance, 2);
        const bool pale = i % 3 == 0;
        const int blade = land.ground.at(pale ? 1 : 0.33);
        tile.set(x - 1, y - 1, blade);
        tile.set(x + 1, y - 1 - i % 2, blade);
        tile.set(x + 1, y - 1, blade);
        tile.set(x, y, land.ground.at(pale ? 0.83 : 0.17));
    }
}

void addDrifts(Canvas& tile, const Land& land, int variant) {
    Chance chance(variant + 100);
    for (int i = 0; i < 5; ++i) {
        const auto [x, y] = pointInside(chance, 5);
        const int reach = chance.between(2, 4);
        for (int dx = -reach; dx <= reach; ++dx) {
            const int dy = dx * dx / 8;
            tile.set(x + dx, y + dy - 1, land.ground.at(1));
            tile.set(x + dx, y + dy, land.ground.at(dx > 0 && dx < reach ? 0.17 : 0.33));
        }
    }
}

void addCracks(Canvas& tile, const Land& land, int variant) {
    Chance chance(variant + 100);
    for (int i = 0; i < 3; ++i) {
        const Point fork = pointInside(chance, 7);
        for (const Point way : {Point{-2, -1}, Point{2, -1}, Point{0, 1}}) {
            Point from = fork;
            for (int leg = chance.between(1, 2); leg > 0; --leg) {
                const Point bend{chance.between(-1, 1), way.y * chance.between(0, 1)};
                const Point to = from + way + bend;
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

struct Ripple {
    Point at;  // the middle of its crest
    int reach;
};

// Scattered evenly, each its own length. The odd and even forms of a tile take their ripples from
// one pattern, as a field holds them side by side, so that ripples spread evenly across the edges
// between them too. None touches an edge, so a tile still joins one of any form.
std::vector<Ripple> ripplesOf(int variant) {
    const Parity parity = parityOfTile(variant);
    const int width = parity == Parity::kEither ? kTile : 2 * kTile;
    const int offset = parity == Parity::kOdd ? kTile : 0;
    const std::vector<Point> repeats = fieldRepeats(parity);
    Chance chance(parity == Parity::kEither ? variant + 200 : 200);
    std::vector<Ripple> all;
    for (int tries = 0; tries < 4000; ++tries) {
        const int reach = chance.between(1, 4);
        const int column = chance.between(0, width - 1);
        const int left = column / kTile * kTile;
        const Point at{std::clamp(column, left + 1 + reach, left + kTile - 2 - reach),
                       chance.between(2, kTile - 2)};
        const bool apart = std::ranges::all_of(all, [&](const Ripple& other) {
            return std::ranges::all_of(repeats, [&](Point repeat) {
                const double dx =
                    std::max(0, std::abs(at.x - other.at.x - repeat.x) - reach - other.reach);
                const double dy = at.y - other.at.y - repeat.y;
                return dx * dx / 4 + dy * dy >= 13;
            });
        });
        if (apart) all.push_back({at, reach});
    }
    std::vector<Ripple> own;
    for (const Ripple& ripple : all) {
        if (ripple.at.x >= offset && ripple.at.x < offset + kTile) {
            own.push_back({ripple.at - Point{offset, 0}, ripple.reach});
        }
    }
    return own;
}

const std::vector<Ripple>& ripplesFor(int variant) {
    static std::map<int, std::vector<Ripple>> known;
    const Parity parity = parityOfTile(variant);
    const auto [entry, fresh] =
        known.try_emplace(parity == Parity::kEither ? variant : -1 - static_cast<int>(parity));
    if (fresh) entry->second = ripplesOf(variant);
    return entry->second;
}

void addWaves(Canvas& tile, const Land& land, int corners, int variant) {
    for (int i = 0; const auto& [at, reach] : ripplesFor(variant)) {
        const int light = land.water.at(++i % 4 == 0 ? 0.43 : 0.29);
        if (seaward(corners, variant, at.x, at.y) < 17) continue;
        for (int dx = -reach; dx <= reach; ++dx) {
            const bool crest = std::abs(dx) < reach - 1;
            tile.set(at.x + dx, at.y - crest, light);
            if (crest) tile.set(at.x + dx, at.y, land.water.at(0));
        }
    }
}

// Small and of many sizes, drifting along the shore. They keep to the places of some ripples, so
// that they spread as evenly.
void addFloes(Canvas& tile, const Land& land, int corners, int variant) {
    for (int i = 0; const auto& [at, ripple] : ripplesFor(variant)) {
        const double depth = seaward(corners, variant, at.x, at.y);
        if (depth < 6 || depth > 19 || ++i % 2 != 0) continue;
        // Whole within the tile, as the ripple is.
        const int reach = std::max(ripple, 2);
        if (at.y < 5 || at.y > kTile - 3 || at.x <= reach || at.x >= kTile - 1 - reach) continue;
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
            0.045 * tileNoise(x, y, 5, 11, variant) + 0.05 * tileNoise(x, y, 13, 12, variant);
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

Canvas marshTile(const Land& land, int variant) {
    // Each tile its own pools, of mixed sizes and spread to near the edges, so that a fen hides the
    // squares. Their soft ground ends short of the edges.
    struct Pool {
        Point middle;
        double size;
    };
    std::vector<Pool> pools;
    Chance chance(variant * 17 + 5);
    const int count = chance.between(3, 5);
    for (int tries = 0; tries < 80 && std::ssize(pools) < count; ++tries) {
        const double size = pools.empty() ? chance.real(0.9, 1.4) : chance.real(0.45, 0.9);
        const int reachX = static_cast<int>(9 * size) + 2;
        const int reachY = static_cast<int>(5 * size) + 2;
        const Point middle{chance.between(reachX, kTile - 1 - reachX),
                           chance.between(reachY, kTile - 1 - reachY)};
        const bool apart = std::ranges::all_of(pools, [&](const Pool& pool) {
            const double dx = (middle.x - pool.middle.x) / (8.0 * (size + pool.size));
            const double dy = (middle.y - pool.middle.y) / (4.0 * (size + pool.size));
            return dx * dx + dy * dy > 1.3;
        });
        if (apart) pools.push_back({middle, size});
    }
    const auto wetness = [&](int x, int y) {
        double wettest = -2;
        for (const Pool& pool : pools) {
            wettest = std::max(wettest, 1.6 * poolDepth({x, y}, pool.middle, pool.size));
        }
        const double inside = inwardness(x, y, 3);
        return inside * (wettest + 0.45 * tileNoise(x, y, 8, 33, variant)) - 1.6 * (1 - inside);
    };
    Canvas tile = plainTile(land, variant);
    addPools(tile, land, wetness);
    for (int i = 0; i < 30; ++i) {
        const Point foot{chance.between(3, kTile - 4), chance.between(5, kTile - 3)};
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
