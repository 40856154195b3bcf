/*
 * Works the standard dialogs through the key and click steps of Rig, finding each control by its
 * id.
 */
#include "tests/support/dialog_rig.h"

#include "common/dialogs.h"

namespace rig {

namespace ids = common::ids;

std::string DialogRig::takeMessage() {
    if (dialogId() != common::g_sharedDialogs.message) return "";
    const std::string title = shownText(ids::message::kLines[0]);
    key(' ');
    return title;
}

void DialogRig::answerWith(std::string_view text) {
    ASSERT_EQ(dialogId(), common::g_sharedDialogs.string);
    fillField(ids::question::kField, text);
    key(kKeyEnter);
}

void DialogRig::pick(std::string_view entry) {
    const std::vector<std::string> entries = listEntries(ids::picker::kList);
    // A missing entry gives the index one past the end, which clickListRow's assertion turns down.
    clickListRow(ids::picker::kList, std::ranges::find(entries, entry) - entries.begin());
    clickButton(ids::kOk);
}

void DialogRig::stepScrollbar(int id) {
    const xSBAR& bar = *std::ranges::find(g_view.sbars, id, [](auto& b) { return int{b.id}; });
    // The arrow is taken as a square of the bar's height.
    click({bar.x + bar.w - bar.h / 2, bar.y + bar.h / 2});
}

}  // namespace rig
