// The editors of sides, monsters, items, hero names and properties, and the displays of the
// Builder menu.

#include "library/ui/records.h"
#include "platform/base/text.h"
#include "scenario_builder/dialogs/item_editor.h"
#include "scenario_builder/dialogs/report_command.h"
#include "scenario_builder/files/scenario_files.h"
#include "scenario_builder/files/sets.h"
#include "scenario_builder/ids/army_editor.h"
#include "scenario_builder/ids/boxes.h"
#include "scenario_builder/ids/information.h"
#include "scenario_builder/ids/picture_editors.h"
#include "scenario_builder/ids/properties.h"
#include "scenario_builder/ids/row_editors.h"
#include "scenario_builder/model/items.h"
#include "scenario_builder/model/list_files.h"
#include "scenario_builder/model/sides.h"
#include "tests/scenario_builder/builder_fixture.h"

namespace builder {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// The choice box appears both after a failed write and on leaving a changed editor. In the second
// case its second button discards the changes.
constexpr int kTryAgain = ids::choice_box::kButtons[0];
constexpr int kGiveUp = ids::choice_box::kButtons[1];

// Each test starts with the scenario Isles open in its own folder. The reference scn is the live
// scenario in memory; what is on disk has to be read back separately, after a save where the
// editor does not write by itself.
class ScenarioEditors : public BuilderFixture {
protected:
    ScenarioEditors() { startWithScenario(); }

    static std::string own(std::string_view file) { return strf("scenario\\isles\\%s", file); }

    SCNFILE& scn = gScenario.scn;
};

TEST_F(ScenarioEditors, SidesKeepTheirNamesAndGoldUntilTheyLeaveThePlay) {
    using namespace ids::sides;
    paint(Tool::City, {20, 20});
    makeCapital(2, 0);
    // Both sides start closer to a limit than one step of gold, so a click must stop at the limit:
    // 3 goes to 0 and 32765 to 32767, the largest value of a signed 16-bit number.
    scn.sides[0].gold = 3;
    scn.sides[1].gold = 32765;
    chooseMenu(Command::Sides);
    clickButton(kLessGold[0]);
    clickButton(kMoreGold[1]);
    EXPECT_EQ(buttonState(kLessGold[0]), kButtonDisabled);

    // The name is typed before the side leaves the play. Its field then shows Not Used, and a
    // click into that field must not disturb the typed name, which returns with the side.
    fillField(kNames[3], "Back again");
    clickButton(kInPlay[3]);
    EXPECT_EQ(fieldText(kNames[3]), "Not Used");
    clickField(kNames[3]);
    clickButton(kOutOfPlay[3]);
    clickButton(kInPlay[2]);
    // Taking side 2 out of play does not touch its city while the editor is open. The saved file
    // shows the city neutral and the capital gone.
    EXPECT_EQ(scn.cities[0].owner, 2);
    // No other field is entered before Close, so this checks that a name still being typed is
    // taken as well.
    fillField(kNames[7], "Still typing");
    snapshot("builder-sides");
    clickButton(kClose);

    saveScenario();
    const SCNFILE saved = savedScenario("Isles");
    EXPECT_EQ(saved.sides[0].gold, 0);
    EXPECT_EQ(saved.sides[1].gold, 32767);
    EXPECT_EQ(saved.sideNames[2].str(), "Not Used");
    EXPECT_EQ(saved.sideNames[3].str(), "Back again");
    EXPECT_EQ(saved.sideNames[7].str(), "Still typing");
    EXPECT_EQ(saved.sides[2].capitalX, kNowhere);
    EXPECT_EQ(saved.cities[0].owner, kNeutralSide);
}

TEST_F(ScenarioEditors, MonstersChangeOnlyWithOk) {
    using namespace ids::monsters;
    // Cancel comes first, and whatever it failed to drop would show in the second round: the first
    // name would get another s and the last monster would be weakened twice.
    for (const int answer : {kCancel, kOk}) {
        chooseMenu(Command::Monsters);
        type("s");
        clickButton(kStronger[4]);
        clickButton(kWeaker[8]);
        EXPECT_EQ(buttonState(kStronger[4]), kButtonDisabled);
        fillField(kNames[8], "Wraith");
        snapshot("builder-monsters");
        clickButton(answer);
    }
    EXPECT_EQ(scn.monsterNames[0].str(), "Trolls");
    EXPECT_EQ(scn.monsterNames[8].str(), "Wraith");
    EXPECT_EQ(scn.monsterStrength[4], 9);
    EXPECT_EQ(scn.monsterStrength[8], 6);
}

// Gold counts in twos where battle and leader count in ones, so a change doubles or halves the
// bonus: leader 3 becomes gold 6 and back to battle 3. A power with a bonus starts at its lowest
// step, 1 or 2, one without has 0, and a battle bonus of 9 is cut to 3 before it becomes gold 6.
TEST(Items, TheBonusFollowsThePower) {
    const struct {
        ItemPower from;
        int bonus;
        ItemPower to;
        int expected;
    } cases[] = {{kPowerLeader, 3, kPowerGold, 6},   {kPowerGold, 6, kPowerBattle, 3},
                 {kPowerBattle, 2, kPowerLeader, 2}, {kPowerFlying, 0, kPowerBattle, 1},
                 {kNoPower, 0, kPowerGold, 2},       {kPowerGold, 4, kPowerMovement, 0},
                 {kPowerBattle, 9, kPowerGold, 6}};
    for (const auto& [from, bonus, to, expected] : cases) {
        ITEMREC item{"", from, bonus};
        setPower(item, to);
        EXPECT_EQ(item.type, to);
        EXPECT_EQ(item.bonus, expected) << from << " to " << to;
    }
}

TEST_F(ScenarioEditors, ANameBeingTypedGoesToItsOwnItem) {
    using namespace ids::items;
    using namespace ids::scrolling_rows;
    chooseMenu(Command::Items);
    snapshot("builder-items");
    key(kKeyEscape);
    EXPECT_EQ(readFile(own("isles.itm")), readFile("data\\newscen.itm"));

    // A count of zero leaves all rows empty, and an item without a power has its bonus buttons
    // disabled. The power is therefore chosen first. The file is four bytes long, which is checked
    // again after the failed write.
    writeText(own("isles.itm"), " 0\r\n");
    chooseMenu(Command::Items);
    EXPECT_EQ(buttonState(bonusButtons(0)[0]), kButtonDisabled);
    clickButton(powerButtons(0)[4]);
    clickButton(bonusButtons(0)[1]);
    fillField(kNames[0], "Deep Purse");
    // The name is still being typed when the rows move. It has to go to item 1, not to item 8,
    // which now stands in the same row.
    key(kKeyPageDown);
    EXPECT_EQ(shownText(kNumbers[0]), "8");
    key(kKeyEnd);
    clickButton(powerButtons(7)[1]);
    clickButton(bonusButtons(7)[2]);
    fillField(kNames[7], "Last");
    // The second step of the write fails, so the old file must still be there in full, and the
    // editor must keep its changes for the second try.
    dos::faults::failWriteStep(2);
    click(padArea(kClose).centre());
    EXPECT_EQ(readFile(own("isles.itm")).size(), 4u);
    clickButton(kTryAgain);

    // Spaces in a name are written as underscores. The empty items between the two are written
    // too, because an item is known by its place in the list.
    std::string expected = "39\r\nDeep_Purse           7 4\r\n";
    for (int item = 2; item < kItemCount; ++item) expected += "                     0 0\r\n";
    EXPECT_EQ(bytesText(readFile(own("isles.itm"))), expected + "Last                 2 3\r\n");
    EXPECT_EQ(dialogId(), 0);
}

// Hero names are a longer list than items: where one was scrolled to is no row of the other.
TEST_F(ScenarioEditors, ItemsOpenAtTheirTopWhereverHeroNamesWereScrolled) {
    using namespace ids::scrolling_rows;
    using namespace ids::items;
    chooseMenu(Command::HeroNames);
    key(kKeyEnd);
    // End puts the last name in the bottom row, so the top row shows the length of the list less
    // the rows, plus one.
    EXPECT_EQ(shownText(kNumbers[0]), strf("%d", kHeroNamesPerSide - kRowCount + 1));
    clickButton(ids::hero_names::kClose);
    dismissAll();
    chooseMenu(Command::Items);
    EXPECT_EQ(shownText(kNumbers[0]), "1");
    EXPECT_EQ(fieldText(kNames[0]), readItems()->front().name.str());
    key(kKeyEscape);
}

TEST_F(ScenarioEditors, OnlyChangedHeroListsAreWrittenAndAllOrNone) {
    using namespace ids::hero_names;
    using ids::scrolling_rows::kNames;
    const auto chooseSide = [&](int side) { click(shieldPlace(side) + Point{15, 18}); };
    writeText(own("heronam7.dat"), "#0 Ann\r\n#0 Bo\r\n");
    // Side 0 is out of play, so the later click on its shield must change nothing: the title still
    // names side 7, and the edits that follow belong to that side.
    scn.inPlay[0] = 0;
    const auto edit = [&] {
        chooseMenu(Command::HeroNames);
        chooseSide(1);
        fillField(kNames[0], "Typed");
        snapshot("builder-heroes");
        chooseSide(7);
        chooseSide(0);
        EXPECT_EQ(shownText(kSideName), "Editing names for Night Court");
        clickButton(kWomen[0]);
        // The leading space makes this name count as empty, so Bo disappears from the file and Ann
        // is left alone.
        fillField(kNames[1], " dropped");
    };

    const auto before = contents("scenario\\isles");
    edit();
    // Lists 1 and 7 are both changed, but just the file of 7 fails. After giving up, the folder
    // must be as before, without a new file for list 1 either.
    dos::faults::failOpen("heronam7.dat");
    clickButton(kClose);
    clickButton(kGiveUp);
    EXPECT_EQ(dialogId(), 0);
    EXPECT_EQ(contents("scenario\\isles"), before);

    dos::faults::clear();
    edit();
    clickButton(kClose);
    EXPECT_THAT(dismissAll(), ElementsAre("Warning: Night Court hero set has / less than the "
                                          "required 8 hero names."));
    // The number in front of a name tells men from women: the click on the women's button turned
    // Ann's 0 into 1.
    EXPECT_EQ(bytesText(readFile(own("heronam7.dat"))), "#1 Ann\r\n");
    // Side 1 had no file of its own, so its list started from the standard names and is now
    // written whole with the one change. That is the single new file in the folder; the list of
    // side 7 was there already.
    HeroNames names = parseHeroNames(bytesText(readFile("data\\heronam1.dat")));
    names[0].name = "Typed";
    EXPECT_EQ(bytesText(readFile(own("heronam1.dat"))), formatHeroNames(names));
    EXPECT_EQ(contents("scenario\\isles").size(), before.size() + 1);
}

TEST_F(ScenarioEditors, AFileThatCannotBeReadIsNotTakenForEmpty) {
    // The signpost gives the sign commands something to work on, and the two files written next
    // make the failure hit the scenario's own copies.
    paint(Tool::Plain, {20, 20});
    paint(Tool::Signpost, {20, 20});
    writeText(own("heronam3.dat"), "#0 Ann\r\n");
    writeText(own("sceninfo.dat"), "The Isles");
    const auto before = contents("scenario\\isles");
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"ISLES.ITM", [&] { chooseMenu(Command::Items); }},
        {"ISLES.ITM", [&] { key(kReportKey); }},
        {"HERONAM3.DAT", [&] { chooseMenu(Command::HeroNames); }},
        {"SCENINFO.DAT", [&] { chooseMenu(Command::Description); }},
        {"ISLES.SGN",
         [&] {
             inspect({20, 20});
         }},
        {"ISLES.SGN", [&] {
             chooseMenu(Command::UnnamedSigns);
             answer(true);
         }}};
    // Each command must end in one message that names the file, with no dialog left open, because
    // an editor showing an empty list could later save it over the real one. The failure is lifted
    // before the next command.
    for (const auto& [file, command] : cases) {
        dos::faults::failOpen(file);
        command();
        EXPECT_THAT(dismissAll(), ElementsAre(HasSubstr(strf("read SCENARIO\\ISLES\\%s", file))));
        ASSERT_EQ(dialogId(), 0) << file;
        dos::faults::clear();
    }
    EXPECT_EQ(contents("scenario\\isles"), before);
}

// A save would write back only what was read, so a file that holds more is not opened.
TEST_F(ScenarioEditors, ADamagedListFileIsNotOpened) {
    // The count promises two items, but the second line is none; in the hero list the middle line
    // lacks its mark. The lines around them are well formed, so a lenient reader would take the
    // files and lose those lines.
    writeText(own("isles.itm"), " 2\r\nKey                  7 6\r\nA line of its own\r\n");
    writeText(own("heronam3.dat"), "#0 Ann\r\nOrm the Pale\r\n#1 Ylva\r\n");
    const auto before = contents("scenario\\isles");
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"ISLES.ITM", [&] { chooseMenu(Command::Items); }},
        {"ISLES.ITM", [&] { key(kReportKey); }},
        {"HERONAM3.DAT", [&] { chooseMenu(Command::HeroNames); }}};
    for (const auto& [file, command] : cases) {
        command();
        EXPECT_THAT(
            dismissAll(),
            ElementsAre(strf("Nothing has been changed! / SCENARIO\\ISLES\\%s is damaged.", file)));
        ASSERT_EQ(dialogId(), 0) << file;
    }
    EXPECT_EQ(contents("scenario\\isles"), before);
}

TEST_F(ScenarioEditors, TheDescriptionIsWrittenByOkAlone) {
    using namespace ids::description;
    // Cancel comes before OK, so the check at the start of the second round shows that Cancel
    // wrote no file.
    for (const int answer : {kCancel, kOk}) {
        EXPECT_FALSE(exists(own("sceninfo.dat")));
        chooseMenu(Command::Description);
        fillField(kFields[0], "The Isles");
        // Shift and Tab in the first field go round to the last, so the next text lands in the
        // fifth line and the lines between stay empty.
        key(kKeyShiftTab);
        type("The last line");
        snapshot("builder-description");
        clickButton(answer);
    }
    const SCENINFO expected{"The Isles", {"", "", "", "", "The last line"}};
    EXPECT_EQ(bytesText(readFile(own("sceninfo.dat"))), bytesText(bytesOf(expected)));
}

TEST_F(ScenarioEditors, PropertiesRenameAndLockButLeaveTheTerrainSetFree) {
    using namespace ids::properties;
    chooseMenu(Command::Properties);
    fillField(kNames[0], "The Far Isles");
    // This field is still being edited when Close is clicked, and its text must be kept all the
    // same.
    fillField(kNames[1], "Still being typed");
    snapshot("builder-properties");
    clickButton(kClose);
    saveScenario();
    const auto info = readRecord<common::SCENARIO_INFO>(own("scenario.dat"));
    EXPECT_EQ(info.listname.str(), "The Far Isles");
    EXPECT_EQ(info.longname.str(), "Still being typed");

    chooseMenu(Command::Properties);
    // The lock is the absence of user.dat: locking removes the file at once and unlocking writes
    // it again, without a save of the scenario.
    clickButton(kLock);
    EXPECT_FALSE(exists(own("user.dat")));
    EXPECT_EQ(buttonState(kImportPicture), kButtonDisabled);
    const std::string ice = longSetName(common::SetKind::Terrain, "iceworld");
    // The terrain set stays open to change in a locked scenario, and the choice goes straight to
    // terrname.dat.
    click(padArea(kTerrainPad).centre());
    pick(ice);
    snapshot("builder-properties-locked");
    EXPECT_EQ(shownText(kTerrainType), "Terrain type:  " + ice);
    EXPECT_EQ(common::readNameFile(own("terrname.dat")), "iceworld");
    clickButton(kClose);

    for (const Command command :
         {Command::Sides, Command::Capitals, Command::Items, Command::HeroNames, Command::Monsters,
          Command::Description, Command::AllCities, Command::AllRuins, Command::AllSigns}) {
        // A locked scenario answers these commands with a message and opens no dialog.
        chooseMenu(command);
        EXPECT_THAT(dismissAll(), ElementsAre(StartsWith("Scenario is locked!")));
        EXPECT_EQ(dialogId(), 0);
    }

    chooseMenu(Command::Properties);
    // The failure is used up by the first click, so the second one succeeds without anything being
    // cleared. After the first, the scenario is still locked and the button still there to be
    // clicked.
    dos::faults::failWriteStep(1);
    clickButton(kUnlock);
    EXPECT_THAT(dismissAll(), ElementsAre(HasSubstr("Cannot write")));
    clickButton(kUnlock);
    EXPECT_EQ(readText(own("user.dat")), "1");
}

TEST_F(ScenarioEditors, OnlyAWholePictureOfTheRightSizeReplacesTheOldOne) {
    using namespace ids::properties;
    const Bytes standard = readFile("data\\scenario.pcx");
    Bytes other = standard;
    // One changed bit in the last byte leaves the size and the header alone, so the picture is
    // still accepted but can be told from the standard one.
    other.back() ^= 4;
    writeFile("other.pcx", other);
    // The header is whole and the picture behind it cut short, so a look at the header alone would
    // let this file in.
    writeFile("cut.pcx", ByteView(standard).first(1000));
    chooseMenu(Command::Properties);
    const std::pair<const char*, const char*> refusals[] = {
        {"none.pcx", "it could not be found."},
        {"vexa3.err", "it is not a PCX file."},
        {"cut.pcx", "it is not a PCX file."},
        {"example.pcx", "it is not 264 x 225 pixels in size."}};
    for (const auto& [name, reason] : refusals) {
        clickButton(kImportPicture);
        answerWith(name);
        EXPECT_THAT(dismissAll(),
                    ElementsAre(strf("Did not import file %s / because %s", name, reason)));
    }
    // The folder in the name limits the failure to the scenario's own picture: the source can
    // still be read, and the write is what fails. The old picture must survive it.
    dos::faults::failOpen("isles\\scenario.pcx");
    clickButton(kImportPicture);
    answerWith("other.pcx");
    EXPECT_THAT(dismissAll(), ElementsAre(HasSubstr("Cannot write")));
    EXPECT_EQ(readFile(own("scenario.pcx")), standard);

    dos::faults::clear();
    clickButton(kImportPicture);
    answerWith("other.pcx");
    EXPECT_EQ(readFile(own("scenario.pcx")), other);
    clickButton(kDefaultPicture);
    EXPECT_EQ(readFile(own("scenario.pcx")), standard);
}

TEST_F(ScenarioEditors, SystemInformationTakesItsWordsFromTheTextFile) {
    using namespace ids::system_info;
    chooseMenu(Command::About);
    snapshot("builder-about");
    EXPECT_EQ(shownText(ids::about::kVersion), "Plurex Version 2.2");
    key(kKeyEnter);

    chooseMenu(Command::SystemInformation);
    snapshot("builder-system");
    EXPECT_EQ(shownText(kConventional[2]), "640 KB");
    EXPECT_EQ(shownText(kVersion), "Scenario Builder 2.2");
    EXPECT_NE(shownText(kEditionLines[2]), "");
    key(kKeyEnter);

    // The new file has a single line, and that line holds percent signs. The number is shown
    // without its unit and the version stays empty. The words are read when the dialog opens, so
    // the change works without a restart.
    writeText("data\\qkscen.tex", "%s%n\r\n");
    chooseMenu(Command::SystemInformation);
    EXPECT_EQ(shownText(kConventional[2]), "640");
    EXPECT_EQ(shownText(kVersion), "");
}

// Every dialog that a command opens, with a text typed first where it asks for one, and the
// variant picker. An editor of a set leaves at once while nothing was changed.
TEST_F(ScenarioEditors, OneEscapeCancelsOrClosesEveryDialog) {
    const rig::FolderContents before = contents("");
    // These commands open no dialog, so the check for one below would fail on them.
    constexpr Command kNoDialog[] = {Command::Save, Command::Quit, Command::RebuildStrategicMap,
                                     Command::SmoothView};
    // The commands are walked by number up to UseShieldSet, so one added after it is not covered
    // until this limit is moved.
    for (int code = 1; code <= static_cast<int>(Command::UseShieldSet); ++code) {
        const auto command = static_cast<Command>(code);
        if (std::ranges::count(kNoDialog, command)) continue;
        chooseMenu(command);
        const int opened = dialogId();
        ASSERT_NE(opened, 0) << "command " << code;
        // With a text already typed, Escape still has to close the box and not just empty the
        // field.
        if (opened == ids::string_box::kDialog) type("zq");
        key(kKeyEscape);
        ASSERT_EQ(dialogId(), 0) << "command " << code << ", dialog " << opened;
    }
    EXPECT_THAT(dismissAll(), testing::IsEmpty());
    // Opening and leaving the dialogs may leave temporary files behind, but no other file may be
    // added, changed or removed.
    EXPECT_THAT(rig::differences(before, contents("")), testing::Each(testing::EndsWith(".TMP")));

    using ids::main_screen::kShowVariants, ids::main_screen::kHideVariants,
        ids::main_screen::kToolButtons;
    selectTool(Tool::Hills);
    clickButton(kShowVariants);
    key(kKeyEscape);
    // Escape puts the variant picker away and keeps the chosen tool. The last click opens the
    // picker again, which would not work if it still counted as open.
    EXPECT_EQ(buttonState(kToolButtons[Tool::Hills]), kButtonChosen);
    EXPECT_NE(buttonState(kHideVariants), kButtonUp);
    clickButton(kShowVariants);
}

TEST_F(ScenarioEditors, AChangedSetEditorAsksWhatToDoOnEscape) {
    const std::pair<Command, std::function<void()>> changes[] = {
        {Command::EditArmySet, [&] { clickButton(ids::army_editor::kStepButtons[1]); }},
        {Command::EditArmySet,
         [&] {
             // This change is made in a dialog inside the army editor. Keeping the picture there
             // must mark the whole set as changed.
             clickButton(ids::army_editor::kEditPicture);
             clickButton(ids::army_picture::kClear);
             clickButton(ids::army_picture::kKeep);
         }},
        {Command::EditBoat, [&] { clickButton(ids::army_picture::kClear); }},
        {Command::EditCitySet,
         [&] {
             clickButton(ids::city_picture::kClear);
             answer(true);
         }},
    };
    for (const auto& [command, change] : changes) {
        SCOPED_TRACE(static_cast<int>(command));
        chooseMenu(command);
        change();
        key(kKeyEscape);
        ASSERT_EQ(dialogId(), ids::choice_box::kDialog);
        // Escape in the question itself answers neither way: it leads back to the editor with the
        // change still in place. The next Escape therefore asks again, and this time the change is
        // discarded.
        key(kKeyEscape);
        EXPECT_NE(dialogId(), ids::choice_box::kDialog) << "back in the editor";
        EXPECT_NE(dialogId(), 0);
        key(kKeyEscape);
        clickButton(kGiveUp);
        EXPECT_EQ(dialogId(), 0);
        // Opened once more, the editor must leave on the first Escape without a question, which
        // shows that the discarded change did not stay in memory.
        chooseMenu(command);
        key(kKeyEscape);
        EXPECT_EQ(dialogId(), 0) << "discarded, and unchanged again";
    }
}

}  // namespace
}  // namespace builder
