/*
 * Drives the builder by keys, clicks and menu commands, and reads back what it shows or has saved.
 * The helpers for scenarios are built on those for boxes, and those for the map turn squares into
 * screen points before they click. A failed assertion returns only from the helper it stands in,
 * so the caller goes on.
 */
#include "tests/scenario_builder/builder_fixture.h"

#include "library/ui/records.h"
#include "platform/base/text.h"
#include "scenario_builder/ids/boxes.h"
#include "scenario_builder/ids/lists.h"
#include "scenario_builder/model/overview.h"

namespace builder {

using namespace ids::main_screen;

void BuilderFixture::startWithScenario() {
    startBuilder();
    createScenario("Isles");
}

std::string BuilderFixture::shownMessage() {
    using namespace ids::message_box;
    if (dialogId() != kDialog) return {};
    // A message of one line has a field of its own. Otherwise two lines are joined, so even an
    // empty pair gives " / ", which `dismissAll` still takes for a message.
    if (!shownText(kOnlyLine).empty()) return shownText(kOnlyLine);
    return shownText(kLines[0]) + " / " + shownText(kLines[1]);
}

void BuilderFixture::dismiss() {
    ASSERT_EQ(dialogId(), ids::message_box::kDialog);
    key(' ');
}

std::vector<std::string> BuilderFixture::dismissAll() {
    std::vector<std::string> messages;
    // The builder may end after a message, so `running()` is asked before the box is.
    for (; running() && !shownMessage().empty(); dismiss()) messages.push_back(shownMessage());
    return messages;
}

void BuilderFixture::answer(bool yes) {
    ASSERT_EQ(dialogId(), ids::yes_no_box::kDialog);
    clickButton(yes ? ids::yes_no_box::kYes : ids::yes_no_box::kNo);
}

void BuilderFixture::answerWith(std::string_view text) {
    ASSERT_EQ(dialogId(), ids::string_box::kDialog);
    fillField(ids::string_box::kField, text);
    clickButton(ids::string_box::kOk);
}

void BuilderFixture::pick(std::string_view entry) {
    using namespace ids::list_picker;
    // The picker and the scenario list are different boxes, and this code serves both only while
    // their ids agree.
    static_assert(kList == ids::scenario_list::kList && kOk == ids::scenario_list::kLoad);
    const std::vector<std::string> entries = listEntries(kList);
    const auto found = std::ranges::find(entries, entry);
    ASSERT_NE(found, entries.end()) << entry << " is not listed";
    clickListRow(kList, static_cast<int>(found - entries.begin()));
    clickButton(kOk);
}

void BuilderFixture::createScenario(std::string_view name) {
    chooseMenu(Command::Create);
    answerWith(name);
    ASSERT_THAT(dismissAll(), testing::Contains("The scenario has been created"));
}

void BuilderFixture::saveScenario() {
    chooseMenu(Command::Save);
    ASSERT_THAT(dismissAll(), testing::Contains("The scenario has been saved!"));
}

void BuilderFixture::openScenario(std::string_view listName) {
    chooseMenu(Command::Load);
    pick(listName);
    ASSERT_THAT(dismissAll(), testing::IsEmpty());
}

SCNFILE BuilderFixture::savedScenario(std::string_view name) const {
    return readRecord<SCNFILE>(strf("scenario\\%s\\%s.scn", name, name));
}

Point BuilderFixture::overviewPointOf(Point square) {
    return kOverviewArea.origin() + Point{kOverviewScale * square.x, kOverviewScale * square.y};
}

Point BuilderFixture::pointOf(Point square) {
    using common::kTileSize;
    // Finding a point can scroll the map: the click on the overview moves the view, so
    // `viewRect()` has to be read again below.
    if (!viewRect().contains(square)) click(overviewPointOf(square));
    const Point inView = square - viewRect().origin();
    return Rect{kViewArea.x + inView.x * kTileSize, kViewArea.y + inView.y * kTileSize, kTileSize,
                kTileSize}
        .centre();
}

void BuilderFixture::selectTool(Tool tool) {
    // A tool that is already chosen is not clicked a second time, so `paint` can be called over
    // and over.
    if (buttonState(kToolButtons[tool]) != kButtonChosen) clickButton(kToolButtons[tool]);
}

void BuilderFixture::paint(Tool tool, Point square) {
    selectTool(tool);
    click(pointOf(square));
}

void BuilderFixture::inspect(Point square) {
    if (buttonState(kInspect) != kButtonChosen) clickButton(kInspect);
    click(pointOf(square));
}

}  // namespace builder
