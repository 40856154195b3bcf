/*
 * Edits the pictures of the bound city set, held on sheets by kind and side. One picture at a time
 * is read into the working picture, and writeBack puts it back on its sheet before another is
 * chosen and when the editor closes. l_kind and l_side say where it belongs, so writeBack has to
 * run before they change. Because the sheets are changed along the way, closing compares them with
 * copies taken at opening, and discarding binds and loads the set again.
 */
#include "scenario_builder/dialogs/city_picture.h"

#include "scenario_builder/dialogs/boxes.h"
#include "scenario_builder/dialogs/dialog.h"
#include "scenario_builder/dialogs/pixel_editor.h"
#include "scenario_builder/dialogs/set_commands.h"
#include "scenario_builder/files/sets.h"
#include "scenario_builder/ids/bitmaps.h"
#include "scenario_builder/model/records.h"
#include "scenario_builder/view/main_screen.h"
#include "scenario_builder/view/sprites.h"

namespace builder {
namespace {

using namespace ids::bitmap;
using namespace ids::city_picture;
using common::SetKind;

// One past the last side, which lets the neutral city share the side buttons' numbering.
constexpr int kNeutral = kSideCount;
constexpr int kFrameWidth = 2;

constexpr CellGrid kCities{{}, 8, 1, 80, 80};
// The towers fill a block of 160 by 80 pixels that starts at x = 80, on a sheet of their own.
constexpr CellGrid kTowers{{80, 0}, 4, 2, 40, 40};

CityKind l_kind = CityKind::Standing;
int l_side = 0;
std::array<Picture, kCitySheetCount> l_sheetsAtOpening;

std::array<Picture, kCitySheetCount> citySheets() {
    std::array<Picture, kCitySheetCount> sheets;
    for (int sheet = 0; sheet < kCitySheetCount; ++sheet) {
        const Surface pixels = bitmapPixels(kFirstCitySheet + sheet);
        sheets[sheet] = Picture(pixels, pixels.bounds());
    }
    return sheets;
}

int sheet() {
    return l_side == kNeutral ? kNeutralCitySheet : kFirstCitySheet + static_cast<int>(l_kind);
}

Rect region() {
    // The neutral city has a sheet to itself and uses the first cell, whatever its side number.
    if (l_side == kNeutral) return kCities.cell(0);
    return (l_kind == CityKind::Tower ? kTowers : kCities).cell(l_side);
}

void writeBack() { writeToSheet(workingPicture(), sheet(), region().origin()); }

// --- Drawing ---

void drawPreview() {
    // A tower is 40 pixels wide and a city 80, so without the fill parts of a city would stay
    // around a tower.
    xFillBmap(kCityPreview, backgroundColour());
    workingPicture().copyTo(bitmapPixels(kCityPreview), {});
    copyCell(kCityPreview, kCities.cell(0), kOnScreen, kPreviewArea.origin());
}

void frameSide() {
    const Rect first = sideButtonArea(0).grown(kFrameWidth);
    // Redrawing the whole row of side buttons, frame width included, removes the frame of the side
    // chosen before.
    xRedrawArea(first.x, first.y, sideButtonArea(kNeutral).right() + kFrameWidth, first.bottom());
    for (int ring = 1; ring <= kFrameWidth; ++ring) {
        paintOutline(sideButtonArea(l_side).grown(ring), kWhiteColour);
    }
}

void drawPicture() {
    drawZoom();
    drawPreview();
    xLegalButtons();
    // Last, so that redrawn buttons cannot cover the frame.
    frameSide();
}

void putShieldsOnButtons() {
    // Reading the faces again rids them of the shields of another set.
    xUnloadPic(kGridCells);
    for (int side = 0; side < kSideCount; ++side) {
        for (int face = 0; face < kFaceCount; ++face) {
            const Rect place = shieldFace(side, face);
            drawShield(side, kShieldMedium, kGridCells, place.x, place.y);
        }
    }
}

// --- Commands ---

void choosePicture(CityKind kind, int side) {
    writeBack();
    // The neutral side has just the one picture, so any other kind falls back to standing.
    l_kind = side == kNeutral ? CityKind::Standing : kind;
    l_side = side;
    workingPicture() = readFromSheet(sheet(), region());
    drawPicture();
}

void copyToRazed() {
    writeBack();
    // The working picture is kept and not read again: the next writeBack puts the standing city
    // over the razed one.
    l_kind = CityKind::Razed;
    drawPicture();
}

void clearPicture() {
    if (!askYesNo("Clear Current City", "Are you sure you wish", "to clear the picture",
                  "for this city?", "")) {
        return;
    }
    workingPicture().clear(backgroundColour());
    drawPicture();
}

void saveCitySet() {
    // Strokes made since the last choice are still missing from the sheets, and the comparison
    // below has to see them.
    writeBack();
    if (!gCityPicturesChanged && citySheets() == l_sheetsAtOpening) {  // nothing to save or discard
        xCloseDialog();
        xUnloadPic(kCityPreview);
        return refreshMainScreen(true, false, false);
    }
    const SaveChoice choice =
        askThreeChoice("Save City Set", "Save the current city set", gCitySetName);
    if (choice == SaveChoice::Cancel) return;
    xCloseDialog();
    xUnloadPic(kCityPreview);
    if (choice == SaveChoice::Save) {
        writeBack();
        gCityPicturesChanged = true;
        if (!saveSet(SetKind::City, "Your city set has not been saved!")) return;
    } else {
        bindCitySet(gCitySetName);
        loadScenarioSets();
    }
    refreshMainScreen(true, false, false);
}

void onButton(int id) {
    if (id == kClose) return saveCitySet();
    if (id == kClear) return clearPicture();
    if (id == kCopyToRazed) return copyToRazed();
    if (CityKind kind{}; takeChoice(kKindButtons, id, kind)) choosePicture(kind, l_side);
    if (int side = 0; takeChoice(kSideButtons, id, side)) choosePicture(l_kind, side);
}

int citypicEvent(const xEVENT& event) {
    pixelEditorEvent(event);
    if (event.what == kEventButton) onButton(event.message);
    return 0;
}

void citypicLegal() {
    const bool standing = l_kind == CityKind::Standing;
    enableButtons({kClose, kClear});
    allowButton(kCopyToRazed, standing && l_side != kNeutral);
    for (int kind = 0; kind < kKindButtons.count; ++kind) {
        showOption(kKindButtons[kind], kind == static_cast<int>(l_kind), l_side != kNeutral);
    }
    for (int side = 0; side < kSideCount; ++side) allowButton(kSideButtons[side], side != l_side);
    showSwitch(kNoNeutral, kSideButtons[kNeutral], standing, standing && l_side != kNeutral);
    pixelEditorLegal();
    xRefresh();
}

}  // namespace

void editCitySet() {
    if (!requireSetInstalled(SetKind::City) || checkScenarioLocked("cities")) return;
    if (!requireSheets(SetKind::City)) return;
    if (xLoadPic(kCityPreview) != kNoError) {
        return messageBox("Insufficient memory to edit the city set!");
    }
    l_kind = CityKind::Standing;
    l_side = 0;
    putShieldsOnButtons();
    startPixelEditor({.items = kItems,
                      .onPainted = [](Rect) { drawPreview(); },
                      .onBackgroundChanged = [](int) { drawPreview(); },
                      .rightButtonPicks = true});
    workingPicture() = readFromSheet(sheet(), region());
    // Must be taken before the first writeBack, or painted pictures would count as the originals.
    l_sheetsAtOpening = citySheets();
    if (!openDialog(kDialog, citypicEvent, citypicLegal)) return;
    drawColours();
    drawPicture();
}

}  // namespace builder
