// Whole sets: creating, loading, copying, deleting and saving them, and their sheet.
#include "common/catalogues.h"
#include "terrain_editor/preview.h"
#include "terrain_editor/sheet.h"
#include "tests/terrain_editor/editor_fixture.h"

namespace terrain {
namespace {

using namespace screen;
using testing::ElementsAre;
using testing::IsEmpty;

// Runs the commands that act on whole sets and compares folders before and after them. A set lives
// in its own folder under TERRAIN; creating or loading one fills the work copy in QKTDATA, and
// saving carries that back. Most tests take `contents` of one side, make a command fail with a
// fault or a prepared file, and expect no difference, then let it succeed and expect exactly the
// intended one. Messages have to be fetched with `takeMessage` before the next command.
TEST_F(TerrainEditor, ANewSetIsACopyOfGrassUnderItsOwnName) {
    start(run);
    snapshot("terrain-empty");
    EXPECT_EQ(buttonState(kNames), kButtonDisabled);
    const rig::FolderContents before = contents("TERRAIN");
    // Names that lead out of the folder, carry an extension or hold a wildcard are refused. An
    // empty name counts as giving up and brings no message.
    const std::pair<const char*, const char*> refused[] = {{"grass", "Terrain Already Exists"},
                                                           {"..\\x", "Invalid Name"},
                                                           {"a.b", "Invalid Name"},
                                                           {"e:x", "Invalid Name"},
                                                           {"a*", "Invalid Name"},
                                                           {"", ""}};
    for (const auto& [name, message] : refused) {
        command(kCreate, name);
        EXPECT_EQ(takeMessage(), message) << name;
    }
    // The set's own name file is the one refused, so the folder and the files already copied have
    // to be taken away again.
    dos::faults::failOpen("MY_SET.TER");
    command(kCreate, "my SET");
    EXPECT_EQ(takeMessage(), "Terrain Not Created");
    EXPECT_THAT(changesFrom(before, "TERRAIN"), IsEmpty());

    dos::faults::clear();
    command(kCreate, "my SET");
    // The space becomes an underscore. The title and the name file start with "My_set", the folder
    // is MY_SET.
    EXPECT_EQ(shownText(kTitle), "Terrain: My_set (MY_SET)");
    EXPECT_EQ(readText("TERRAIN\\MY_SET\\MY_SET.TER"), "My_set\r\n");
    // GRASS.TER is listed because it is gone from the work copy, MY_SET.TER because it is new
    // there. The rest is the same byte for byte.
    EXPECT_THAT(changesFrom(contents("TERRAIN\\GRASS"), "QKTDATA"),
                testing::UnorderedElementsAre("GRASS.TER", "MY_SET.TER"));
    snapshot("terrain-main");

    // Grass is the pattern for each new set, so without it there is nothing to copy.
    removePath("TERRAIN\\GRASS");
    command(kCreate, "other");
    EXPECT_EQ(takeMessage(), "Grasslands Not Found");
}

// Each way of leaving needs its own process, as one program runs in a process. What is checked
// after `separately` can only be read from the files.
TEST_F(TerrainEditor, LeavingInEitherWayUpdatesTheCatalogueAndSavesNothing) {
    for (const std::string name : {"EXITED", "CLOSED"}) {
        separately([&] {
            start(run);
            command(kCreate, name);
            writeText("QKTDATA\\UNSAVED.TXT", "");
            // In the second round a dialog is open when the window closes, so the editor also has
            // to end from inside it.
            clickButton(name == "EXITED" ? kExit : kSettings);
            if (name == "CLOSED") closeWindow();
            EXPECT_EQ(exitStatus(), kExitSuccess);
        });
        EXPECT_THAT(readText("DATA\\TERRAIN.DAT"), testing::HasSubstr(lowerCase(name)));
        EXPECT_FALSE(exists("TERRAIN\\" + name + "\\UNSAVED.TXT"));
    }
}

TEST_F(TerrainEditor, OnlyAWholeCopyOfAnotherSetReplacesTheWorkCopy) {
    // A name file lying directly in TERRAIN, without a folder. It appears in the list, but picking
    // it must leave the work copy alone.
    writeText("TERRAIN\\OLD.TER", "Stray");
    startWith("GRASS");
    EXPECT_EQ(buttonState(kSave), kButtonDisabled);
    // Marks the work copy: loading a set in full would sweep this file away.
    writeText("QKTDATA\\UNSAVED.TXT", "");
    const rig::FolderContents work = contents("QKTDATA");

    clickButton(kLoad);
    EXPECT_THAT(listEntries(1), ElementsAre("GRASS", "ICEWORLD", "MUDFLATS", "OLD"));
    EXPECT_EQ(buttonState(common::ids::picker::kThirdButton), kButtonDisabled);
    // GRASS is the set already loaded. Loading it again must not throw away unsaved work.
    doubleClickListRow(1, 0);
    commandOn(kLoad, "OLD");
    // The fault lets the copy begin and stops it at one strip, so both commands must keep the old
    // files until the new ones are complete.
    dos::faults::failOpen("SCEN07.PCX");
    commandOn(kLoad, "ICEWORLD");
    EXPECT_EQ(takeMessage(), "Terrain Not Loaded");
    commandOn(kCopy, "ICEWORLD");
    EXPECT_EQ(takeMessage(), "Terrain Not Copied");
    EXPECT_EQ(shownText(kTitle), "Terrain: Grasslands (GRASS)");
    EXPECT_THAT(changesFrom(work, "QKTDATA"), IsEmpty());

    dos::faults::clear();
    commandOn(kLoad, "ICEWORLD");
    // The marker file has to be gone too: a load replaces the work copy and does not merge into
    // it.
    EXPECT_THAT(changesFrom(contents("TERRAIN\\ICEWORLD"), "QKTDATA"), IsEmpty());
}

TEST_F(TerrainEditor, CopyTakesASetFromAnotherGameFolder) {
    writeText("AWAY\\TERRAIN\\GRASS\\GRASS.TER", "Grass");
    writeText("AWAY\\TERRAIN\\DUNES\\DUNES.TER", "Dunes");
    startWith("MUDFLATS");
    // Written only now because `writePicture` needs the running editor for the palette.
    writePicture("AWAY\\TERRAIN\\DUNES\\SCEN04.PCX", plainPicture(640, 40, 99));
    clickButton(kCopy);
    snapshot("terrain-list");
    clickButton(common::ids::picker::kThirdButton);
    snapshot("terrain-directory");
    const std::vector<std::string> folders = listEntries(common::ids::directory::kFolders);
    // The row is looked up by name, since its place depends on what else the folder holds. If AWAY
    // were missing, the index would lie past the last row and the click would fail the test.
    doubleClickListRow(common::ids::directory::kFolders,
                       std::ranges::find(folders, "AWAY") - folders.begin());
    clickButton(ids::kOk);
    EXPECT_EQ(shownText(common::ids::picker::kSubtitle), "C:\\AWAY\\");
    pick("DUNES");
    // DUNES consists of a name file and one strip. Copy takes the strip, keeps the name MUDFLATS
    // and leaves alone the files that DUNES lacks.
    EXPECT_THAT(changesFrom(contents("TERRAIN\\MUDFLATS"), "QKTDATA"), ElementsAre("SCEN04.PCX"));
    EXPECT_EQ(pixel(xWhereIsImage(kPreview)), 99);
}

TEST_F(TerrainEditor, DeleteSparesGrassAndWhatIsNoPartOfTheSet) {
    // A subfolder is no part of a set, so it must keep its folder from being removed.
    writeText("TERRAIN\\MUDFLATS\\NOTES\\IDEAS.TXT", "");
    startWith("ICEWORLD");
    commandOn(kDelete, "GRASS");
    EXPECT_EQ(takeMessage(), "Not Allowed!");
    commandOn(kDelete, "MUDFLATS");
    EXPECT_EQ(takeMessage(), "Folder Not Removed");
    // Deleting another set leaves the loaded one open and ready to be saved.
    EXPECT_EQ(buttonState(kSave), kButtonUp);

    commandOn(kDelete, "ICEWORLD");
    EXPECT_FALSE(exists("TERRAIN\\ICEWORLD"));
    EXPECT_TRUE(exists("TERRAIN\\GRASS\\GRASS.TER"));
    EXPECT_EQ(shownText(kTitle), "Terrain: Not Loaded");
    EXPECT_EQ(buttonState(kSave), kButtonDisabled);
}

TEST_F(TerrainEditor, ASaveIsAllOrNothing) {
    startWith("ICEWORLD");
    // One file added, one changed and one removed, so that the save has to carry all three kinds
    // of change.
    writeText("QKTDATA\\ADDED.TXT", "new");
    writeText("QKTDATA\\TERRINFO.DAT", "changed");
    removePath("QKTDATA\\BG1.PCX");
    const rig::FolderContents set = contents("TERRAIN\\ICEWORLD");
    const rig::FolderContents work = contents("QKTDATA");

    removePath("QKTDATA\\ICEWORLD.TER");  // as when a second editor has loaded another set
    clickButton(kSave);
    snapshot("terrain-message");
    EXPECT_EQ(takeMessage(), "Terrain Not Saved");
    writeFile("QKTDATA\\ICEWORLD.TER", work.at("ICEWORLD.TER"));
    writeText("QKTDATA\\MUDFLATS.TER", "");  // the same, after this set has been renamed
    clickButton(kSave);
    EXPECT_EQ(takeMessage(), "Terrain Not Saved");
    removePath("QKTDATA\\MUDFLATS.TER");

    // Each round fails one write step later than the last, and after each the set must be just as
    // it was before the save. The attempt that meets no failure ends the loop.
    const int failures =
        failEachWrite([&] { clickButton(kSave); },
                      [&] {
                          EXPECT_EQ(takeMessage(), "Terrain Not Saved");
                          EXPECT_THAT(changesFrom(set, "TERRAIN\\ICEWORLD"), IsEmpty());
                      });
    // At least one failing step for each file of the work copy. A smaller number would mean that
    // some writes were never made to fail.
    EXPECT_GE(failures, std::ssize(work));
    EXPECT_EQ(dialogId(), 0);
    // The set now equals the work copy, so BG1.PCX has also been removed from it.
    EXPECT_THAT(changesFrom(work, "TERRAIN\\ICEWORLD"), IsEmpty());
}

// A save writes what has changed here since the set was loaded or last saved. GEOMORPH.DAT is
// unchanged here and ADDED.TXT unknown, so theirs stay; BG0.PCX was changed on both sides, and
// ours wins.
TEST_F(TerrainEditor, ASaveKeepsWhatAnotherProgramHasSavedMeanwhile) {
    const std::string set = "TERRAIN\\ICEWORLD\\";
    startWith("ICEWORLD");
    // In the second round the work copy's GEOMORPH.DAT differs from the set's, though nobody
    // changed it here. Comparing the two folders alone would wrongly overwrite theirs.
    for (const std::string round : {"first", "second"}) {
        for (const char* file : {"GEOMORPH.DAT", "ADDED.TXT", "BG0.PCX"}) {
            writeText(set + file, round + " theirs");
        }
        writeText("QKTDATA\\BG0.PCX", round + " ours");
        clickButton(kSave);
        EXPECT_EQ(readText(set + "GEOMORPH.DAT"), round + " theirs");
        EXPECT_EQ(readText(set + "ADDED.TXT"), round + " theirs");
        EXPECT_EQ(readText(set + "BG0.PCX"), round + " ours");
    }
}

TEST_F(TerrainEditor, TheSheetCarriesEveryHandDrawnTileOutAndBack) {
    startWith("MUDFLATS");
    const Bytes screenBefore = pixels({0, 0, 300, 480});
    clickButton(kExport);
    snapshot("terrain-string");
    // Drive, folder and extension are dropped, the spaces become underscores and the name is cut
    // to eight characters: "my own tiles" ends up as MY_OWN_T.PCX in the game folder.
    answerWith("d:\\far\\my own tiles.bmp");
    EXPECT_TRUE(pixels({0, 0, 300, 480}) == screenBefore);

    // What the import has to compose or bring back is blanked; the strips it leaves alone stay.
    const rig::FolderContents set = contents("TERRAIN\\MUDFLATS");
    for (const int strip : {0, 1, 2, 3, 4, 5, 8, 10, 11}) {
        writePicture(strf("QKTDATA\\SCEN%02d.PCX", strip), plainPicture(640, 40, 0));
    }
    for (const char* road : {"ROAD0", "ROAD1"}) {
        writePicture(strf("QKTDATA\\%s.PCX", road), plainPicture(640, 40, 0));
    }
    writePicture("QKTDATA\\CITYBACK.PCX", plainPicture(240, 86, 0));
    // Forces the import to start from the blanked files and not from pictures still in memory.
    for (int i = 0; i < ids::bitmaps::kOfTheSet.count; ++i) xUnloadPic(ids::bitmaps::kOfTheSet[i]);
    EXPECT_THAT(xFileList("*.PCX"), testing::Contains("MY_OWN_T.PCX"));
    EXPECT_FALSE(exists("MY_OWN_TILES.PCX"));
    command(kImport, "my own tiles");
    EXPECT_THAT(changesFrom(set, "QKTDATA"), IsEmpty());

    PcxPicture sheet = picture("MY_OWN_T.PCX");
    // Finds the place on the sheet of the tile that the preview shows first, so that the changed
    // pixel can be seen on the screen as well as in the file.
    const int first = std::ranges::find(expData, terr[0]) - std::begin(expData);
    sheet.surface().fill({sheetCell(first).x, sheetCell(first).y, 1, 1},
                         113);                   // the preview's first tile
    // The pixel at 493, 16 of the sheet belongs at 440, 31 in SCEN09, which is index 31 * 640 +
    // 440. Single pixels are changed so that a tile put in the wrong place or a strip rewritten
    // needlessly shows up.
    sheet.surface().fill({493, 16, 1, 1}, 114);  // of the boat
    writePicture("ART\\NEW.PCX", sheet);
    command(kImport, "art\\new");
    EXPECT_THAT(changesFrom(set, "QKTDATA"),
                testing::UnorderedElementsAre(strf("SCEN%02d.PCX", common::stripOfTile(terr[0])),
                                              "SCEN09.PCX"));
    EXPECT_EQ(picture("QKTDATA\\SCEN09.PCX").pixels[31 * 640 + 440], 114);
    EXPECT_EQ(pixel(xWhereIsImage(kPreview)), 113);
}

TEST_F(TerrainEditor, AFailedImportOrExportSaysSoAndChangesNothing) {
    startWith("ICEWORLD");
    const rig::FolderContents work = contents("QKTDATA");
    const Bytes preview = pixels({0, 0, 300, 480});
    writePicture("SMALL.PCX", plainPicture(640, 479, 5));
    writePicture("WHOLE.PCX", plainPicture(640, 480, 5));
    // Long enough for the header to pass the checks of type and size; the import fails only when
    // the rows run out.
    writeText("CUT.PCX", readText("WHOLE.PCX").substr(0, 2000));
    writeText("TEXT.PCX", "words");
    // Makes even the sound picture WHOLE.PCX fail while its parts are being stored, after which
    // the strips must be as before.
    dos::faults::failOpen("QKTDATA\\CITYBACK.PCX");
    dos::faults::failOpen("LOCKED.PCX");
    const std::tuple<int, const char*, const char*> cases[] = {
        {kImport, "absent", "File Not Found"}, {kImport, "text", "PCX Error"},
        {kImport, "small", "Size Error"},      {kImport, "cut", "Import Failed"},
        {kImport, "whole", "Import Failed"},   {kExport, "locked", "Export Failed"},
        {kExport, "c:\\", "Invalid Name"}};
    for (const auto& [button, file, message] : cases) {
        command(button, file);
        EXPECT_EQ(takeMessage(), message) << file;
    }
    Bytes trueColour = readFile("WHOLE.PCX");
    // Three colour planes in the header mean true colour, which gets an explanation of its own in
    // the message.
    trueColour[offsetof(xPCXHEADER, colour_planes)] = 3;
    writeFile("RGB.PCX", trueColour);
    command(kImport, "rgb");
    EXPECT_THAT(shownText(common::ids::message::kLines[1]), testing::HasSubstr("true color"));
    EXPECT_EQ(takeMessage(), "PCX Error");
    removePath(kTemplateFile);
    command(kExport, "sheet");
    EXPECT_EQ(takeMessage(), "Export Failed");

    // Draws the screen anew from the pictures in memory; otherwise old pixels could hide a picture
    // that a failed import had changed.
    xRedraw();
    EXPECT_TRUE(pixels({0, 0, 300, 480}) == preview);
    EXPECT_THAT(changesFrom(work, "QKTDATA"), IsEmpty());
}

}  // namespace
}  // namespace terrain
