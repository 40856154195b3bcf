// The names dialog: what the ten terrain items are called, and how they are described.
#include "common/dialogs.h"
#include "common/terrain_info.h"
#include "library/vexa3.h"
#include "terrain_editor/dialogs.h"
#include "terrain_editor/ids.h"

namespace terrain {
namespace {

using namespace ids::names;
using common::g_ti;

// Both limits are passed to the string dialog, the only place here where the length of a typed
// text is held down.
constexpr int kMaxName = 15;
constexpr int kMaxDescription = 40;

// Set when a button is pressed and read when the string dialog answers, so it must not change in
// between.
int l_id = 0;  // the item that is being edited

// Writes every text again from g_ti, which is why doName and doDescription need only ask for the
// buttons to be renewed.
void namesLegal() {
    common::enableButtons({ids::kOk, ids::kCancel});
    common::enableButtons(kNameButtons);
    common::enableButtons(kDescriptionButtons);
    for (int item = 0; item < common::kTerrainItemCount; ++item) {
        common::setFittedText(kNames[item], g_ti->Name[item], kNameWidth);
        common::setFittedText(kDescriptions[item], g_ti->Description[item], kDescriptionWidth);
    }
    xRefresh();
}

void doName(std::string_view text) {
    // Changes the loaded information only. The disk is written when OK is pressed.
    g_ti->Name[l_id] = text;
    xLegalButtons();
}

void doDescription(std::string_view text) {
    g_ti->Description[l_id] = text;
    xLegalButtons();
}

void onButton(int id) {
    if (id == ids::kOk) {
        writeInfoAndClose();
    } else if (id == ids::kCancel) {
        // Closing frees the loaded information, and the edits go with it.
        xCloseDialog();
    } else if (common::takeChoice(kNameButtons, id, l_id)) {
        askText("Name", {"Type in a name for", "this item of", "terrain"}, g_ti->Name[l_id],
                kMaxName, doName);
    } else if (common::takeChoice(kDescriptionButtons, id, l_id)) {
        askText("Name", {"Type in a description for", "this item of", "terrain"},
                g_ti->Description[l_id], kMaxDescription, doDescription);
    }
}

int namesEvent(const xEVENT& event) {
    if (event.what == kEventButton) onButton(event.message);
    return 0;
}

}  // namespace

void initNames() {
    // The information has to be loaded first, since namesLegal reads through g_ti.
    if (common::loadTerrInfo()) openInfoDialog(kDialog, namesEvent, namesLegal);
}

}  // namespace terrain
