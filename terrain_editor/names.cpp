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

constexpr int kMaxName = 15;
constexpr int kMaxDescription = 40;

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

template <std::size_t N>
void edit(Text<N>& field, std::string_view request, int maxChars) {
    askText("Name", {request, "this item of", "terrain"}, field, maxChars,
            [&field](std::string_view text) {
                field = text;
                xLegalButtons();
            });
}

void onButton(int id) {
    if (id == ids::kOk) {
        writeInfoAndClose();
    } else if (id == ids::kCancel) {
        xCloseDialog();
    } else if (kNameButtons.contains(id)) {
        edit(g_ti->Name[kNameButtons.indexOf(id)], "Type in a name for", kMaxName);
    } else if (kDescriptionButtons.contains(id)) {
        edit(g_ti->Description[kDescriptionButtons.indexOf(id)], "Type in a description for",
             kMaxDescription);
    }
}

int namesEvent(const xEVENT& event) {
    if (event.what == kEventButton) onButton(event.message);
    return 0;
}

}  // namespace

void initNames() {
    if (common::loadTerrInfo()) openInfoDialog(kDialog, namesEvent, namesLegal);
}

}  // namespace terrain
