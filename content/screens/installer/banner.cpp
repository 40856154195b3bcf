// An army on its way from one castle to another, under the morning sky.
#include <cmath>

#include "content/screens/installer/installer_screens.h"
#include "content/sets/armies/figures.h"
#include "content/sets/cities/castles.h"
#include "content/sets/terrain/props.h"

namespace content::installer_screens {
namespace {

// The picture row that the sky's gradient, the feet of the peaks, both rises and the woods are
// measured from, so moving it shifts them together. The road does not follow it.
constexpr int kHorizon = 152;
constexpr int kCrimsonMarch = 3;
constexpr int kTidelords = 5;
constexpr int kMarchersColour = 53;

const Land& land() { return lands().front(); }

void paintSky(Canvas& picture) {
    picture.paint(picture.bounds(), [](int x, int y) {
        // 0 at the top row and 1 at the horizon. The cast keeps the division from being done in
        // whole numbers.
        const double height = static_cast<double>(y) / kHorizon;
        const double cloud = fractalNoise(x / 70.0, y / 13.0, 61, 4) - 0.58;
        // Squaring the height keeps the upper sky dark: without cloud, row 76 gets 0.02 + 0.95 *
        // 0.25, about 0.26, and row 152 gets 0.97. Cloud counts only where the noise exceeds 0.58,
        // and fades out towards the top.
        const double light = 0.02 + 0.95 * height * height + std::max(cloud, 0.0) * 1.6 * height;
        // Without cloud, light stays under 0.1 only in rows 0 to 44, so the specks keep to the top
        // of the sky.
        if (light < 0.1 && whiteNoise(x, y, 62) < 0.005) return kDusk[26];
        return kDusk.at(light, x, y);
    });
}

void paintPeaks(Canvas& picture) {
    Chance chance(63);
    // The farther row, with its feet higher up, comes first so that the nearer one overlaps it.
    for (const int foot : {kHorizon - 4, kHorizon + 6}) {
        for (int x = chance.between(-50, -20); x < picture.width(); x += chance.between(34, 58)) {
            // About 0 in the middle and 1 at the sides. Peaks there gain some 34 pixels, which
            // leaves a dip in the middle of the range.
            const double fromMiddle = std::abs(2.0 * (x + 40) / picture.width() - 1);
            const int height = chance.between(30, 44) + static_cast<int>(34 * fromMiddle);
            Canvas mountain = peak(land(), height * 3 / 2 + 20, height, x + foot);
            mountain.replace(kCastShadow, kTransparent);
            picture.draw(mountain, {x, foot - height});
        }
    }
}

// A rise of the meadow, lightest along its brow.
void paintRise(Canvas& picture, int brow, double light, int seed) {
    picture.paint(picture.bounds(), [&](int x, int y) {
        const double depth = y - brow - 12 * (smoothNoise(x / 80.0, 0, seed) - 0.5);
        // 0 leaves the pixel alone, so what was painted before stays visible above the brow.
        if (depth < 0) return 0;
        const double grain = 0.12 * (smoothNoise(x / 5.0, y / 1.5, seed) - 0.5);
        // The darkening stops 26 rows below the brow, where 26 / 130 reaches 0.2.
        return kGreen.at(light + grain - std::min(depth / 130, 0.2), x, y);
    });
}

// The row of the road's middle at column x, within five rows of 199. Castles and marchers take
// their footing from it too, so they follow when the curve changes.
int roadAt(int x) { return 199 + static_cast<int>(5 * std::sin(x / 74.0 + 0.6)); }

void paintRoad(Canvas& picture) {
    picture.paint(picture.bounds(), [](int x, int y) {
        // The noise frays the edge: four rows from the middle, a noise of 0.5 gives 5.0 and plain
        // road, while 0.7 gives 5.4 and the dark verge.
        const double off = std::abs(y - roadAt(x)) + 2 * smoothNoise(x / 5.0, y / 9.0, 66);
        if (off > 6.5) return 0;
        return land().road.at(off > 5.2 ? 0.1 : 0.45 + 0.4 * whiteNoise(x, y, 67));
    });
}

void paintWood(Canvas& picture, Rect area, int trees, int size) {
    Chance chance(area.x);
    for (int i = 0; i < trees; ++i) {
        const int x = chance.between(area.x, area.right());
        // Feet move down the area with each tree, so later, nearer trees overlap earlier ones.
        // With 26 trees on 14 rows they go from 0 to 13.
        const int foot = area.y + area.h * i / trees;
        stand(picture, land(), tree(land(), size, size * 6 / 5, x), {x, foot - size * 6 / 5});
    }
}

void paintArmy(Canvas& picture) {
    using enum Figure;
    int x = 132;
    for (const Figure figure : {kTrebuchet, kMammoths, kYewBowmen, kSpearLevy, kShieldguard,
                                kStarMages, kLancers, kLancers, kHeralds, kHero}) {
        picture.draw(armyFigure(figure, kMarchersColour), {x, roadAt(x + 16) + 3 - kFigureHeight});
        x += kFigureWidth + 2;
    }
}

// Twice the size, with the steps of slanting edges evened out.
Canvas doubled(const Canvas& small) {
    return painted(2 * small.width(), 2 * small.height(), [&](int x, int y) {
        const auto at = [&](int dx, int dy) { return small.get(x / 2 + dx, y / 2 + dy); };
        // -1 for the left half of a source pixel and 1 for the right half: the side on which this
        // quarter has its neighbour.
        const int dx = x % 2 * 2 - 1;
        const int dy = y % 2 * 2 - 1;
        // A quarter takes its neighbours' colour only if the two agree and each differs from the
        // one opposite. At the borders this asks for pixels just outside `small`.
        const bool corner =
            at(dx, 0) == at(0, dy) && at(dx, 0) != at(-dx, 0) && at(0, dy) != at(0, -dy);
        return corner ? at(dx, 0) : at(0, 0);
    });
}

void paintTitle(Canvas& picture) {
    const Canvas shape = doubled(Font::named("timB24").render("Vuriviziv uv Plurex", kWhite));
    Canvas letters = painted(shape.width() + 2, shape.height(), [&](int x, int y) {
        // The shift to the right leaves a free column on both sides for the outline.
        if (shape.get(--x, y) == 0) return 0;
        // Tested before the lower right edge, so a stroke one pixel thick comes out light.
        if (shape.get(x - 1, y) == 0 || shape.get(x, y - 1) == 0) return kGold[15];
        if (shape.get(x + 1, y) == 0 || shape.get(x, y + 1) == 0) return kGold[6];
        return kGold.part(7, 15).at(1.25 - 1.3 * y / shape.height(), x, y);
    });
    letters.outline(kBlack);
    const Point at{(picture.width() - letters.width()) / 2, 8};
    // The shadow goes down before the letters, which then cover all but its offset edge.
    picture.paint(letters.bounds().moved(at.x + 2, at.y + 2), [&](int x, int y) {
        return letters.get(x - at.x - 2, y - at.y - 2) != 0 ? kBlack : 0;
    });
    picture.draw(letters, at);
    themeFont(common::kTitleFont)
        .draw(picture, {picture.width() / 2, at.y + letters.height()}, "Installer and Librarian",
              kGrey[15], kAlignCentre, kBlack);
}

}  // namespace

// Paints from back to front, so the order of the calls decides what hides what. The woods, the
// left castle and the army have fixed places, while the right castle keeps its distance from the
// right edge.
Canvas banner(int width, int height) {
    Canvas picture(width, height);
    paintSky(picture);
    paintPeaks(picture);
    paintRise(picture, kHorizon, 0.42, 64);
    paintWood(picture, {110, kHorizon + 4, 110, 14}, 26, 13);
    paintWood(picture, {380, kHorizon + 4, 110, 14}, 26, 13);
    paintRise(picture, kHorizon + 22, 0.58, 65);
    paintRoad(picture);
    // 62 is 40 columns into the castle, as `width - 64` is for the other one, so both stand on the
    // road at the same point of their width.
    picture.draw(castle(kCrimsonMarch), {22, roadAt(62) - kCastleSize + 3});
    picture.draw(castle(kTidelords), {width - 104, roadAt(width - 64) - kCastleSize + 3});
    paintArmy(picture);
    picture.draw(armyFigure(Figure::kDragons, kMarchersColour), {132, 76});
    paintTitle(picture);
    return picture;
}

}  // namespace content::installer_screens
