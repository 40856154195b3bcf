/*
 * Paints one army type's picture, in all its variants together or in one alone. Pictures go from
 * the army sheets into work bitmaps, one per figure, and one variant is copied on into the working
 * picture that the pixel editor paints. Strokes come back through renderVariants into the work
 * bitmaps; the sheets change only in writeBack. The editor runs either over the army set editor,
 * with keep and cancel, or by itself for the boat, with its own save prompt. The state in l_open
 * is shared by the dialog and the functions that the chooser calls.
 */
#include "scenario_builder/dialogs/army_picture.h"

#include "scenario_builder/dialogs/army_chooser.h"
#include "scenario_builder/dialogs/boxes.h"
#include "scenario_builder/dialogs/dialog.h"
#include "scenario_builder/dialogs/pixel_editor.h"
#include "scenario_builder/dialogs/set_commands.h"
#include "scenario_builder/files/sets.h"
#include "scenario_builder/ids/bitmaps.h"
#include "scenario_builder/model/scenario.h"
#include "scenario_builder/view/sprites.h"

namespace builder {
namespace {

using namespace ids::army_picture;
using namespace ids::bitmap;
using common::SetKind;

constexpr int kUnlitMarker = 39;
constexpr Rect kWorkArea{0, 0, kVariantsArea.w, kVariantsArea.h};

struct Editing {
    int type = 0;
    bool savesItself = false;  // with no army set editor below it
    bool allVariants = false;
    int variant = 0;
    int picture = 0;  // 1 for the hero's second
};

Editing l_open;

int pictureCount() { return l_open.type == kHeroType ? kHeroPictures.count() : 1; }
int workBitmap() { return kFirstWorkBitmap + l_open.picture; }

Rect variantRegion(int variant) {
    const Rect cell = kVariants.cell(variant);
    return {cell.x, cell.y, kItems.zoom.columns, kItems.zoom.rows};
}

// --- From the sheets to the work bitmaps and on to the working picture, and back ---

void readVariants(int picture) {
    // The gaps around the variants get the background colour too, so changeVariantBackgrounds can
    // later recolour the whole area at once.
    xFillBmap(kFirstWorkBitmap + picture, backgroundColour());
    for (int variant = 0; variant < kVariantCount; ++variant) {
        const Picture cell =
            readFromSheet(kFirstArmySheet + variant, unitCell(l_open.type + picture));
        cell.copyTo(bitmapPixels(kFirstWorkBitmap + picture), variantRegion(variant).origin());
    }
}

// Whether keeping the pictures would change the sheets.
bool picturesChanged() {
    for (int picture = 0; picture < pictureCount(); ++picture) {
        for (int variant = 0; variant < kVariantCount; ++variant) {
            Picture kept(bitmapPixels(kFirstWorkBitmap + picture), variantRegion(variant));
            // On the sheets, background is 0. Without this step a picture nobody touched would
            // differ from its own cell.
            kept.replace(backgroundColour(), 0);
            const Picture held(bitmapPixels(kFirstArmySheet + variant),
                               unitCell(l_open.type + picture));
            if (kept != held) return true;
        }
    }
    return false;
}

void writeBack() {
    // Leaving early keeps gArmyPicturesChanged from being raised for nothing; otherwise every
    // variant is written, and for the hero both figures.
    if (!picturesChanged()) return;
    for (int picture = 0; picture < pictureCount(); ++picture) {
        for (int variant = 0; variant < kVariantCount; ++variant) {
            writeToSheet({bitmapPixels(kFirstWorkBitmap + picture), variantRegion(variant)},
                         kFirstArmySheet + variant, unitCell(l_open.type + picture).origin());
        }
    }
    gArmyPicturesChanged = true;
}

void loadWorkingPicture() {
    // The master variant is the source for the others when all are painted together.
    const int variant = l_open.allVariants ? kMasterVariant : l_open.variant;
    workingPicture() = {bitmapPixels(workBitmap()), variantRegion(variant)};
}

void showVariants() { copyCell(workBitmap(), kWorkArea, kOnScreen, kVariantsArea.origin()); }

void renderVariants(Rect area) {
    const Surface work = bitmapPixels(workBitmap());
    for (int variant = 0; variant < kVariantCount; ++variant) {
        if (!l_open.allVariants && variant != l_open.variant) continue;
        // Only when all are painted together is the extra variant derived, from colour and
        // position; painted by itself it goes through colourInVariant like any other.
        const bool derived = l_open.allVariants && variant == kExtraVariant;
        forEachSquare(area, [&](int x, int y) {
            const int colour = workingPicture().at({x, y});
            work.plot(variantRegion(variant).origin() + Point{x, y},
                      derived ? derivedExtraColour(colour, {x, y}, backgroundColour())
                              : colourInVariant(colour, variant));
        });
    }
    showVariants();
}

void changeVariantBackgrounds(int oldColour) {
    // The hero's other figure must change too: picturesChanged turns only the current background
    // colour into 0, so leftovers of the old one would look like painted squares.
    for (int picture = 0; picture < pictureCount(); ++picture) {
        const Surface work = bitmapPixels(kFirstWorkBitmap + picture);
        Picture variants(work, kWorkArea);
        variants.replace(oldColour, backgroundColour());
        variants.copyTo(work, {});
    }
    showVariants();
}

// --- Choosing what is edited ---

void drawChoices() {
    for (int variant = 0; variant < kVariantCount; ++variant) {
        const bool lit = !l_open.allVariants && variant == l_open.variant;
        paintArea(variantMarker(variant), lit ? kWhiteColour : kUnlitMarker);
    }
    const bool several = pictureCount() > 1;
    for (int picture = 0; picture < pictureCount(); ++picture) {
        const Point at = several ? kHeroPictures.cell(picture).origin() : kOnlyPicture;
        drawUnit(l_open.type + picture, kMasterVariant, kOnScreen, at.x, at.y, {},
                 several && picture == l_open.picture ? kChosenBackground : kPlainBackground,
                 kUnitPlain, false);
    }
}

template <class Value>
void choose(Value& choice, Value value) {
    // Stores the value and returns the old one: going from variant 2 to 5 gives 2, which differs,
    // so the pictures are loaded again. Choosing 5 once more does nothing.
    if (std::exchange(choice, value) == value) return;
    // Must precede drawArmyPictures, which renders the working picture into the work bitmap and
    // would otherwise put the previous picture over the one just chosen. Turning on all variants
    // therefore renders the master over all the others at once.
    loadWorkingPicture();
    drawChoices();
    drawArmyPictures();
    xLegalButtons();
}

void onPad(const xEVENT& event) {
    if (event.message == kVariantsPad && !l_open.allVariants) {
        // Pad positions are on the screen, while the grid counts from the corner of the variants
        // area.
        const auto variant = kVariants.indexAt(event.where - kVariantsArea.origin());
        if (variant) choose(l_open.variant, *variant);
    } else if (kHeroPads.contains(event.message) && event.what == kEventPadDown) {
        choose(l_open.picture, kHeroPads.indexOf(event.message));
    }
}

// --- The dialog ---

void saveBoatPicture() {
    // The flags count as well, because changes kept earlier in memory may still be unsaved.
    if (!picturesChanged() && !gArmyPicturesChanged && !gArmyDataChanged) {
        return xCloseDialog();  // nothing to save or to discard
    }
    const SaveChoice choice =
        askThreeChoice("Save Boat Picture", "Save the boat picture for the army set", gArmySetName);
    if (choice == SaveChoice::Cancel) return;
    xCloseDialog();
    if (choice == SaveChoice::Save) {
        // Until here the strokes exist only in the work bitmaps.
        writeBack();
        saveSet(SetKind::Army, "The boat picture has not been saved!");
    } else {
        loadArmyData();
    }
}

void onButton(int id) {
    switch (id) {
        case kCloseBoat: return saveBoatPicture();
        case kKeep: writeBack(); return xCloseDialog();
        // Nothing has to be undone, since the sheets have not been touched.
        case kCancel: return xCloseDialog();
        case kAllVariants: return choose(l_open.allVariants, true);
        case kOneVariant: return choose(l_open.allVariants, false);
        // The hero's second figure is stored as the next type, hence the sum.
        case kCopyType: return initArmyChoose(l_open.type + l_open.picture);
        case kClear: workingPicture().clear(backgroundColour()); return drawArmyPictures();
    }
    if (kShiftButtons.contains(id)) {
        workingPicture().shift(kSteps[kShiftButtons.indexOf(id)], backgroundColour());
        drawArmyPictures();
    }
}

int armypicEvent(const xEVENT& event) {
    pixelEditorEvent(event);
    if (event.what == kEventButton) onButton(event.message);
    if (event.what == kEventPadDown || event.what == kEventPadDrag) onPad(event);
    // Escape closes the boat's form in the same way as its button, save prompt included.
    if (event.what == kEventKey && event.message == kKeyEscape && l_open.savesItself) {
        saveBoatPicture();
    }
    return 0;
}

void armypicLegal() {
    l_open.savesItself ? enableButtons({kCloseBoat}) : enableButtons({kKeep, kCancel});
    enableButtons({kClear});
    enableButtons(kShiftButtons);
    common::showChosenButton({kAllVariants, 2}, l_open.allVariants ? kAllVariants : kOneVariant);
    if (l_open.savesItself && l_open.allVariants) {
        xDisableButton(kCopyType);
    } else {
        enableButtons({kCopyType});
    }
    pixelEditorLegal();
    xEnablePads(kVariantsPad);
    if (l_open.type == kHeroType) {
        for (int picture = 0; picture < pictureCount(); ++picture) xEnablePads(kHeroPads[picture]);
    }
    xRefresh();
}

void openEditor(const Editing& editing, std::string_view name) {
    if (!requireSheets(SetKind::Army)) return;
    // Set before anything else is prepared, since pictureCount, workBitmap and loadWorkingPicture
    // all read it.
    l_open = editing;
    startPixelEditor({.items = kItems,
                      .onPainted = renderVariants,
                      .onBackgroundChanged = changeVariantBackgrounds,
                      .marksPlaceholder = true,
                      .dragsOverBackgrounds = true});
    for (int picture = 0; picture < pictureCount(); ++picture) {
        // Without its work bitmap, keeping the picture would wipe it from the sheets.
        if (xLoadPic(kFirstWorkBitmap + picture) != kNoError) {
            return messageBox("Insufficient memory to edit the picture!");
        }
        readVariants(picture);
    }
    loadWorkingPicture();
    if (!openDialog(kDialog, armypicEvent, armypicLegal)) return;
    xSetStrv(kTypeName, name);
    xSetStrv(kHint, pictureCount() > 1 ? "The hero has two figures: click the one to edit."
                                       : "The right button erases, whatever the colour.");
    drawChoices();
    showVariants();
    drawColours();
    drawZoom();
    xLegalButtons();
}

}  // namespace

// The other fields keep their defaults: variant 0 alone, the first figure, and the keep and cancel
// buttons.
void editArmyPicture(int type, std::string_view name) { openEditor({.type = type}, name); }

void editBoatPicture() {
    if (!requireSetInstalled(SetKind::Army) || checkScenarioLocked("boats")) return;
    openEditor({.type = kBoatType, .savesItself = true}, "Boat");
}

void copyArmyPictureVariant(int variant, int type) {
    const Picture cell = readFromSheet(kChooserSheet, unitCell(type));
    cell.copyTo(bitmapPixels(workBitmap()), variantRegion(variant).origin());
    // The other variants must be copied first: loading then takes the master or the chosen one,
    // not necessarily the extra variant, from the renewed bitmap.
    if (variant == kExtraVariant) loadWorkingPicture();
}

// The whole picture is rendered, so after a clear, shift or copy this call is what carries the
// result into the work bitmaps.
void drawArmyPictures() {
    drawZoom();
    renderVariants(workingPicture().bounds());
}

}  // namespace builder
