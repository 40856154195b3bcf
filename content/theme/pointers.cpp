/*
 * Draws the mouse pointers from pictures in characters and turns them into cursor resources.
 * addPointer picks a figure by its shape, paints it on a 16 x 16 canvas, rings it in black and
 * packs the pixels into two masks of 16 rows. The outline has to come before the packing, since
 * both masks are read from the finished picture.
 */
#include "content/theme/pointers.h"

#include "content/theme/palette.h"
#include "library/ui/records.h"

namespace content {
namespace {

constexpr int kPointerSide = 16;

// Each figure gets a black outline, so it keeps a pixel away from the edge.
struct Figure {
    Point hotSpot;
    std::string_view grid;
};

// Indexed by the value of PointerShape, so the order must follow that enum. Each grid starts with
// a row of one dot, which leaves row 0 free for the outline.
constexpr Figure kFigures[] = {
    {{1, 1}, R"(
.
.#
.##
.###
.####
.#####
.######
.#######
.########
.#########
.######
.##.###
.#...###
.....###
......##
)"},
    {{5, 1}, R"(
.
.....##
.....##
.....##
.....##
.....##o##
.....##o##o##
.##..##o##o##o#
.###.##########
..#############
...############
...###########
....##########
.....########
.....########
)"},
    {{7, 7}, R"(
.
...##########
...oooooooooo
....########
....#oooooo#
.....#oooo#
......#oo#
.......##
......####
.....###o##
....###oo###
....#oooooo#
...oooooooooo
...##########
)"},
    {{7, 8}, R"(
.
.#########
.##########
..oooooo
..##..##
..##..##
..##..##....#
..##..##...##
..##..##...##
..##..##...##
..##..##...##
..oo..oo...oo
.#############
.##############
)"},
    {{7, 8}, R"(
.
......#.#.#
......#####
.#.#...###..#.#
.###...#o#..###
.###...###..###
.#o##.####.##o#
.##############
.##############
.######oo######
.#####oooo#####
.#####oooo#####
.#####oooo#####
.#####oooo#####
)"},
    {{7, 7}, R"(
.
.####.....####
.#...........#
.#.....#.....#
.#.....#.....#
.
.
...##..#..##
.
.
.#.....#.....#
.#.....#.....#
.#...........#
.####.....####
)"},
    {{7, 7}, R"(
.
......##
.###########
.############
.##ooo#oooo###
.############
.###########
......oo
......##
......##
......##
......##
......##
....######
)"},
    {{6, 6}, R"(
.
....#####
...##...##
..#.......#
.##.......##
.#.........#
.#.........#
.#.........#
.##.......##
..#.......#
...##...####
....#####.###
...........###
............###
.............##
)"},
    {{1, 14}, R"(
.
.............##
............###
...........###
..........###
.........###
........###
.......###
......o##
....##oo
...####
...####
..####
..###
.##
)"},
};

}  // namespace

void addPointer(Resources& resources, int id, PointerShape shape) {
    constexpr std::pair<char, int> kLegend[] = {{'#', kWhite}, {'o', kBlack}};
    const Figure& figure = kFigures[static_cast<int>(shape)];
    Canvas picture =
        Canvas::fromGrid(figure.grid, kLegend).cropped({0, 0, kPointerSide, kPointerSide});
    picture.outline(kBlack);

    // The leftmost pixel goes into the highest of 16 bits. Row 1 of the arrow is black, white,
    // black and then transparent, which gives 0x1FFF for transparent and 0x4000 for white.
    const auto rowOf = [&](int y, int colour) {
        int bits = 0;
        for (int x = 0; x < kPointerSide; ++x) bits = bits << 1 | (picture.get(x, y) == colour);
        return bits;
    };
    xCURSOR cursor{.id = id, .hotX = figure.hotSpot.x, .hotY = figure.hotSpot.y};
    for (int y = 0; y < kPointerSide; ++y) {
        // A transparent pixel is set only in the first half and a white one only in the second. A
        // black one is 0 in both.
        cursor.mask[y] = rowOf(y, kTransparent);
        cursor.mask[kPointerSide + y] = rowOf(y, kWhite);
    }
    resources.add(kResCursor, cursor);
}

}  // namespace content
