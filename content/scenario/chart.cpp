/*
 * Paints the realm as a parchment chart lying on dark cloth, from the map and cities that the
 * builder holds at that moment. The layers go from back to front, and each may cover the ones
 * before it: cloth, sheet with sea and coast, country signs and roads, shields, title and ship.
 * Signs are small text grids that `stamp` centres on a point. `placeOf` turns a map square into a
 * chart pixel, while `landMask` goes the other way and asks for each pixel which square it shows.
 */
#include "content/scenario/chart.h"

#include <cmath>

#include "content/scenario/geography.h"
#include "content/sets/shields.h"
#include "content/sets/terrain/cover.h"
#include "content/theme/palette.h"
#include "content/toolkit/font.h"
#include "content/toolkit/survey.h"
#include "scenario_builder/model/slots.h"

namespace content {
namespace {

using namespace builder;

// The parchment lies within the picture and the map within the parchment. The margins beside the
// parchment are left for the shields.
constexpr Rect kPicture{0, 0, 264, 225};
constexpr Rect kSheet{35, 3, 194, 219};
constexpr Rect kChart{41, 26, 182, 192};
constexpr int kInk = kBrown[1];
constexpr int kRedInk = kFire[3];

constexpr std::pair<char, int> kLegend[] = {
    {'#', kInk},     {'+', kBrown[6]}, {'o', kBrown[15]}, {'r', kRedInk},
    {'g', kMoss[3]}, {'l', kMoss[9]},  {'t', kTeal[3]},
};

constexpr std::string_view kPeakSign = R"(
....#
...#o#
..#oo+#
..#oo+#
.#ooo++#
#ooo++++#
)";
constexpr std::string_view kHillSign = R"(
.+++
+...+
)";
constexpr std::string_view kTreeSign = R"(
.gg
gllg
glgg
.##
)";
constexpr std::string_view kFenSign = R"(
t.t.t
.ttt
)";
constexpr std::string_view kTownSign = R"(
.#.
#o#
.#.
)";
constexpr std::string_view kShipSign = R"(
......#rr
......#
....##o##
...#ooooo#
...#oorooo#
...#orrroo#
...#oorooo#
#...#####...#
##....#....##
.#+++++++++#
..#########
)";

Point placeOf(Point square) {
    // This is (x + 0.5) * width / squares in whole numbers: doubling both sides of the fraction
    // gives the middle of the square without rounding the half away.
    return {kChart.x + (2 * square.x + 1) * kChart.w / (2 * kMapWidth),
            kChart.y + (2 * square.y + 1) * kChart.h / (2 * kMapHeight)};
}

void stamp(Canvas& picture, const Canvas& sign, Point middle) {
    picture.draw(sign, middle - sign.bounds().centre());
}

// Set where the chart shows land. The coast runs as it does through the tiles.
Canvas landMask() {
    return painted(kPicture.w, kPicture.h, [](int x, int y) {
        if (!kChart.contains(Point{x, y})) return 0;
        // The half samples the middle of the pixel. The whole part of the result is the square,
        // and the fraction is the place within its tile.
        const double u = (x - kChart.x + 0.5) * kMapWidth / kChart.w;
        const double v = (y - kChart.y + 0.5) * kMapHeight / kChart.h;
        const Point square{static_cast<int>(u), static_cast<int>(v)};
        // A square without water is land throughout. Bridges go on to the finer test with the
        // water and shore tiles, so that a river is not cut where a road crosses it.
        if (!isWater(square) && classOf(square) != kClassBridge) return 1;
        const int corners = cornersOfTile(squareAt(square.x, square.y).tile);
        return coverAt(corners, (u - square.x) * kTile, (v - square.y) * kTile) < 0 ? 1 : 0;
    });
}

// How many pixels inside the ragged edge of the parchment a point lies.
double depthInSheet(int x, int y) {
    const int inside =
        std::min({x - kSheet.x, kSheet.right() - x, y - kSheet.y, kSheet.bottom() - y});
    // The noise eats up to 3 pixels into the sheet. On the outermost pixels `inside` is 0, so they
    // belong to the parchment only where the noise is below a third.
    return inside + 1 - 3 * fractalNoise(x / 7.0, y / 7.0, 1, 2);
}

void paintCloth(Canvas& picture) {
    picture.paint(kPicture, [](int x, int y) {
        // The sheet's outline moved two pixels right and down makes its shadow. The sheet is
        // painted later and covers all but the rim of it.
        if (depthInSheet(x - 2, y - 2) > 0) return kBlack;
        // The noise changes fast across and slowly down, which gives long upright folds.
        const double folds = smoothNoise(x / 6.0, y / 70.0, 2);
        return kDusk.at(0.04 + 0.16 * folds + 0.06 * y / kPicture.h, x, y);
    });
}

// The sea is washed in along the coasts and fades into the parchment.
void paintSheet(Canvas& picture) {
    const Canvas land = landMask();
    Canvas reach = land;
    constexpr int kWashWidth = 7;
    // Each pass puts one more ring around the land. In `reach`, 1 is land, 2 to 7 tell how far
    // offshore a pixel lies, and 0 is the open sea.
    for (int distance = 2; distance <= kWashWidth; ++distance) reach.outline(distance);
    picture.paint(kPicture, [&](int x, int y) {
        const double depth = depthInSheet(x, y);
        if (depth < 0) return 0;
        const double stains = fractalNoise(x / 19.0, y / 19.0, 3, 3) - 0.5;
        // The last term darkens the rim: by 0.5 at the very edge, but by only about 0.02 nine
        // pixels in.
        const double light = 0.93 + 0.16 * stains - 0.5 * std::exp(-depth / 3);
        const int offshore = reach.get(x, y);
        if (offshore == 1) return kBrown.at(light + 0.04, x, y);
        if (offshore == 2) return kTeal[2];
        // The wash falls from 0.9 in ring 3 to 0.1 in ring 7. Compared with the dither threshold,
        // it colours ever fewer pixels and so fades out.
        const double wash = offshore == 0 ? 0 : 1.5 - 1.4 * offshore / kWashWidth;
        if (depth > 2 && wash > ditherThreshold(x, y)) return kTeal[offshore == 3 ? 8 : 9];
        return kBrown.at(light - 0.13, x, y);
    });
}

// One sign to a cell of a staggered grid, where its middle square is of the class.
void strew(Canvas& picture, int tileClass, std::string_view grid, Point pitch) {
    const Canvas sign = Canvas::fromGrid(grid, kLegend);
    forEachSquare(kMapRect, [&](int x, int y) {
        // Every second row of signs is shifted by half a pitch. With a pitch of {4, 3}, row 0 has
        // signs at x = 0, 4, 8 and row 3 at x = 2, 6, 10.
        const int stagger = y / pitch.y % 2 * pitch.x / 2;
        if (y % pitch.y != 0 || (x + stagger) % pitch.x != 0 || classAt(x, y) != tileClass) return;
        // A scrambled shift of one pixel up breaks the evenness of the rows.
        stamp(picture, sign, placeOf({x, y}) - Point{0, static_cast<int>(scramble(x, y, 4) % 2)});
    });
}

void paintCountry(Canvas& picture) {
    strew(picture, kClassHills, kHillSign, {4, 3});
    strew(picture, kClassMarsh, kFenSign, {4, 3});
    strew(picture, kClassWoods, kTreeSign, {3, 3});
    // Peaks are the largest of these signs and come last, so they stand in front of their
    // neighbours. Roads follow as single pixels on top, or the signs would hide them.
    strew(picture, kClassMountains, kPeakSign, {4, 3});
    forEachSquare(kMapRect, [&](int x, int y) {
        const Point at = placeOf({x, y});
        if (hasRoad({x, y})) picture.set(at.x, at.y, kBrown[9]);
    });
}

void paintSides(Canvas& picture) {
    constexpr Rect kShield{0, 27, 31, 36};
    constexpr Rect kSmallShield{208, 15, 9, 10};
    // Each side's shield hangs on its own side of the realm: the west first, from north to south.
    constexpr int kHangingOrder[kSideCount] = {6, 4, 3, 5, 7, 0, 2, 1};
    // The first four of the hanging order go down the left margin and the other four down the
    // right. The numbers in it are sides, and the order must be changed by hand if a capital
    // moves.
    constexpr int kRows = kSideCount / 2;
    const Canvas sheet = shieldSheet();
    const auto shield = [&](Rect first, int side) {
        // The shields lie side by side in the sheet, so a side's number times the width finds its
        // own: side 3 has its large shield at x = 93.
        return sheet.cropped(first.moved(side * first.w, 0));
    };
    const Canvas town = Canvas::fromGrid(kTownSign, kLegend);
    for (const CITYREC& city : usedCities()) {
        stamp(picture, city.owner == kNeutralSide ? town : shield(kSmallShield, city.owner),
              placeOf({city.x, city.y}));
    }
    for (int i = 0; i < kSideCount; ++i) {
        // The middles are at x = 17 and 247, and at y = 28, 84, 140 and 196.
        const Point middle{i < kRows ? kSheet.x / 2 : kPicture.right() - kSheet.x / 2,
                           (2 * (i % kRows) + 1) * kPicture.h / (2 * kRows)};
        stamp(picture, shield(kShield, kHangingOrder[i]), middle);
    }
}

void paintTitle(Canvas& picture) {
    const Font& font = Font::named("timB18");
    constexpr std::string_view kTitle = "V A L D R E N";
    const Point top{kSheet.centre().x, kSheet.y + 4};
    font.draw(picture, top, kTitle, kRedInk, kAlignCentre, kBrown[10]);
    const int level = top.y + font.height() / 2;
    // The same rule is drawn to both sides of the title. It starts 7 pixels from the text and ends
    // 12 short of the sheet's edge, with a town sign over its inner end.
    for (const int side : {-1, 1}) {
        const int inner = top.x + side * (font.width(kTitle) / 2 + 7);
        picture.line({inner, level}, {top.x + side * (kSheet.w / 2 - 12), level}, kBrown[5]);
        stamp(picture, Canvas::fromGrid(kTownSign, kLegend), {inner, level});
    }
}

}  // namespace

Canvas realmChart() {
    Canvas picture(kPicture.w, kPicture.h);
    paintCloth(picture);
    paintSheet(picture);
    paintCountry(picture);
    paintSides(picture);
    paintTitle(picture);
    // The ship's place is a fixed map square, so it does not follow if the coast there is redrawn.
    stamp(picture, Canvas::fromGrid(kShipSign, kLegend), placeOf({92, 56}));
    return picture;
}

}  // namespace content
