// Creating, saving and loading scenarios, and the sets that they bind.
#include "scenario_builder/files/scenario_files.h"

#include "common/catalogues.h"
#include "library/vexa3.h"
#include "platform/kit/pcx.h"
#include "scenario_builder/files/path_kinds.h"
#include "scenario_builder/files/sets.h"
#include "scenario_builder/ids/lists.h"
#include "scenario_builder/model/slots.h"
#include "tests/scenario_builder/builder_fixture.h"

namespace builder {
namespace {

using namespace ids::main_screen;
using namespace std::string_literals;
using common::SetKind;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// dismissAll reports this both when a scenario is created and when one without capitals is saved
// under another name.
constexpr const char* kNoCapitals = "Warning! / Not all sides have capitals!";

// The tests drive the builder through its menus and judge it by the messages from dismissAll, the
// files in the game folder and the global scenario. The helpers change files behind the builder's
// back, so it has to read them again before their effect shows.
class ScenarioFiles : public BuilderFixture {
protected:
    // A copy of the default set of its kind.
    void addSet(SetKind kind, std::string_view name) {
        const std::string_view folder = common::layoutOf(kind).folder;
        // The file names begin with the default set's name, so cutting off that many characters
        // leaves the ending for fileOfSet to join to the new name. With a default of seven
        // letters, VALDREN3.PCX gives 3.PCX. A name shorter than that would make substr throw.
        for (const auto& [file, bytes] : contents(strf("%s%s", folder, kDefaultSet))) {
            writeFile(
                std::string(folder) + common::fileOfSet(name, file.substr(kDefaultSet.size())),
                bytes);
        }
        // This follows the loop because the copied files bring the default set's long name along.
        // Elves becomes "The Elves", the text by which the tests pick the set and which the main
        // screen shows.
        writeText(common::longNamePath(kind, name), strf("The %s", name));
    }

    // Bytes that the edit leaves alone keep their values. T must span the entire file, since only
    // the record is written back: an army set needs ArmyRecords, as a single ARMYREC would cut the
    // file down to its first record.
    template <Record T>
    void change(std::string_view path, const std::function<void(T&)>& edit) {
        T record = readRecord<T>(path);
        edit(record);
        writeFile(path, bytesOf(record));
    }

    // A copy of the raw bytes, so that a comparison covers the opaque fields too. Both calls must
    // view the same storage, or begin and end would not form one range.
    static Bytes inMemory() { return {bytesOf(gScenario).begin(), bytesOf(gScenario).end()}; }
};

TEST_F(ScenarioFiles, CreateMakesAWholeListedScenario) {
    startBuilder();
    chooseMenu(Command::Create);
    answerWith("isles");
    EXPECT_THAT(dismissAll(), ElementsAre("The scenario has been created", kNoCapitals,
                                          "The scenario has been saved!"));
    // ElementsAre admits neither a missing nor an extra name, so a new scenario consists of
    // exactly these thirteen files.
    std::vector<std::string> files;
    for (const auto& [name, bytes] : contents("scenario\\isles")) files.push_back(name);
    EXPECT_THAT(files, ElementsAre("ISLES.CTY", "ISLES.ITM", "ISLES.MAP", "ISLES.RD", "ISLES.SCN",
                                   "ISLES.SGN", "ISLES.SPC", "SCENARIO.DAT", "SCENARIO.PCX",
                                   "STRAT0.PCX", "STRAT1.PCX", "STRAT2.PCX", "USER.DAT"));
    EXPECT_EQ(decodePcx(readFile("scenario\\isles\\strat1.pcx")).value().height, 128);
    EXPECT_EQ(savedScenario("isles").standards[7].name.view(), "Black Standard");
    EXPECT_EQ(shownText(kScenarioName), "Isles");

    paint(Tool::Ruin, {6, 6});
    // The ruin has changed the map since creation, so the save has to remove this file instead of
    // leaving it beside the new map.
    writeText("scenario\\isles\\ai.dat", "stale");
    saveScenario();
    EXPECT_FALSE(exists("scenario\\isles\\ai.dat"));
    EXPECT_EQ(findScenarioInfo("ISLES").value().numRuins, 1);
}

// Two commands and seven names make fourteen attempts, each ending in a single message. ISLES
// differs from the current scenario's name only in case and still counts as taken.
TEST_F(ScenarioFiles, ANameMustBePlainAndFree) {
    startWithScenario();
    const auto before = contents("");
    for (Command command : {Command::Create, Command::SaveAs}) {
        for (const char* name : {"..\\up", "a b", "a.b", "c:x", "a*", "a/b", "ISLES"}) {
            chooseMenu(command);
            answerWith(name);
            // The s suffix makes this a comparison of text; two plain character pointers would be
            // compared by address.
            EXPECT_THAT(dismissAll(),
                        ElementsAre(StartsWith(name == "ISLES"s ? "That scenario already exists!"
                                                                : "That name cannot be used!")));
        }
    }
    EXPECT_THAT(rig::differences(before, contents("")), IsEmpty());
}

// failEachWrite repeats an attempt with writes made to fail and runs the second function on the
// failed outcomes. Files, scenario name and city count must then be as before. The checks after it
// rely on an attempt that went through in the end.
TEST_F(ScenarioFiles, WithAnyWriteFailingNothingChangesAndTheFileIsNamed) {
    startWithScenario();
    for (Command command : {Command::Save, Command::SaveAs, Command::Create}) {
        // The column depends on the command, so each round paints at a new place. The city is in
        // memory but not yet on disk when the files are recorded, which gives a failed attempt
        // something to lose.
        paint(Tool::City, {4 + 2 * static_cast<int>(command), 6});
        const auto before = contents("");
        const std::string name = gScenarioInfo.shortname.str();
        const int cities = gScenario.scn.cityCount;
        std::vector<std::string> messages;
        const auto attempt = [&] {
            chooseMenu(command);
            // Save keeps the current name and asks for none. The other two need a free one, and
            // the command's number keeps their names apart.
            if (command != Command::Save) answerWith(strf("New%d", command));
            messages = dismissAll();
        };
        const int failures = failEachWrite(attempt, [&] {
            ASSERT_THAT(messages, testing::Not(IsEmpty()));
            EXPECT_THAT(messages.back(),
                        testing::ContainsRegex("has not been .* Cannot write .*\\."));
            EXPECT_THAT(rig::differences(before, contents("")), IsEmpty());
            EXPECT_EQ(gScenarioInfo.shortname.view(), name);
            EXPECT_EQ(gScenario.scn.cityCount, cities);
        });
        // Without this, a run in which no write failed would pass with nothing checked.
        EXPECT_GT(failures, 0);
        // By now shortname belongs to the scenario just saved. With one city added per round, Save
        // stores 1 and SaveAs 2, while Create starts empty and stores 0.
        EXPECT_EQ(savedScenario(gScenarioInfo.shortname).cityCount,
                  command == Command::Create ? 0 : cities);
    }
}

// Removing user.dat is what locks the scenario here. The side files are put in the folder after
// the scenario was loaded, so SaveAs has to take them from disk.
TEST_F(ScenarioFiles, ALockedScenarioIsSavedOnlyUnderAnotherNameWithItsSideFiles) {
    startWithScenario();
    removePath("scenario\\isles\\user.dat");
    writeText("scenario\\isles\\isles.sgn", "signs");
    writeText("scenario\\isles\\heronam3.dat", "heroes");
    writeText("scenario\\isles\\terrname.dat", "iceworld");
    // With no item file to copy, SaveAs has to fall back on data\newscen.itm, as the comparison
    // below confirms.
    removePath("scenario\\isles\\isles.itm");
    chooseMenu(Command::Save);
    EXPECT_THAT(dismissAll(), ElementsAre("That scenario is locked! / It cannot be saved over!"));

    chooseMenu(Command::SaveAs);
    answerWith("Copy");
    EXPECT_THAT(dismissAll(), ElementsAre("The scenario has been saved", kNoCapitals));
    // A file named after the scenario is renamed with it, while heronam3.dat keeps its name and
    // the absent heronam2.dat is not made up.
    EXPECT_EQ(readText("scenario\\copy\\copy.sgn"), "signs");
    EXPECT_EQ(readText("scenario\\copy\\heronam3.dat"), "heroes");
    EXPECT_FALSE(exists("scenario\\copy\\heronam2.dat"));
    EXPECT_EQ(readFile("scenario\\copy\\copy.itm"), readFile("data\\newscen.itm"));
    EXPECT_EQ(gTerrainSetName, "iceworld");
    EXPECT_FALSE(isScenarioLocked());
}

// An empty optional from readScenario means success. Save then asks for a name and accepts the
// scenario's own, because the folder of that name is gone from the hard disk and only the CD still
// has it.
TEST_F(ScenarioFiles, AScenarioFromTheCDKeepsItsSideFilesUnderItsOwnName) {
    removePath("scenario\\valdren");
    startBuilder();
    ASSERT_EQ(readScenario("Valdren"), std::nullopt);
    chooseMenu(Command::Save);
    answerWith("Valdren");
    EXPECT_THAT(dismissAll(), ElementsAre("The scenario has been saved"));
    for (const char* file : {"valdren.sgn", "valdren.itm", "scenario.pcx"}) {
        const std::string path = "scenario\\valdren\\"s + file;
        EXPECT_TRUE(readFile(path) == xFileLoad(common::pathOnCD(path))) << file;
    }
}

// An unreadable side file stops the save instead of being left out of the copy, and an unreadable
// isles.scn still counts as an existing scenario instead of a free name.
TEST_F(ScenarioFiles, SaveAsNeitherDropsNorReplacesAFileThatCannotBeRead) {
    startWithScenario();
    const auto before = contents("");
    for (const auto& [unreadable, name, message] :
         {std::tuple("isles.sgn", "Copy", "COPY.SGN"), {"isles.scn", "Isles", "already exists"}}) {
        dos::faults::failOpen(unreadable);
        chooseMenu(Command::SaveAs);
        answerWith(name);
        EXPECT_THAT(dismissAll(), ElementsAre(testing::HasSubstr(message)));
        EXPECT_THAT(rig::differences(before, contents("")), IsEmpty());
    }
}

// Clearing touches memory alone: the file keeps its one city until the second save, which asks for
// no name because the scenario kept its own.
TEST_F(ScenarioFiles, ClearKeepsTheNameAndTheFiles) {
    startWithScenario();
    paint(Tool::City, {50, 50});
    saveScenario();
    chooseMenu(Command::Clear);
    answer(true);
    EXPECT_THAT(dismissAll(), ElementsAre("This scenario has been cleared!"));
    EXPECT_EQ(viewRect().origin(), Point());
    EXPECT_EQ(savedScenario("Isles").cityCount, 1);
    saveScenario();
    EXPECT_EQ(savedScenario("Isles").cityCount, 0);
}

TEST_F(ScenarioFiles, EveryByteSurvivesALoadAndASave) {
    startWithScenario();
    paint(Tool::City, {50, 60});
    gScenario.cityTexts[0][1] = "By the sea";
    saveScenario();
    change<SCNFILE>("scenario\\isles\\isles.scn", [](SCNFILE& scn) {
        scn.opaque1[0] = scn.opaque9[997] = scn.opaque12[5] = scn.cities[0].opaque[20] = 0xAB;
        // Only one city was painted, so slot 50 lies beyond cityCount and shows that unused slots
        // are kept too.
        scn.cities[50].opaque[0] = scn.standards[0].name.chars[19] = 'x';
    });
    change<MAPFILE>("scenario\\isles\\isles.map",
                    [](MAPFILE& map) { map.opaque[999][21] = map.squares[3][3].flags = 0x71; });
    change<ROADFILE>("scenario\\isles\\isles.rd",
                     [](ROADFILE& roads) { roads.squares[3][3].bits = 0xE0; });
    const auto before = contents("scenario\\isles");
    // This replaces the scenario in memory, so the load below has to bring every marked byte back
    // from disk.
    createScenario("Other");

    openScenario("Isles");
    EXPECT_EQ(viewCentre(), (Point{50, 60}));
    saveScenario();
    // The pictures are drawn anew, with chance in them.
    EXPECT_THAT(rig::differences(before, contents("scenario\\isles")),
                testing::Each(StartsWith("STRAT")));
}

TEST_F(ScenarioFiles, ADamagedScenarioIsRefusedAndTheCurrentOneStays) {
    startWithScenario();
    // The city and the ruin give cities[0] and ruins[0] real entries for the last two damages to
    // move.
    paint(Tool::City, {6, 6});
    paint(Tool::Ruin, {8, 8});
    saveScenario();
    const auto whole = contents("scenario\\isles");
    createScenario("Mine");
    paint(Tool::Hills, {1, 1});
    // This includes the hills that were painted but not saved; a refused load must leave them as
    // they are.
    const Bytes work = inMemory();

    // Turns an edit into an action without parameters. The edit is captured by value because the
    // action runs later, in the loop, when the parameter is gone.
    const auto scn = [&](void (*edit)(SCNFILE&)) {
        return [=, this] { change<SCNFILE>("scenario\\isles\\isles.scn", edit); };
    };
    // Each damage is paired with a text that the message must contain. A missing isles.scn reads
    // as no such scenario, while a short one, or trouble with another file, is reported by file
    // name. Counts of 101 and -1 and coordinates of 111 and 156 are refused as well.
    const std::pair<std::function<void()>, const char*> damages[] = {
        {[&] { removePath("scenario\\isles\\isles.scn"); }, "No scenario with that name exists!"},
        {[&] { writeText("scenario\\isles\\isles.scn", "short"); }, "ISLES.SCN"},
        {[&] { removePath("scenario\\isles\\isles.map"); }, "ISLES.MAP"},
        {[&] { writeFile("scenario\\isles\\isles.rd", Bytes(17471)); }, "ISLES.RD"},
        {[] { dos::faults::failOpen("isles.cty"); }, "ISLES.CTY"},
        {[] { dos::faults::failOpen("isles.spc"); }, "ISLES.SPC"},
        {scn([](SCNFILE& s) { s.cityCount = 101; }), "ISLES.SCN"},
        {scn([](SCNFILE& s) { s.ruinCount = -1; }), "ISLES.SCN"},
        {scn([](SCNFILE& s) { s.cities[0].x = 111; }), "ISLES.SCN"},
        {scn([](SCNFILE& s) { s.ruins[0].y = 156; }), "ISLES.SCN"}};
    for (const auto& [damage, named] : damages) {
        damage();
        chooseMenu(Command::Load);
        pick("Isles");
        EXPECT_THAT(dismissAll(), ElementsAre(testing::HasSubstr(named)));
        EXPECT_EQ(shownText(kScenarioName), "Mine");
        EXPECT_TRUE(inMemory() == work) << named;
        // The fault goes first, since it could otherwise also hit the writing back of isles.cty.
        // Overwriting then restores the folder, as none of the damages adds a file.
        dos::faults::clear();
        for (const auto& [file, bytes] : whole) writeFile("scenario\\isles\\" + file, bytes);
    }
}

// What this proves, it proves under the sanitizers.
TEST_F(ScenarioFiles, NonsenseInEveryOtherPlaceCanBeShownSmoothedAndSaved) {
    startWithScenario();
    // The noise is the same in each run, because the seed starts at 1 for every file and unsigned
    // overflow wraps. The first seed is 1103527590, which shifted right by 16 is 16838, so the
    // first byte becomes 198. The length stays, so a check of size still passes.
    const auto scramble = [&](std::string_view path) {
        Bytes bytes = readFile(path);
        for (unsigned seed = 1; std::uint8_t & byte : bytes)
            byte = (seed = seed * 1103515245 + 12345) >> 16;
        writeFile(path, bytes);
    };
    for (const char* ending : {"scn", "map", "rd"})
        scramble(strf("scenario\\isles\\isles.%s", ending));
    scramble("data\\mapcol.dat");
    scramble("army\\valdren\\valdren.dat");
    // A load refuses bad counts and positions, so these are made valid after the scrambling. With
    // counts of 1, only the first city and the first ruin need a proper place.
    change<SCNFILE>("scenario\\isles\\isles.scn", [](SCNFILE& scn) {
        scn.cityCount = scn.ruinCount = 1;
        scn.cities[0].x = scn.cities[0].y = scn.ruins[0].x = scn.ruins[0].y = 0;
    });
    openScenario("Isles");
    EXPECT_TRUE(kMapRect.contains(viewRect()));
    // The scrambled records hold arbitrary types, yet after the load each must be a valid index.
    for (const ARMYREC& army : gArmies) EXPECT_TRUE(army.type >= 0 && army.type < kArmyTypeCount);
    scramble("terrain\\grass\\terrinfo.dat");
    chooseMenu(Command::SmoothAll);
    answer(true);
    chooseMenu(Command::Sketch);
    key(kKeyEnter);
    saveScenario();
}

TEST_F(ScenarioFiles, TheListOpensAroundTheCurrentScenario) {
    using namespace ids::scenario_list;
    // With neither a CD nor a scenario folder the list is empty, so Load is disabled and only
    // Cancel is of use.
    mountDrives("");
    removePath("scenario");
    startBuilder();
    chooseMenu(Command::Load);
    EXPECT_EQ(buttonState(kLoad), kButtonDisabled);
    clickButton(kCancel);

    // Numbers of two digits sort alike as text and by value, so row 0 is Tale10 and row 28 is
    // Tale38.
    for (int n = 10; n < 40; ++n) createScenario(strf("Tale%d", n));
    // The tops fit ten visible rows with the current entry five below the top, stopped at both
    // ends: 12 - 5 = 7, entry 2 gives 0, and entry 28 gives 30 - 10 = 20.
    for (const auto& [entry, top] : {std::pair(2, 0), {28, 20}, {12, 7}}) {
        chooseMenu(Command::Load);
        doubleClickListRow(kList, entry);
        clickButton(kScenarioButton);
        EXPECT_EQ(shownText(kName), strf("Tale%d", 10 + entry));
        EXPECT_EQ(xGetListboxTop(kList), top);
        snapshot("builder-load");
        key(kKeyEscape);
    }
}

// --- Sets ---

TEST_F(ScenarioFiles, AScenarioOnlyOnTheCDGetsItsOwnSets) {
    // Added before the game folder is copied, so that the disc receives the set as well.
    addSet(SetKind::Army, "Elves");
    startWithScenario();
    writeText("scenario\\isles\\terrname.dat", "mudflats");
    writeText("scenario\\isles\\armyname.dat", "Elves");
    const std::filesystem::path disc = otherFolder("DISC");
    std::filesystem::copy(gameFolder(), disc / "VIRURIZI",
                          std::filesystem::copy_options::recursive);
    rig::writeHostFile(disc / "VIRURIZI/MULTIP.EXE", {});
    mountDrives("D:cd=" + disc.string());
    removePath("scenario\\isles");
    removePath("army\\elves");
    createScenario("Mine");

    openScenario("Isles");
    EXPECT_EQ(gTerrainSetName, "mudflats");
    EXPECT_EQ(shownText(kArmiesName), "The Elves");
    // Elves is now only on the disc and resolves there. Valdren is in both places and the hard
    // disk wins; a set found in neither also resolves to the hard disk.
    EXPECT_EQ(kindPathnameFn(kPathArmy, "elves\\elves0"), "D:\\virurizi\\army\\");
    EXPECT_EQ(kindPathnameFn(kPathArmy, "valdren\\valdren0"), "army\\");
    EXPECT_EQ(kindPathnameFn(kPathArmy, "absent"), "army\\");
}

TEST_F(ScenarioFiles, TheRecordsComeFromTheSetThatTheTerrainNames) {
    addSet(SetKind::Army, "Elves");
    // Elves is otherwise a copy of the default set, so the changed name tells whose records were
    // loaded.
    change<ArmyRecords>("army\\elves\\elves.dat",
                        [](ArmyRecords& armies) { armies[0].name = "Archer"; });
    writeText("terrain\\grass\\armyname.dat", "Elves");
    writeText("terrain\\grass\\cityname.dat", "Absent");
    startWithScenario();
    EXPECT_EQ(gArmySetName, "Elves");
    EXPECT_EQ(gArmies[0].name.view(), "Archer");
    EXPECT_EQ(gCitySetName, "Valdren");
}

TEST_F(ScenarioFiles, CityTilesFollowTheTerrainSet) {
    startWithScenario();
    paint(Tool::City, {5, 5});
    saveScenario();
    const Bytes onGrass = pixels(kViewArea);
    for (const char* terrain : {"iceworld", "absent"}) {
        writeText("scenario\\isles\\terrname.dat", terrain);
        openScenario("Isles");
        // Must be false for iceworld, which has tiles of its own, and true for absent, which falls
        // back to the tiles seen before.
        EXPECT_EQ(pixels(kViewArea) == onGrass, terrain == "absent"s);
    }
}

TEST_F(ScenarioFiles, UsingASetNamesItInTheScenarioOrSaysWhyNot) {
    const struct {
        SetKind kind;
        int button, shown;
        const char* message;
    } cases[] = {{SetKind::Army, kArmiesButton, kArmiesName,
                  "Using army set \"The Elves\" / with this scenario!"},
                 {SetKind::City, kCitiesButton, kCitiesName,
                  "Using city set \"The Elves\" with this scenario!"},
                 {SetKind::Shield, kShieldsButton, kShieldsName,
                  "Using shield set \"The Elves\" with this scenario!"}};
    for (const auto& each : cases) addSet(each.kind, "Elves");
    startWithScenario();
    for (const auto& each : cases) {
        std::vector<std::string> messages;
        const auto attempt = [&] {
            clickButton(each.button);
            snapshot("builder-picker");
            pick("The Elves");
            messages = dismissAll();
        };
        // After a failed attempt the message names the file that could not be written, and the
        // screen still shows the old set.
        failEachWrite(attempt, [&] {
            EXPECT_THAT(messages, ElementsAre(testing::HasSubstr("NAME.DAT")));
            EXPECT_EQ(shownText(each.shown), "Valdren");
        });
        EXPECT_THAT(messages, ElementsAre(each.message));
        EXPECT_EQ(shownText(each.shown), "The Elves");
        // The file holds the short name with its closing zero, six bytes for Elves. Only the
        // shield set is written in lower case.
        EXPECT_EQ(readText(scenarioPath(common::layoutOf(each.kind).nameFile)),
                  each.kind == SetKind::Shield ? "elves\0"s : "Elves\0"s);
    }

    removePath("scenario\\isles");
    for (const auto& [command, refusal] :
         {std::pair(Command::UseArmySet, "No scenario of this name"),
          {Command::UseCitySet, "Scenario is locked!"}}) {
        chooseMenu(command);
        EXPECT_THAT(dismissAll(), ElementsAre(StartsWith(refusal)));
    }
}

// The catalogues and the name files spell set names in all manner of cases.
TEST_F(ScenarioFiles, ABoundSetIsNamedAsSetsAreMade) {
    addSet(SetKind::Army, "Elves");
    startWithScenario();
    // Confirms the starting point: the terrain spells the set in capitals, yet the builder calls
    // it Valdren.
    EXPECT_EQ(readText("terrain\\grass\\armyname.dat"), "VALDREN\0"s);
    EXPECT_EQ(gArmySetName, "Valdren");
    EXPECT_EQ(gCitySetName, "Valdren");
    clickButton(kArmiesButton);
    pick("The Elves");
    dismissAll();
    EXPECT_EQ(gArmySetName, "Elves");

    writeText("scenario\\isles\\armyname.dat", "valdren");
    writeText("scenario\\isles\\cityname.dat", "vALDREN");
    openScenario("Isles");
    EXPECT_EQ(gArmySetName, "Valdren");
    EXPECT_EQ(gCitySetName, "Valdren");
    // Marks the set as edited. The new scenario binds the same set by way of VALDREN, and a
    // difference in case alone must not reload it and lose the edit.
    gArmyDataChanged = gCityPicturesChanged = true;
    gArmies[0].name = "Unsaved";
    createScenario("Mine");
    EXPECT_EQ(gArmySetName, "Valdren");
    EXPECT_EQ(gArmies[0].name.view(), "Unsaved");
}

TEST_F(ScenarioFiles, AnEmptyListChoosesNothing) {
    startWithScenario();
    // A missing catalogue opens no dialog at all. An empty one opens the list with OK disabled, so
    // Enter chooses nothing and no name file appears.
    removePath("data\\shields.all");
    chooseMenu(Command::UseShieldSet);
    EXPECT_EQ(dialogId(), 0);

    writeText("data\\shields.all", "");
    chooseMenu(Command::UseShieldSet);
    key(kKeyEnter);
    EXPECT_EQ(buttonState(ids::list_picker::kOk), kButtonDisabled);
    key(kKeyEscape);
    EXPECT_FALSE(exists("scenario\\isles\\shldname.dat"));
}

TEST_F(ScenarioFiles, ALongNameIsWrittenAndListedOrReported) {
    startWithScenario();
    dos::faults::failWriteStep(1);
    chooseMenu(Command::EditCitySetName);
    answerWith("Lost");
    EXPECT_THAT(dismissAll(), ElementsAre(testing::EndsWith("VALDREN.CIT")));

    chooseMenu(Command::EditArmySetName);
    // The name is cut to 19 characters, which with the closing zero fill twenty bytes, so ", all"
    // is lost.
    answerWith("Warriors of Wymwood, all");
    EXPECT_EQ(readText("army\\valdren\\valdren.arm"), "Warriors of Wymwood\0"s);
    EXPECT_EQ(common::readSetCatalogue(SetKind::Army).back().longname.view(),
              "Warriors of Wymwood");
    EXPECT_THAT(shownText(kArmiesName), testing::MatchesRegex("Warriors of.*\\.\\.\\."));
}

// Neither a CD nor the game folder offers an army set, so there is nothing to fall back on; the
// builder must report it once and keep running.
TEST_F(ScenarioFiles, WithoutAnyArmySetTheBuilderSaysSoAndGoesOn) {
    mountDrives("");
    removePath("army");
    startBuilder();
    EXPECT_THAT(dismissAll(), ElementsAre("Oh, dear. Can't find an army set to use."));
    EXPECT_TRUE(running());
}

}  // namespace
}  // namespace builder
