/*
 * Lays out the dialog for sketching a map: the map itself on the left, and on the right the
 * terrains, the drawing modes, the brushes and the answers, in rows of buttons placed by one
 * helper.
 */
#include "scenario_builder/ids/map_sketch.h"

#include "content/screens/scenario_builder/builder_screens.h"
#include "content/screens/scenario_builder/tool_icons.h"
#include "content/theme/form.h"
#include "platform/base/text.h"
#include "scenario_builder/ids/main_screen.h"

namespace content::builder_screens {
namespace {

using namespace builder::ids::map_sketch;
using builder::ids::main_screen::kDialogOverviewArea;

constexpr int kLeft = 264;
constexpr int kWidth = 198;
constexpr int kGap = 4;

// The n-th place in rows of `columns` buttons.
Rect place(int top, int columns, int n) {
    // One gap is added to the width because the last button needs none after it. Three columns
    // give a pitch of 202 / 3 = 67 and buttons 63 wide, the last ending at 2 * 67 + 63 = 197 of
    // 198; two give 101 and 97.
    const int pitch = (kWidth + kGap) / columns;
    return {kLeft + n % columns * pitch, top + n / columns * (kButtonHeight + 2), pitch - kGap,
            kButtonHeight};
}

// All are as wide, so that they line up whatever the caption.
ButtonLook terrainLook(int tool) {
    Canvas icon(70, 16);
    const Rect swatch{0, 1, 20, 14};
    // The second argument numbers the pixels of a 2 by 2 pattern from 0 to 3, and the swatch
    // repeats that pattern.
    icon.paint(swatch, [tool](int x, int y) {
        return builder::ids::map_sketch::sketchPixelColour(static_cast<builder::Tool>(tool),
                                                           y % 2 * 2 + x % 2);
    });
    icon.frame(swatch, kBlack);
    const Font& font = themeFont(common::kTextFont);
    // The name starts at 27, which leaves it 43 of the icon's 70 pixels.
    font.draw(icon, {swatch.w + 7, (icon.height() - font.height()) / 2},
              toolName(static_cast<builder::Tool>(tool)), kGrey[15], kAlignLeft, kBlack);
    return {.icon = icon};
}

}  // namespace

void addMapSketch(Resources& resources) {
    // Below the title band, which lies level with the top of the map, as in the site editors.
    constexpr int kTop = 56;
    Form form(
        resources,
        {.id = kDialog, .width = kLeft + kWidth + kMargin, .height = kTop + 308, .titled = false});
    form.frame(kDialogOverviewArea);
    form.pad(kSketchPad, kDialogOverviewArea);
    form.titleBand({kLeft, kDialogOverviewArea.y - kFrameWidth, kWidth, 30}, "Map Sketch");

    form.group({kLeft, kTop}, kWidth, "Terrain");
    for (int tool = 0; tool < kTerrainButtons.count; ++tool) {
        form.button(kTerrainButtons[tool], place(kTop + 18, 2, tool), terrainLook(tool));
    }

    form.group({kLeft, kTop + 132}, kWidth, "Draw");
    form.button(kModeButtons[0], place(kTop + 150, 3, 0), "Paint");
    form.button(kModeButtons[1], place(kTop + 150, 3, 1), "Fill");
    // Stands in the row of the modes but has an id of its own, outside kModeButtons.
    form.button(kClear, place(kTop + 150, 3, 2), "Clear All");

    form.group({kLeft, kTop + 186}, kWidth, "Brush");
    // reach counts the squares on either side of the middle one: 0, 1 and 2 give brushes 1, 3 and
    // 5 wide, with icons of 2, 6 and 10 pixels.
    for (int reach = 0; reach < kBrushButtons.count; ++reach) {
        const int side = 2 * reach + 1;
        form.button(kBrushButtons[reach], place(kTop + 204, 3, reach),
                    {.caption = strf("%d x %d", side, side),
                     .icon = Canvas(2 * side, 2 * side, kBrightGold)});
    }

    form.label({kLeft, kTop + 242, kWidth, kLineHeight}, "Apply smooths the whole map",
               Style::Small, kAlignCentre);
    form.button(kApply, place(kTop + 267, 2, 0), "Apply", kKeyEnter);
    form.button(kCancel, place(kTop + 267, 2, 1), "Cancel", kKeyEscape);
    form.finish();
}

}  // namespace content::builder_screens
