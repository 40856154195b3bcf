// A castle on a crag above a lake, at sunset.
#include <cmath>

#include "content/sets/cities/materials.h"
#include "content/sets/templates.h"
#include "content/theme/palette.h"

namespace content {
namespace {

constexpr int kWidth = 264;
constexpr int kHeight = 225;
constexpr int kShoreline = 164;
constexpr Point kSun{62, 104};
constexpr int kSunRadius = 13;

double sunDistance(int x, int y) { return std::hypot(x - kSun.x, y - kSun.y); }

// The cloud cover at a point: above 0 is cloud.
double cloud(int x, int y) {
    return fractalNoise(x / 58.0 + y / 90.0, y / 11.0, 21, 4) - 0.56 - std::abs(y - 58) / 600.0;
}

void paintSky(Canvas& picture) {
    picture.paint(picture.bounds(), [](int x, int y) {
        if (sunDistance(x, y) < kSunRadius) return kFire[15];
        const double glow = std::exp(-sunDistance(x, y) / 70);
        double light = 0.03 + y / 235.0 + 0.62 * glow;
        if (cloud(x, y) > 0)
            light += cloud(x - 1, y + 2) < 0 ? 0.22 : cloud(x - 2, y + 5) < 0 ? 0.06 : -0.09;
        else if (light < 0.26 && whiteNoise(x, y, 22) < 0.006)
            return kDusk[24];
        return kDusk.at(light, x, y);
    });
}

// Sharp crests and round valleys, from 0 to 1.
double crests(double x, int seed) {
    double height = 0;
    for (int octave = 0; octave < 4; ++octave) {
        const double scale = 1 << octave;
        height += (1 - std::abs(2 * smoothNoise(x * scale, 0, seed + octave) - 1)) / scale / 1.9;
    }
    return height;
}

struct Range {
    int foot;
    int height;
    double breadth;
    double light;
    int seed;
};

// The slopes that face the sun are lighter, and mist gathers at the foot.
void paintRange(Canvas& picture, const Range& range) {
    const auto skyline = [&](double x) {
        const double pass = 1 - 0.62 * std::exp(-std::pow((x - kSun.x) / 38, 2));
        return range.foot - range.height * pass * crests(x / range.breadth, range.seed);
    };
    for (int x = 0; x < kWidth; ++x) {
        const int top = static_cast<int>(skyline(x));
        picture.paint(Rect::fromCorners(x, top, x, kShoreline), [&](int, int y) {
            const double spur = x + (y - top) * (smoothNoise(x / 14.0, y / 7.0, range.seed) - 0.7);
            const bool sunny = (skyline(spur - 2) > skyline(spur + 2)) == (x > kSun.x);
            const double depth = static_cast<double>(y - top) / range.height;
            const double mist = std::max(0, y - range.foot + 22) / 190.0;
            return kDusk.at(range.light + sunny * std::max(0.0, 0.13 - 0.2 * depth) + mist, x, y);
        });
    }
}

void paintPine(Canvas& picture, Point foot, int height, int dark, int lit) {
    const int tier = 2 + height / 12;
    for (int down = 0; down < height; ++down) {
        const double spread = down * 0.17 + (down % tier) * std::min(1.0, down / 14.0);
        const int half = down > height * 0.92 ? height / 40 : static_cast<int>(spread);
        for (int dx = -half; dx <= half; ++dx) {
            const Point at{foot.x + dx, foot.y - height + down + std::abs(dx) / 3};
            const double chance = whiteNoise(at.x, at.y, 23);
            const bool sunny = (foot.x > kSun.x ? -dx : dx) > half * chance && down % tier < 2;
            picture.set(at.x, at.y, sunny ? lit : dark);
        }
    }
}

void paintFarShore(Canvas& picture) {
    Chance chance(24);
    for (int x = 0; x < kWidth; x += 2) {
        const int height = static_cast<int>(11 * smoothNoise(x / 21.0, 0, 25));
        paintPine(picture, {x, kShoreline + 1}, height + chance.between(3, 7), kDusk[3], kDusk[4]);
    }
}

void paintCrag(Canvas& picture) {
    Canvas shape(kWidth, kHeight);
    shape.fillPolygon({{104, 176},
                       {116, 164},
                       {122, 146},
                       {129, 140},
                       {131, 122},
                       {150, 112},
                       {228, 112},
                       {240, 124},
                       {246, 140},
                       {263, 150},
                       {263, 176}},
                      kWhite);
    const auto relief = [](int x, int y) { return fractalNoise(x / 9.0, y / 19.0, 26, 3); };
    picture.paint(shape.bounds(), [&](int x, int y) {
        const int rough = static_cast<int>(7 * smoothNoise(x / 4.0, y / 3.0, 27)) - 3;
        if (shape.get(std::min(x + rough, kWidth - 1), y + rough / 3) == 0) return 0;
        const double facing = 5 * (relief(x + 1, y + 1) - relief(x - 1, y));
        const double light = 0.36 - (x - 110) / 620.0 - (y - 120) / 520.0;
        return kDusk.at(std::max(0.04, light + (facing > 0.2 ? 0.17 : facing > -0.15 ? 0 : -0.09)));
    });
    Chance chance(28);
    for (int y = 150; y < 178; ++y) {
        const int x = chance.between(0, 2) == 0 ? chance.between(108, 140) + (178 - y) / 2
                                                : chance.between(205, 262);
        paintPine(picture, {x, y}, chance.between(11, 19), kMoss[0], kMoss[5]);
    }
}

Canvas sunlitCastle() {
    constexpr Material kSunlitStone{{225, 227, 229, 232, 237, 244, 250}, Grain::Bricks};
    constexpr Material kDuskSlate{{224, 16, 17, 113, 114, 116, 118}, Grain::Tiles};
    Site site(124, 124,
              {kSunlitStone, kDuskSlate, materials::kRedTiles, materials::kEarth, Plan::Round,
               Crest::Merlons, Profile::Cone, kFire[13]});
    site.wall({{12, 104}, {34, 94}, {88, 94}, {110, 104}}, 18);
    site.tower({{92, 96}, 5, 44, 17, true});
    site.tower({{31, 96}, 5, 36, 16});
    site.tower({{68, 94}, 6, 62, 22, true});
    site.tower({{52, 98}, 13, 47});
    site.tower({{40, 101}, 4, 52, 15, true});
    site.tower({{77, 103}, 10, 31, 21});
    site.tower({{12, 108}, 7, 27, 18});
    site.tower({{109, 108}, 7, 25});
    site.wall({{17, 111}, {40, 117}, {82, 117}, {104, 111}}, 16);
    site.tower({{42, 118}, 6, 24});
    site.tower({{68, 118}, 6, 24});
    site.tower({{89, 117}, 4, 20, 13});
    site.gate({55, 117}, 4, 11);
    site.banner({28, 101}, 10);
    site.banner({79, 104}, 10);
    return site.buildings();
}

// The lake mirrors what stands above it, darker and broken by ripples.
void paintLake(Canvas& picture) {
    constexpr int kCragFoot = 176;
    const Canvas above = picture;
    const DarkerTable darker = darkerTable(gamePalette());
    for (int x = 0; x < kWidth; ++x) {
        const int edge = x > 104 ? kCragFoot + static_cast<int>(3 * smoothNoise(x / 6.0, 0, 29))
                                 : kShoreline + 1;
        picture.paint(Rect::fromCorners(x, edge, x, kHeight), [&](int, int y) -> int {
            const double ripple = smoothNoise(x / 9.0, y, 30);
            const double spread = 5 + (y - kShoreline) / 3.5;
            if (std::abs(x - kSun.x) < spread * (2.4 * ripple - 1))
                return kDusk.at(0.5 + ripple / 2);
            const int sway = static_cast<int>((ripple - 0.5) * (3 + (y - edge) / 5.0));
            const int row = kShoreline - (y - kShoreline) * 3 / 2 + (x > 104 ? 26 : 0);
            const int seen =
                above.get(std::clamp(x + sway, 0, kWidth - 1), std::min(row, edge - 1));
            if (seen < kDusk.darkest || seen > kDusk.lightest) return darker[seen];
            return kDusk[(seen - kDusk.darkest) * 3 / 4 + (ripple > 0.78 ? 2 : 0)];
        });
    }
}

int bankTop(int x) {
    return static_cast<int>(196 + std::pow(x / 26.0, 2) + 4 * smoothNoise(x / 8.0, 0, 31));
}

void paintNearBank(Canvas& picture) {
    picture.paint(picture.bounds(), [](int x, int y) {
        const int depth = y - bankTop(x) + static_cast<int>(3 * whiteNoise(x, 0, 32));
        if (depth < 0) return 0;
        return depth < 1 ? kDusk[5] : depth < 9 * smoothNoise(x / 3.0, y, 33) ? kDusk[2] : kDusk[0];
    });
    paintPine(picture, {22, 204}, 58, kDusk[0], kDusk[3]);
    paintPine(picture, {4, 208}, 104, kDusk[0], kDusk[3]);
}

constexpr std::string_view kRider = R"(
..................#
..................#rrrrrrr
..................#rrrrrrrrrr
..................#rrrrr
..................#rrrrrrrr
..................#
..................#
...........rr#....#
..........r.###...#
............###...#
............##....#
..........#####...#...#
.........r######..#..###
........rr###########.####
.......rrr####....#.#######
......rrrr####....#########
.....rrrr#####...######..###
....rrr#################..##
...#####################
..##.##################
.##..##################
.##..##################
.##..#####.#####..####
.#...####....##...#####
.#..###.##........##..##
....##..##........##...#
....#....#........#...##
....#....#........#...#
....#....#........#
....##...##.......##
)";

constexpr std::string_view kDragon = R"(
..............#
.............###......#
............#####....###
...........########.#####
...........###########..##
..#........#########.#
.###.......#######.#
#####......######
...###....######
....###########
.....#############.......#
.......##########.###...###
.........#...##.....#####
........##....##
)";

}  // namespace

Canvas scenarioPicture() {
    static constexpr std::pair<char, int> kLegend[] = {{'#', kDusk[0]}, {'r', kFire[4]}};
    Canvas picture(kWidth, kHeight);
    paintSky(picture);
    paintRange(picture, {140, 66, 52, 0.36, 40});
    paintRange(picture, {158, 50, 44, 0.2, 50});
    paintFarShore(picture);
    paintCrag(picture);
    picture.draw(sunlitCastle(), {124, 8});
    paintLake(picture);
    paintNearBank(picture);
    picture.draw(Canvas::fromGrid(kRider, kLegend), {48, 175});
    picture.draw(Canvas::fromGrid(kDragon, kLegend), {78, 58});
    return picture;
}

}  // namespace content
