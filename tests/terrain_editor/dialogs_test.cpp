// The names, the settings and the colour schemes.
#include "terrain_editor/swatches.h"
#include "tests/terrain_editor/editor_fixture.h"

namespace terrain {
namespace {

using ids::kCancel;
using ids::kOk;
using testing::ElementsAre;
using testing::IsEmpty;

// Opens the editor's dialogs from the main screen, answers them as a user would, and judges the
// outcome mainly by the files in QKTDATA, the work copy that loading a set fills. A test usually
// takes `contents` before it acts and lets `changesFrom` name the files that differ afterwards.
// Failed writes are brought on with `dos::faults::failOpen` and lifted with `clear`. The dialog
// whose write failed stays open, so once `takeMessage` has dealt with the message the same OK is
// clicked again.
TEST_F(TerrainEditor, NamesAreWrittenOnlyByAnOKThatSucceeds) {
    using namespace ids::names;
    startWith("GRASS");
    const common::TERRINFO before = workInfo();
    clickButton(screen::kNames);
    snapshot("terrain-names");
    command(kNameButtons[0], "Dropped");
    clickButton(kCancel);

    clickButton(screen::kNames);
    command(kNameButtons[2], "The wine-dark sea");
    // An empty answer must leave the name as it was: `expected` below takes Name[3] over from
    // `before`.
    command(kNameButtons[3], "");
    command(kDescriptionButtons[9], "Points the way");
    // The text is cut to 15 characters: "The wine-dark" is 13, and the space and the "s" make 15.
    EXPECT_EQ(shownText(kNames[2]), "The wine-dark s");
    // The entries must survive the failed OK, because the second OK writes them without their
    // being typed again.
    dos::faults::failOpen("TERRINFO.DAT");
    clickButton(kOk);
    EXPECT_EQ(takeMessage(), "Write Error");
    dos::faults::clear();
    clickButton(kOk);

    // Built from the state before the first visit, so "Dropped" in Name[0] would show up as a
    // difference.
    common::TERRINFO expected = before;
    expected.Name[2] = "The wine-dark s";
    expected.Description[9] = "Points the way";
    EXPECT_EQ(readText("QKTDATA\\TERRINFO.DAT"), common::formatTerrInfo(expected));
}

// The name has a file of its own, ICEWORLD.TER, which Enter in the field writes at once; the other
// settings wait for OK in TERRINFO.DAT. That is why Cancel can drop the settings and still leave a
// new name behind.
TEST_F(TerrainEditor, OKKeepsWhatIsStillBeingTypedAndCancelKeepsOnlyAFinishedName) {
    using namespace ids::settings;
    startWith("ICEWORLD");
    const rig::FolderContents before = contents("QKTDATA");
    clickButton(screen::kSettings);
    snapshot("terrain-settings");
    fillField(kNameField, "Half typed");
    clickButton(kCancel);
    EXPECT_EQ(shownText(screen::kTitle), "Terrain: Ice World (ICEWORLD)");
    EXPECT_THAT(changesFrom(before, "QKTDATA"), IsEmpty());

    clickButton(screen::kSettings);
    clickButton(kHillsOff);
    fillField(kNameField, "Far North");
    // Enter finishes the name, unlike "Half typed" above, so it outlives the Cancel that follows.
    // The click on `kHillsOff` does not, as ICEWORLD.TER is the one file that differs.
    key(kKeyEnter);
    clickButton(kCancel);
    EXPECT_EQ(shownText(screen::kTitle), "Terrain: Far North (ICEWORLD)");
    EXPECT_THAT(changesFrom(before, "QKTDATA"), ElementsAre("ICEWORLD.TER"));

    clickButton(screen::kSettings);
    dos::faults::failOpen("ICEWORLD.TER");
    fillField(kNameField, "Unwritten");
    clickButton(kOk);
    EXPECT_EQ(takeMessage(), "Write Error");
    dos::faults::clear();
    // `kHillsOff` has to be clicked again, since the earlier click went with the Cancel.
    // `kMoveOff[0]` clears the first of the four move flags and `kMoveOn[2]` sets the third, which
    // gives 0, 1, 1, 1.
    for (const int id : {kHillsOff, kMoveOff[0], kMoveOn[2], kBackdropOff}) clickButton(id);
    EXPECT_EQ(buttonState(kImportBackdrop), kButtonDisabled);
    // The field is still active when OK is clicked, so OK itself has to take the text over.
    fillField(kFlightField, "Gliding");
    clickButton(kOk);

    const common::TERRINFO info = workInfo();
    EXPECT_EQ(info.fPutHillsAroundMountains, 0);
    EXPECT_THAT(info.MoveFlag, ElementsAre(0, 1, 1, 1));
    EXPECT_EQ(info.BGFile.view(), "None");
    EXPECT_EQ(info.FlightName.view(), "Gliding");
    // "Unwritten" is not tried again by the second OK: the file keeps the name that Enter
    // finished. The length 10 takes in the zero after the nine characters of "Far North"; without
    // it the string would end before that zero.
    EXPECT_EQ(readText("QKTDATA\\ICEWORLD.TER"), std::string("Far North\0", 10));
}

TEST_F(TerrainEditor, TheCityTilesFollowTheDefaultCitySet) {
    using namespace ids::settings;
    writeText("CITY\\LONGNAME\\LONGNAME.CIT", "Long");
    startWith("ICEWORLD");
    // Each sheet gets a colour of its own, 50, 51 or 52, so that a pixel in a strip tells which
    // sheet it came from. The file names keep seven letters of LONGNAME to leave room for the
    // digit within the eight of a DOS name. The pictures wait until the editor runs because
    // `writePicture` asks the library for its palette.
    for (const int sheet : {0, 1, 2}) {
        writePicture(strf("CITY\\LONGNAME\\LONGNAM%d.PCX", sheet),
                     plainPicture(640, 80, 50 + sheet));
    }
    const rig::FolderContents before = contents("QKTDATA");
    clickButton(screen::kSettings);
    clickButton(kSetButtons[1]);
    snapshot("terrain-set-picker");
    pick("longname");
    // Read in, but it cannot be written.
    for (const common::IdRange strips : {ids::bitmaps::kTileStrips, ids::bitmaps::kRoadStrips}) {
        for (int i = 0; i < strips.count; ++i) xLoadPic(strips[i]);
    }
    dos::faults::failOpen("ROAD1.PCX");
    clickButton(kOk);
    EXPECT_EQ(takeMessage(), "Write Error");
    // ROAD1 alone was refused, yet no other strip may have changed either: the tiles are replaced
    // together or not at all.
    EXPECT_THAT(changesFrom(before, "QKTDATA"), IsEmpty());
    dos::faults::clear();

    const Bytes strip = readFile("QKTDATA\\SCEN03.PCX");
    writeText("QKTDATA\\SCEN03.PCX", "damaged");
    // Without the unloading, the pictures loaded above would still be in memory and the damaged
    // file on disk might go unnoticed.
    for (int i = 0; i < ids::bitmaps::kOfTheSet.count; ++i) xUnloadPic(ids::bitmaps::kOfTheSet[i]);
    clickButton(kOk);
    snapshot("terrain-settings-damaged");
    EXPECT_THAT(shownText(common::ids::message::kLines[1]), testing::HasSubstr("missing"));
    EXPECT_EQ(takeMessage(), "Settings Not Saved");
    // The strip has to be whole again both for the comparison with `before` and for the OK that is
    // to succeed.
    writeFile("QKTDATA\\SCEN03.PCX", strip);
    EXPECT_THAT(changesFrom(before, "QKTDATA"), IsEmpty());

    clickButton(kOk);
    // Strip, x in its top row, and the colour expected there. SCEN07 at 520 must show 50, from
    // sheet 0, and SCEN11 at 600 must show 51, from sheet 1.
    const std::tuple<const char*, int, int> corners[] = {{"SCEN06", 0, 52},
                                                         {"SCEN07", 520, 50},
                                                         {"SCEN09", 120, 50},
                                                         {"SCEN11", 600, 51},
                                                         {"ROAD1", 528, 52}};
    for (const auto& [strip, x, colour] : corners) {
        EXPECT_EQ(picture(strf("QKTDATA\\%s.PCX", strip)).pixels[x], colour) << strip;
    }

    // With none named they come from the game's own, here on the CD.
    removePath("QKTDATA\\CITYNAME.DAT");
    removePath("CITY\\VALDREN");
    command(screen::kExport, "sheet");
    command(screen::kImport, "sheet");
    // The missing CITYNAME.DAT is the one difference from the state before LONGNAME was picked, so
    // the import has put back the strips and roads which that set had changed.
    EXPECT_THAT(changesFrom(before, "QKTDATA"), ElementsAre("CITYNAME.DAT"));
}

TEST_F(TerrainEditor, ABackdropIsCutIntoThreeBands) {
    using namespace ids::settings;
    startWith("ICEWORLD");
    PcxPicture rows = plainPicture(224, 312, 0);
    // Two rows share a colour, since 312 rows would not fit the 256 values of a byte. The colours
    // run from 1 in row 0 to 1 + 311 / 2 = 156 in the last row.
    for (int y = 0; y < rows.height; ++y) rows.surface().fill({0, y, rows.width, 1}, 1 + y / 2);
    writePicture("ROWS.PCX", rows);
    // One row less than the 312 of the good picture is enough for a refusal.
    writePicture("SHORT.PCX", plainPicture(224, 311, 5));
    // 500 bytes hold the whole 128-byte PCX header but not all the rows, so this one fails later
    // than a picture of the wrong size.
    writeText("CUT.PCX", readText("ROWS.PCX").substr(0, 500));
    const rig::FolderContents before = contents("QKTDATA");
    clickButton(screen::kSettings);
    for (const auto& [file, message] :
         {std::pair{"absent", "File Error"}, {"short", "Size Error"}, {"cut", "PCX Error"}}) {
        command(kImportBackdrop, file);
        EXPECT_EQ(takeMessage(), message);
    }
    EXPECT_THAT(changesFrom(before, "QKTDATA"), IsEmpty());

    command(kImportBackdrop, "rows");
    // The bands overlap by 28 rows each time: band 0 covers rows 0 to 113, band 1 rows 86 to 213
    // and band 2 rows 186 to 311. Together they have 368 rows, 56 more than the picture.
    for (const auto& [band, top, height] : {std::tuple{0, 0, 114}, {1, 86, 128}, {2, 186, 126}}) {
        const auto first = rows.pixels.begin() + top * rows.width;
        EXPECT_TRUE(picture(strf("QKTDATA\\BG%d.PCX", band)).pixels ==
                    Bytes(first, first + height * rows.width));
    }
    // Row 99 of the picture has colour 1 + 99 / 2 = 50, so the preview must show the new backdrop
    // without a reload.
    EXPECT_EQ(pixel(xWhereIsImage(kPreview) + Point{0, 99}), 50);
}

TEST_F(TerrainEditor, EveryTypeOfSchemeIsEditedAndStored) {
    using namespace ids::scheme;
    // A line is the type, then its colours, and for types 1 and 8 the start of the pattern. Type 2
    // also has its elevation before the colours and its peak flag after them.
    constexpr const char* kLines[] = {"0,16",
                                      "1,16,33,50,67,0330000000",
                                      "2,1,16,33,50,67,84,101,118,1",
                                      "3,16,33,50,67",
                                      "4,16,33,50",
                                      "5,16,33",
                                      "6,16,33,50,67,84",
                                      "7,16,33,50,67,84,101,118",
                                      "8,16,33,50,67,84,101,0330000000"};
    common::TERRINFO solid;
    solid.ColorScheme[0].Color[0] = 20;
    // Written into the set before it is loaded, so that loading carries the known base colour 20
    // into the work copy.
    writeText("TERRAIN\\ICEWORLD\\TERRINFO.DAT", common::formatTerrInfo(solid));
    startWith("ICEWORLD");
    clickButton(screen::kColours);
    stepScrollbar(ids::strat::kBaseBar);
    for (int type = 0; type < common::kSchemeTypeCount; ++type) {
        clickButton(ids::strat::kEditButtons[type]);
        // The schemes start out solid, so the first one needs no change of type.
        if (type != common::kSchemeSolid) clickButton(kTypeButtons[type]);
        for (int slot = 0; slot < common::kSchemeSlots; ++slot) {
            // The buttons that are enabled decide how many colours a type has; `kLines` then
            // checks that number, such as one for type 0 and seven for type 2.
            if (buttonState(kSlotButtons[slot]) == kButtonDisabled) continue;
            if (slot > 0) clickButton(kSlotButtons[slot]);
            // Five pixels right and down is one column and one row further in the colour table,
            // which adds 17. Slot 0 gives 16 and slot 2, at 302, 106, gives 16 + 2 * 17 = 50.
            click({292 + 5 * slot, 96 + 5 * slot});
            // Slot 3 draws with its own number, hence the two 3s in the patterns. In type 8 slots
            // 4 and 5 are dragged as well, and the expected line shows that the 3s stay. Types
            // without a pattern must not be changed by the drag.
            if (slot >= 3) drag({380, 70}, {{400, 70}, {520, 70}});
        }
        if (type == common::kSchemeFractal) {
            stepScrollbar(kElevationBar);
            clickButton(kPeakOn);
        }
        clickButton(kOk);
    }
    snapshot("terrain-all-types");
    // Each label keeps clear of the swatch after it and of the end of its row.
    for (int index = 1; index < ids::strat::kSummaries.count; ++index) {
        const int id = ids::strat::kSummaries[index];
        const xIMAGE& image = g_view.images[xGetImageIndex(id)];
        const Rect row = Rect::fromCorners(image.lastX1, image.lastY1, image.lastX2, image.lastY2);
        for (int y = row.y; y <= row.bottom(); ++y) {
            for (int x = row.x; x <= row.right(); ++x) {
                // Bright pixels are taken for the text of the label. Each must have no frame
                // colour in the three pixels to its right.
                if (pixel({x, y}) != kBrightColour) continue;
                EXPECT_LT(x, row.right() - 8) << "row " << id;
                for (int gap = 1; gap <= 3; ++gap) {
                    EXPECT_NE(pixel({x + gap, y}), kFrameColour) << "row " << id << " at " << x;
                }
            }
        }
    }
    clickButton(ids::strat::kEditButtons[0]);
    clickButton(kTypeButtons[common::kSchemeRaised]);
    clickButton(kCancel);
    // The scheme's own OK has already accepted colour 16, but the file still has 0: nothing is
    // written before the OK of the outer dialog.
    EXPECT_EQ(workInfo().ColorScheme[1].Color[0], 0);
    clickButton(kOk);

    // 20 from the prepared file and one step of the base scrollbar.
    EXPECT_EQ(workInfo().ColorScheme[0].Color[0], 21);
    for (int type = 0; type < common::kSchemeTypeCount; ++type) {
        // The "\n" ties the match to the start of a line and the "\r" to its end. Where there is a
        // pattern the end stays open, because `kLines` gives only its first ten cells.
        EXPECT_THAT(readText("QKTDATA\\TERRINFO.DAT"),
                    testing::HasSubstr(
                        strf("\n%s%s", kLines[type], common::schemeHasPattern(type) ? "" : "\r")));
        EXPECT_EQ(workInfo().ColorScheme[1 + type].Type, type);
    }
}

// Bad values are put right on opening, and a dialog that finds no TERRINFO.DAT does not open at
// all. The file is rewritten between visits, with the dialogs closed, so that the next click on a
// main button reads it afresh.
TEST_F(TerrainEditor, ADamagedSchemeOpensCleaned) {
    using namespace ids::scheme;
    startWith("GRASS");
    clickButton(screen::kColours);
    snapshot("terrain-colours");
    clickButton(ids::strat::kEditButtons[3]);
    snapshot("terrain-scheme-fractal");
    clickButton(kTypeButtons[common::kSchemePatternRaised]);
    snapshot("terrain-scheme-pattern");
    // Two Escapes, one for the scheme and one for the dialog beneath it.
    type("\033\033");

    std::string text = "1\r\n";
    for (int line = 0; line < 21; ++line) text += "Name\r\n";
    // After the 22 lines above, the first scheme line is the base, which no edit button opens.
    // Edit button 0 therefore gets "2,75,200,5", whose elevation 75 comes up as 10 and whose
    // colour 200 as 0. Button 1 gets "z,1", whose unreadable type becomes solid.
    writeText("QKTDATA\\TERRINFO.DAT", text + "0,-7\r\n2,75,200,5\r\nz,1\r\n1,300,-2,3,4,9z~\r\n");
    clickButton(screen::kColours);
    clickButton(ids::strat::kEditButtons[0]);
    EXPECT_EQ(shownText(kElevation) + " " + shownText(kSlotValues[0]), "10 0");
    clickButton(kCancel);
    clickButton(ids::strat::kEditButtons[1]);
    EXPECT_EQ(buttonState(kTypeButtons[common::kSchemeSolid]), kButtonChosen);
    type("\033\033");

    removePath("QKTDATA\\TERRINFO.DAT");
    for (const int id : {screen::kNames, screen::kColours, screen::kSettings}) clickButton(id);
    EXPECT_EQ(dialogId(), 0);
}

// Each dialog on the way, with a text typed first where it asks for one. Nothing is written.
TEST_F(TerrainEditor, OneEscapeCancelsEachDialog) {
    startWith("GRASS");
    const rig::FolderContents before = contents("");
    // The buttons to click in turn, and the dialog that must be left after one Escape, with 0 for
    // the main screen.
    const std::pair<std::vector<int>, int> cases[] = {
        {{screen::kCreate}, 0},
        {{screen::kCopy}, 0},
        {{screen::kLoad}, 0},
        {{screen::kImport}, 0},
        {{screen::kExport}, 0},
        {{screen::kDelete}, 0},
        {{screen::kNames, ids::names::kNameButtons[0]}, ids::names::kDialog},
        {{screen::kNames, ids::names::kDescriptionButtons[0]}, ids::names::kDialog},
        {{screen::kSettings, ids::settings::kSetButtons[0]}, ids::settings::kDialog},
        {{screen::kColours, ids::strat::kEditButtons[0]}, ids::strat::kDialog},
    };
    for (const auto& [buttons, left] : cases) {
        for (const int button : buttons) clickButton(button);
        const int opened = dialogId();
        ASSERT_NE(opened, left) << "button " << buttons.back();
        // With text in the field, an Escape that merely cleared it would leave the dialog open and
        // fail the check below.
        if (opened == common::kTerrainDialogs.string) type("zq");
        for (const int dialog : {left, 0}) {
            key(kKeyEscape);
            ASSERT_EQ(dialogId(), dialog) << "button " << buttons.back() << ", dialog " << opened;
            // Where the first Escape already leads to the main screen, a second one is not wanted.
            if (dialog == 0) break;
        }
    }
    EXPECT_THAT(changesFrom(before, ""), testing::Each(testing::EndsWith(".TMP")));
}

}  // namespace
}  // namespace terrain
