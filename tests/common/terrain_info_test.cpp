/*
 * Checks the reading and writing of the terrain record: a full file must come back byte for byte
 * after parsing and formatting, and a damaged one must still give a usable record. A last test
 * goes through the file on disk, where loadTerrInfo() fills the shared g_ti, writeTerrInfo() saves
 * it and freeTerrInfo() clears it.
 */
#include "common/terrain_info.h"

#include "platform/base/text.h"
#include "tests/support/rig.h"

namespace common {
namespace {

std::string repeated(std::string_view text, int times) {
    std::string all;
    while (times-- > 0) all += text;
    return all;
}

// A scheme of every type, and every other line different from its neighbours.
std::string wholeFile() {
    const std::string cells = repeated("0123", 16);
    std::string text = "1\r\n";
    for (int item = 0; item < 10; ++item) text += strf("Name %d\r\n", item);
    for (int item = 0; item < 10; ++item) text += strf("About %d\r\n", item);
    return text + "BG\r\n0,7\r\n1,1,2,3,4," + cells +
           "\r\n2,30,1,2,3,4,5,6,7,1\r\n3,1,2,3,4\r\n4,1,2,3\r\n5,1,2\r\n6,1,2,3,4,5\r\n"
           "7,1,2,3,4,5,6,7\r\n8,1,2,3,4,5,6," +
           cells + "\r\n0,191\r\n1\r\n0\r\n0\r\n1\r\nSoaring\r\n";
}

TEST(TerrainInfo, EveryFieldIsReadFromItsPlaceAndWrittenBackThere) {
    const TERRINFO info = parseTerrInfo(wholeFile());
    EXPECT_EQ(info.Name[9].view(), "Name 9");
    EXPECT_EQ(info.Description[0].view(), "About 0");
    EXPECT_TRUE(hasBackdrop(info));
    const COLORSCHEME& fractal = info.ColorScheme[2];
    EXPECT_EQ(fractal.Elevation, 30);
    EXPECT_THAT(fractal.Color, testing::ElementsAre(1, 2, 3, 4, 5, 6, 7));
    EXPECT_EQ(fractal.Peak, 1);
    EXPECT_EQ(info.ColorScheme[8].Pattern[63], 3);
    EXPECT_THAT(info.MoveFlag, testing::ElementsAre(1, 0, 0, 1));
    EXPECT_EQ(formatTerrInfo(info), wholeFile());
}

TEST(TerrainInfo, ADamagedFileGivesAUsableRecord) {
    // The first line break ends the 25 x's, and the other 19 make blank lines for the remaining
    // names and descriptions. The name is cut to 19 characters.
    const TERRINFO info = parseTerrInfo("0\r\n" + std::string(25, 'x') + repeated("\r\n", 20) +
                                        "none\r\n3,5,oops,7\r\n1,1,2,3,4,9z2");
    EXPECT_EQ(info.Name[0].view(), std::string(19, 'x'));
    EXPECT_FALSE(hasBackdrop(info));
    // Reading colours stops at "oops": the 5 before it is kept and the 7 after it is lost.
    EXPECT_THAT(info.ColorScheme[0].Color, testing::ElementsAre(5, 0, 0, 0, 0, 0, 0));
    // In "9z2" the 9 and the z become 0, the 2 is kept and the missing fourth cell is 0.
    EXPECT_THAT(std::span(info.ColorScheme[1].Pattern, 4), testing::ElementsAre(0, 0, 2, 0));
    EXPECT_EQ(schemeColourCount(info.ColorScheme[2].Type), 0);
    EXPECT_EQ(info.FlightName.view(), "Flight");
    EXPECT_EQ(parseTerrInfo(formatTerrInfo(info)).ColorScheme[2].Type, kSchemeSolid);
}

using TerrainInfoFile = rig::Rig;

TEST_F(TerrainInfoFile, TheWorkCopyIsLoadedAndWrittenWhole) {
    constexpr std::string_view kPath = "QKTDATA\\TERRINFO.DAT";
    EXPECT_FALSE(loadTerrInfo());
    writeText(kPath, wholeFile());
    ASSERT_TRUE(loadTerrInfo());
    g_ti->FlightName = {};
    bool written = false;
    // After each failed write the old file must still be complete. In the end the emptied flight
    // name is written as "Flight".
    failEachWrite([&] { written = writeTerrInfo(); },
                  [&] {
                      EXPECT_FALSE(written);
                      EXPECT_EQ(readText(kPath), wholeFile());
                  });
    EXPECT_TRUE(written);
    EXPECT_THAT(readText(kPath), testing::EndsWith("\r\nFlight\r\n"));
    freeTerrInfo();
    EXPECT_FALSE(g_ti);
}

}  // namespace
}  // namespace common
