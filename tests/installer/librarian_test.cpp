/*
 * Checks that sets and scenarios can be packed into one file, unpacked, copied and deleted without
 * harm to what is already there. The first half calls the file functions directly, packing in the
 * game folder C: and mostly unpacking to E:, once with and once without compression. The second
 * half does such work through the librarian's panes and dialogs. Folder contents are recorded
 * before an action and compared afterwards, which shows both that a set arrived complete and that
 * a refused or failed action changed nothing.
 */
#include "common/records.h"
#include "installer/dialogs/install_progress.h"
#include "installer/files/packed_files.h"
#include "library/vexa3.h"
#include "platform/host/headless.h"
#include "tests/installer/installer_fixture.h"

namespace installer {
namespace {

using namespace ids::librarian;
using ids::kOk;
using testing::ElementsAre;
using testing::IsEmpty;

// The four flags are indexed by SetKind. Tests copy this and switch off the kinds that they do not
// want.
constexpr SetChoice kAllSets{{true, true, true, true}};

// --- The files. The game folder is C:, and E: is another with only the kinds' folders. ---

class PackedFiles : public rig::Rig, public testing::WithParamInterface<bool> {
protected:
    // xInitZip comes before the first packing and is paired with xCloseZip in the destructor.
    // ELVES has to stand first among the armies, since packedElves packs the front item of that
    // list.
    PackedFiles() {
        xInitZip();
        installGame();
        for (const char* kind : {"SCENARIO", "ARMY", "CITY", "SHIELD", "TERRAIN"}) {
            // Unpacking does not make a missing kind folder but reports NoFolder, so E: needs them
            // from the start.
            std::filesystem::create_directory(other_ / kind);
        }
        mountDrives("E:fixed=" + other_.string());
        writeText("ARMY\\ELVES\\ELVES.ARM", "Elves");
        writeText("ARMY\\ELVES\\ELVES.DAT", "bows and bows and bows");
    }
    ~PackedFiles() override { xCloseZip(); }

    static bool compress() { return GetParam(); }
    // The list must not be empty, because front would then have nothing to refer to.
    static OBJREC first(ItemKind kind) { return listItems(kind, "C:\\").front(); }
    rig::FolderContents other() const { return rig::contentsOf(other_); }

    // Leaves ELVES.ARZ in the game folder and returns its bytes, for tests that cut, forge or
    // restore it.
    Bytes packedElves() {
        EXPECT_FALSE(packSet(ItemKind::Army, first(ItemKind::Army), "C:\\", compress()).failed());
        return readFile("ELVES.ARZ");
    }

    // Replaces ELVES.ARZ by the given bytes before it unpacks, so each call starts from exactly
    // the file that the caller wants.
    Problem unpackElves(ByteView file) {
        writeFile("ELVES.ARZ", file);
        return unpackSet(ItemKind::Army, "ELVES.ARZ", "E:\\").problem;
    }

    // Initialised before the constructor's body runs, which already makes folders in it.
    const std::filesystem::path other_ = otherFolder("other");
};

TEST_P(PackedFiles, EachKindOfSetArrivesAsItLeft) {
    for (const SetKind set : kSetKinds) {
        const ItemKind kind = itemKindOf(set);
        // The last item of each kind is taken here, while first gives the other end of the list.
        const OBJREC item = listItems(kind, "C:\\").back();
        ASSERT_FALSE(packSet(kind, item, "C:\\", compress()).failed());
        ASSERT_FALSE(unpackSet(kind, packedFileName(kind, item), "E:\\").failed());
        const std::string folder = strf("%s/%s", namesOf(kind).folder, item.Directory);
        EXPECT_THAT(rig::differences(contents(folder), rig::contentsOf(other_ / folder)),
                    IsEmpty());
    }
}

TEST_P(PackedFiles, AScenarioTravelsWithTheSetsThatAreWanted) {
    const OBJREC scenario = first(ItemKind::Scenario);
    ASSERT_FALSE(packScenario(scenario, "C:\\", "C:\\", compress(), kAllSets).failed());
    const auto header = readRecord<PACKSCNHDR>("VALDREN.SCZ");
    // The header counts the files of the army set, which must agree with the folder that was
    // packed.
    EXPECT_EQ(header.ArmyFiles, std::ssize(contents("ARMY\\VALDREN")));
    EXPECT_EQ(header.NumSides, 8);

    SetChoice wanted = kAllSets;
    wanted[SetKind::City] = false;
    ASSERT_FALSE(unpackScenario("VALDREN.SCZ", "E:\\", wanted).failed());
    for (const char* folder :
         {"SCENARIO/VALDREN", "ARMY/VALDREN", "SHIELD/VALDREN", "TERRAIN/GRASS"}) {
        EXPECT_THAT(rig::differences(contents(folder), rig::contentsOf(other_ / folder)),
                    IsEmpty());
    }
    EXPECT_THAT(rig::contentsOf(other_ / "CITY/VALDREN"), IsEmpty());
    // The scenario arrived without its city set. Packing it again with all sets therefore fails as
    // NotRead, rather than giving a file with a set missing.
    const OBJREC arrived = listItems(ItemKind::Scenario, "E:\\").front();
    EXPECT_EQ(packScenario(arrived, "E:\\", "E:\\", compress(), kAllSets).problem,
              Problem::NotRead);

    // The scenario from the first unpacking would be reported as Locked, and the damage would not
    // come to light.
    std::filesystem::remove_all(other_ / "SCENARIO/VALDREN");
    const rig::FolderContents before = other();
    Bytes cut = readFile("VALDREN.SCZ");
    // One missing byte at the very end is enough, and it must be noticed before anything is
    // written to E:.
    cut.pop_back();
    writeFile("VALDREN.SCZ", cut);
    EXPECT_EQ(unpackScenario("VALDREN.SCZ", "E:\\", kAllSets).problem, Problem::Damaged);
    EXPECT_THAT(rig::differences(before, other()), IsEmpty());
}

// A default item that is there is never written over; other names replace what they find.
TEST_P(PackedFiles, ALockedItemThatIsThereStaysAsItIs) {
    // A refusal has to name the folder that stands in the way, as well as the reason.
    const auto expectLocked = [](const Outcome& outcome, std::string_view folder) {
        EXPECT_EQ(outcome.problem, Problem::Locked);
        EXPECT_EQ(outcome.path, folder);
    };
    const std::vector<OBJREC> terrains = listItems(ItemKind::Terrain, "C:\\");
    const auto grass = std::ranges::find(terrains, "GRASS", &OBJREC::Directory);
    ASSERT_NE(grass, terrains.end());
    ASSERT_FALSE(packSet(ItemKind::Terrain, *grass, "C:\\", compress()).failed());
    ASSERT_FALSE(
        packScenario(first(ItemKind::Scenario), "C:\\", "C:\\", compress(), kAllSets).failed());
    // Changed after the packing, so that writing the packed contents over them would show up as a
    // difference.
    writeText("TERRAIN\\GRASS\\GRASS.TER", "Our grass");
    writeText("SCENARIO\\VALDREN\\VALDREN.SGN", "our signs");
    const rig::FolderContents before = contents("");
    expectLocked(unpackSet(ItemKind::Terrain, "GRASS.TEZ", "C:\\"), "C:\\TERRAIN\\GRASS");
    expectLocked(unpackScenario("VALDREN.SCZ", "C:\\", kAllSets), "C:\\SCENARIO\\VALDREN");
    EXPECT_THAT(rig::differences(before, contents("")), IsEmpty());

    // A scenario of its own name with the elves, the default city set and the terrain.
    for (const auto& [path, bytes] : contents("SCENARIO\\VALDREN")) {
        writeFile("SCENARIO\\ISLES\\" + path, bytes);
    }
    // This file names the army set of the scenario, so packing ISLES takes the elves along in
    // place of the default army.
    writeText("SCENARIO\\ISLES\\ARMYNAME.DAT", "ELVES");
    const std::vector<OBJREC> scenarios = listItems(ItemKind::Scenario, "C:\\");
    const auto isles = std::ranges::find(scenarios, "ISLES", &OBJREC::Directory);
    ASSERT_NE(isles, scenarios.end());
    ASSERT_FALSE(packScenario(*isles, "C:\\", "C:\\", compress(), kAllSets).failed());
    const rig::FolderContents packed = contents("SCENARIO\\ISLES");
    removePath("SCENARIO\\ISLES");
    // Both sets now differ from their packed form. The elves have a name of their own and must be
    // replaced; the default city set must keep the local text.
    writeText("ARMY\\ELVES\\ELVES.DAT", "swords");
    writeText("CITY\\VALDREN\\VALDREN.CIT", "Our cities");
    const rig::FolderContents sets = contents("");
    ASSERT_FALSE(unpackScenario("ISLES.SCZ", "C:\\", kAllSets).failed());
    EXPECT_THAT(rig::differences(packed, contents("SCENARIO\\ISLES")), IsEmpty());
    EXPECT_EQ(readText("ARMY\\ELVES\\ELVES.DAT"), "bows and bows and bows");
    for (const char* kept : {"CITY/VALDREN/", "SHIELD/VALDREN/", "TERRAIN/GRASS/"}) {
        // Other paths may differ, since the scenario and the elves did change. Only paths under
        // the three default sets must be absent from the differences.
        EXPECT_THAT(rig::differences(sets, contents("")),
                    testing::Not(testing::Contains(testing::StartsWith(kept))));
    }

    // A folder without the set in it takes the set.
    removePath("TERRAIN\\GRASS");
    // The folder alone does not lock the item: an empty GRASS is filled, where one with the set in
    // it was refused.
    std::filesystem::create_directory(hostPath("TERRAIN/GRASS"));
    EXPECT_FALSE(unpackSet(ItemKind::Terrain, "GRASS.TEZ", "C:\\").failed());
    EXPECT_TRUE(exists("TERRAIN\\GRASS\\GRASS.TER"));
}

TEST_P(PackedFiles, TheCallerSaysWhatKindASetIs) {
    packedElves();
    // An army file is unpacked as a city set and lands under CITY, so the kind comes from the
    // argument and not from the file.
    EXPECT_FALSE(unpackSet(ItemKind::City, "ELVES.ARZ", "E:\\").failed());
    EXPECT_TRUE(std::filesystem::exists(other_ / "CITY/ELVES/ELVES.DAT"));
}

TEST_P(PackedFiles, ACutOrForgedFileChangesNothing) {
    const Bytes whole = packedElves();
    const std::string text(bytesText(whole));
    // ELVES may be replaced by a whole packed file. An older version in its place shows that a bad
    // file does not get as far as replacing it.
    rig::writeHostFile(other_ / "ARMY/ELVES/ELVES.ARM", textBytes("Old"));
    const rig::FolderContents before = other();

    // Tries every shorter length from the empty file to one byte less than the whole.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        EXPECT_EQ(unpackElves(ByteView(whole).first(size)), Problem::Damaged) << size;
    }
    // Each entry is a position and the text written over it. The first two spoil the set's folder,
    // by a way upwards and by a name of ten characters; the others spoil a file name. "ELVES.DAT"
    // becomes "..\XS.DAT" and "C:VES.DAT".
    const std::pair<std::size_t, std::string_view> forgeries[] = {
        {offsetof(PACKHDR, Directory), "..\\.."},
        {offsetof(PACKHDR, Directory), "ELVESELVES"},
        {text.find("ELVES.DAT"), "..\\X"},
        {text.find("ELVES.DAT"), "C:"}};
    for (const auto& [at, name] : forgeries) {
        // As many bytes are replaced as are written, so the length stays the same and only the
        // name can give the forgery away.
        const std::string forged = std::string(text).replace(at, name.size(), name);
        EXPECT_EQ(unpackElves(textBytes(forged)), Problem::Damaged) << name;
    }
    EXPECT_THAT(rig::differences(before, other()), IsEmpty());
}

TEST_P(PackedFiles, AnyFailedWriteOrReadFailsAllOfIt) {
    const Bytes whole = packedElves();
    const rig::FolderContents before = other();
    Problem problem = Problem::None;
    // Holds for packing and unpacking alike: the failure is reported, E: is as before, and the
    // earlier packed file still has its old bytes.
    const auto checkFailure = [&] {
        EXPECT_NE(problem, Problem::None);
        EXPECT_NE(problem, Problem::Damaged) << "the user would throw a sound file away";
        EXPECT_THAT(rig::differences(before, other()), IsEmpty());
        EXPECT_EQ(readFile("ELVES.ARZ"), whole);
    };

    // The set now differs from what is in ELVES.ARZ, so a pack that wrote over the old file would
    // be seen.
    writeText("ARMY\\ELVES\\ELVES.ARM", "Elder Elves");
    const auto pack = [&] {
        problem = packSet(ItemKind::Army, first(ItemKind::Army), "C:\\", compress()).problem;
    };
    dos::faults::failOpen("ELVES.DAT");
    pack();
    checkFailure();
    // Without this the fault on ELVES.DAT would also hit the packing runs that follow, and hide
    // the write failures meant there.
    dos::faults::clear();
    EXPECT_GT(failEachWrite(pack, checkFailure), 3);

    // The last packing got through and left a new ELVES.ARZ. unpackElves puts the old bytes back
    // on each try, so the comparison in checkFailure holds again.
    EXPECT_GT(failEachWrite([&] { problem = unpackElves(whole); }, checkFailure), 3);
    // The last run met no fault and must succeed, which shows that the failures before it came
    // from the faults alone.
    EXPECT_EQ(problem, Problem::None);
}

TEST_P(PackedFiles, AMissingKindFolderOrAReadOnlyDestinationIsNamed) {
    packedElves();
    ASSERT_FALSE(
        packScenario(first(ItemKind::Scenario), "C:\\", "C:\\", compress(), kAllSets).failed());
    const auto expectOutcome = [](const Outcome& outcome, Problem problem, std::string_view path) {
        EXPECT_EQ(outcome.problem, problem);
        EXPECT_EQ(outcome.path, path);
    };
    std::filesystem::remove(other_ / "ARMY");
    std::filesystem::remove(other_ / "CITY");
    const rig::FolderContents before = other();
    expectOutcome(unpackSet(ItemKind::Army, "ELVES.ARZ", "E:\\"), Problem::NoFolder, "E:\\ARMY\\");
    // Army and city folders are both gone, and the report names the army's.
    expectOutcome(unpackScenario("VALDREN.SCZ", "E:\\", kAllSets), Problem::NoFolder, "E:\\ARMY\\");
    EXPECT_THAT(rig::differences(before, other()), IsEmpty());
    SetChoice wanted = kAllSets;
    // Sets that are not wanted need no folder, so the same scenario now unpacks.
    wanted[SetKind::Army] = wanted[SetKind::City] = false;
    EXPECT_FALSE(unpackScenario("VALDREN.SCZ", "E:\\", wanted).failed());

    // A disc takes nothing, also where the set's folder is there already.
    std::filesystem::create_directories(other_ / "ARMY/ELVES");
    mountDrives("E:cd=" + other_.string());
    expectOutcome(packSet(ItemKind::Army, first(ItemKind::Army), "E:\\", compress()),
                  Problem::NotCreated, "E:\\ELVES.ARZ");
    // The path tells which folder refused: the set's own if it is there, otherwise the folder of
    // its kind, as in the next case.
    expectOutcome(unpackSet(ItemKind::Army, "ELVES.ARZ", "E:\\"), Problem::NotWritable,
                  "E:\\ARMY\\ELVES\\");
    std::filesystem::remove(other_ / "ARMY/ELVES");
    expectOutcome(unpackSet(ItemKind::Army, "ELVES.ARZ", "E:\\"), Problem::NotWritable,
                  "E:\\ARMY\\");
}

TEST_P(PackedFiles, UnpackingTellsHowFarItHasCome) {
    // Makes E00.DAT to E29.DAT, which with the two files of the fixture gives a set of 32.
    for (int i = 0; i < 30; ++i) writeText(strf("ARMY\\ELVES\\E%02d.DAT", i), strf("elf %d", i));
    ASSERT_FALSE(
        packScenario(first(ItemKind::Scenario), "C:\\", "C:\\", compress(), kAllSets).failed());
    SetChoice wanted = kAllSets;
    wanted[SetKind::Army] = false;
    std::vector<int> told;
    const auto tell = [&](int percent) { told.push_back(percent); };
    ASSERT_FALSE(unpackScenario("VALDREN.SCZ", "E:\\", wanted, tell).failed());
    // More reports than the scenario has files, so the sets that come along are reported too.
    EXPECT_GT(told.size(), contents("SCENARIO\\VALDREN").size());
    EXPECT_TRUE(std::ranges::is_sorted(told));
    EXPECT_EQ(told.back(), 100);

    packedElves();
    told.clear();
    ASSERT_FALSE(unpackSet(ItemKind::Army, "ELVES.ARZ", "E:\\", tell).failed());
    EXPECT_GE(told.size(), 32);
    // With 32 files one step is about 3 percent, so a first report of 10 or more would mean that
    // the early steps went untold.
    EXPECT_LT(told.front(), 10);
    EXPECT_TRUE(std::ranges::is_sorted(told));
    EXPECT_EQ(told.back(), 100);
}

INSTANTIATE_TEST_SUITE_P(Librarian, PackedFiles, testing::Bool(),
                         [](const auto& test) { return test.param ? "Compressed" : "Plain"; });

// --- The dialogs ---

class Librarian : public InstallerFixture {
protected:
    // The whole game is installed before the program starts, so the library button can be used at
    // once.
    Librarian() { installGame(); }

    void open(ItemKind kind) {
        start(run);
        openLibrarian(kind);
    }

    // Keeps the commands whose buttons are up, in the order of this list. Expectations with
    // ElementsAre have to follow that order.
    static std::vector<int> allowedCommands() {
        std::vector<int> allowed{kCopy, kDelete, kPack, kUnpack, kUsedBy, kInfo};
        std::erase_if(allowed, [](int id) { return buttonState(id) != kButtonUp; });
        return allowed;
    }

    // For commands that open a dialog which can be accepted as it stands. A message that follows
    // is left for the test to take.
    void confirm(int command) {
        clickButton(command);
        clickButton(kOk);
    }
};

TEST_F(Librarian, OffersWhatSuitsTheSelectionAndPacksAndUnpacksASet) {
    const rig::FolderContents set = contents("TERRAIN\\ICEWORLD");
    open(ItemKind::Terrain);
    EXPECT_THAT(allowedCommands(), IsEmpty());
    select(kSourcePane, "Ice World");
    EXPECT_THAT(allowedCommands(), ElementsAre(kCopy, kPack));
    select(kDestPane, "Grasslands");
    // The selection has moved to the other pane, so Copy is gone. Grasslands is used by one
    // scenario, as the list below shows, and Delete is not offered.
    EXPECT_THAT(allowedCommands(), ElementsAre(kPack, kUsedBy));
    clickButton(kUsedBy);
    EXPECT_EQ(listEntries(ids::scenario_list::kList).size(), 1);
    snapshot("install-used-by");
    clickButton(kOk);

    select(kDestPane, "Ice World");
    clickButton(kPack);
    // Switches on the removal of the set after packing, which is why its folder is gone below.
    clickButton(ids::pack_set::kDelete.off);
    snapshot("install-pack-set");
    clickButton(kOk);
    // The packed file stands in the same pane, after the sets.
    EXPECT_THAT(rowsOf(kDestPane), ElementsAre("Grasslands", "Mudflats", "ICEWORLD.TEZ"));
    EXPECT_FALSE(exists("TERRAIN\\ICEWORLD"));

    select(kDestPane, "ICEWORLD.TEZ");
    snapshot("install-librarian");
    EXPECT_THAT(allowedCommands(), ElementsAre(kDelete, kUnpack));
    clickButton(kUnpack);
    // Here the switch removes the packed file once the set is back, so the game folder ends up
    // with the set alone.
    clickButton(ids::unpack_set::kDelete.off);
    snapshot("install-unpack-set");
    clickButton(kOk);
    EXPECT_EQ(dialogId(), kDialog);
    EXPECT_THAT(rig::differences(set, contents("TERRAIN\\ICEWORLD")), IsEmpty());
    EXPECT_FALSE(exists("ICEWORLD.TEZ"));
}

TEST_F(Librarian, AnUnpackIntoAGameFolderWithoutTheKindsFolderSaysWhatIsMissing) {
    open(ItemKind::Terrain);
    select(kDestPane, "Ice World");
    confirm(kPack);
    // The packed file lies in the game folder itself, so it outlives the folder of its kind and
    // can still be selected.
    removePath("TERRAIN");
    select(kDestPane, "ICEWORLD.TEZ");
    confirm(kUnpack);
    snapshot("install-no-kind-folder");
    EXPECT_EQ(shownText(common::ids::message::kLines[1]), "There is no folder");
    EXPECT_EQ(shownText(common::ids::message::kLines[2]), "C:\\TERRAIN\\");
    // The lines of the message are read first, since takeMessage closes it.
    EXPECT_EQ(takeMessage(), "Error");
    EXPECT_FALSE(exists("TERRAIN"));
    EXPECT_TRUE(exists("ICEWORLD.TEZ"));
}

// The unpacking is watched from within, since all of it happens in one click. Each step takes the
// time that it is given; the dialog comes up only for work that lasts, and leaves at its end.
TEST_F(Librarian, ALongUnpackingShowsItsProgressToTheEndAndAShortOneNone) {
    using namespace std::chrono_literals;
    for (int i = 0; i < 40; ++i) writeText(strf("ARMY\\ELVES\\E%02d.DAT", i), strf("elf %d", i));
    writeText("ARMY\\ELVES\\ELVES.ARM", "Elves");
    open(ItemKind::Army);
    const OBJREC elves = listItems(ItemKind::Army, "C:\\").front();
    ASSERT_FALSE(packSet(ItemKind::Army, elves, "C:\\", true).failed());

    namespace progress = ids::progress;
    // The set has 41 files. At 20ms a step the work passes the limit of 300ms well before its end;
    // at 0ms the clock stands still and the limit is not reached.
    for (const host::Time step : {0ms, 20ms}) {
        // The set is removed for each round, so that the check for E39.DAT proves this round's
        // unpacking.
        removePath("ARMY\\ELVES");
        writeText("ARMY\\DUMMY.TXT", "keeps the folder");
        std::vector<std::string> percents;  // as each step leaves them
        std::string presented;              // the percentage in the last frame shown
        host::Time fullAt{};                // when it first showed the end
        host::headless::setPresentHandler([&](const host::Display&) {
            if (dialogId() != progress::kDialog) return;
            presented = shownText(progress::kPercent);
            if (presented == "100%" && fullAt == host::Time{}) fullAt = host::now();
        });
        bool halfway = true;
        const host::Time start = host::now();
        const Outcome outcome =
            unpackShowingProgress("ELVES.ARZ", "C:\\", [&](const Progress& progress) {
                return unpackSet(ItemKind::Army, "ELVES.ARZ", "C:\\", [&](int percent) {
                    // The clock is moved by hand before the report is passed on, so the length of
                    // the work does not depend on the machine.
                    host::headless::advanceTo(host::now() + step);
                    progress(percent);
                    // Up to this moment the librarian has to stay in front. From then on each step
                    // must find the progress dialog with its texts in place.
                    if (host::now() - start < 300ms) {
                        EXPECT_EQ(dialogId(), kDialog) << percent;
                        return;
                    }
                    ASSERT_EQ(dialogId(), progress::kDialog);
                    EXPECT_EQ(shownText(progress::kHeading), "Unpacking");
                    EXPECT_EQ(shownText(progress::kTitle), "ELVES.ARZ");
                    EXPECT_EQ(shownText(progress::kItem), "to C:\\");
                    // exchange clears the flag on first use, so one picture is taken although many
                    // later steps are also past 50.
                    if (percent >= 50 && std::exchange(halfway, false)) {
                        snapshot("install-unpack-progress");
                    }
                    percents.push_back(shownText(progress::kPercent));
                });
            });
        // The handler refers to variables of this round, so it must be gone before they are.
        host::headless::setPresentHandler(nullptr);
        EXPECT_FALSE(outcome.failed());
        EXPECT_EQ(dialogId(), kDialog);
        EXPECT_TRUE(exists("ARMY\\ELVES\\E39.DAT"));
        if (step == 0ms) {
            EXPECT_THAT(presented, IsEmpty());
            continue;
        }
        EXPECT_EQ(presented, "100%");
        EXPECT_GE(host::now() - fullAt, 250ms) << "the end is seen";
        // Removes neighbours that are equal: 3%, 3%, 5% becomes 3%, 5%. What is left counts how
        // often the shown figure changed.
        percents.erase(std::ranges::unique(percents).begin(), percents.end());
        EXPECT_GT(percents.size(), 10);
    }
}

TEST_F(Librarian, TellsOfAScenarioPackedOrNotAndKeepsADamagedFile) {
    // Done before the librarian opens, so the scenario is listed with its city set missing.
    ASSERT_TRUE(xFileDeleteAll("CITY\\VALDREN"));
    open(ItemKind::Scenario);
    // The sets by the names that their own lists show, and a missing one by its folder.
    const auto information = [&] {
        clickButton(kInfo);
        snapshot("install-information");
        std::vector<std::string> shown{shownText(ids::scenario_info::kFigures)};
        for (const SetKind kind : installer::kSetKinds) {
            shown.push_back(shownText(ids::scenario_info::kSets[kind]));
        }
        clickButton(kOk);
        return shown;
    };
    clickButton(kDestPane.rows[0]);
    const std::vector<std::string> figures = information();
    EXPECT_THAT(figures, ElementsAre(testing::StartsWith("Sides: 8   Cities: 6"), "Valdren",
                                     "VALDREN", "Valdren", "Grasslands"));
    clickButton(kPack);
    // Neither the removal of this scenario nor the missing city set can be chosen.
    EXPECT_EQ(buttonState(ids::pack_scenario::kDelete.off), kButtonDisabled);
    EXPECT_EQ(buttonState(ids::pack_scenario::kSets[SetKind::City].off), kButtonDisabled);
    snapshot("install-pack-scenario");
    clickButton(kOk);

    select(kDestPane, "VALDREN.SCZ");
    // The same figures and set names have to come from the packed file as from the scenario's
    // folder.
    EXPECT_EQ(information(), figures);
    // The first 5000 bytes are enough for the file to remain selectable, but not for unpacking it.
    writeFile("VALDREN.SCZ", ByteView(readFile("VALDREN.SCZ")).first(5000));
    const rig::FolderContents installed = contents("SCENARIO");
    // The scenario is still installed, and that is reported ahead of the damage. Only after its
    // folder is removed does the second try come to the broken contents.
    confirm(kUnpack);
    snapshot("install-unpack-locked");
    EXPECT_EQ(shownText(common::ids::message::kLines[1]), "Locked, and left as it is:");
    EXPECT_EQ(shownText(common::ids::message::kLines[2]), "C:\\SCENARIO\\VALDREN");
    EXPECT_EQ(takeMessage(), "Error");
    EXPECT_THAT(rig::differences(installed, contents("SCENARIO")), IsEmpty());
    removePath("SCENARIO\\VALDREN");
    select(kDestPane, "VALDREN.SCZ");
    clickButton(kUnpack);
    // The default sets are there, and stay as they are.
    EXPECT_EQ(buttonState(ids::unpack_scenario::kSets[SetKind::Army].off), kButtonDisabled);
    // Removal after unpacking is switched on, and the file must be kept all the same because the
    // unpacking fails.
    clickButton(ids::unpack_scenario::kDelete.off);
    snapshot("install-unpack-scenario");
    clickButton(kOk);
    EXPECT_EQ(shownText(common::ids::message::kLines[1]), "The packed file is damaged");
    EXPECT_EQ(takeMessage(), "Error");
    EXPECT_EQ(dialogId(), kDialog);
    EXPECT_TRUE(exists("VALDREN.SCZ"));
}

// One Escape cancels or closes each dialog on the way, and changes nothing.
TEST_F(Librarian, OneEscapeLeavesEachDialog) {
    const rig::FolderContents before = contents("");
    // Opens a dialog by its button and expects one Escape to lead back to the dialog given as
    // left, where 0 is the main screen. The check in between makes sure that something did open.
    const auto expectEscapeTo = [&](int left, int command) {
        clickButton(command);
        const int opened = dialogId();
        ASSERT_NE(opened, left) << "button " << command;
        key(kKeyEscape);
        EXPECT_EQ(dialogId(), left) << "dialog " << opened;
    };
    start(run);
    for (const int command :
         {ids::main_screen::kInstall, ids::main_screen::kSound, ids::main_screen::kLibrary}) {
        expectEscapeTo(0, command);
    }

    openLibrarian(ItemKind::Scenario);
    clickButton(kDestPane.rows[0]);
    for (const int command : {kInfo, kPack, kDestPane.choose}) {
        expectEscapeTo(kDialog, command);
    }
    clickButton(kModes[ItemKind::Terrain]);
    select(kSourcePane, "Ice World");
    select(kDestPane, "Grasslands");
    for (const int command : {kUsedBy, kPack}) expectEscapeTo(kDialog, command);
    // Copy is offered for a selection in the source pane, so the selection has to return there
    // first.
    select(kSourcePane, "Ice World");
    expectEscapeTo(kDialog, kCopy);
    key(kKeyEscape);
    EXPECT_EQ(dialogId(), 0);
    // Only the scratch file that holds what lay under a dialog, and the program's claim.
    EXPECT_THAT(rig::differences(before, contents("")),
                testing::Each(testing::AnyOf(testing::EndsWith(".TMP"),
                                             testing::StartsWith(".qk-running-"))));
}

TEST_F(Librarian, AnEntryActsOnTheFolderInWhichItWasFound) {
    Bytes record = readFile("SCENARIO\\VALDREN\\SCENARIO.DAT");
    // The length of 7 includes the closing zero, which ends the new name inside the longer record.
    // The rest stays as in VALDREN, so a deletion that went by the record's other contents could
    // hit the original.
    std::ranges::copy(textBytes({"A copy", 7}), record.begin());
    writeFile("SCENARIO\\COPY\\SCENARIO.DAT", record);
    const rig::FolderContents original = contents("SCENARIO\\VALDREN");
    open(ItemKind::Scenario);
    select(kDestPane, "A copy");
    confirm(kDelete);
    EXPECT_FALSE(exists("SCENARIO\\COPY"));
    EXPECT_THAT(rig::differences(original, contents("SCENARIO\\VALDREN")), IsEmpty());
}

TEST_F(Librarian, CopiesWholeOrReportsAndScrollsBackWhenAPaneShrinks) {
    removePath("ARMY\\VALDREN");
    // Seven sets fill the pane exactly. The copied Valdren becomes the eighth entry and makes
    // scrolling possible.
    for (const char name : std::string_view("ABCDEFG")) {
        writeText(strf("ARMY\\%c\\%c.ARM", name, name), std::string(1, name));
    }
    open(ItemKind::Army);
    clickButton(kSourcePane.rows[0]);
    // The copy breaks off partway, and what it had written must be removed again. The fault is
    // then spent, so the second try succeeds.
    dos::faults::failWriteStep(7);
    confirm(kCopy);
    EXPECT_EQ(takeMessage(), "Error");
    EXPECT_FALSE(exists("ARMY\\VALDREN"));
    confirm(kCopy);
    EXPECT_TRUE(exists("ARMY\\VALDREN\\VALDREN.DAT"));

    key(kKeyDown);
    // One step down shows B to Valdren. Once G is deleted seven entries are left, and the pane has
    // to move back so that A is in view and no row stays empty.
    EXPECT_EQ(rowsOf(kDestPane).front(), "B");
    select(kDestPane, "G");
    confirm(kDelete);
    EXPECT_THAT(rowsOf(kDestPane), ElementsAre("A", "B", "C", "D", "E", "F", "Valdren"));

    clickButton(kSourcePane.choose);
    snapshot("install-directory");
    closeWindow();
    // Seven sets remain, so the index must hold seven records.
    EXPECT_EQ(readFile("DATA\\ARMYSET.DAT").size(), 7 * sizeof(common::SET_INFO));
}

// An icon that changes in place shows nothing of the one before: the same as drawn anew.
TEST_F(Librarian, AnIconThatChangesLooksAsIfDrawnAfresh) {
    // Reads the rectangle in which the image was last drawn, so the two readings compare the same
    // place only if both drawings covered the same area.
    const auto pixelsOf = [](int id) {
        const xIMAGE& image = g_view.images[xGetImageIndex(id)];
        return pixels(Rect::fromCorners(image.lastX1, image.lastY1, image.lastX2, image.lastY2));
    };
    open(ItemKind::Scenario);
    // Each change of kind draws new icons over those of the kind before, and the last one leads
    // back to the scenarios.
    for (const ItemKind kind : {ItemKind::Army, ItemKind::Terrain, ItemKind::Scenario}) {
        clickButton(kModes[kind]);
        int shown = 0;
        for (const common::IdRange icons : {kSourcePane.icons, kDestPane.icons}) {
            for (int row = 0; row < icons.count; ++row) {
                const int cell = xGetImage(icons[row]);
                // A row without an entry has no icon and nothing to compare.
                if (cell == 0) continue;
                ++shown;
                const Bytes changed = pixelsOf(icons[row]);
                // Clearing the icon and refreshing between the two settings forces a new drawing
                // on a bare background, which is the standard for the changed one.
                xSetImage(icons[row], 0);
                xRefresh();
                xSetImage(icons[row], cell);
                xRefresh();
                EXPECT_TRUE(changed == pixelsOf(icons[row]))
                    << "row " << row << " after kind " << static_cast<int>(kind);
            }
        }
        // Without this the test would also pass if no row had an icon.
        EXPECT_GT(shown, 0);
    }
}

}  // namespace
}  // namespace installer
