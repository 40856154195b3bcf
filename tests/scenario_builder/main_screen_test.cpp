// Starting up, the main screen, and the commands that work on the map.
#include "library/vexa3.h"
#include "platform/base/text.h"
#include "scenario_builder/ids/fill_map.h"
#include "scenario_builder/ids/map_sketch.h"
#include "scenario_builder/ids/pointers.h"
#include "scenario_builder/model/painting.h"
#include "scenario_builder/model/slots.h"
#include "tests/scenario_builder/builder_fixture.h"

namespace builder {
namespace {

using namespace ids::main_screen;
using testing::ElementsAre;
using testing::HasSubstr;

using MainScreen = BuilderFixture;

TEST_F(MainScreen, StartsWithoutAScenarioAndQuitsWithoutAQuestion) {
    // Taken away to show that a start writes the file again; with `-N`, in the next test, it stays
    // away.
    removePath("data\\armyset.dat");
    startBuilder();
    snapshot("builder-start");
    EXPECT_TRUE(exists("data\\armyset.dat"));
    EXPECT_EQ(shownText(kScenarioName), "None Defined");
    EXPECT_EQ(buttonState(kArmiesButton), kButtonDisabled);

    click(kViewArea.centre());
    EXPECT_EQ(shownMessage(), "Scenario is locked! / You cannot edit the map!");
    snapshot("builder-message");
    // The first key only closes the message box; the second reaches the main screen and quits.
    key('q');
    EXPECT_TRUE(running());
    key('q');
    EXPECT_EQ(exitStatus(), kExitSuccess);
}

TEST_F(MainScreen, TheRescanCanBeSkipped) {
    removePath("data\\armyset.dat");
    startBuilder({"-N", "/V"});
    EXPECT_TRUE(running());
    EXPECT_FALSE(exists("data\\armyset.dat"));
}

TEST_F(MainScreen, AMissingTemplateStopsTheBuilderAndIsNamedAlone) {
    mountDrives("");
    removePath("data\\newscen.scn");
    testing::internal::CaptureStdout();
    startBuilder();
    // The whole output is compared, so a second complaint would fail the test.
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "The scenario template data\\newscen.scn is missing or damaged.\n");
    EXPECT_EQ(exitStatus(), kExitFailure);
    EXPECT_FALSE(exists("DEMO.ERR"));
}

TEST_F(MainScreen, ALibraryThatCannotStartIsReportedInDemoErr) {
    removePath("data\\qkscen.fgi");
    testing::internal::CaptureStdout();
    startBuilder();
    const std::string said = testing::internal::GetCapturedStdout();
    ASSERT_THAT(said, testing::StartsWith("ERROR:8\n*** "));
    EXPECT_EQ(exitStatus(), kExitFailure);
    // "ERROR:8" and its newline are 8 characters and the closing newline is one more, which leaves
    // size - 9 for the message. The file has the same two lines, but with carriage returns.
    EXPECT_EQ(readText("DEMO.ERR"), strf("ERROR:8\r\n%s\r\n", said.substr(8, said.size() - 9)));
}

TEST_F(MainScreen, EveryVariantOfEveryToolPaintsItsEntry) {
    startWithScenario();
    // The area as it looks with the picker hidden, for the comparison at the end.
    const Bytes tools = pixels({398, 350, 228, 47});
    for (int index = 0; index < kToolCount; ++index) {
        const auto tool = static_cast<Tool>(index);
        selectTool(tool);
        // Tools from `Ruin` on have no variants, so this relies on the order of `Tool`.
        EXPECT_EQ(buttonState(kShowVariants) != kButtonDisabled, tool < Tool::Ruin);
        if (tool >= Tool::Ruin) continue;

        clickButton(kShowVariants);
        EXPECT_EQ(buttonState(kPreviousVariant), kButtonDisabled);
        // The current entry is painted and checked first; then a click on picker tile 1 moves on
        // to the next. For a road, the entry is one less than what `roadAt` gives.
        for (int entry : toolTiles(tool)) {
            click(pointOf({3, 3}));
            EXPECT_EQ(tool == Tool::Road ? roadAt(3, 3).value() - 1 : squareAt(3, 3).tile, entry);
            if (entry == 60) snapshot("builder-variants");
            click(pickerTile(1).centre());
        }
        EXPECT_EQ(buttonState(kNextVariant), kButtonDisabled);
        clickButton(kHideVariants);
    }
    selectTool(Tool::Plain);
    click(buttonArea(kToolButtons[Tool::Plain]).centre());
    moveTo({0, 479});
    EXPECT_EQ(pixels({398, 350, 228, 47}), tools) << "the picker has left traces";
}

TEST_F(MainScreen, TheHiddenPickerTakesNoClick) {
    startWithScenario();
    selectTool(Tool::Mountains);
    // The picker is not open, so this click must not change the variant that the tool paints.
    click(pickerTile(1).centre() + Point{10, 0});
    paint(Tool::Mountains, {2, 2});
    EXPECT_EQ(squareAt(2, 2).tile, firstTile(Tool::Mountains));
}

TEST_F(MainScreen, AFastDragLeavesNoGapAndNothingOutsideTheView) {
    startWithScenario();
    selectTool(Tool::Hills);
    // The drag jumps from column 0 to 8 and then to a point right of the view. The view is 9
    // squares wide, so column 9 must stay as it was.
    drag(pointOf({0, 2}), {pointOf({8, 2}), {600, kViewArea.y + 100}});
    forEachSquare({0, 1, 10, 3}, [](int x, int y) {
        EXPECT_EQ(classAt(x, y) == kClassHills, y == 2 && x < 9) << x << ',' << y;
    });
    const Bytes painted = pixels(kViewArea);
    // Scrolling there and back draws the view afresh, which must match what the drag drew bit by
    // bit.
    key(kKeyRight);
    key(kKeyLeft);
    EXPECT_EQ(pixels(kViewArea), painted);
}

TEST_F(MainScreen, TheViewFollowsTheOverviewAndTheKeys) {
    startWithScenario();
    const Bytes overview = pixels(kOverviewArea);
    click({kOverviewArea.right(), kOverviewArea.bottom()});
    // The map is 112 x 156 squares, so this is its last one. The centre may lie there, but the
    // corner of the 9 x 9 view is held at 112 - 9 = 103 and 156 - 9 = 147.
    EXPECT_EQ(viewCentre(), (Point{111, 155}));
    EXPECT_EQ(viewRect().origin(), (Point{103, 147}));
    EXPECT_EQ(pixel({kOverviewArea.right(), kOverviewArea.bottom()}), 255);

    // The digits move as on a number pad: '3' cannot go further down and right, '7' goes up and
    // left. A move starts from the corner that is held at the edge, so the first '7' already
    // shows.
    const std::pair<int, Point> steps[] = {{'3', {103, 147}},    {'7', {102, 146}},
                                           {kKeyUp, {102, 145}}, {'1', {101, 146}},
                                           {'9', {102, 145}},    {'x', {102, 145}}};
    for (const auto& [code, corner] : steps) {
        key(code);
        EXPECT_EQ(viewRect().origin(), corner) << code;
    }
    click(kOverviewArea.origin());
    EXPECT_EQ(pixels(kOverviewArea), overview) << "the frame has left traces";
}

// The random fills and the relief come out the same at every drawing, and a change to one square
// leaves them as they were further away.
TEST_F(MainScreen, TheOverviewOfAMapIsDrawnAlikeEveryTime) {
    startWithScenario();
    constexpr Tool kRows[] = {Tool::Mountains, Tool::Mountains, Tool::Hills,    Tool::Hills,
                              Tool::Marsh,     Tool::Woods,     Tool::Mountains};
    for (int row = 0; const Tool tool : kRows) {
        selectTool(tool);
        drag(pointOf({0, row}), {pointOf({8, row})});
        ++row;
    }
    chooseMenu(Command::RebuildStrategicMap);
    const Bytes drawn = pixels(kOverviewArea);
    chooseMenu(Command::RebuildStrategicMap);
    EXPECT_EQ(pixels(kOverviewArea), drawn) << "rebuilt";
    chooseMenu(Command::Properties);
    key(kKeyEscape);
    ASSERT_EQ(dialogId(), 0);
    EXPECT_EQ(pixels(kOverviewArea), drawn) << "after the properties";

    paint(Tool::Plain, {4, 6});
    chooseMenu(Command::RebuildStrategicMap);
    // The changed square is in row 6, and squares near it may be drawn differently too, so only
    // the top four pixel rows have to stay. They are the first bytes, as the picture is stored row
    // by row.
    const Rect farAbove{kOverviewArea.x, kOverviewArea.y, kOverviewArea.w, 4};
    const Bytes shown = pixels(kOverviewArea);
    EXPECT_NE(shown, drawn);
    EXPECT_TRUE(std::equal(drawn.begin(), drawn.begin() + farAbove.w * farAbove.h, shown.begin()));
}

TEST_F(MainScreen, ThePointerShowsWhatAClickWouldDo) {
    using namespace ids::pointer;
    startWithScenario();
    paint(Tool::City, {5, 5});
    paint(Tool::Signpost, {1, 1});
    const auto pointerAt = [&](Point point) {
        moveTo(point);
        return xGetMouseCursor();
    };
    EXPECT_EQ(pointerAt(pointOf({6, 6})), kPaint);
    EXPECT_EQ(pointerAt(kOverviewArea.centre()), kOverview);
    clickButton(kInspect);
    // A city covers more than its corner square, so (6, 6) still belongs to the one at (5, 5).
    EXPECT_EQ(pointerAt(pointOf({6, 6})), kCity);
    EXPECT_EQ(pointerAt(pointOf({1, 1})), kSignpost);
    EXPECT_EQ(pointerAt(pointOf({2, 1})), kLens);
}

TEST_F(MainScreen, ACapitalWearsItsSidesColoursAndMarkersCrossTheBands) {
    startWithScenario();
    const Rect marker{kOverviewArea.x + 19, kOverviewArea.y + 97, 8, 8};
    const Bytes sea = pixels({marker.x, marker.y + 4, 8, 3});
    paint(Tool::City, {10, 49});
    const Bytes neutral = pixels(kViewArea);
    // The record is changed directly, and the click on the overview then has the view drawn again.
    // The view already stood at this square, so the difference comes from the new capital.
    gScenario.scn.sides[3] = {.capitalX = 10, .capitalY = 49};
    click(overviewPointOf({10, 49}));
    EXPECT_NE(pixels(kViewArea), neutral);
    // Moves the view and its frame away from the marker before its pixels are compared.
    click(kOverviewArea.origin());
    EXPECT_NE(pixels({marker.x, marker.y + 4, 8, 3}), sea);
}

TEST_F(MainScreen, AnImportIsRefusedWithItsReasonOrReplacesTheMap) {
    startWithScenario();
    paint(Tool::City, {5, 5});
    const Bytes example = readFile("example.pcx");
    writeText("text.pcx", "no picture");
    writeFile("cut.pcx", ByteView(example).first(400));
    // The extension .pcx replaces one that was typed, as in absent.bmp, and is added where there
    // is none.
    const std::pair<const char*, const char*> refusals[] = {
        {"absent.bmp", "'absent.pcx' / because it could not be found."},
        {"text", "'text.pcx' / because it is not a PCX file."},
        {"cut", "'cut.pcx' / because it is not a PCX file."},
        {"data\\scenario", "'data\\scenario.pcx' / because it is not 112 x 156 pixels in size."}};
    for (const auto& [typed, reason] : refusals) {
        chooseMenu(Command::ImportMap);
        answerWith(typed);
        EXPECT_THAT(dismissAll(), ElementsAre(strf("Did not import file %s", reason)));
    }
    EXPECT_EQ(shownText(kCityCount), "1");

    chooseMenu(Command::ImportMap);
    snapshot("builder-import");
    answerWith(std::string(24, 'W') + "_of_the_far_west");
    EXPECT_THAT(dismissAll(), ElementsAre(HasSubstr("... / because")));

    writeFile("my\\own\\pictures\\island.pcx", example);
    for (const char* typed :
         {"example", "my\\own\\pictures\\island", "my\\own\\pictures\\island.pcx"}) {
        // Marsh comes first, so that water at (0, 0) proves that this import, and not the one
        // before, has set the map.
        fillSquares(kMapRect, Tool::Marsh);
        chooseMenu(Command::ImportMap);
        answerWith(typed);
        EXPECT_EQ(dialogId(), 0) << typed;
        EXPECT_EQ(classAt(0, 0), kClassWater) << typed;
    }
    EXPECT_EQ(shownText(kCityCount), "0");
}

TEST_F(MainScreen, FillKeepsItsChoicesAndActsOnlyWhenConfirmed) {
    using namespace ids::fill_map;
    startWithScenario();
    paint(Tool::City, {5, 5});
    chooseMenu(Command::Fill);
    clickButton(kTerrainButtons[Tool::Hills]);
    clickButton(kAreaButtons[FillArea::View]);
    snapshot("builder-fill");
    clickButton(kCancel);
    EXPECT_EQ(classAt(8, 8), kClassWater);

    // Nothing is chosen this time: hills and the view must still be set from the box that was
    // cancelled.
    chooseMenu(Command::Fill);
    clickButton(kFill);
    EXPECT_EQ(classAt(8, 8), kClassHills);
    EXPECT_EQ(classAt(9, 8), kClassWater);
    EXPECT_EQ(shownText(kCityCount), "0");
}

TEST_F(MainScreen, SmoothingTakesTheViewOrAfterAQuestionTheMap) {
    startWithScenario();
    paint(Tool::Woods, {50, 50});
    // Painted last, to bring the view back here. That leaves (50, 50) outside it when only the
    // view is smoothed.
    paint(Tool::Woods, {3, 3});
    chooseMenu(Command::SmoothView);
    chooseMenu(Command::SmoothAll);
    snapshot("builder-question");
    answer(false);
    EXPECT_EQ(squareAt(3, 3).tile, 62);
    // A lone woods square is painted as tile 55 and smoothed to 62, so this one is still
    // untouched.
    EXPECT_EQ(squareAt(50, 50).tile, 55);
    chooseMenu(Command::SmoothAll);
    answer(true);
    EXPECT_EQ(squareAt(50, 50).tile, 62);
}

TEST_F(MainScreen, TheSketchChangesTheMapOnlyWhenApplied) {
    using namespace ids::map_sketch;
    const auto at = [](int x, int y) { return kDialogOverviewArea.origin() + Point{2 * x, 2 * y}; };
    startWithScenario();
    paint(Tool::City, {5, 5});
    // The first pass cancels, and the check at the top of the second shows that the map is still
    // water.
    for (int button : {kCancel, kApply}) {
        EXPECT_EQ(classAt(50, 50), kClassWater);
        chooseMenu(Command::Sketch);
        EXPECT_EQ(pixel(at(6, 6)), 255);
        clickButton(kClear);
        clickButton(kBrushButtons[2]);
        // The outline leaves the map, which is 112 squares wide, on its way to x = 130. The second
        // stroke, down x = 100, closes it, so the woods set at (50, 50) do not reach (50, 120).
        drag(at(20, 20), {at(80, 20), at(130, 90), at(20, 90), at(20, 20)});
        drag(at(100, 40), {at(100, 90)});
        clickButton(kModeButtons[1]);
        clickButton(kTerrainButtons[Tool::Woods]);
        click(at(50, 50));
        snapshot("builder-sketch");
        clickButton(button);
    }
    EXPECT_EQ(classAt(50, 50), kClassWoods);
    EXPECT_EQ(classAt(50, 22), kClassPlain);
    EXPECT_EQ(classAt(50, 17), kClassShore);
    EXPECT_EQ(classAt(50, 120), kClassWater);
    EXPECT_EQ(shownText(kCityCount), "0");
}

}  // namespace
}  // namespace builder
