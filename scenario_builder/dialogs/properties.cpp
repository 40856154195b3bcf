/*
 * Shows a scenario's names, picture, lock and terrain set, and lets the user change them. Names go
 * straight into gScenarioInfo, while the picture and the lock are changed on disk as soon as their
 * buttons are pressed. The Legal callback reads the lock afresh, so buttons that can change it end
 * by asking for an update. Choosing a terrain set also works from outside the dialog, and a flag
 * says which display to refresh.
 */
#include "scenario_builder/dialogs/properties.h"

#include "scenario_builder/dialogs/boxes.h"
#include "scenario_builder/dialogs/description.h"
#include "scenario_builder/dialogs/editing.h"
#include "scenario_builder/dialogs/list_picker.h"
#include "scenario_builder/dialogs/map_commands.h"
#include "scenario_builder/dialogs/set_commands.h"
#include "scenario_builder/files/path_kinds.h"
#include "scenario_builder/files/sets.h"
#include "scenario_builder/ids/properties.h"
#include "scenario_builder/view/main_screen.h"

namespace builder {
namespace {

using namespace ids::properties;
using common::SetKind;

constexpr int kMaxPictureName = 40;
constexpr int kMaxTerrainName = 39;

// Field 0 is the list name and field 1 the long name; storeName must keep the same order.
std::string nameOf(int index) {
    return index == 0 ? gScenarioInfo.listname.str() : gScenarioInfo.longname.str();
}

void storeName(int index, std::string_view name) {
    if (index == 0) {
        gScenarioInfo.listname = name;
    } else {
        gScenarioInfo.longname = name;
    }
}

constexpr Fields kNameFields{kNames, nameOf, storeName};

void refuseWithoutScenario() {
    messageBox("No scenario of this name exists!", "Create a new scenario first.");
}

void showTerrainType() {
    const std::string name = longSetName(SetKind::Terrain, gTerrainSetName, kMaxTerrainName);
    // A set without a long name is shown as Unknown.
    const std::string text = strf("Terrain type:  %s", name.empty() ? "Unknown" : name);
    common::setFittedText(kTerrainType, text, kTerrainTypeWidth);
    xRefresh();
}

// --- The picture ---

void bindPicture() { xSetBmapName(kPictureBitmap, strf("%s\\scenario", gScenarioInfo.dirname)); }

void replacePicture(std::string_view source) {
    // The size is checked before copying, so a refused file leaves the scenario's own picture as
    // it was.
    if (const auto obstacle =
            importObstacle(source, kPictureSize, "because it is not 264 x 225 pixels in size.")) {
        return messageBox(strf("Did not import file %s", source), *obstacle);
    }
    const std::string target = scenarioPath(kScenarioPicture);
    if (!xFileCopy(source, target)) {
        return reportUnwritten("The picture has not been changed!", target);
    }
    // The bitmap's name is the same as before but the file behind it is new, so it is bound again
    // before the image is marked.
    bindPicture();
    xMarkImage(kPictureImage);
}

void importScenarioPicture() {
    std::string name;
    if (askString("Import Picture", "Type the name of the file to import:", ".pcx only", name, true,
                  kMaxPictureName)) {
        replacePicture(name);
    }
}

// --- The dialog ---

void setScenarioLock(bool lock) {
    const std::string marker = scenarioPath(common::kUnlockedMarker);
    // The lock is the absence of a marker file: locking deletes the marker and unlocking writes
    // one. If either fails, the user is told and the closing update shows the lock as it really
    // is.
    if (lock && !xFileDelete(marker)) {
        messageBox("The scenario has not been locked!",
                   strf("Cannot delete %s", upperCase(marker)));
    } else if (!lock && !xFileSave(marker, textBytes("1"))) {
        reportUnwritten("The scenario has not been unlocked!", marker);
    }
}

void closeProperties() {
    xCloseDialog();
    // A locked scenario keeps its strategic map as it stands.
    if (!isScenarioLocked()) rebuildStrategicMap();
}

void onButton(int id) {
    switch (id) {
        case kClose: return closeProperties();
        case kDescription: return editScenarioInfo();
        case kImportPicture: importScenarioPicture(); break;
        // The default picture takes the same path as an import, size check included.
        case kDefaultPicture: replacePicture(kindFilePath(kPathData, kScenarioPicture)); break;
        case kLock:
        case kUnlock: setScenarioLock(id == kLock); break;
    }
    // Reached after the picture and lock buttons, so that a changed lock at once turns the name
    // fields and picture buttons on or off.
    xLegalButtons();
}

void scnpropLegal() {
    const bool locked = isScenarioLocked();
    for (const int id : {kNames[0], kNames[1]}) locked ? xDisableStre(id) : xEnableStre(id);
    for (const int id : {kDescription, kImportPicture, kDefaultPicture}) allowButton(id, !locked);
    enableButtons({kClose, kLock, kUnlock});
    xSetButton(locked ? kLock : kUnlock, kButtonChosen);
    // Enabled whatever the lock says, since the terrain set may be changed in a locked scenario.
    xEnablePads(kTerrainPad);
    xRefresh();
}

int scnpropEvent(const xEVENT& event) {
    // A name that is still being typed is not carried into a locked scenario.
    if (event.what == kEventButton && event.message == kLock) xTurnOffStre();
    // The names are taken up before the button acts, so that text still being typed is stored
    // before Close ends the dialog.
    attendToFields(kNameFields, event);
    if (event.what == kEventButton) onButton(event.message);
    if (event.what == kEventPadUp) useTerrainSet(true);
    return 0;
}

}  // namespace

void editScenarioProperties() {
    // The scenario's picture file serves as the sign that the scenario exists on disk.
    if (!xFileExists(scenarioPath(kScenarioPicture))) return refuseWithoutScenario();
    // Bound before opening, so that the dialog comes up with this scenario's picture.
    bindPicture();
    if (!openDialog(kDialog, scnpropEvent, scnpropLegal)) return;
    xSetStrvf(kTitle, "Scenario: %s", gScenarioInfo.shortname);
    showFields(kNameFields);
    showTerrainType();
}

void useTerrainSet(bool fromProperties) {
    if (!isScenarioInstalled()) return refuseWithoutScenario();
    // The flag is captured by value, so the callback does not depend on this function still
    // running.
    pickSet(SetKind::Terrain, gTerrainSetName, "Use Terrain Set", [=](const common::SET_INFO& set) {
        // If the set cannot be attached, the strategic map and the display are left alone.
        if (!attachSet(SetKind::Terrain, set.filename)) return;
        rebuildStrategicMap();
        fromProperties ? showTerrainType() : refreshInfoPanel();
    });
}

}  // namespace builder
