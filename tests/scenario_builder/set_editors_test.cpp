// Creating army and city sets, and editing their records and pictures.
#include "library/ui/layers.h"
#include "library/ui/records.h"
#include "platform/base/text.h"
#include "platform/kit/pcx.h"
#include "scenario_builder/files/sets.h"
#include "scenario_builder/ids/army_editor.h"
#include "scenario_builder/ids/boxes.h"
#include "scenario_builder/ids/picture_editors.h"
#include "scenario_builder/model/army_rules.h"
#include "scenario_builder/model/picture.h"
#include "scenario_builder/view/sprites.h"
#include "tests/scenario_builder/builder_fixture.h"

namespace builder {
namespace {

namespace army = ids::army_editor;
namespace chooser = ids::army_chooser;
namespace figure = ids::army_picture;
namespace city = ids::city_picture;
using rig::Button;
using rig::differences;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// These three are indexes into choice_box::kButtons, so they must follow the order of the buttons
// there.
constexpr int kSave = 0;
constexpr int kDiscard = 1;
constexpr int kStay = 2;
// A palette entry. It is also the colour that variant 3 is expected to show for the side
// placeholder.
constexpr int kRed = 53;

// Most tests make a set of their own, edit it by clicks and keys, and compare the saved files with
// the default set after the same change made directly on its pixels or records. That comparison
// shows both that the edit arrived and that nothing else moved.
class SetEditors : public BuilderFixture {
protected:
    // The typed name is cut at the space and its case is put right, so "mINE 2" becomes Mine. The
    // new set is also bound to the scenario, so the editors opened later work on it. A failed
    // ASSERT leaves only this helper, not the test.
    void startWithOwnSet(Command create) {
        startWithScenario();
        chooseMenu(create);
        answerWith("mINE 2");
        ASSERT_THAT(dismissAll(), ElementsAre(HasSubstr("set \"Mine\" has been created!")));
    }

    // All three editors close by the same button.
    void closeWith(int choice) {
        // The choice box opens only when there is something to save, so this must follow an edit;
        // a test that expects a quiet close clicks the close button alone.
        clickButton(army::kClose);
        clickButton(ids::choice_box::kButtons[choice]);
    }

    // A failed save shows two boxes in this order: what was not saved, and then the advice to save
    // it again.
    void expectUnsaved() {
        EXPECT_THAT(dismissAll(),
                    ElementsAre(HasSubstr("has not been saved!"), HasSubstr("Save it again")));
    }

    // The index counts cells of the grid, not records. The grid leaves out the boat, which is
    // record 5, so cell 5 shows record 6, while cells 0 to 4 agree with their records.
    void selectType(int index) { click(army::kGrid.cell(index).centre()); }
    void takeColour(const PixelItems& items, int entry) {
        click(items.palette.cell(entry).centre());
    }
    // Turns a pixel of the edited picture into the screen point at the middle of its enlarged
    // cell, for clicks and drags.
    static Point spot(const PixelItems& items, Point at) { return items.zoom.cell(at).centre(); }

    PcxPicture sheet(std::string_view path) const { return decodePcx(readFile(path)).value(); }
    PcxPicture armySheet(std::string_view set, int variant) const {
        return sheet("army\\" + common::fileOfSet(set, armySheetEnding(variant) + ".pcx"));
    }
    PcxPicture citySheet(std::string_view set, int index) const {
        return sheet("city\\" + common::fileOfSet(set, strf("%d.pcx", index)));
    }

    // Each variant of the set Mine must be that of Valdren after `change`.
    void expectArmySheets(const std::function<void(Surface, int variant)>& change) const {
        // The loop covers every variant, so a change must also state where it does nothing. Pixels
        // are compared and not file bytes, which leaves the way a picture is packed out of it.
        for (int variant = 0; variant < kVariantCount; ++variant) {
            PcxPicture expected = armySheet("valdren", variant);
            change(expected.surface(), variant);
            EXPECT_TRUE(armySheet("mine", variant).pixels == expected.pixels) << variant;
        }
    }

    // Returns positions within the range and not button ids, so ElementsAre(i) says that button i
    // is chosen and no other.
    static std::vector<int> chosenOf(common::IdRange ids) {
        std::vector<int> chosen;
        for (int i = 0; i < ids.count; ++i) {
            if (buttonState(ids[i]) == kButtonChosen) chosen.push_back(i);
        }
        return chosen;
    }
    // A button that is already chosen is left alone, so that a second click cannot alter it.
    void choose(int id) {
        if (buttonState(id) != kButtonChosen) clickButton(id);
    }
};

TEST_F(SetEditors, ANewSetIsACopyEvenOfOneOnTheDisc) {
    // Read before the folders are removed, as the yardstick for the copy. From here on the default
    // sets exist only on the disc.
    const rig::FolderContents armies = contents("army\\valdren");
    removePath("army");
    removePath("city");
    startWithScenario();
    for (const auto& [create, edit, folder] :
         {std::tuple{Command::CreateArmySet, Command::EditArmySet, "army"},
          std::tuple{Command::CreateCitySet, Command::EditCitySet, "city"}}) {
        chooseMenu(edit);
        EXPECT_THAT(dismissAll(), ElementsAre(HasSubstr("is not installed")));
        // A leading space is illegal, VALDREN is taken although the set is only on the disc, and
        // "2nd.x" is cut at the dot.
        for (const auto& [typed, message] : {std::pair{" elves", "Illegal"},
                                             {"VALDREN", "already exists"},
                                             {"2nd.x", "\"2nd\" has been created"}}) {
            chooseMenu(create);
            answerWith(typed);
            EXPECT_THAT(dismissAll(), ElementsAre(HasSubstr(message)));
        }
        // The length of 4 takes in the closing zero, which a plain literal would drop.
        EXPECT_EQ(readText(strf("scenario\\isles\\%sname.dat", folder)), std::string("2nd", 4));
    }
    for (const auto& [name, bytes] : armies) {
        const Text<20> longName = "2nd";
        // The copy is byte for byte the same except for the long name, which becomes the new set's
        // name in a field of twenty bytes. Cutting seven characters off a file name removes
        // VALDREN and leaves the ending.
        const Bytes expected =
            name.ends_with("ARM") ? Bytes(longName.chars, longName.chars + 20) : bytes;
        EXPECT_TRUE(readFile("army\\2nd\\2nd" + name.substr(7)) == expected) << name;
    }
    EXPECT_EQ(contents("city\\2nd").size(), 4);
}

TEST_F(SetEditors, AFailedCreationLeavesNothingBehind) {
    startWithScenario();
    for (const Command create : {Command::CreateArmySet, Command::CreateCitySet}) {
        const auto all = [&] {
            return std::array{contents("army"), contents("city"), contents("scenario")};
        };
        const auto before = all();
        // The first failure strikes among the pictures, the second when the scenario's name file
        // is written, by which time the set itself is there. In both cases whatever was already
        // made has to go again.
        for (const char* ending : {"mine2.pcx", "name.dat"}) {
            chooseMenu(create);
            // The fault is set once the dialog is open and cleared before the message is
            // dismissed, so it covers just the creation.
            dos::faults::failOpen(ending);
            answerWith("mine");
            dos::faults::clear();
            EXPECT_THAT(dismissAll(), ElementsAre(HasSubstr("has not been created!")));
            EXPECT_TRUE(all() == before) << ending;
        }
    }
    // Both names are checked at once: neither failed creation may have bound its set.
    EXPECT_EQ(lowerCase(gArmySetName + gCitySetName), "valdrenvaldren");
}

TEST_F(SetEditors, SavesExactlyTheChangedRecords) {
    using namespace army;
    startWithOwnSet(Command::CreateArmySet);
    const rig::FolderContents before = contents("army");
    ArmyRecords expected = gArmies;
    chooseMenu(Command::EditArmySet);
    EXPECT_EQ(buttonState(kMoveUp), kButtonDisabled);

    selectType(5);  // the boat before it is not listed
    // Together these raise the strength by one, lower the move by one and make the army fly, as
    // the expected record below states.
    for (const int id : {kStepButtons[1], kStepButtons[2], kMoveButtons[MoveBonus::Flies]}) {
        clickButton(id);
    }
    choose(kEffectButtons[Combat::Siege]);
    clickButton(kKindButtons[KindChange::MakeAlly]);
    fillField(kNameField, "Marsh Wisps");
    clickButton(kMoveDown);
    snapshot("builder-army-set");
    // The right side is built in full before it is assigned, so it still reads the old values.
    // Fields that are not listed become zero, so an earlier bonus must be gone, and build changes
    // its sign.
    expected[6] = {.type = 6,
                   .name = "Marsh Wisps",
                   .strength = expected[6].strength + 1,
                   .time = expected[6].time,
                   .cost = expected[6].cost,
                   .move = expected[6].move - 1,
                   .build = -expected[6].build,
                   .stackBonus = {1, 1, 1, 1},
                   .kind = kKindAlly,
                   .flies = 1};
    // Moving down exchanges the two records entirely, type included: record 7 now holds the Marsh
    // Wisps with type 6.
    std::swap(expected[6], expected[7]);

    // Cell 26 is the last that may be moved, because the hero in cell 27 keeps his place.
    selectType(26);
    EXPECT_EQ(buttonState(kMoveDown), kButtonDisabled);
    selectType(27);
    for (const int id : {kMoveUp, kMoveDown, kStepButtons[5], kKindButtons[0], kMoveButtons[1],
                         kEffectButtons[2]}) {
        EXPECT_EQ(buttonState(id), kButtonDisabled) << "for the hero, button " << id;
    }
    // Staying must leave the editor open with its edits, or the second close would have nothing to
    // save.
    closeWith(kStay);
    closeWith(kSave);
    EXPECT_THAT(dismissAll(), ElementsAre("Your army set has been saved!"));
    // The pictures were not touched, so only the record file may differ.
    EXPECT_THAT(differences(before, contents("army")), ElementsAre("MINE/MINE.DAT"));
    EXPECT_TRUE(std::ranges::equal(readFile("army\\mine\\mine.dat"), bytesOf(expected)));
}

TEST_F(SetEditors, EveryBonusIsShownAsItWasChosen) {
    using namespace army;
    startWithScenario();
    chooseMenu(Command::EditArmySet);
    // Returns false for a disabled button, so the loops below count only the choices on offer.
    // Otherwise exactly the chosen button of its group must be lit.
    const auto chooseAndCheck = [&](common::IdRange ids, int index) {
        if (buttonState(ids[index]) == kButtonDisabled) return false;
        choose(ids[index]);
        EXPECT_THAT(chosenOf(ids), ElementsAre(index));
        return true;
    };
    for (int bonus = 0; bonus < kMoveButtons.count; ++bonus) {
        EXPECT_TRUE(chooseAndCheck(kMoveButtons, bonus));
    }
    // An effect with five places and three amounts gives 15 states, and two of them give 30. With
    // the 3 and the 5 added, a normal army has 38 states, and an ally has 3 + 2 = 5.
    for (const int expectedStates : {2 * 5 * 3 + 3 + 5, 3 + 2}) {
        int states = 0;
        for (int effect = 0; effect < kEffectButtons.count; ++effect) {
            if (!chooseAndCheck(kEffectButtons, effect)) continue;
            for (int place = 0; place < kPlaceButtons.count; ++place) {
                const bool placed = chooseAndCheck(kPlaceButtons, place);
                // An effect that offers no places still needs one pass to count its amounts, and
                // kEverywhere stands in for it.
                if (!placed && place != kEverywhere) continue;
                int amounts = 0;
                for (int amount = 0; amount < kAmountButtons.count; ++amount) {
                    amounts += chooseAndCheck(kAmountButtons, amount);
                    // Choosing a place or an amount must not switch the effect, nor light a place
                    // that is not on offer.
                    EXPECT_THAT(chosenOf(kEffectButtons), ElementsAre(effect));
                    EXPECT_EQ(buttonState(kPlaceButtons[place]) == kButtonChosen, placed);
                }
                // A state without a choice of amounts counts as one.
                states += std::max(amounts, 1);
            }
        }
        EXPECT_EQ(states, expectedStates);
        // Turns the army into an ally for the second round; after that round it is one already and
        // nothing is clicked.
        if (gArmies[0].kind == kKindNormal) clickButton(kKindButtons[KindChange::MakeAlly]);
    }
}

TEST_F(SetEditors, PaintsOneVariantOrAllAndCopiesFromAnotherSet) {
    using namespace figure;
    startWithOwnSet(Command::CreateArmySet);
    chooseMenu(Command::EditArmySet);
    clickButton(army::kEditPicture);
    click(kVariantsArea.origin() + kVariants.cell(3).centre());
    takeColour(kItems, 21);
    // The drag runs past the picture's edge. The expected sheet has nothing to the right of column
    // 31, so the neighbouring picture in the sheet stays as it was.
    drag(spot(kItems, {0, 0}), {spot(kItems, {40, 0})});
    key('c');
    click(spot(kItems, {31, 0}), Button::Right);
    key(kKeyEnter);

    selectType(27);
    clickButton(army::kEditPicture);
    click(kHeroPictures.cell(1).centre());
    clickButton(kAllVariants);
    key('g');
    snapshot("builder-army-picture");
    clickButton(kClear);
    takeColour(kItems, kSidePlaceholder);
    // The shift to the south-east moves these pixels from {1, 1} and {2, 1} to {2, 2} and {3, 2},
    // and {4, 1} to {5, 2}. The one at {31, 5} leaves the picture and is gone.
    drag(spot(kItems, {1, 1}), {spot(kItems, {2, 1})});
    click(kItems.backgrounds.cell(7).centre());
    takeColour(kItems, 127);
    click(spot(kItems, {4, 1}));
    click(spot(kItems, {31, 5}));
    clickButton(kShiftButtons[kSouthEast]);
    clickButton(kKeep);

    selectType(1);
    clickButton(army::kEditPicture);
    clickButton(kCopyType);
    clickButton(chooser::kPickSet);
    // The source is Valdren on disk and not the set being edited, so type 1 receives the heroine
    // as she was before the changes above.
    pick("Valdren");
    click(chooser::kLastRow.cell(1).centre());
    snapshot("builder-army-chooser");
    clickButton(chooser::kOk);
    clickButton(kKeep);

    selectType(2);
    clickButton(army::kEditPicture);
    // Cancel has to throw this away, so the expected sheets say nothing of type 2.
    clickButton(kClear);
    clickButton(kCancel);
    closeWith(kSave);

    expectArmySheets([](Surface sheet, int variant) {
        const Rect heroine = unitCell(kHeroType + 1);
        if (variant == 3) {
            sheet.fill({0, 0, 31, 1}, 21);
            sheet.plot({31, 0}, 0);
        }
        // Copied before the heroine is cleared in the next line; the other way round, type 1 would
        // be expected empty.
        Picture(sheet, heroine).copyTo(sheet, unitCell(1).origin());
        sheet.fill(heroine, 0);
        // One entry for each variant: the placeholder painted once into all variants turns into
        // the colour of each. Variant 9 shows only one of the two pixels.
        constexpr int kColours[] = {255, 60, 57, 53, 71, 21, 9, 1, 38, 255};
        sheet.fill({heroine.x + 2, heroine.y + 2, variant == 9 ? 1 : 2, 1}, kColours[variant]);
        sheet.plot(heroine.origin() + Point{5, 2}, 1);
    });
}

TEST_F(SetEditors, AFillStopsAtADiagonalAndTheBoatSavesItself) {
    using namespace figure;
    startWithOwnSet(Command::CreateArmySet);
    chooseMenu(Command::EditBoat);
    snapshot("builder-boat-picture");
    clickButton(kClear);
    takeColour(kItems, 1);
    // The two pixels meet only at a corner and shut {0, 0} off. A fill that passed diagonally
    // would reach {1, 1} and flood the rest of the cleared picture.
    click(spot(kItems, {1, 0}));
    click(spot(kItems, {0, 1}));
    type("f\t");
    takeColour(kItems, kRed);
    // Red was taken last, yet no red is expected: between the two tabs this click takes up the
    // colour at {1, 0}, and the fill at {0, 0} then uses it. Afterwards the fill tool is the
    // chosen one again.
    click(spot(kItems, {1, 0}));
    key(kKeyTab);
    click(spot(kItems, {0, 0}));
    EXPECT_THAT(chosenOf(kItems.toolButtons), ElementsAre(1));
    closeWith(kSave);
    expectArmySheets([](Surface sheet, int variant) {
        if (variant != 0) return;
        const Rect boat = unitCell(kBoatType);
        sheet.fill(boat, 0);
        sheet.fill({boat.x, boat.y, 2, 1}, 255);
        sheet.plot({boat.x, boat.y + 1}, 255);
    });
}

TEST_F(SetEditors, DiscardingAndFailingChangeNoFile) {
    startWithOwnSet(Command::CreateArmySet);
    const rig::FolderContents before = contents("army");
    const auto edit = [&] {
        fillField(army::kNameField, "Nobody");
        clickButton(army::kEditPicture);
        clickButton(figure::kClear);
        // Keep only hands the picture back to the army editor. Files are written when that is
        // closed with kSave.
        clickButton(figure::kKeep);
    };
    chooseMenu(Command::EditArmySet);
    const Bytes unedited = pixels(army::kPictureArea);
    edit();
    EXPECT_NE(pixels(army::kPictureArea), unedited);
    closeWith(kDiscard);
    chooseMenu(Command::EditArmySet);
    EXPECT_EQ(pixels(army::kPictureArea), unedited);
    EXPECT_EQ(fieldText(army::kNameField), "Spear Levy");

    edit();
    // One sheet that cannot be opened fails the entire save, and no other file of the set may have
    // changed either.
    dos::faults::failOpen("mines.pcx");
    closeWith(kSave);
    dos::faults::clear();
    expectUnsaved();
    EXPECT_THAT(differences(before, contents("army")), IsEmpty());

    // The edits outlast a load and the loss of their files, and a new set takes them along.
    const Bytes oldSheet = readFile("army\\mine\\mine0.pcx");
    openScenario("Isles");
    // With these files gone, the new set can only take its records and its first sheet from
    // memory.
    for (const char* ending : {"0.pcx", ".dat"}) removePath(strf("army\\mine\\mine%s", ending));
    chooseMenu(Command::CreateArmySet);
    answerWith("rescue");
    // Reading a single ARMYREC takes the first record, the one that was renamed.
    EXPECT_EQ(readRecord<ARMYREC>("army\\rescue\\rescue.dat").name.view(), "Nobody");
    EXPECT_NE(readFile("army\\rescue\\rescue0.pcx"), oldSheet);
}

TEST_F(SetEditors, UnsavedCitiesGoIntoANewSetButIntoNoOther) {
    startWithOwnSet(Command::CreateCitySet);
    const auto failToSave = [&](int side) {
        chooseMenu(Command::EditCitySet);
        clickButton(city::kSideButtons[side]);
        clickButton(city::kClear);
        answer(true);
        dos::faults::failOpen("1.pcx");
        closeWith(kSave);
        dos::faults::clear();
        expectUnsaved();
    };
    failToSave(1);
    openScenario("Isles");
    chooseMenu(Command::CreateCitySet);
    answerWith("rescue");
    dismissAll();
    PcxPicture expected = citySheet("mine", 0);
    // Each side takes up 80 pixels of the first sheet, so side 1 starts at x = 80.
    expected.surface().fill({80, 0, 80, 80}, 0);
    EXPECT_TRUE(citySheet("rescue", 0).pixels == expected.pixels);

    const rig::FolderContents before = contents("city");
    // The edit now belongs to Rescue, the set bound last. Choosing Mine has to drop it, which is
    // why the editor then closes without a question.
    failToSave(2);
    chooseMenu(Command::UseCitySet);
    pick("Mine");
    dismissAll();
    chooseMenu(Command::EditCitySet);
    clickButton(city::kClose);
    EXPECT_EQ(dialogId(), 0) << "nothing to save";
    EXPECT_THAT(differences(before, contents("city")), IsEmpty());
}

TEST_F(SetEditors, NoEditorOpensForALockedScenario) {
    startWithScenario();
    removePath("scenario\\isles\\user.dat");
    for (const auto& [command, what] : {std::pair{Command::EditArmySet, "armies"},
                                        {Command::EditBoat, "boats"},
                                        {Command::EditCitySet, "cities"}}) {
        chooseMenu(command);
        EXPECT_THAT(dismissAll(), ElementsAre(HasSubstr(strf("You cannot edit %s!", what))));
        EXPECT_EQ(g_dialogLevel, 0);
    }
    // New sets can still be made, but they are not bound: the scenario folder, name files
    // included, stays the same.
    const rig::FolderContents before = contents("scenario");
    for (const Command create : {Command::CreateArmySet, Command::CreateCitySet}) {
        chooseMenu(create);
        answerWith("mine");
        EXPECT_THAT(dismissAll(), ElementsAre(HasSubstr("has been created!")));
    }
    EXPECT_THAT(differences(before, contents("scenario")), IsEmpty());
}

// Clearing both names leaves nothing to copy from. Armies then refuse, while a new city set is
// made from the three pictures in picts. A name that is taken is refused even so.
TEST_F(SetEditors, WithoutASetOnlyCitiesHaveATemplate) {
    startWithScenario();
    gArmySetName.clear();
    gCitySetName.clear();
    chooseMenu(Command::EditArmySet);
    EXPECT_THAT(dismissAll(), ElementsAre(HasSubstr("No army set is defined.")));
    for (const auto& [create, typed, message] :
         {std::tuple{Command::CreateArmySet, "mine", "no army set to copy"},
          {Command::CreateCitySet, "valdren", "already exists"},
          {Command::CreateCitySet, "mine", "has been created!"}}) {
        chooseMenu(create);
        answerWith(typed);
        EXPECT_THAT(dismissAll(), ElementsAre(HasSubstr(message)));
    }
    for (int index = 0; index < 3; ++index) {
        EXPECT_TRUE(citySheet("mine", index).pixels ==
                    sheet(strf("picts\\cityset%d.pcx", index)).pixels);
    }
}

TEST_F(SetEditors, ADamagedSetAndTheEdgesOfPadsDoNoHarm) {
    ARMYREC odd{.type = 999};
    // Twenty letters leave no room for a closing zero, so the editor has to stop by itself and
    // shows 19 of them.
    odd.name.fill(std::string(20, 'W'));
    writeFile("army\\valdren\\valdren.dat", bytesOf(std::array{ARMYREC{.type = kBoatType}, odd}));
    startWithScenario();
    // Presses in a pad's corner and drags to one pixel outside it, to one past the far corner, and
    // to the right and bottom edges themselves, where an index could run over.
    const auto sweep = [&](std::initializer_list<int> pads) {
        for (const int pad : pads) {
            const Rect area = padArea(pad);
            const Point last{area.right(), area.bottom()};
            drag(area.origin(), {area.origin() - Point{1, 1}, last + Point{1, 1}, last});
        }
    };
    chooseMenu(Command::EditArmySet);
    EXPECT_EQ(fieldText(army::kNameField), std::string(19, 'W'));
    sweep({army::kGridPad});
    clickButton(army::kEditPicture);
    sweep({4, 3, 2, 1, 5, 6});
    clickButton(figure::kCopyType);
    sweep({1, 2, 3, 4});
    // Spoilt only after the editor has opened, so first the copy fails, with the chooser staying
    // open, and later the boat editor refuses to start.
    writeText("army\\valdren\\valdren3.pcx", "no picture");
    clickButton(chooser::kOk);
    EXPECT_THAT(dismissAll(), ElementsAre(HasSubstr("cannot be copied")));
    clickButton(chooser::kCancel);
    clickButton(figure::kCancel);
    // This makes a change, without which closing would not ask and closeWith would find no choice
    // box.
    clickButton(army::kStepButtons[1]);
    closeWith(kDiscard);
    chooseMenu(Command::EditBoat);
    EXPECT_THAT(dismissAll(), ElementsAre(HasSubstr("VALDREN3.PCX is missing or damaged")));
}

TEST_F(SetEditors, SavesExactlyThePaintedCityPixels) {
    using namespace city;
    startWithOwnSet(Command::CreateCitySet);
    chooseMenu(Command::EditCitySet);
    clickButton(kSideButtons[3]);
    takeColour(kItems, kRed);
    snapshot("builder-city-picture");
    // Side 3 starts at 3 * 80 = 240, so the bottom row of its city is {240, 79, 80, 1} in the
    // first sheet.
    drag(spot(kItems, {0, 79}), {spot(kItems, {79, 79})});
    clickButton(kCopyToRazed);
    // After the copy the editor shows the razed city, so this erases a pixel there and not in the
    // standing one.
    click(spot(kItems, {0, 79}), Button::Right);
    click(kItems.backgrounds.cell(0).centre());

    clickButton(kKindButtons[CityKind::Tower]);
    clickButton(kSideButtons[5]);
    key('g');
    snapshot("builder-city-tower");
    clickButton(kClear);
    answer(true);
    takeColour(kItems, 42);
    key('f');
    click(spot(kItems, {39, 39}));
    takeColour(kItems, kRed);
    // The tower is 40 by 40, so {40, 39} lies just outside it and the click must paint nothing.
    click(spot(kItems, {40, 39}));
    EXPECT_EQ(pixel(spot(kItems, {40, 39})), 35);
    key('c');
    // This takes up the 42 that fills the tower, so the pixel painted next at {7, 3} is 42
    // although red was taken last.
    click(spot(kItems, {0, 0}), Button::Right);

    clickButton(kKindButtons[CityKind::Standing]);
    clickButton(kSideButtons[8]);
    EXPECT_EQ(buttonState(kKindButtons[CityKind::Razed]), kButtonDisabled);
    key('p');
    click(spot(kItems, {7, 3}));
    closeWith(kSave);

    PcxPicture expected[] = {citySheet("valdren", 0), citySheet("valdren", 1),
                             citySheet("valdren", 2)};
    expected[0].surface().fill({240, 79, 80, 1}, kRed);
    // The copy follows the red row and comes before the erased pixel, in the order of the clicks.
    Picture(expected[0].surface(), {240, 0, 80, 80}).copyTo(expected[1].surface(), {240, 0});
    expected[1].surface().plot({240, 79}, 0);
    expected[2].surface().fill({120, 40, 40, 40}, 42);
    expected[2].surface().plot({7, 3}, 42);
    for (int index = 0; index < 3; ++index) {
        EXPECT_TRUE(citySheet("mine", index).pixels == expected[index].pixels) << index;
    }
}

TEST_F(SetEditors, TheMapShowsTheCitiesThatAreOnDisk) {
    using namespace city;
    using ids::main_screen::kViewArea;
    startWithOwnSet(Command::CreateCitySet);
    paint(Tool::City, {6, 6});
    // Without a city on the map the view could not change, and the comparisons below would prove
    // nothing.
    ASSERT_EQ(gScenario.scn.cityCount, 1);
    const Bytes view = pixels(kViewArea);
    const rig::FolderContents before = contents("city");
    const auto clearNeutralCity = [&] {
        chooseMenu(Command::EditCitySet);
        clickButton(kSideButtons[8]);
        clickButton(kClear);
        answer(true);
        clickButton(kSideButtons[0]);
    };

    clearNeutralCity();
    closeWith(kDiscard);
    EXPECT_TRUE(pixels(kViewArea) == view);

    clearNeutralCity();
    // Only the neutral city was changed and it lies in mine2.pcx, yet a fault on mine1.pcx must
    // fail the save and leave both the files and the map as they were.
    dos::faults::failOpen("mine1.pcx");
    closeWith(kSave);
    dos::faults::clear();
    expectUnsaved();
    EXPECT_TRUE(pixels(kViewArea) == view);
    EXPECT_THAT(differences(before, contents("city")), IsEmpty());

    // The edits outlived the failed save, so opening and saving again is enough. Only now do the
    // map and the one changed sheet follow.
    chooseMenu(Command::EditCitySet);
    closeWith(kSave);
    EXPECT_FALSE(pixels(kViewArea) == view);
    EXPECT_THAT(differences(before, contents("city")), ElementsAre("MINE/MINE2.PCX"));
}

}  // namespace
}  // namespace builder
