/*
 * Lets the user copy a picture from another army set over the one being edited. `initArmyChoose`
 * opens the dialog and shows a set, pad events move `l_chosenType`, and OK copies each variant of
 * the chosen type. The variants take turns in the one bitmap `kChooserSheet`, so whatever was
 * loaded last is what gets drawn or copied. The set's name outlives the dialog and is offered
 * again next time.
 */
#include "scenario_builder/dialogs/army_chooser.h"

#include "scenario_builder/dialogs/army_picture.h"
#include "scenario_builder/dialogs/boxes.h"
#include "scenario_builder/dialogs/dialog.h"
#include "scenario_builder/dialogs/list_picker.h"
#include "scenario_builder/files/sets.h"
#include "scenario_builder/ids/army_editor.h"
#include "scenario_builder/ids/bitmaps.h"
#include "scenario_builder/model/picture.h"
#include "scenario_builder/model/scenario.h"
#include "scenario_builder/view/sprites.h"

namespace builder {
namespace {

using namespace ids::army_chooser;
using common::SetKind;
using ids::bitmap::kChooserSheet;

int l_chosenType = 0;

// In the order of the set that is being edited.
std::vector<TypeCell> entries() {
    std::vector<TypeCell> found = troopCells(kGrid);
    int column = 0;
    // These three types follow the troops and take columns 0, 1 and 2 of the last row.
    for (const int type : {kHeroType, kHeroType + 1, kBoatType}) {
        found.push_back({type, kLastRow.cell(column++)});
    }
    return found;
}

bool loadChooserSheet(int variant) {
    xSetBmapName(kChooserSheet, common::fileOfSet(gChooserSetName, armySheetEnding(variant)));
    return xLoadPic(kChooserSheet) == kNoError;
}

void drawArmyChoose() {
    for (const auto& [type, place] : entries()) {
        drawGridCell(kChooserSheet, type, type == l_chosenType, place.origin());
    }
}

void setArmyChooseSet(std::string_view set) {
    // A name that is not plain is ignored, and the set shown before stays.
    if (!dos::isPlainName(set)) return;
    gChooserSetName = std::string(set);
    // The master variant is the one on view; the others are loaded only for copying.
    loadChooserSheet(kMasterVariant);
    const std::string longName = longSetName(SetKind::Army, gChooserSetName);
    xSetStrv(kSetName, longName.empty() ? gChooserSetName : longName);
    drawArmyChoose();
    xRefresh();
}

void chooseArmyEntry(Point at) {
    for (const auto& [type, place] : entries()) {
        // The exchange stores the new type and yields the old one, so dragging within a cell
        // causes no redraw.
        if (place.contains(at) && std::exchange(l_chosenType, type) != type) drawArmyChoose();
    }
}

void armyChooseOk() {
    // Every variant is tried before anything is copied. A set with a bad file therefore leaves the
    // edited picture as it was, not half replaced.
    for (int variant = 0; variant < kVariantCount; ++variant) {
        if (loadChooserSheet(variant)) continue;
        // The failed attempt may have left another variant in the bitmap, and the dialog stays
        // open on the master.
        loadChooserSheet(kMasterVariant);
        return messageBox("The picture cannot be copied!",
                          "Some files of that army set are missing or damaged.");
    }
    xCloseDialog();
    for (int variant = 0; variant < kVariantCount; ++variant) {
        // Loaded again, because after the check the bitmap holds only the last variant.
        loadChooserSheet(variant);
        copyArmyPictureVariant(variant, l_chosenType);
    }
    drawArmyPictures();
}

void armyChooseCancel() { xCloseDialog(); }

void armySetPicked(const common::SET_INFO& set) { setArmyChooseSet(set.filename); }

void pickAnotherArmySet() {
    pickSet(SetKind::Army, gChooserSetName, "Pick Another Army Set", armySetPicked);
}

void onButton(int id) {
    switch (id) {
        case kOk: return armyChooseOk();
        case kCancel: return armyChooseCancel();
        case kPickSet: return pickAnotherArmySet();
    }
}

int armchEvent(const xEVENT& event) {
    if (event.what == kEventButton) onButton(event.message);
    // A drag counts like a press, so the choice follows the pointer across the grid.
    if (event.what == kEventPadDown || event.what == kEventPadDrag) chooseArmyEntry(event.where);
    return 0;
}

void armchLegal() {
    enableButtons({kOk, kCancel, kPickSet});
    for (int pad = 0; pad < kPads.count; ++pad) xEnablePads(kPads[pad]);
    xRefresh();
}

}  // namespace

void initArmyChoose(int type) {
    l_chosenType = type;
    if (!openDialog(kDialog, armchEvent, armchLegal)) return;
    // The first time there is no remembered set, so the one being edited is shown. This comes
    // after the opening because it writes into the dialog's fields.
    setArmyChooseSet(gChooserSetName.empty() ? gArmySetName : gChooserSetName);
}

}  // namespace builder
