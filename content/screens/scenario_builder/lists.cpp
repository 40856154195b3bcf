/*
 * Lays out two dialogs around lists with the same number of rows: a general picker, and the
 * scenario list with a card beside it for the names and counts of one scenario.
 */
#include "scenario_builder/ids/lists.h"

#include "content/screens/scenario_builder/builder_screens.h"
#include "content/theme/form.h"

namespace content::builder_screens {
namespace {

namespace ids = builder::ids;

void addListPicker(Resources& resources) {
    using namespace ids::list_picker;
    Form form(resources, {.id = kDialog, .width = 300, .height = 266});
    form.title(kTitle);
    form.list(kList, {kMargin, kBodyTop}, 260, ids::kListRows);
    form.okCancel(kOk, kCancel);
    form.finish();
}

void addScenarioList(Resources& resources) {
    using namespace ids::scenario_list;
    Form form(resources, {.id = kDialog, .width = 500, .height = 266});
    form.title("Load Scenario");
    const Rect list = form.list(kList, {kMargin, kBodyTop}, 200, ids::kListRows);

    // As wide as a name with 4 pixels to spare on either side; row() adds the left 4 and measures
    // its top from the card.
    const Rect card{list.right() + 14, list.y + 1, kNameWidth + 8, list.h - 2};
    const auto row = [&](int top) {
        return Rect{card.x + 4, card.y + top, kNameWidth, kLineHeight};
    };
    form.well(card);
    form.text(kName, row(14), Style::Heading, kAlignCentre);
    form.text(kLongName, row(42), Style::Text, kAlignCentre);
    form.canvas().fill({card.x + 24, card.y + 76, card.w - 48, 1}, kGold[5]);
    for (int column = 0; const std::string_view caption : {"Cities", "Ruins", "Sides"}) {
        const Rect figure{card.x + 18 + 70 * column, card.y + 96, 70, kLineHeight};
        // The column number goes up here, after the figure's place was worked out from it; the
        // columns start at 18, 88 and 158 in the card.
        form.text(kCounts[column++], figure, Style::Heading, kAlignCentre);
        form.label(figure.moved(0, 26), caption, Style::Label, kAlignCentre);
    }
    form.okCancel(kLoad, kCancel, "Load");
    form.finish();
}

}  // namespace

void addLists(Resources& resources) {
    addListPicker(resources);
    addScenarioList(resources);
}

}  // namespace content::builder_screens
