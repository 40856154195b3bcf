// The scenario builder's main road, through its real window.
#include <gmock/gmock.h>

#include "platform/base/text.h"
#include "platform/kit/pcx.h"
#include "scenario_builder/ids/main_screen.h"
#include "scenario_builder/ids/picture_editors.h"
#include "scenario_builder/model/records.h"
#include "tests/window/desktop.h"

namespace {

using namespace builder;
using ids::main_screen::kOverviewArea;
using ids::main_screen::kViewArea;

// The tests drive the real builder with xdotool, then read the files it wrote. Input goes through
// the screen, so each test depends on where the builder draws its menus, dialogs and tools.
class BuilderWindow : public testing::Test {
protected:
    BuilderWindow() { rig::installInto(game_.path()); }

    // Input waits its turn, so nothing here needs to wait for the builder.
    void start() { builder_ = &desktop_.start({QK_BUILDER}, game_.path(), {"QK_DRIVES"}); }
    void keys(const std::string& names) const { desktop_.run("xdotool key " + names); }
    // The text goes unquoted into a command line, so it has to be one word without characters that
    // a shell would act on.
    void enter(const std::string& text) const {
        desktop_.run("xdotool type " + text + " && xdotool key Return");
    }

    // Press, move and release are one xdotool command, so the button cannot stay down between two
    // calls.
    void drag(Point from, Point to) const {
        desktop_.run(strf("xdotool mousemove %d %d mousedown 1 mousemove %d %d mouseup 1", from.x,
                          from.y, to.x, to.y));
    }

    // Needs an earlier start(). The ASSERT leaves only this method, so a test goes on to its file
    // checks even after a bad exit status.
    void quit() {
        keys("q");
        ASSERT_EQ(builder_->finish(), 0) << builder_->errors();
    }

    Bytes saved(const std::string& file) const {
        return rig::readHostFile(game_.path() / "SCENARIO/ISLES" / file);
    }

    // Declared before the desktop, so that it is destroyed after it and the folder outlasts the
    // programs running in it.
    rig::TemporaryFolder game_;
    rig::Desktop desktop_;
    rig::Process* builder_ = nullptr;
};

TEST_F(BuilderWindow, AMapIsFoundAgainAsItWasLeft) {
    constexpr Point kCityTool{531, 420};
    constexpr Point kCapital{40, 70};
    // The builder has to make the folder itself, and ISLES is then the one scenario that Ctrl+O
    // can find later.
    std::filesystem::remove_all(game_.path() / "SCENARIO");
    start();
    keys("ctrl+n");
    enter("isles");
    keys("space space space F3 Return F4");
    enter("example");
    // The overview draws each map square two pixels wide and high, so square (40, 70) lies at (80,
    // 140) from its corner. The click brings that square to the centre of the view, where the city
    // tool is used next.
    desktop_.click(kOverviewArea.origin() + kCapital + kCapital);
    desktop_.click(kCityTool);
    desktop_.click(kViewArea.centre());
    keys("F2 Return F6 Return ctrl+s space space");
    quit();

    const Bytes scenario = saved("ISLES.SCN");
    const Bytes map = saved("ISLES.MAP");
    const SCNFILE scn = recordAt<SCNFILE>(scenario).value();
    // An ASSERT, since the next line reads the first city.
    ASSERT_EQ(scn.cityCount, 1);
    EXPECT_EQ((Point{scn.cities[0].x, scn.cities[0].y}), kCapital);
    EXPECT_NE(map, rig::readHostFile(game_.path() / "DATA/NEWSCEN.MAP"));

    // A save brings this picture back, and so shows that there has been one.
    std::filesystem::remove(game_.path() / "SCENARIO/ISLES/STRAT0.PCX");
    start();
    keys("ctrl+o Return ctrl+s space space");
    quit();
    EXPECT_THAT(saved("STRAT0.PCX"), testing::Not(testing::IsEmpty()));
    // Loading and saving without a change must give the same files byte for byte.
    EXPECT_TRUE(saved("ISLES.SCN") == scenario);
    EXPECT_TRUE(saved("ISLES.MAP") == map);
}

TEST_F(BuilderWindow, NewSetsKeepWhatIsTypedAndDrawn) {
    constexpr int kArmiesMenu = 300;
    constexpr int kCitiesMenu = 354;
    constexpr int kCreateRow = 45;
    constexpr int kEditRow = 81;
    constexpr Point kNameField{160, 136};
    constexpr Point kPictureButton{288, 136};
    constexpr int kRed = 53;
    // A menu is worked by one drag from its title, at height 8, down to the row. The edit command
    // follows at once and has to open the set just created.
    const auto createAndEdit = [&](int menu) {
        drag({menu, 8}, {menu, kCreateRow});
        enter("mine");
        keys("space");
        drag({menu, 8}, {menu, kEditRow});
    };
    // Cells are placed relative to the dialog, so its corner on the screen is added. They are
    // numbered along the rows: with 32 columns, cells 0 and 31 are the ends of the top row.
    const auto strokeTopRow = [&](Point dialog, const PixelItems& items) {
        desktop_.click(dialog + items.palette.cell(kRed).centre());
        drag(dialog + items.zoom.cell(0).centre(),
             dialog + items.zoom.cell(items.zoom.columns - 1).centre());
    };

    start();
    keys("ctrl+n");
    enter("isles");
    keys("space space space");
    createAndEdit(kArmiesMenu);
    desktop_.click(kNameField);
    // Typing adds to the name already there: "Spear Levy" becomes "Spear Levymen".
    enter("men");
    desktop_.click(kPictureButton);
    strokeTopRow({30, 59}, ids::army_picture::kItems);
    keys("Return Escape Return space");
    createAndEdit(kCitiesMenu);
    strokeTopRow({33, 11}, ids::city_picture::kItems);
    keys("Escape Return");
    quit();

    const auto file = [&](const std::string& path) {
        return rig::readHostFile(game_.path() / path);
    };
    EXPECT_EQ(recordAt<ARMYREC>(file("ARMY/MINE/MINE.DAT")).value().name.view(), "Spear Levymen");
    // A new set starts with VALDREN's pictures, so the expected picture is VALDREN's with its top
    // row painted red. The stroke must leave no gap in that row and touch no pixel below it.
    for (const auto& [kind, width] : {std::pair{"ARMY", 32}, std::pair{"CITY", 80}}) {
        PcxPicture expected = decodePcx(file(strf("%s/VALDREN/VALDREN0.PCX", kind))).value();
        expected.surface().fill({0, 0, width, 1}, kRed);
        EXPECT_TRUE(decodePcx(file(strf("%s/MINE/MINE0.PCX", kind))).value().pixels ==
                    expected.pixels)
            << kind;
    }
}

}  // namespace
