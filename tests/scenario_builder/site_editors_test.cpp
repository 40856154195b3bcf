// The editors that show the overview, the Random menu and the popups.

#include "scenario_builder/ids/site_editors.h"

#include "library/ui/edit_fields.h"
#include "library/ui/layers.h"
#include "scenario_builder/files/sets.h"
#include "scenario_builder/ids/boxes.h"
#include "scenario_builder/ids/information.h"
#include "scenario_builder/model/signs.h"
#include "scenario_builder/model/slots.h"
#include "scenario_builder/model/tiles.h"
#include "tests/scenario_builder/builder_fixture.h"

namespace builder {
namespace {

using ids::site_editor::kClose;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::string_view kSignFile = "scenario\\isles\\isles.sgn";

class SiteEditors : public BuilderFixture {
protected:
    SiteEditors() {
        startWithScenario();
        chooseMenu(Command::ImportMap);
        answerWith("example");
    }

    // The overview gives each square two pixels each way, so {70, 78} is clicked 140 across and
    // 156 down from its corner.
    void clickOverview(Point square) {
        click(ids::main_screen::kDialogOverviewArea.origin() + square + square);
    }

    static std::vector<int> activeFields() {
        std::vector<int> active;
        for (const xSTRE& field : std::span(g_view.stre).first(g_view.numstre)) {
            if (field.active) active.push_back(field.id);
        }
        return active;
    }

    // The lines of the popup at a point of the screen.
    std::string popupAt(Point point, std::string_view picture = {}) {
        using namespace ids::popup;
        // The popup is up only while the right button is held, so text, foot and picture are all
        // taken before the release.
        press(point, rig::Button::Right);
        const auto line = [](int i) { return shownText(kLines[i]) + shownText(kSmallLines[i]); };
        const std::string lines = line(0) + " / " + line(1);
        foot_ = pixels({4, 61, ids::popup::kSize.w - 8, 10});  // from the popup's corner
        if (!picture.empty()) snapshot(picture);
        release(rig::Button::Right);
        EXPECT_EQ(dialogId(), 0);
        return lines;
    }

    // A reference into gScenario, so after openScenario the tests read the loaded records through
    // it.
    SCNFILE& scn = gScenario.scn;
    Bytes foot_;  // of the last popup, under its lines and figures
};

TEST_F(SiteEditors, EveryWayOutOfAFieldKeepsItsTextThroughSaveAndLoad) {
    using namespace ids::city_editor;
    const std::string longLine(79, 'i');
    paint(Tool::City, {58, 78});
    paint(Tool::City, {56, 78});
    // Slot 1 is the city painted second, at {56, 78}. Its third line is set here and never typed
    // over, so it has to come through the editor and the save uncut.
    gScenario.cityTexts[1][2] = longLine;
    inspect({57, 79});

    fillField(kFields[0], "Ashford");
    // Shift+Tab wraps from the first field to the fourth, and Enter from there on to the first.
    key(kKeyShiftTab);
    EXPECT_THAT(activeFields(), ElementsAre(4));
    key(kKeyEnter);
    EXPECT_THAT(activeFields(), ElementsAre(1));
    key(kKeyTab);
    type("A ford");
    clickField(kFields[2]);
    EXPECT_THAT(activeFields(), ElementsAre(3));
    type("by the ash");
    // A click off any city takes the nearest: {58, 78} is 12 squares away and {56, 78} is 14, so
    // slot 0 opens. The text just typed in the third field has to be stored for slot 1 before
    // that.
    clickOverview({70, 78});
    EXPECT_EQ(fieldText(kFields[1]), "");
    fillField(kFields[0], "Far too long a name");
    clickButton(kClose);

    saveScenario();
    openScenario("Isles");
    // A name keeps 15 characters, here up to and including the blank after "a".
    EXPECT_EQ(scn.cities[0].name.str(), "Far too long a ");
    EXPECT_EQ(scn.cities[1].name.str(), "Ashford");
    const SiteTexts& texts = gScenario.cityTexts[1];
    EXPECT_THAT((std::array{texts[0].str(), texts[1].str(), texts[2].str()}),
                ElementsAre("A ford", "by the ash", longLine));
}

TEST_F(SiteEditors, ProductionHoldsFourTypesAndIncomeItsRange) {
    using namespace ids::city_editor;
    paint(Tool::City, {56, 78});
    scn.cities[0].income = 98;
    gArmies[1].type = kBoatType;
    inspect({56, 78});
    const auto clickCell = [&](int n) { click(kGrid.cell(n).centre()); };
    // The boat takes no cell, so cells 0 to 4 are armies 0, 2, 3, 4 and 5. Cell 27 adds nothing;
    // then armies 0, 3, 2 and 4 fill the four places, army 5 is refused, and the second click on
    // cell 2 takes army 3 out, with the rest closing up.
    for (const int cell : {27, 0, 2, 1, 3, 4, 2}) clickCell(cell);
    EXPECT_THAT(scn.cities[0].production,
                ElementsAre(gArmies[0].type, gArmies[2].type, gArmies[4].type, kNoProduction));

    clickButton(kMoreIncome);
    EXPECT_EQ(shownText(kIncome), "99 gp");
    EXPECT_EQ(buttonState(kMoreIncome), kButtonDisabled);

    fillField(kFields[0], "Typed");
    clickButton(kRandom);
    snapshot("builder-city");
    const std::string name = fieldText(kFields[0]);
    clickButton(kClose);
    EXPECT_NE(name, "Typed");
    EXPECT_EQ(scn.cities[0].name.str(), name);
}

TEST_F(SiteEditors, AFifthTempleHasToWaitForAnotherToGo) {
    using namespace ids::ruin_editor;
    for (int i = 0; i < 5; ++i) paint(Tool::Ruin, {30 + 10 * i, 70});
    inspect({30, 70});
    // Each click after a temple is 5 squares below the next ruin and opens it, so the loop ends
    // with four temples made and the fifth ruin open.
    for (int i = 0; i < 4; ++i) {
        clickButton(kMakeTemple);
        clickOverview({40 + 10 * i, 75});
    }
    EXPECT_EQ(buttonState(kMakeTemple), kButtonDisabled);
    // The first ruin is the nearest to this corner. It is a temple by now, so the random name has
    // to be a temple's.
    clickOverview({0, 0});
    clickButton(kRandom);
    snapshot("builder-ruin");
    EXPECT_THAT(fieldText(kFields[0]), testing::EndsWith(" Temple"));
    clickButton(kMakeRuin);
    clickOverview({111, 70});
    clickButton(kMakeTemple);
    EXPECT_EQ(scn.ruins[0].kind, kRuin);
    EXPECT_EQ(scn.ruins[4].kind, kTemple);
}

TEST_F(SiteEditors, SignsAreWrittenInRowsAndAFailedWriteLosesNothing) {
    using namespace ids::sign_editor;
    paint(Tool::Signpost, {50, 80});
    paint(Tool::Signpost, {60, 70});
    // The record at {1, 1} has no signpost on the map, and the signpost at {60, 70} has no record
    // yet. Saving drops the one and adds the other, which leaves two.
    const Bytes old =
        formatSigns(std::vector<SIGNREC>{{1, 1, "No sign"}, {50, 80, "South", "road"}});
    writeFile(kSignFile, old);
    inspect({50, 80});
    EXPECT_EQ(fieldText(kFields[1]), "road");
    snapshot("builder-sign");
    clickOverview({60, 60});
    fillField(kFields[1], "North");

    dos::faults::failOpen(".sgn");
    clickButton(kClose);
    snapshot("builder-retry");
    // The third button goes back to the editor with the typed text kept; the first, used below
    // once files open again, tries the same write anew.
    clickButton(ids::choice_box::kButtons[2]);
    EXPECT_EQ(dialogId(), kDialog);
    clickButton(kClose);
    EXPECT_EQ(readFile(kSignFile), old);
    dos::faults::clear();
    clickButton(ids::choice_box::kButtons[0]);

    EXPECT_EQ(dialogId(), 0);
    const Bytes file = readFile(kSignFile);
    ASSERT_EQ(file.size(), 2u + 2 * 104);
    // Row 70 comes before row 80, so the sign at {60, 70} is first: count 2, x 0x3C, y 0x46, low
    // bytes first. The length has to be given, since the text holds zero bytes.
    EXPECT_EQ(bytesText(file).substr(0, 6), std::string_view("\2\0\x3C\0\x46\0", 6));
    EXPECT_EQ(recordAt<SIGNREC>(file, 2)->line2.str(), "North");
    EXPECT_EQ(popupAt(pointOf({50, 80}), "builder-popup-sign"), "South / road");
}

TEST_F(SiteEditors, TilesWithoutARecordReachNone) {
    paint(Tool::City, {10, 100});
    paint(Tool::Ruin, {12, 100});
    // Set straight into the map, these tiles have no record, while the painted city and ruin give
    // a wrong lookup something to hit.
    squareAt(20, 100).tile = kCityTiles[0];
    squareAt(21, 100).tile = kRuinTiles.odd;
    for (const Point square : {Point{20, 100}, {21, 100}}) {
        inspect(square);
        EXPECT_EQ(dialogId(), 0);
        EXPECT_THAT(popupAt(pointOf(square)), HasSubstr("has been placed here"));
    }
    // These are 600 signposts, more than the builder takes, so the inspection ends in a message
    // and no editor opens.
    forEachSquare({0, 0, 100, 6}, [](int x, int y) { squareAt(x, y).tile = kSignpostTile; });
    inspect({0, 5});
    EXPECT_THAT(dismissAll(), ElementsAre(HasSubstr("too many signs")));
    EXPECT_EQ(dialogId(), 0);
}

TEST_F(SiteEditors, ACapitalPassesFromSideToSide) {
    using namespace ids::capitals;
    paint(Tool::City, {40, 60});
    paint(Tool::City, {60, 90});
    // Set before the dialog opens: with side 0 out of play the choice starts at side 1, which gets
    // the first city clicked.
    scn.inPlay[0] = 0;
    chooseMenu(Command::Capitals);
    EXPECT_EQ(buttonState(kSideButtons[0]), kButtonDisabled);
    clickOverview({45, 60});
    EXPECT_EQ(scn.cities[0].owner, 1);
    clickButton(kSideButtons[5]);
    clickOverview({111, 155});
    snapshot("builder-capitals");
    // Side 5 already has city 1. Taking city 0 turns city 1 neutral and leaves side 1 without a
    // capital; the second click on the same city changes nothing.
    clickOverview({40, 60});
    clickOverview({40, 60});
    EXPECT_EQ(capitalOf(1), kNoSlot);
    EXPECT_EQ(capitalOf(5), 0);
    EXPECT_EQ(scn.cities[0].owner, 5);
    EXPECT_EQ(scn.cities[1].owner, kNeutralSide);
}

TEST_F(SiteEditors, TheRandomMenuSparesNamedSitesAndNeedsItsData) {
    paint(Tool::City, {40, 60});
    paint(Tool::City, {44, 60});
    paint(Tool::Ruin, {42, 63});
    paint(Tool::Signpost, {43, 63});
    scn.cities[0].name = "Mine";
    for (const Command command :
         {Command::UnnamedCities, Command::UnnamedRuins, Command::AllSigns}) {
        chooseMenu(command);
        answer(true);
    }
    EXPECT_EQ(scn.cities[0].name.str(), "Mine");
    EXPECT_FALSE(scn.cities[1].name.empty());
    EXPECT_FALSE(scn.ruins[0].name.empty());
    EXPECT_FALSE(signInFile(readFile(kSignFile), {43, 63}).line1.empty());

    // The file is there but holds only zeros, which counts as not found, and then no name may be
    // touched.
    writeFile("data\\random.dat", Bytes(42335));
    chooseMenu(Command::AllCities);
    answer(true);
    EXPECT_THAT(dismissAll(), ElementsAre(HasSubstr("Random data not found")));
    EXPECT_EQ(scn.cities[0].name.str(), "Mine");
}

TEST_F(SiteEditors, PopupsTellWhatIsOnASquareAndStayOnTheScreen) {
    const auto terrain = [](TileClass kind) {
        return terrainInfoText(kind).name + " / " + terrainInfoText(kind).description;
    };
    EXPECT_EQ(popupAt(overviewPointOf({5, 5})), "No cities / have been placed yet!");
    press(pointOf({0, 0}), rig::Button::Right);
    EXPECT_EQ((Point{g_dialog.x, g_dialog.y}), (Point{8, 19})) << "below the menu bar";
    release(rig::Button::Right);

    paint(Tool::City, {56, 78});
    paint(Tool::Ruin, {54, 76});
    scn.cities[0].name = "Ashford";
    scn.cities[0].owner = 3;
    scn.sides[3] = {.capitalX = 56, .capitalY = 78};
    scn.ruins[0].name = "Old Keep";
    roadAt(1, 1).setValue(1);
    squareAt(2, 1).setPort(true);
    EXPECT_EQ(popupAt(pointOf({54, 76}), "builder-popup-ruin"), "Old Keep / A Ruin!");
    // Kept aside because the next popupAt overwrites foot_.
    const Bytes emptyFoot = foot_;
    // A capital's mark stands in the row of its figures, and nothing below them.
    EXPECT_EQ(popupAt(pointOf({57, 79}), "builder-popup-city"), "Ashford / ");
    EXPECT_EQ(foot_, emptyFoot);
    EXPECT_EQ(popupAt(overviewPointOf({111, 155})), "Ashford / ");
    EXPECT_EQ(popupAt(pointOf({1, 1}), "builder-popup-terrain"), terrain(kClassRoad));
    EXPECT_EQ(popupAt(pointOf({2, 1})), "Port / A way for armies to put to sea");
    EXPECT_EQ(popupAt(pointOf({0, 0})), terrain(kClassWater));
}

}  // namespace
}  // namespace builder
