/*
 * Checks the stored city and shield pictures by counting pixels. The city sheets must keep to the
 * expected size and colours and match the templates in PICTS; cities and towers must differ in
 * outline pair by pair. The shield tests cut cells from fixed places, look for the side's colour
 * or for black, and compare the larger forms.
 */
#include <gmock/gmock.h>

#include "content/sets/shields.h"
#include "content/theme/palette.h"
#include "platform/base/text.h"
#include "tests/content/stored.h"

namespace content {
namespace {

constexpr int kSideColours[] = {255, 60, 57, 53, 71, 21, 9, 1};

Canvas citySheet(int number) { return storedPicture(strf("CITY/VALDREN/VALDREN%d.PCX", number)); }

int pixelsOf(const Canvas& picture, int colour) {
    return static_cast<int>(std::ranges::count(picture.pixels(), colour));
}

// Counts the places where exactly one picture has colour 0, over the area of a. Against an empty
// Canvas this gives the number of pixels of a that are not 0.
int outlineDifference(const Canvas& a, const Canvas& b) {
    const auto differs = [&](int x, int y) { return (a.get(x, y) == 0) != (b.get(x, y) == 0); };
    return pixelsOf(painted(a.width(), a.height(), differs), 1);
}

TEST(CitySet, SheetsSurviveThePixelEditorAndServeAsTemplates) {
    for (int number = 0; number < 3; ++number) {
        SCOPED_TRACE(number);
        const Canvas sheet = citySheet(number);
        EXPECT_EQ(sheet.bounds(), (Rect{0, 0, 640, 80}));
        EXPECT_TRUE(std::ranges::all_of(sheet.pixels(), [](int c) { return c < 127 || c == 255; }));
        EXPECT_TRUE(sheet == storedPicture(strf("PICTS/CITYSET%d.PCX", number)));
    }
}

TEST(CitySet, EveryPictureHasAnOutlineOfItsOwn) {
    std::vector<Canvas> cities{citySheet(2).cropped({0, 0, 80, 80})};
    std::vector<Canvas> towers;
    for (int side = 0; side < 8; ++side) {
        cities.push_back(citySheet(0).cropped({80 * side, 0, 80, 80}));
        cities.push_back(citySheet(1).cropped({80 * side, 0, 80, 80}));
        // Four towers to a row, starting right of the 80-pixel city in sheet 2: side 5 lies at
        // (120, 40).
        towers.push_back(citySheet(2).cropped({80 + side % 4 * 40, side / 4 * 40, 40, 40}));
    }
    for (const auto& pictures : {cities, towers}) {
        for (std::size_t a = 0; a < pictures.size(); ++a) {
            EXPECT_GT(outlineDifference(pictures[a], Canvas()), 300) << a;
            for (std::size_t b = 0; b < a; ++b) {
                EXPECT_GT(outlineDifference(pictures[a], pictures[b]), 60) << a << " and " << b;
            }
        }
    }
}

TEST(ShieldSet, EverySizeShowsItsSidesColourAndTheLargeOnesDifferInForm) {
    // These are the cells of side 0; the others follow to the right by the cell's own width.
    constexpr Rect kFirstCells[] = {{312, 0, 8, 8}, {280, 16, 11, 14}, {208, 0, 13, 15},
                                    {0, 0, 26, 27}, {0, 27, 31, 36},   {208, 15, 9, 10},
                                    {312, 8, 8, 8}, {248, 34, 16, 29}};
    const Canvas sheet = storedPicture("SHIELD/VALDREN/VALDRENS.PCX");
    for (const Rect first : kFirstCells) {
        const auto cell = [&](int side) { return sheet.cropped(first.moved(side * first.w, 0)); };
        for (int side = 0; side < 8; ++side) {
            SCOPED_TRACE(strf("side %d in the row at %d, %d", side, first.x, first.y));
            EXPECT_TRUE(sheet.bounds().contains(first.moved(side * first.w, 0)));
            EXPECT_GE(pixelsOf(cell(side), kSideColours[side]), 6);
            // Forms are compared in the two rows whose cells are at least 26 pixels wide.
            for (int other = 0; other < side && first.w >= 26; ++other) {
                EXPECT_GT(outlineDifference(cell(side), cell(other)), 20) << other;
            }
        }
    }
}

TEST(ShieldSet, TheNeutralShieldsLieInTheirCells) {
    Canvas sheet = neutralShieldSheet();
    for (const Rect cell :
         {Rect{0, 0, 8, 8}, {0, 8, 9, 10}, {49, 0, 31, 36}, {80, 0, 31, 36}, {10, 0, 40, 40}}) {
        EXPECT_GT(pixelsOf(sheet.cropped(cell), kBlack), 0) << cell.x << ", " << cell.y;
        // Clearing a cell after its check leaves at the end just what lies outside the cells, and
        // that must be nothing. The last cell shares column 49 with the third one, so it must have
        // black of its own.
        sheet.fill(cell, kTransparent);
    }
    EXPECT_EQ(outlineDifference(sheet, Canvas()), 0);
}

}  // namespace
}  // namespace content
