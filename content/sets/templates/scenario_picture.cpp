// A castle on a crag above a lake, at sunset.
#include <cmath>

#include "content/sets/cities/materials.h"
#include "content/sets/templates.h"
#include "content/theme/palette.h"

namespace content {
namespace {

// Rows count downwards, so the crag's foot at 180 lies 16 rows nearer to the viewer than the far
// shore at 164. The sun's centre stands 56 rows above that shore.
constexpr int kWidth = 264;
constexpr int kHeight = 225;
constexpr int kShoreline = 164;
constexpr int kCragFoot = 180;
constexpr Point kSun{62, 108};
constexpr int kSunRadius = 13;

double sunDistance(int x, int y) { return std::hypot(x - kSun.x, y - kSun.y); }

// The cloud cover at a point: above 0 is cloud.
double cloud(int x, int y) {
    // Dividing x by 58 but y by 11 draws the clouds out into long flat banks, and y / 90 makes
    // them lean. Cover is likeliest around row 58; at row 118 the noise has to pass 0.62 instead
    // of 0.52.
    return fractalNoise(x / 58.0 + y / 90.0, y / 11.0, 21, 4) - 0.52 - std::abs(y - 58) / 600.0;
}

// Clouds are dark, and lit from below.
double cloudLight(int x, int y) {
    // Called for points inside a cloud. If the point two rows down and one to the left is clear,
    // this is the lower rim and gets the full light; five rows down marks a fainter band, and
    // deeper parts are darkened. The steps lead down and left because the sun is low on the left.
    if (cloud(x - 1, y + 2) < 0) return 0.22;
    return cloud(x - 2, y + 5) < 0 ? 0.06 : -0.09;
}

void paintSky(Canvas& picture) {
    picture.paint(picture.bounds(), [](int x, int y) {
        // The sun is tested first, so no cloud crosses its disc, and clouds are tested before
        // stars, so no star shines through them.
        if (sunDistance(x, y) < kSunRadius) return kDusk.lightest;
        const double light = 0.02 + y / 250.0 + 0.5 * std::exp(-sunDistance(x, y) / 70);
        if (cloud(x, y) > 0) return kDusk.at(light + cloudLight(x, y), x, y);
        // Light grows by y / 250 from 0.02, so even far from the sun it reaches 0.2 at row 45;
        // stars stay above that, and out of the glow.
        const bool star = light < 0.2 && whiteNoise(x, y, 22) < 0.005;
        return kDusk.at(star ? 0.45 + whiteNoise(x, y, 23) / 2 : light, x, y);
    });
}

// Sharp crests and round valleys, from 0 to 1.
double crests(double x, int seed) {
    double height = 0;
    for (int octave = 0; octave < 4; ++octave) {
        const double scale = 1 << octave;
        // The fold around the middle value of the noise gives the sharp crest. Each octave is
        // twice as fine and half as strong as the last, and as 1 + 1/2 + 1/4 + 1/8 = 1.875,
        // dividing by 1.9 keeps the sum below 1.
        height += (1 - std::abs(2 * smoothNoise(x * scale, 0, seed + octave) - 1)) / scale / 1.9;
    }
    return height;
}

// One mountain chain: foot is a row, height the most it can rise above that row in pixels, and
// breadth the pixels to one step of the noise. The seed also uses up the three numbers after it,
// so two ranges need seeds at least four apart.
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
        // Lowers the range to 0.38 of its height in the sun's column, so that the sun is not
        // hidden. For the range with foot 140 and height 66 that is 25 rows, a top no higher than
        // about row 115, while the sun's centre is at 108.
        const double pass = 1 - 0.62 * std::exp(-std::pow((x - kSun.x) / 38, 2));
        return range.foot - range.height * pass * crests(x / range.breadth, range.seed);
    };
    for (int x = 0; x < kWidth; ++x) {
        const int top = static_cast<int>(skyline(x));
        picture.paint(Rect::fromCorners(x, top, x, kShoreline), [&](int, int y) {
            // Finds the place on the skyline whose spur runs down to this point. The shift grows
            // with depth: 30 rows down it lies between 21 to the left and 9 to the right, which
            // bends the ridges.
            const double spur = x + (y - top) * (smoothNoise(x / 14.0, y / 7.0, range.seed) - 0.7);
            // The skyline is a row number, so a larger value is lower ground. Where the left side
            // is lower, the slope looks left, which is sunny to the right of the sun; on the other
            // side of the sun both answers turn round.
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
        // The boughs widen within a tier and spring back at the next, which gives the jagged
        // outline. A pine 58 high has tiers of 6 rows. The min keeps the topmost tiers slim.
        const double spread = 0.4 + down * 0.17 + (down % tier) * std::min(1.0, down / 14.0);
        // The last twelfth or so is bare trunk: one pixel wide below a height of 40, three wide at
        // 58 and five at 104.
        const int half = down > height * 0.92 ? height / 40 : static_cast<int>(spread);
        for (int dx = -half; dx <= half; ++dx) {
            const Point at{foot.x + dx, foot.y - height + down + std::abs(dx) / 3};
            const double chance = whiteNoise(at.x, at.y, 23);
            // Light falls on the side towards the sun, on the top two rows of a tier, with a
            // ragged border from the noise. Where half is 0 the test fails, so the tip and a thin
            // trunk stay dark.
            const bool sunny = (foot.x > kSun.x ? -dx : dx) > half * chance && down % tier < 2;
            picture.set(at.x, at.y, sunny ? lit : dark);
        }
    }
}

void paintFarShore(Canvas& picture) {
    picture.fill({0, kShoreline - 3, kWidth, 4}, kDusk[3]);
    Chance chance(24);
    // Steps and heights are drawn in turn from the same Chance, so one more draw in this loop
    // would change the trees that follow. A step is at least 2, so the loop ends.
    for (int x = 0; x < kWidth; x += chance.between(2, 5)) {
        const int height = static_cast<int>(9 * smoothNoise(x / 21.0, 0, 25));
        paintPine(picture, {x, kShoreline}, height + chance.between(5, 11), kDusk[3], kDusk[4]);
    }
}

void paintCliff(Canvas& picture) {
    // The outline is filled on a canvas of its own and serves as a mask. Reading it up to a few
    // columns aside, by the noise in rough, frays the straight sides of the polygon.
    Canvas shape(kWidth, kHeight);
    shape.fillPolygon({{96, kCragFoot},
                       {108, 170},
                       {113, 150},
                       {120, 142},
                       {121, 120},
                       {140, 110},
                       {232, 110},
                       {250, 120},
                       {253, 136},
                       {263, 146},
                       {263, kCragFoot}},
                      kWhite);
    const auto relief = [](int x, int y) { return fractalNoise(x / 11.0, y / 17.0, 26, 3); };
    picture.paint({0, 0, kWidth, kCragFoot}, [&](int x, int y) {
        const int rough = static_cast<int>(7 * smoothNoise(x / 4.0, y / 3.0, 27)) - 3;
        if (shape.get(std::min(x + rough, kWidth - 1), y) == 0) return 0;
        // The turf hangs lowest at column 184, around row 132, and its edge climbs to both sides:
        // at column 247 it lies 9 rows higher.
        const double turfEdge = 132 + rough - std::pow((x - 184) / 21.0, 2);
        if (y < turfEdge) return kMoss.at(0.5 - (x - 120) / 330.0 + rough / 22.0, x, y);
        // Compares the relief on the two sides of the point. Where it rises to the right the face
        // looks left, towards the sun, and is lightened; where it falls it is darkened, as are the
        // two rows under the turf.
        const double facing = 5 * (relief(x + 1, y + 1) - relief(x - 1, y));
        const double face = y < turfEdge + 2 || facing < -0.15 ? -0.08 : facing > 0.2 ? 0.14 : 0;
        return kDusk.at(std::max(0.04, 0.32 - (x - 110) / 760.0 - (y - 120) / 560.0 + face));
    });
}

// The way up from the landing to the gate, with a lantern at every bend.
void paintStair(Canvas& picture) {
    // The first point belongs to the castle's gate: the gate at 55, 117 on a canvas drawn at 124,
    // 8 comes to 179, 125, one row above it. Moving the castle or the gate means moving this point
    // too.
    constexpr Point kBends[] = {{179, 126}, {181, 133}, {158, 144},
                                {192, 157}, {160, 170}, {176, 178}};
    for (const Point* bend = kBends; bend + 1 != std::end(kBends); ++bend) {
        // The lowest and darkest line goes first and the light tread last. In the other order the
        // dark sides would cover the treads where a flight runs slantwise.
        for (const auto& [drop, tone] : {std::pair{3, 1}, {2, 2}, {1, 11}, {0, 16}}) {
            for (int dx = -2; dx <= 2; ++dx) {
                picture.line(bend[0] + Point{dx, drop}, bend[1] + Point{dx, drop}, kDusk[tone]);
            }
        }
    }
    // The first two points, close under the gate, get no lantern.
    for (const Point bend : std::span(kBends).subspan(2)) {
        picture.fill({bend.x, bend.y - 4, 1, 4}, kDusk[0]);
        picture.fill({bend.x, bend.y - 6, 2, 2}, kFire[13]);
    }
}

void paintCragWoods(Canvas& picture) {
    Chance chance(28);
    // Going down the rows lets nearer trees cover farther ones. Even rows plant on the left flank,
    // shifted right with height as the cliff leans, and odd rows on the right; the stair, from
    // column 156 to 194, lies between them.
    for (int y = 152; y < kCragFoot; ++y) {
        const int x =
            y % 2 == 0 ? chance.between(102, 136) + (kCragFoot - y) / 2 : chance.between(204, 262);
        paintPine(picture, {x, y}, chance.between(11, 19), kMoss[0], kMoss[5]);
    }
}

Canvas sunlitCastle() {
    constexpr Material kSunlitStone{{225, 226, 228, 231, 235, 241, 249}, Grain::Bricks};
    constexpr Material kDuskSlate{{224, 16, 17, 113, 114, 116, 118}, Grain::Tiles};
    Site site(124, 124,
              {kSunlitStone, kDuskSlate, materials::kRedTiles, materials::kEarth, Plan::Round,
               Crest::Merlons, Profile::Cone, kFire[11]});
    // The rear wall goes in first and the front wall, with its towers and gate, near the end.
    // Their ends meet at the two corner towers, on row 108.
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

// Mirrors what stands above the waterline into the lake, broken by ripples and with `share`
// hundredths of its light.
void paintReflection(Canvas& picture, const Canvas& above, int waterline, int share) {
    const Palette& palette = gamePalette();
    picture.paint({0, waterline, kWidth, kHeight}, [&](int x, int y) {
        const int depth = y - waterline;
        const double ripple = smoothNoise(x / 11.0, y, 30);
        const int sway = static_cast<int>((ripple - 0.5) * (2 + depth / 6.0));
        // At depth 0 this reads the row just above the waterline, at depth 10 the one ten rows
        // higher. The sway grows from one pixel to about five at depth 48, and the clamp keeps it
        // within the picture's width.
        const int seen = above.get(std::clamp(x + sway, 0, kWidth - 1), waterline - 1 - depth);
        if (seen == 0) return 0;
        // The source also holds stone, moss and fire colours, so the colour is first matched to
        // the dusk ramp, where darkening is a matter of steps: with a share of 40, step 10 becomes
        // 4.
        const int dusk = nearestColour(palette, palette[seen], kDusk.darkest, kDusk.lightest);
        return kDusk[(dusk - kDusk.darkest) * share / 100 +
                     (ripple > 0.8 - 0.5 * (depth < 2) ? 4 : 0)];
    });
}

void paintGlitter(Canvas& picture) {
    picture.paint({0, kShoreline + 2, kWidth, kHeight}, [](int x, int y) {
        const double ripple = smoothNoise(x / 7.0, y, 29);
        const double spread = 9 + (y - kShoreline) / 1.6;
        // Ripples below 0.3 make the right side negative and leave a gap, which breaks the path of
        // light into dashes. The path widens from about 10 pixels at the far shore to 46 at the
        // bottom.
        return std::abs(x - kSun.x) < spread * (2 * ripple - 0.6) ? kDusk.at(0.4 + ripple / 2) : 0;
    });
}

int bankTop(int x) {
    // The bank is highest at column 40 and falls away on both sides, leaving the picture at the
    // bottom near column 130.
    return static_cast<int>(204 + std::pow((x - 40) / 19.0, 2) + 3 * smoothNoise(x / 8.0, 0, 31));
}

void paintNearBank(Canvas& picture) {
    picture.paint(picture.bounds(), [](int x, int y) {
        // The noise depends on the column alone, so whole columns are lifted by up to two rows,
        // like blades of grass.
        const int depth = y - bankTop(x) + static_cast<int>(3 * whiteNoise(x, 0, 32));
        if (depth < 0) return 0;
        return depth < 1 ? kDusk[5] : depth < 9 * smoothNoise(x / 3.0, y, 33) ? kDusk[2] : kDusk[0];
    });
    paintPine(picture, {22, 204}, 58, kDusk[0], kDusk[3]);
    paintPine(picture, {4, 208}, 104, kDusk[0], kDusk[3]);
}

// The characters # and r get their colours from kLegend in scenarioPicture; a further letter here
// needs an entry there. The horse's feet come down around row 206, on the near bank.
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

// A plain silhouette in the darkest dusk tone, set against the clouds.
constexpr std::string_view kDragon = R"(
.................#
................###
...............######
..............##########
.............###############
.......#.....#############
.......##...############
...#...###..#########..#
..###..####.########
######..#########..#
##.####..#######
.....###..######
......###########
.......############...........#
........##############.......###
..........#######..#####...####
..........#...##......######
.........##....##
)";

}  // namespace

// Paints from the back to the front, as each layer covers the last. The lake can mirror only what
// is there already, so the first reflection waits for the sky, both ranges and the far shore.
Canvas scenarioPicture() {
    static constexpr std::pair<char, int> kLegend[] = {{'#', kDusk[0]}, {'r', kFire[4]}};
    Canvas picture(kWidth, kHeight);
    paintSky(picture);
    paintRange(picture, {140, 66, 52, 0.33, 40});
    paintRange(picture, {158, 50, 44, 0.2, 50});
    paintFarShore(picture);
    // Mirrors a copy, so that the picture is not read while it is painted. The glitter has to
    // follow, or the reflection would cover it.
    paintReflection(picture, Canvas(picture), kShoreline + 1, 75);
    paintGlitter(picture);

    // The crag gets a canvas of its own so that it can be mirrored alone: where that canvas is
    // empty, the second reflection leaves the lake as it is.
    Canvas crag(kWidth, kHeight);
    paintCliff(crag);
    paintStair(crag);
    paintCragWoods(crag);
    crag.draw(sunlitCastle(), {124, 8});
    picture.draw(crag, {});
    paintReflection(picture, crag, kCragFoot, 40);

    paintNearBank(picture);
    picture.draw(Canvas::fromGrid(kRider, kLegend), {46, 177});
    picture.draw(Canvas::fromGrid(kDragon, kLegend), {70, 56});
    return picture;
}

}  // namespace content
