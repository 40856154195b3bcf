/*
 * Lays out the dialog that fills part or all of the map with one terrain, from the terrain buttons
 * down to the Fill and Cancel answers.
 */
#include "scenario_builder/ids/fill_map.h"

#include "content/screens/scenario_builder/builder_screens.h"
#include "content/screens/scenario_builder/tool_icons.h"
#include "content/theme/form.h"
#include "scenario_builder/model/painting.h"

namespace content::builder_screens {

void addFillMap(Resources& resources) {
    using namespace builder::ids::fill_map;
    using builder::FillArea;

    Form form(resources, {.id = kDialog, .width = 336, .height = 312});
    form.title("Fill Map");

    form.group({kMargin, kBodyTop}, 296, "Terrain");
    // The loop number is both the button's place and its builder::Tool value, so kTerrainButtons
    // must follow the order of the first tools. Buttons are 56 wide at a pitch of 60; a fifth
    // would end at 4 * 60 + 56 = 296, the width of the group.
    for (int tool = 0; tool < kTerrainButtons.count; ++tool) {
        form.button(kTerrainButtons[tool], {kMargin + 60 * tool, 66, 56, 60},
                    toolLook(static_cast<builder::Tool>(tool), 40, 40));
    }

    form.group({kMargin, 140}, 296, "Area");
    form.option(kAreaButtons[FillArea::WholeMap], {kMargin, 160, 296, 20}, "The whole map");
    form.option(kAreaButtons[FillArea::AroundView], {kMargin, 180, 296, 20},
                "The region around the view (36 x 52)");
    form.option(kAreaButtons[FillArea::View], {kMargin, 200, 296, 20}, "The squares in view");

    form.label({kMargin, 228, 296, 14}, "Cities, ruins, signs and roads in the area are lost.",
               Style::Small, kAlignCentre);
    form.label({kMargin, 243, 296, 14}, "Rebuild Overview (F7) then shows the new terrain.",
               Style::Small, kAlignCentre);
    form.okCancel(kFill, kCancel, "Fill");
    form.finish();
}

}  // namespace content::builder_screens
