// A map maker's whole way through the five real programs, from an empty folder to a scenario that
// has arrived in another.
#include "geomorph_editor/ids.h"
#include "installer/ids.h"
#include "platform/kit/pcx.h"
#include "scenario_builder/ids/army_editor.h"
#include "scenario_builder/ids/lists.h"
#include "scenario_builder/ids/main_screen.h"
#include "scenario_builder/ids/picture_editors.h"
#include "scenario_builder/model/records.h"
#include "scenario_builder/model/tools.h"
#include "terrain_editor/ids.h"
#include "tests/desktop/user.h"

namespace {

namespace fs = std::filesystem;
using builder::Command;
using rig::kOnScreen;
using rig::User;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr Point kCity{40, 70};
constexpr int kRed = 53;

// Each stage of the journey is a method that starts a program, works it and lets it end. What
// passes between the stages is only what lies in the two game folders, home_ and away_, so a stage
// can rely on the files that earlier ones left and on nothing held in memory.
class Journey : public testing::Test {
protected:
    static Bytes file(const fs::path& path) { return rig::readHostFile(path); }
    static std::string text(const fs::path& path) { return std::string(bytesText(file(path))); }

    // The size is an index into the installer's script buttons: 0 for the minimal and 2 for the
    // major installation. The ASSERT at the end leaves only this method, so the caller has to
    // check for a fatal failure before it goes on.
    void install(const fs::path& game, int size, bool withSound) const {
        using namespace installer::ids;
        fs::create_directories(game);
        // These two are all that is copied by hand. Everything else in the game folder has to come
        // from the installer.
        for (const char* needed : {"INST", "VEXA3.ERR"}) {
            fs::copy(rig::mediumFolder() / "VIRURIZI" / needed, game / needed);
        }
        User user(rig::kInstaller, game, disc_);
        user.clickButton(kOnScreen, main_screen::kInstall);
        user.clickButton(install_options::kDialog, install_options::kScriptButtons[size]);
        user.keys("Return Return");
        // Only the home folder gets sound, which watchShow() needs there to have something to
        // record.
        if (withSound) {
            user.clickButton(kOnScreen, main_screen::kSound);
            user.clickListRow(sound::kDialog, sound::kEffectsList, 6);
            user.clickListRow(sound::kDialog, sound::kMusicList, 6);
            user.clickButton(sound::kDialog, sound::kTestEffects);
            user.keys("Return");
        }
        user.clickButton(kOnScreen, main_screen::kExit);
        user.keys("Escape");
        user.seeItEnd();
        ASSERT_TRUE(fs::exists(game / "INSTALL.QKL"));
    }

    void makeTerrainSet() const {
        using namespace terrain::ids;
        User user(rig::kTerrainEditor, home_, disc_);
        user.clickButton(kOnScreen, main_screen::kCreate);
        user.enter("dunes");
        user.clickButton(kOnScreen, main_screen::kNames);
        user.clickButton(names::kDialog, names::kNameButtons[common::kItemWater]);
        // The cursor goes before the old name, so the new one stands at the start of its line in
        // the file.
        user.keys("Home");
        user.enter("Oasis");
        user.keys("Return");
        user.clickButton(kOnScreen, main_screen::kSave);
        user.clickButton(kOnScreen, main_screen::kExit);
        user.seeItEnd();
        EXPECT_THAT(text(home_ / "TERRAIN/DUNES/TERRINFO.DAT"), HasSubstr("\r\nOasis"));
        EXPECT_THAT(text(home_ / "DATA/TERRAIN.DAT"), HasSubstr("Dunes"));
    }

    void addGeomorph() const {
        using namespace geomorph::ids;
        User user(rig::kGeomorphEditor, home_, disc_);
        user.clickButton(kOnScreen, main_screen::kSelect);
        // Return takes the set that the list offers. The count at the end proves that this was
        // DUNES, since GRASS must be left one block behind.
        user.keys("Return");
        user.clickButton(kOnScreen, main_screen::kBlocks);
        user.clickButton(editor::kDialogs[2], editor::kNew);
        user.keys("Escape");
        user.clickButton(kOnScreen, main_screen::kSave);
        user.clickButton(kOnScreen, main_screen::kExit);
        user.seeItEnd();
        const auto blocks = [&](const char* set) {
            const Bytes library = file(home_ / "TERRAIN" / set / "GEOMORPH.DAT");
            return int{geomorph::parseGeomorphs(library).value().header.numBlock};
        };
        EXPECT_EQ(blocks("DUNES"), blocks("GRASS") + 1);
    }

    // Works on a builder that already has a new scenario open, and leaves it open and unsaved for
    // the caller.
    static void paintMap(const User& user) {
        using namespace builder::ids::main_screen;
        user.keys("F3 Return F4");
        user.enter("example");
        // The city's position is added twice because the overview gives each square two pixels
        // each way: (40, 70) is clicked at (80, 140). The view then has that square at its centre,
        // where the city is placed.
        user.click(kOnScreen, kOverviewArea.origin() + kCity + kCity);
        user.clickButton(kOnScreen, kToolButtons[builder::Tool::City]);
        user.click(kOnScreen, kViewArea.centre());
        user.keys("F2 Return F6 Return");
        user.clickButton(kOnScreen, kTerrainButton);
        // Row 0 has to be the set made in the terrain editor. buildScenario() checks this through
        // the name in TERRNAME.DAT.
        user.clickListRow(builder::ids::list_picker::kDialog, builder::ids::list_picker::kList, 0);
        user.keys("Return");
    }

    // Makes an army set and a city set, both called "mine", and changes each in a way that can be
    // told from its files: a longer army name and a red top row in both pictures.
    static void makeSets(const User& user) {
        using namespace builder::ids;
        const auto createAndEdit = [&](Command create, Command edit) {
            user.chooseMenu(create);
            user.enter("mine");
            user.keys("space");
            user.chooseMenu(edit);
        };
        // Picks the colour first, then draws from the first to the last cell of the top row in one
        // drag. Positions are relative to the dialog, which User is told by its number.
        const auto strokeTopRow = [&](int dialog, const builder::PixelItems& items) {
            user.click(dialog, items.palette.cell(kRed).centre());
            user.drag(dialog, items.zoom.cell(0).centre(),
                      items.zoom.cell(items.zoom.columns - 1).centre());
        };
        createAndEdit(Command::CreateArmySet, Command::EditArmySet);
        user.clickField(army_editor::kDialog, army_editor::kNameField);
        // Added to the end of the name in the field, so "Spear Levy" becomes "Spear Levymen".
        user.enter("men");
        user.clickButton(army_editor::kDialog, army_editor::kEditPicture);
        strokeTopRow(army_picture::kDialog, army_picture::kItems);
        user.keys("Return Escape Return space");

        // The city set's editor leads straight to the picture, so there is no name field or
        // picture button to click first as there is for armies.
        createAndEdit(Command::CreateCitySet, Command::EditCitySet);
        strokeTopRow(city_picture::kDialog, city_picture::kItems);
        user.keys("Escape Return space");
    }

    // Map and sets are made in one run of the builder, and the files are read only after it has
    // ended, when nothing can still be writing them.
    void buildScenario() const {
        User user(rig::kBuilder, home_, disc_);
        user.keys("ctrl+n");
        user.enter("isles");
        user.keys("space space space");
        paintMap(user);
        makeSets(user);
        user.keys("ctrl+s space space q");
        user.seeItEnd();

        const auto scn = recordAt<builder::SCNFILE>(file(home_ / "SCENARIO/ISLES/ISLES.SCN"));
        // value() throws if the file is too short for the record, and the ASSERT guards the read
        // of the first city below.
        ASSERT_EQ(scn.value().cityCount, 1);
        EXPECT_EQ((Point{scn->cities[0].x, scn->cities[0].y}), kCity);
        EXPECT_NE(file(home_ / "SCENARIO/ISLES/ISLES.MAP"), file(home_ / "DATA/NEWSCEN.MAP"));
        EXPECT_THAT(text(home_ / "SCENARIO/ISLES/TERRNAME.DAT"), HasSubstr("dunes"));
        EXPECT_THAT(text(home_ / "ARMY/MINE/MINE.DAT"), HasSubstr("Spear Levymen"));
        // The new sets start with VALDREN's pictures, so VALDREN's with a red top row is what each
        // must hold. The widths are those of that row: 32 pixels for an army, 80 for a city.
        for (const auto& [kind, width] : {std::pair{"ARMY", 32}, std::pair{"CITY", 80}}) {
            PcxPicture drawn = decodePcx(file(home_ / kind / "VALDREN/VALDREN0.PCX")).value();
            drawn.surface().fill({0, 0, width, 1}, kRed);
            EXPECT_TRUE(decodePcx(file(home_ / kind / "MINE/MINE0.PCX")).value().pixels ==
                        drawn.pixels)
                << kind;
        }
    }

    // With the scenario that the destination pane lists first.
    void useLibrarian(const fs::path& game, const std::function<void(const User&)>& steps) const {
        using namespace installer::ids;
        User user(rig::kInstaller, game, disc_);
        user.clickButton(kOnScreen, main_screen::kLibrary);
        // The scenario is chosen before the steps run, so they can press Pack or Unpack straight
        // away.
        user.clickButton(librarian::kDialog, librarian::kDestPane.rows[0]);
        steps(user);
        user.clickButton(librarian::kDialog, kOk);
        user.clickButton(kOnScreen, main_screen::kExit);
        user.seeItEnd();
    }

    void sendScenario() const {
        using namespace installer::ids;
        useLibrarian(home_, [](const User& user) {
            user.clickButton(librarian::kDialog, librarian::kPack);
            user.clickButton(pack_scenario::kDialog,
                             pack_scenario::kSets[common::SetKind::Terrain].off);
            user.keys("Return");
        });
        // This archive is the only thing carried across, so whatever the loop below finds in the
        // other folder came out of it. The copy throws if packing wrote no archive.
        fs::copy(home_ / "ISLES.SCZ", away_ / "ISLES.SCZ");
        useLibrarian(away_, [](const User& user) {
            user.clickButton(librarian::kDialog, librarian::kUnpack);
            user.keys("Return");
        });
        // The scenario is no use without its sets, so all four folders have to arrive, and each
        // must show no difference from the one at home.
        for (const char* folder : {"SCENARIO/ISLES", "TERRAIN/DUNES", "ARMY/MINE", "CITY/MINE"}) {
            EXPECT_THAT(
                rig::differences(rig::contentsOf(home_ / folder), rig::contentsOf(away_ / folder)),
                IsEmpty());
        }
    }

    void loadScenarioAway() const {
        // A save brings this picture back, and so shows that there has been one.
        fs::remove(away_ / "SCENARIO/ISLES/STRAT0.PCX");
        User user(rig::kBuilder, away_, disc_);
        user.keys("ctrl+o Return ctrl+s space space q");
        user.seeItEnd();
        EXPECT_TRUE(fs::exists(away_ / "SCENARIO/ISLES/STRAT0.PCX"));
        // The scenario and its map must come through packing, unpacking, loading and saving
        // without a changed byte.
        for (const char* name : {"SCENARIO/ISLES/ISLES.SCN", "SCENARIO/ISLES/ISLES.MAP"}) {
            EXPECT_TRUE(file(away_ / name) == file(home_ / name)) << name;
        }
    }

    // Its films come from the disc, and its sound is the one that was set up.
    void watchShow() const {
        constexpr Point kSun{372, 312};
        rig::Desktop desktop;
        // SDL's disk driver writes the sound to a file instead of a device. The name is relative,
        // so the file lands in the show's working folder, home_.
        rig::Process& show = desktop.start(
            {QK_SHOW}, home_,
            {"QK_DRIVES=" + disc_, "SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=HEARD.RAW"});
        // Colours are 0xRRGGBB, so this asks for red of at least 0xF0: 0xF0A000 passes and
        // 0xEFFFFF does not. It also holds back the Escape until the film is really on the screen.
        EXPECT_TRUE(rig::eventually([&] { return desktop.colourAt(kSun) > 0xF00000; }));
        desktop.run("xdotool key Escape");
        EXPECT_EQ(show.finish(), 0) << show.errors();
        // The file being there is not enough, since silence would be written as zeros: one other
        // byte has to be in it.
        EXPECT_THAT(file(home_ / "HEARD.RAW"), testing::Contains(testing::Ne(0)));
    }

    // Has to stay the first member, because home_ and away_ are built from its path. Both their
    // names contain a space, so every program is also tried with such a path.
    const rig::TemporaryFolder folder_;
    const fs::path home_ = folder_.path() / "my game";
    const fs::path away_ = folder_.path() / "another game";
    const std::string disc_ = "D:cd=" + rig::mediumFolder().string();
};

// Both installations and the built scenario are needed by what follows, so a fatal failure in them
// ends the test. The other stages only record their failures and let the journey go on.
TEST_F(Journey, FromAnEmptyFolderToASharedScenario) {
    constexpr int kMinimal = 0;
    constexpr int kMajor = 2;
    ASSERT_NO_FATAL_FAILURE(install(home_, kMajor, true));
    ASSERT_NO_FATAL_FAILURE(install(away_, kMinimal, false));
    makeTerrainSet();
    addGeomorph();
    ASSERT_NO_FATAL_FAILURE(buildScenario());
    sendScenario();
    loadScenarioAway();
    watchShow();
}

}  // namespace
