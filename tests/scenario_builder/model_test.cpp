// The rules of the map, with no screen.
#include <gmock/gmock.h>

#include <sstream>

#include "platform/base/text.h"
#include "scenario_builder/model/overview.h"
#include "scenario_builder/model/painting.h"
#include "scenario_builder/model/sketch.h"
#include "scenario_builder/model/slots.h"
#include "scenario_builder/model/smoothing.h"
#include "scenario_builder/model/storage.h"
#include "scenario_builder/model/tiles.h"

namespace builder {
namespace {

using testing::ElementsAre;

// Both replace the chance roll that smoothArea takes as its last argument: count dice of a number
// of sides, plus add. In the first each die shows one, in the second its top side, so 2, 6, 1
// gives 3 and 13.
int lowest(int count, int, int add) { return count + add; }
int highest(int count, int sides, int add) { return count * sides + add; }

// googletest builds a new fixture for each test, but the scenario is a global that outlives it.
// The constructor therefore lays down the standard tile classes and covers the whole map with
// plain, so that a test does not meet the ground another one left.
class Model : public testing::Test {
protected:
    Model() {
        for (int tile = 0; auto& entry : gScenario.scn.tileClass) entry = standardTileClass(tile++);
        blankMap();
        fillSquares(kMapRect, Tool::Plain);
    }

    static int tileAt(int x, int y) { return squareAt(x, y).tile; }
    // A square stores its road as the piece plus one, with zero for no road, so this gives -1
    // where there is none. Code that sets a road by hand has to add the one.
    static int pieceAt(int x, int y) { return roadAt(x, y).value() - 1; }

    // The tiles come row by row from the top, left to right within a row, and the expected lists
    // below depend on that order.
    static std::vector<int> tilesOf(Rect area) {
        std::vector<int> tiles;
        forEachSquare(area, [&](int x, int y) { tiles.push_back(tileAt(x, y)); });
        return tiles;
    }

    static void road(Rect area) {
        forEachSquare(area, [](int x, int y) { applyTool(Tool::Road, x, y); });
    }
};

// The steps build on each other, so their order counts. A city covers two by two squares from its
// upper left: one at 5, 5 bars 6, 6 but not 7, 5. Sites also keep off the rim of the map: column 4
// is refused although column 5 was taken, and a ruin fits at 107, 151 but not one step further
// right or down.
TEST_F(Model, SitesGoOnlyWhereThereIsRoom) {
    const struct {
        Tool tool;
        Point at;
        bool placed;
    } steps[] = {{Tool::City, {5, 5}, true},      {Tool::City, {6, 6}, false},
                 {Tool::City, {7, 5}, true},      {Tool::City, {4, 20}, false},
                 {Tool::Ruin, {107, 151}, true},  {Tool::Ruin, {107, 151}, false},
                 {Tool::Ruin, {108, 151}, false}, {Tool::Ruin, {107, 152}, false}};
    for (const auto& [tool, at, placed] : steps) {
        EXPECT_EQ(applyTool(tool, at.x, at.y) == Painted::Sites, placed) << at.x << ',' << at.y;
    }
    EXPECT_THAT(tilesOf({5, 5, 2, 2}), ElementsAre(96, 97, 112, 113));

    // Both areas have more room than the limits allow: 40 by 40 squares could hold 400 cities, and
    // 10 by 10 a hundred ruins. Placing must stop at 100 and 40, with the sites from the steps
    // above included.
    forEachSquare({10, 10, 40, 40}, [](int x, int y) { applyTool(Tool::City, x, y); });
    forEachSquare({60, 10, 10, 10}, [](int x, int y) { applyTool(Tool::Ruin, x, y); });
    EXPECT_EQ(gScenario.scn.cityCount, 100);
    EXPECT_EQ(gScenario.scn.ruinCount, 40);
}

TEST_F(Model, PaintingOverACityLeavesTheToolsGround) {
    const std::pair<Tool, std::vector<int>> cases[] = {{Tool::Woods, {55, 55, 55, 55}},
                                                       {Tool::Road, {9, 9, 9, 9}},
                                                       {Tool::Port, {39, 39, 39, 39}},
                                                       {Tool::Ruin, {9, 9, 9, 12}}};
    // The tool meets the city at its lower right square, yet the whole city goes and all four
    // squares take the tool's ground. A road or a ruin stands on plain, tile 9, so the ruin's own
    // tile 12 appears just in the last place. Each later round lays its city over what the round
    // before left.
    for (const auto& [tool, tiles] : cases) {
        applyTool(Tool::City, 8, 8);
        applyTool(tool, 9, 9);
        EXPECT_EQ(tilesOf({8, 8, 2, 2}), tiles);
        EXPECT_EQ(gScenario.scn.cityCount, 0);
    }
}

TEST_F(Model, TextsFollowTheirSiteAndAreNeverInherited) {
    for (int slot = 0; slot < 3; ++slot) {
        applyTool(Tool::City, 10 + 4 * slot, 10);
        gScenario.cityTexts[slot][2] = strf("city %d", slot);
    }
    // Taking away the first of three cities closes the gap: the last slot falls empty and the
    // remaining texts have to move with their cities. That is why the city is looked up by its
    // square and not by its old slot.
    removeCityAt(11, 11, Tool::Plain);
    EXPECT_EQ(gScenario.cityTexts[findCityAt(18, 10)][2].view(), "city 2");
    EXPECT_EQ(gScenario.scn.cities[2].x, kNowhere);

    removeCityAt(18, 10, Tool::Plain);
    // The new city gets a slot that held another city's text earlier, and must still start with
    // none.
    applyTool(Tool::City, 30, 30);
    EXPECT_TRUE(gScenario.cityTexts[findCityAt(30, 30)][2].empty());
}

// The port is the top bit of the flags and the road value sits in the low bits of its own byte;
// the other bits must survive each tool. 0x55 becomes 0xD5 with the port and goes back to 0x55
// with the road. The road byte goes from 0xA0 to 0xA1, and marsh sets the value to zero again
// while the 0xA stays.
TEST_F(Model, ToolsKeepTheBitsThatAreTheGames) {
    squareAt(9, 9).flags = 0x55;
    roadAt(9, 9).bits = 0xA0;
    applyTool(Tool::Port, 9, 9);
    EXPECT_EQ(squareAt(9, 9).flags, 0xD5);
    applyTool(Tool::Road, 9, 9, 1);
    EXPECT_EQ(squareAt(9, 9).flags, 0x55);
    EXPECT_EQ(roadAt(9, 9).bits, 0xA1);
    applyTool(Tool::Marsh, 9, 9);
    EXPECT_EQ(roadAt(9, 9).bits, 0xA0);
}

TEST_F(Model, TheNearestIsTheFirstOfEquals) {
    EXPECT_EQ(nearestCity(1, 1), kNoSlot);
    applyTool(Tool::City, 30, 20);
    applyTool(Tool::City, 10, 30);
    // Distance is the longer of the two offsets. From 20, 20 both cities are 10 away, so the
    // earlier slot wins. From 19, 21 it is 11 against 9 and the second wins, although in a
    // straight line the first would be nearer.
    EXPECT_EQ(nearestCity(20, 20), 0);
    EXPECT_EQ(nearestCity(19, 21), 1);
    applyTool(Tool::Signpost, 3, 50);
    applyTool(Tool::Signpost, 90, 2);
    // Signposts are numbered by their place on the map, row by row, not by when they were set. The
    // one at 3, 50 was set first but comes after the one in row 2, so its index is 1.
    EXPECT_EQ(signIndexAt(0, 60), 1);
    // Rows grow downwards, so the smaller y lies to the north. Two equal points have no direction
    // between them and give north.
    EXPECT_EQ(compassDirection(10, 10, 12, 8), kNorthEast);
    EXPECT_EQ(compassDirection(10, 10, 10, 10), kNorth);
}

TEST_F(Model, TheRegionAroundTheViewStopsAtTheEdges) {
    placeView(5, 5);
    EXPECT_EQ(fillRect(FillArea::AroundView), Rect::fromCorners(0, 0, 22, 30));
    // A view is nine squares each way. Asked for at the last square it slides back to stay whole,
    // 103 to 111 and 147 to 155, whereas the larger region around it is cut off at the edge.
    placeView(111, 155);
    EXPECT_EQ(fillRect(FillArea::AroundView), Rect::fromCorners(93, 129, 111, 155));
    EXPECT_EQ(fillRect(FillArea::View), Rect::fromCorners(103, 147, 111, 155));
}

// --- Smoothing ---

TEST(Smoothing, EveryMaskHasItsShape) {
    // The table is sixteen rows of sixteen entries in order of the mask, with a dash for no shape.
    // The high four bits choose the row and the low four the place in it: mask 31 is the end of
    // the second row, an east row, and so shape 7, while mask 255 is the last entry of all, shape
    // 0.
    const std::string none = "- - - - - - - 9 - - - - - - - 9 ";
    const std::string east = "- - - - - - - 9 - - - - 11 11 11 7 ";
    const std::string south = "- 10 - 10 - 10 - 2 - 10 - 10 - 10 - 2 ";
    std::istringstream table(none + east + none + east + none + east + none +
                             "12 12 12 12 12 12 12 14 12 12 12 12 5 5 5 6 " + none + east + none +
                             east + south + "- 10 - 10 - 10 - 2 - 10 - 10 - 15 11 3 " + south +
                             "12 8 12 8 12 8 12 1 12 8 12 8 5 4 5 0");
    for (int mask = 0; mask < 256; ++mask) {
        std::string shape;
        table >> shape;
        EXPECT_EQ(shapeOfMask(mask), shape == "-" ? kNoShape : std::stoi(shape)) << mask;
    }
}

TEST_F(Model, SmoothingShapesABlockAndReplacesALoneSquare) {
    const struct {
        Tool tool;
        bool hillsAround;
        std::vector<int> block;
        int lone;
    } cases[] = {{Tool::Water, true, {25, 36, 26, 38, 45, 40, 27, 33, 28}, 14},
                 {Tool::Woods, true, {138, 49, 140, 54, 142, 56, 135, 52, 137}, 62},
                 {Tool::Hills, true, {64, 65, 66, 70, 71, 72, 67, 68, 69}, 77},
                 {Tool::Mountains, true, {80, 81, 82, 86, 95, 88, 83, 84, 85}, 77},
                 {Tool::Mountains, false, {80, 81, 82, 86, 95, 88, 83, 84, 85}, 31}};
    // With the roll fixed at its lowest the tiles are exact. A block gives corners, edges and a
    // middle, but a single square has no shape and gives way to another tile. The two mountain
    // rows differ in hillsAround alone, which makes the lone one 77 or 31 and leaves the block the
    // same.
    for (const auto& [tool, hillsAround, block, lone] : cases) {
        fillSquares({10, 10, 3, 3}, tool);
        applyTool(tool, 20, 20);
        smoothArea(kMapRect, hillsAround, lowest);
        EXPECT_EQ(tilesOf({10, 10, 3, 3}), block);
        EXPECT_EQ(tileAt(20, 20), lone);
    }
}

// Downs take a range beside them for their own: they end only where open land lies.
TEST_F(Model, HillsBesideARangeRunOnIntoIt) {
    fillSquares({10, 10, 3, 3}, Tool::Hills);
    // The range reaches one row above and one below the hills, so everything east of their right
    // column is mountain, diagonals included. That column then repeats the middle tiles 65, 71 and
    // 68 instead of the closing edge 66, 72 and 69.
    fillSquares({13, 9, 3, 5}, Tool::Mountains);
    smoothArea(kMapRect, true, lowest);
    EXPECT_EQ(tilesOf({10, 10, 3, 3}), (std::vector<int>{64, 65, 65, 70, 71, 71, 67, 68, 68}));
    EXPECT_EQ(classAt(13, 11), kClassMountains);
}

// Where the road meets the river the squares become bridge tiles and carry no road piece, hence
// the two -1 in the list. The neighbours still count a bridge as road: row 19 is a straight 1, not
// an end like 12 or 14. Piece 6 is the junction with the branch to the east. The road at 50, 50
// joins nothing and gives way to tile 77.
TEST_F(Model, RoadsJoinAndCrossARiverByBridges) {
    fillSquares({0, 20, kMapWidth, 2}, Tool::Water);
    road({10, 17, 1, 8});
    road({11, 18, 2, 1});
    road({50, 50, 1, 1});
    // The second round checks that smoothing a map that is already smooth gives the same result.
    for (int round = 0; round < 2; ++round) {
        smoothArea(kMapRect, true, lowest);
        EXPECT_THAT(tilesOf({10, 20, 1, 2}), ElementsAre(132, 148));
        std::vector<int> pieces;
        forEachSquare({10, 17, 1, 8}, [&](int x, int y) { pieces.push_back(pieceAt(x, y)); });
        EXPECT_THAT(pieces, ElementsAre(12, 6, 1, -1, -1, 1, 1, 14));
        EXPECT_EQ(pieceAt(11, 18), 0);
        EXPECT_EQ(pieceAt(12, 18), 11);
        EXPECT_EQ(tileAt(50, 50), 77);
    }
    EXPECT_EQ(tileAt(0, 20), 20) << "the river runs on beyond the edge";
}

// A road without neighbours is otherwise replaced by another tile, as at 50, 50 in the test above.
// On a site that must not happen: the square keeps both its class and its road value.
TEST_F(Model, ALoneRoadOnASiteLeavesTheSiteAsItIs) {
    const struct {
        Tool tool;
        Point at;
        TileClass site;
    } cases[] = {{Tool::City, {40, 41}, kClassCity},
                 {Tool::Ruin, {60, 61}, kClassRuin},
                 {Tool::Signpost, {80, 81}, kClassSignpost}};
    // The road tool keeps a signpost; a city or a ruin has a road only from a file.
    for (const auto& [tool, at, site] : cases) {
        applyTool(tool, at.x, at.y);
        roadAt(at.x, at.y).setValue(kEastWestRoad + 1);
    }
    road({80, 81, 1, 1});
    smoothArea(kMapRect, true, lowest);
    for (const auto& [tool, at, site] : cases) {
        EXPECT_EQ(classAt(at.x, at.y), site) << tileAt(at.x, at.y);
        EXPECT_NE(roadAt(at.x, at.y).value(), 0);
    }
    EXPECT_EQ(signSquares(), (std::vector<Point>{{80, 81}}));
}

TEST_F(Model, SmoothingAnAreaReadsButKeepsWhatIsOutside) {
    fillSquares({0, 0, 30, 30}, Tool::Woods);
    applyTool(Tool::Port, 12, 12);
    applyTool(Tool::Ruin, 15, 12);
    road({17, 18, 3, 1});
    // The area ends at column and row 18, inside the woods and halfway along the road. Columns 8
    // and 9 keep their 55, but they are read: 10, 10 gets 142, the middle of a block, and not the
    // corner 138. In the same way the road at 18 joins the one at 19, which itself keeps the
    // unsmoothed piece 2.
    smoothArea({10, 10, 9, 9}, true, highest);
    EXPECT_THAT(tilesOf({8, 10, 4, 1}), ElementsAre(55, 55, 142, 55));
    EXPECT_EQ(tileAt(12, 12), 46);
    EXPECT_FALSE(squareAt(12, 12).port());
    EXPECT_EQ(tileAt(15, 12), 10);
    EXPECT_EQ(pieceAt(18, 18), kEastWestVariantRoad);
    EXPECT_EQ(pieceAt(19, 18), 2);
}

// --- The sketch and the import ---

TEST_F(Model, TheSketchRepaintsWholeCitiesAndKeepsWhatItDoesNotTouch) {
    applyTool(Tool::City, 10, 10);
    applyTool(Tool::City, 20, 20);
    applyTool(Tool::Port, 30, 30);
    Sketch sketch = sketchOfMap();
    // The last argument is how far the brush reaches: 2 from the corner paints columns and rows 0
    // to 2. The woods around 12, 12 touch just the square 11, 11 of the first city, yet the sketch
    // gives up the whole city, so 10, 10 turns to woods as well.
    paintSketch(sketch, 0, 0, Tool::Hills, 2);
    paintSketch(sketch, 12, 12, Tool::Woods, 1);
    EXPECT_EQ(sketch.at({10, 10}), Tool::Woods);
    // This hill touches the painted block at the corner 2, 2 alone. The fill that starts at 1, 1
    // turns the block into road and must stop there, which leaves 3, 3 as hills.
    paintSketch(sketch, 3, 3, Tool::Hills, 0);
    fillSketch(sketch, 1, 1, Tool::Road);
    laySketch(sketch);

    EXPECT_EQ(pieceAt(2, 2), 2);
    EXPECT_EQ(pieceAt(3, 2), -1);
    EXPECT_EQ(tileAt(3, 3), 71) << "a fill does not pass a corner";
    ASSERT_EQ(gScenario.scn.cityCount, 1);
    EXPECT_EQ(findCityAt(21, 21), 0);
    EXPECT_TRUE(squareAt(30, 30).port());
}

TEST_F(Model, AnImportReadsEachPixelAndLeavesNoSite) {
    applyTool(Tool::City, 10, 10);
    applyTool(Tool::Ruin, 20, 20);
    // The first ten pixels differ and the rest of the map is filled with 2, which becomes tile 39.
    // Value 7 is a road on plain, and values without a terrain, such as 255, become plain too.
    Bytes pixels{0, 1, 2, 3, 4, 5, 6, 7, 8, 255};
    pixels.resize(std::size_t{kMapWidth} * kMapHeight, 2);
    importSquares({pixels.data(), kMapWidth, kMapHeight});
    EXPECT_THAT(tilesOf({0, 0, 10, 1}), ElementsAre(9, 9, 39, 55, 71, 93, 13, 9, 9, 9));
    EXPECT_EQ(pieceAt(7, 0), 0);
    EXPECT_THAT(tilesOf({10, 10, 2, 2}), testing::Each(39));
    EXPECT_EQ(gScenario.scn.cityCount + gScenario.scn.ruinCount, 0);
}

// --- The overview ---

class OverviewColours : public Model {
protected:
    // Every tile has scheme 1, whose colours are 100 and up, and shape 1.
    OverviewColours() {
        // With colour 100 + n in slot n, a pixel tells directly which slot was chosen. The three
        // quads differ from each other, so the result also shows which of them a scheme type
        // reads.
        std::ranges::fill(tables_.tileScheme, 1);
        std::ranges::fill(tables_.tileShape, 1);
        std::ranges::copy(std::array{0, 1, 1, 1}, tables_.shapeQuadA[1]);
        std::ranges::copy(std::array{2, 1, 0, 0}, tables_.shapeQuadB[1]);
        std::ranges::copy(std::array{0, 1, 2, 3}, tables_.shapeQuadC[1]);
        for (int colour = 100; Int16 & slot : scheme_.Color) slot = colour++;
    }

    // A map square is two by two pixels of the overview, returned as upper left, upper right,
    // lower left and lower right. For 3, 5 the first pixel is column 6 of row 10. The overview is
    // coloured anew on each call, so changes to the tables show at once.
    std::vector<int> quadrantsAt(int x, int y) const {
        const Bytes pixels = colourOverview(tables_, info_);
        const int top = 2 * y * kOverviewWidth + 2 * x;
        const int bottom = top + kOverviewWidth;
        return {pixels[top], pixels[top + 1], pixels[bottom], pixels[bottom + 1]};
    }

    MAPCOL tables_;
    common::TERRINFO info_;
    common::COLORSCHEME& scheme_ = info_.ColorScheme[1];
};

TEST_F(OverviewColours, EachTypeOfSchemeChoosesItsSlots) {
    // The pattern is eight wide and repeats over the pixels. Square 3, 5 starts at pixel column 6,
    // row 10, which is row 2 of the pattern: 2 * 8 + 6 is 22, with 23 beside it and 30 and 31
    // below.
    scheme_.Pattern[22] = scheme_.Pattern[23] = 3;
    scheme_.Pattern[30] = 2;
    scheme_.Pattern[31] = 1;
    const auto chance = testing::AllOf(testing::Ge(101), testing::Le(104));
    const auto relief = testing::_;  // tested on its own
    const std::vector<testing::Matcher<int>> byType[] = {
        {100, 100, 100, 100},          {100, 103, 102, 101},    {relief, relief, relief, relief},
        {100, 101, 102, 103},          {102, 101, 100, 100},    {100, 101, 101, 101},
        {100, chance, chance, chance}, {100, chance, 105, 106}, {100, 103, 104, 105}};
    // The rows stand in the order of the type numbers, because the type is stepped once at the end
    // of each round.
    for (const auto& colours : byType) {
        EXPECT_THAT(quadrantsAt(3, 5), testing::ElementsAreArray(colours))
            << "type " << int{scheme_.Type};
        ++scheme_.Type;
    }
}

TEST_F(OverviewColours, ALoneHillIsLitOnItsNorthWestAndARoadCoversItsQuadrants) {
    tables_.tileScheme[firstTile(Tool::Plain)] = 2;
    scheme_.Type = common::kSchemeFractal;
    scheme_.Elevation = 14;  // on ground of 9, whatever chance adds
    applyTool(Tool::Hills, 5, 5);
    EXPECT_THAT(quadrantsAt(5, 5), ElementsAre(testing::Gt(103), testing::Ge(103), testing::Ge(103),
                                               testing::Le(103)));

    // The road tool sets piece 2, which is given shape 4 here, and that shape covers quadrant 1,
    // the upper right. Just that pixel may take the road colour 99; the others keep the colours of
    // the hill.
    info_.ColorScheme[0].Color[0] = 99;
    tables_.roadShape[2] = 4;
    tables_.roadQuad[4][1] = 1;
    applyTool(Tool::Road, 5, 5);
    EXPECT_THAT(quadrantsAt(5, 5),
                ElementsAre(testing::Ne(99), 99, testing::Ne(99), testing::Ne(99)));
}

// --- On the way to and from the files ---

TEST(SiteTexts, NoTextShiftsAnother) {
    // A bar separates the fields and a line end the sites, so inside a text the bar becomes a
    // slash and each line end character a space. A site without texts still gets its line, which
    // keeps the numbers in step.
    const SiteTexts written[] = {{"one", "a|b", "three\r\n"}, {}, {"", "middle", ""}};
    const std::string file = formatSiteTexts(written);
    EXPECT_EQ(file, "#000|one|a/b|three  |\r\n#001||||\r\n#002||middle||\r\n");

    SiteTexts read[5];
    // The added line has neither a closing bar nor a line end, and its text is too long: it is
    // read all the same and cut to 79 characters.
    parseSiteTexts(file + "#003|" + std::string(200, 'x'), read);
    EXPECT_EQ(read[0][1].view(), "a/b");
    EXPECT_TRUE(read[1][0].empty());
    EXPECT_EQ(read[2][1].view(), "middle");
    EXPECT_EQ(read[3][0].view().size(), 79);
    EXPECT_TRUE(read[4][0].empty());
}

TEST_F(Model, AScenarioSettlesAfterReading) {
    SCNFILE& scn = gScenario.scn;
    applyTool(Tool::City, 10, 10);
    // 255 marks an empty place. Both fives go and the 3 moves to the front, while the cost in the
    // first place stays where it is.
    std::ranges::copy(std::array{5, 5, 3, 255}, scn.cities[0].production);
    scn.cities[0].productionCost[0] = 7;
    scn.inPlay[2] = 1;
    // Two sides claim the same city as their capital; side 2, which was put in play, ends up as
    // its owner.
    scn.sides[2] = scn.sides[6] = {.capitalX = 10, .capitalY = 10};
    scn.tileClass[8] = kClassRuin;
    scn.viewCentreX = 30000;
    settleAfterReading();

    EXPECT_THAT(scn.cities[0].production, ElementsAre(3, 255, 255, 255));
    EXPECT_EQ(scn.cities[0].productionCost[0], 7);
    EXPECT_EQ(scn.cities[0].owner, 2);
    EXPECT_EQ(scn.tileClass[8], kClassPlain);
    EXPECT_EQ(scn.viewRight, 111);
}

TEST_F(Model, ArmiesAreRankedByStrengthAndThenByType) {
    // The types run backwards through the array, so a ranking by position would differ from one by
    // type. Type 3 alone has strength 9 and outranks the 26 others; among equals the lower type
    // counts as weaker.
    for (int type = kHeroType; ARMYREC & army : gArmies) {
        army = {.type = type, .strength = type == 3 ? 9 : 5};
        --type;
    }
    SCNFILE& scn = gScenario.scn;
    // The boat takes no part in the ranking: its preset 77 has to survive, and type 6 gets 4, not
    // 5, because the boat is not counted below it.
    scn.weakerCounts[kBoatType] = 77;
    countWeakerArmies();
    EXPECT_THAT(std::span(scn.weakerRows[7], 7), ElementsAre(0, 1, 2, 26, 3, 77, 4));
}

}  // namespace
}  // namespace builder
