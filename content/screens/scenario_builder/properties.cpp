/*
 * Lays out the dialogs for a scenario's properties and its description. addPicture does the left
 * part of the first on the Form it is given, with its two buttons in the row of the answers. The
 * lengths of the name and title fields come from the record types, so that what is typed fits what
 * is stored.
 */
#include "scenario_builder/ids/properties.h"

#include "common/records.h"
#include "content/screens/scenario_builder/builder_screens.h"
#include "content/theme/form.h"
#include "scenario_builder/files/path_kinds.h"
#include "scenario_builder/model/records.h"

namespace content::builder_screens {
namespace {

namespace ids = builder::ids;

void addPicture(Resources& resources, Form& form) {
    using namespace ids::properties;
    // Moved in by the frame's width as well, so that the frame around it starts at the margin.
    constexpr Rect kPicture = kPictureSize.moved(kMargin + kFrameWidth, kBodyTop + kFrameWidth);
    resources.addFilePicture(kPictureBitmap, kNoPictureName, builder::kPathScenario, kPicture.w,
                             kPicture.h);
    // The image item refers to a cell, not to the bitmap itself. The cell's id is used just here,
    // so any fresh one will do.
    const xIMAGECELL cell{
        .id = resources.freshId(), .bitmap = kPictureBitmap, .w = kPicture.w, .h = kPicture.h};
    resources.add(kResImageCell, cell);
    form.canvas().fill(kPicture, kBlack);
    form.frame(kPicture);
    form.image(kPictureImage, kPicture.origin(), cell.id);
    // An imported picture's own palette is not used.
    form.label({kPicture.x, kPicture.bottom() + 7, kPicture.w, 14},
               "264 x 225, in the palette of DATA\\SCENARIO.PCX", Style::Small, kAlignCentre);

    // answersTop() keeps both buttons level with the answers; the second starts 140 to the right
    // of the first.
    const Rect button{kMargin, form.answersTop(), 130, kButtonHeight};
    form.button(kImportPicture, button, "Import Picture...");
    form.button(kDefaultPicture, button.moved(button.w + 10, 0), "Default Picture");
}

void addScenarioProperties(Resources& resources) {
    using namespace ids::properties;
    using common::SCENARIO_INFO;
    constexpr int kLeft = 308;
    // Leaves 8 pixels on either side of the terrain type, whose text starts at kLeft + 8.
    constexpr int kWidth = kTerrainTypeWidth + 16;
    Form form(resources, {.id = kDialog, .width = kLeft + kWidth + kMargin, .height = 346});
    form.title(kTitle);
    addPicture(resources, form);

    form.group({kLeft, kBodyTop}, kWidth, "Name in lists");
    // The limit is taken from the record's own member, so it follows if that type changes.
    form.field(kNames[0], {kLeft, 64}, kWidth, decltype(SCENARIO_INFO::listname)::kMaxLength);
    form.group({kLeft, 94}, kWidth, "Long name");
    form.field(kNames[1], {kLeft, 112}, kWidth, decltype(SCENARIO_INFO::longname)::kMaxLength);

    constexpr Rect kTerrain{kLeft, 148, kWidth, 46};
    // Just the up face is painted into the dialog, as a ground for the two texts; kTerrainPad
    // takes the clicks, so this painted button has no pressed look.
    form.canvas().draw(buttonFaces(kTerrain.w, kTerrain.h, {})[kButtonUp], kTerrain.origin());
    form.text(kTerrainType, {kLeft + 8, 154, kTerrainTypeWidth, kLineHeight}, Style::Value,
              kAlignCentre);
    form.label({kLeft, 173, kWidth, 14}, "Click to use another terrain set", Style::SmallValue,
               kAlignCentre);
    form.pad(kTerrainPad, kTerrain);

    form.group({kLeft, 210}, kWidth, "Lock");
    form.option(kUnlock, {kLeft, 230, kWidth, 20}, "Unlocked: may be edited and saved");
    form.option(kLock, {kLeft, 252, kWidth, 20}, "Locked: protected from changes");

    form.button(kDescription, {kLeft, form.answersTop(), 130, kButtonHeight}, "Description...");
    form.answers({{kClose, "Close", kKeyEscape}});
    form.finish();
}

void addDescription(Resources& resources) {
    using namespace ids::description;
    constexpr int kWidth = 290;
    Form form(resources, {.id = kDialog, .width = kWidth + 2 * kMargin, .height = 274});
    form.title("Scenario Description");
    form.group({kMargin, kBodyTop}, kWidth, "Title");
    form.field(kFields[0], {kMargin, 64}, kWidth, decltype(builder::SCENINFO::title)::kMaxLength);
    form.group({kMargin, 94}, kWidth, "Text");
    // Field 0 is the title, so the text starts at field 1, at 90 + 22 = 112, which is 18 below its
    // heading; each further line is 22 lower.
    for (int line = 1; line < kFields.count; ++line) {
        form.field(kFields[line], {kMargin, 90 + 22 * line}, kWidth, Text<30>::kMaxLength);
    }
    form.okCancel(kOk, kCancel);
    form.finish();
}

}  // namespace

void addProperties(Resources& resources) {
    addScenarioProperties(resources);
    addDescription(resources);
}

}  // namespace content::builder_screens
