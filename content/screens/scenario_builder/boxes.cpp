/*
 * Builds the small general dialogs of the scenario builder: a message, a yes or no question, a
 * request for a line of text, and a choice to save, discard or cancel. Their wording is mostly
 * text items with ids, so one dialog can serve many occasions.
 */
#include "scenario_builder/ids/boxes.h"

#include "content/screens/scenario_builder/builder_screens.h"
#include "content/theme/form.h"

namespace content::builder_screens {
namespace {

namespace ids = builder::ids;

// Like every other dialog: a title, a line and a hint. A lone line has the program's name above it.
void addMessageBox(Resources& resources) {
    using namespace ids::message_box;
    Form form(resources, {.id = kDialog, .width = 2 * kMargin + kLineWidth, .height = 96});
    form.title(kLines[0]);
    const Rect line{kMargin, kBodyTop, kLineWidth, kLineHeight};
    // Lies in the same place as kLines[1] below, so only one of the two may hold text at a time.
    form.text(kOnlyLine, line, Style::Text, kAlignCentre);
    form.text(kLines[1], line, Style::Text, kAlignCentre);
    form.text(kHint, {kMargin, 68, kLineWidth, 14}, Style::Small, kAlignCentre);
    // This box has no answer buttons. The pad is added through the layout, as it belongs to the
    // screen and not to a place in the form.
    form.layout().addScreenPad(kScreenPad);
    form.finish();
}

void addYesNoBox(Resources& resources) {
    using namespace ids::yes_no_box;
    Form form(resources, {.id = kDialog, .width = 340, .height = 176});
    form.titleAndLines(kLines);
    form.answers({{kYes, "Yes", kKeyEnter}, {kNo, "No", kKeyEscape}}, kAlignCentre);
    form.finish();
}

void addStringBox(Resources& resources) {
    using namespace ids::string_box;
    Form form(resources, {.id = kDialog, .width = 380, .height = 168});
    form.titleAndLines(kLines);
    // The field takes no more than an ItemText can hold.
    form.field(kField, {kMargin, 92}, 340, ItemText::kMaxLength);
    form.answers({{kOk, "OK", kKeyEnter}, {kCancel, "Cancel", kKeyEscape}}, kAlignCentre);
    form.finish();
}

void addChoiceBox(Resources& resources) {
    using namespace ids::choice_box;
    Form form(resources, {.id = kDialog, .width = 340, .height = 140});
    form.titleAndLines(kLines);
    // Discard is the only answer without a key, so neither Enter nor Escape can throw work away.
    form.answers({{kButtons[0], "Save", kKeyEnter},
                  {kButtons[1], "Discard"},
                  {kButtons[2], "Cancel", kKeyEscape}},
                 kAlignCentre);
    form.finish();
}

}  // namespace

void addBoxes(Resources& resources) {
    addMessageBox(resources);
    addYesNoBox(resources);
    addStringBox(resources);
    addChoiceBox(resources);
}

}  // namespace content::builder_screens
