/*
 * Holds what the editor's dialogs share: opening and closing those on terrain information, asking
 * for a text, and showing a pair of buttons.
 */
#include "terrain_editor/dialogs.h"

#include "common/dialogs.h"
#include "common/terrain_info.h"
#include "library/vexa3.h"

namespace terrain {
namespace {

// Frees the information however the dialog was closed, so neither OK nor Cancel has to.
void infoPrePost(int phase) {
    common::stdPrePost(phase);
    if (phase == kPhaseClosed) common::freeTerrInfo();
}

}  // namespace

bool openInfoDialog(int id, xEventFn event, xLegalFn legal, xDrawFn draw) {
    return common::openDialog(id, event, legal, draw, infoPrePost);
}

void writeInfoAndClose() { common::writeTerrInfo() ? xCloseDialog() : reportNotWritten(); }

void reportNotWritten() {
    common::sendMessage("Write Error", "Your changes could not be written.",
                        "The disk may be full or write-protected");
}

void askText(std::string_view heading, const std::array<std::string_view, 3>& lines,
             std::string_view defaultText, int maxChars,
             const std::function<void(std::string_view text)>& callback) {
    // The callback is captured by copy, since the answer may come after askText has returned.
    common::openStringDialog(heading, lines[0], lines[1], lines[2], defaultText, maxChars,
                             [=](std::optional<std::string_view> text) {
                                 if (text && !text->empty()) callback(*text);
                             });
}

// When the choice isn't allowed, both buttons are disabled.
void showPair(int onId, int offId, bool on, bool allowed) {
    common::allowButton(onId, allowed && !on);
    common::allowButton(offId, allowed && on);
}

}  // namespace terrain
