/*
 * Paints the blank sheet that shows where each terrain tile goes. emptySheet first frames the
 * cells in use and the extra items, then writes the notes into unused cells and two lines of
 * advice below the grid. Since the notes come last, a cell put into use beneath one would be
 * written over.
 */
#include "content/screens/terrain_editor/terrain_screens.h"
#include "content/theme/theme.h"
#include "platform/host/host.h"
#include "terrain_editor/sheet.h"

namespace content::terrain_screens {
namespace {

using namespace terrain;

constexpr int kLineHeight = 12;

// Notes stand in the cells that hold no tile.
struct Note {
    // Column and row count cells of the sheet, not pixels.
    int column;
    int row;
    // Lines that are not given stay empty and draw nothing.
    std::string_view lines[3];
};

constexpr Note kNotes[] = {
    {10, 0, {"< Plain land and", "its ornaments"}},
    {13, 0, {"< A boat, and", "five patches of", "ground"}},
    {11, 1, {"< Sign,", "marsh,", "bridges"}},
    {9, 2, {"< Water, ruins or temples", "and the mark of a port.", "Below: the shores"}},
    {14, 2, {"< Roads,", "down to", "the foot"}},
    {6, 5, {"< Deep woods and lone copses.", "Below: two rows of the woods' edges"}},
    {6,
     8,
     {"< Hills and mountains, whole and lone.", "Below: a row of the hills' edges,",
      "and one of the mountains'"}},
};

void addCell(Canvas& sheet, Rect area) {
    // The frame lies one pixel outside the area, so none of its color gets into the tile itself.
    sheet.frame(area.grown(1), kGrey[6]);
    sheet.fill(area, kTransparent);
}

}  // namespace

Canvas emptySheet() {
    const Font& font = themeFont(common::kSmallFont);
    Canvas sheet(host::kScreenWidth, host::kScreenHeight, kSlate[3]);
    for (int cell = 0; cell < numExpData; ++cell) {
        if (expData[cell] != kEmptyCell) addCell(sheet, sheetCell(cell));
    }
    // These items have sizes and places of their own in pixels and do not follow the grid of
    // cells.
    for (const auto& [size, at] : kExtraItems) addCell(sheet, {at.x, at.y, size.w, size.h});

    for (const Note& note : kNotes) {
        // Column 9 of row 2 is cell 2 * kSheetColumns + 9. The text starts slightly inside that
        // cell and may run on over the cells to its right.
        Point at = sheetCell(note.row * kSheetColumns + note.column).origin() + Point{3, 2};
        for (const std::string_view line : note.lines) {
            font.draw(sheet, at, line, kBrightGold);
            at.y += kLineHeight;
        }
    }
    Point at{4, kSheetRows * kSheetPitch + 3};
    // Two lines in all: neighbouring literals join into one, and just the comma after "palette."
    // parts them.
    for (const std::string_view line :
         {"Paint inside the frames only. Save as a 256-color PCX file of 640 x 480, and keep the "
          "order of the palette.",
          "Color 0, the black around the roads, is transparent. City tiles are not here: they are "
          "made from the default city set."}) {
        font.draw(sheet, at, line, kGrey[13]);
        at.y += kLineHeight;
    }
    return sheet;
}

}  // namespace content::terrain_screens
