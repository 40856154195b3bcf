/*
 * Exercises text reading, searches, copies, transactions, check values and drive queries on files
 * that each test first writes into the rig's folder. The library is then called with DOS names in
 * either case, and the results are read back through the rig. The failure tests take a snapshot of
 * the whole folder, inject open or write faults, and compare, so a stray temporary file counts as
 * a failure just as a damaged target does.
 */
#include <climits>

#include "library/core/text_files.h"
#include "library/files/drives.h"
#include "library/files/file.h"
#include "platform/dos/machine.h"
#include "tests/support/rig.h"

namespace {

using Files = rig::Rig;
using Lines = std::vector<std::string>;
using testing::ElementsAre;

TEST_F(Files, TheLineReaderEndsLinesAtCrAlone) {
    // A limit of 10 gives at most 9 characters, and the rest of that line is skipped, not returned
    // as another line. The byte after a CR is dropped whatever it is, which is why the x is lost;
    // an LF without a CR stays in the text.
    const std::pair<const char*, Lines> cases[] = {
        {"", {}},
        {"a\r\nb", {"a", "b"}},
        {"\r\n\r\n", {"", ""}},
        {"abcdefghijklmn\r\nnext\r\n", {"abcdefghi", "next"}},
        {"a\nb\rxc", {"a\nb", "c"}},
    };
    for (const auto& [text, expected] : cases) {
        writeText("TEXT", text);
        const xFile file("text");
        Lines lines;
        // An empty line gives 0 and only the end of the file a negative result, so the loop must
        // not stop at 0.
        for (std::string line; xFileReadLine(file.handle(), line, 10) >= 0;) lines.push_back(line);
        EXPECT_EQ(lines, expected) << text;
    }
}

TEST_F(Files, NumberedLinesEndAtAnEmptyOne) {
    // Saving turns a lone LF into CR LF and leaves an existing CR LF as it is.
    ASSERT_TRUE(xFileSaveText("gap", "zero\r\none\n\nthree\n"));
    EXPECT_EQ(readText("GAP"), "zero\r\none\r\n\r\nthree\r\n");
    EXPECT_EQ(xTextFile("gap", 1), "one");
    EXPECT_EQ(xTextFile("gap", 3), std::nullopt);

    writeText("LONG", std::string(100, 'x'));
    EXPECT_EQ(xTextFile("long", 0), std::string(79, 'x'));
    // Running past the end of the file gives an empty string, unlike the nullopt for an empty line
    // in between or a missing file.
    EXPECT_EQ(xTextFile("long", 5), "");
    EXPECT_EQ(xTextFile("none", 0), std::nullopt);
}

TEST_F(Files, AVariableIsTheFirstLineWithItsKey) {
    // Neither the line starting with // nor the longer key speedy matches, an empty line does not
    // stop the search, and case is ignored. SPEED therefore wins over the later speed=4.
    writeText("V", "//speed=1\r\n\r\nspeedy=2\r\nSPEED=12 fast\r\nspeed=4\r\nname=Ash\r\n");
    std::string value;
    int number = 0;
    EXPECT_TRUE(xFileReadVariable("v", "speed", value, number));
    EXPECT_EQ(value, "12 fast");
    EXPECT_TRUE(xFileReadVariable("v", "name", value, number));
    // "Ash" has no number in it, so the 12 from the call before is left in place.
    EXPECT_EQ(number, 12);
    EXPECT_FALSE(xFileReadVariable("v", "//speed", value, number));
    EXPECT_FALSE(xFileReadVariable("none", "speed", value, number));
}

TEST_F(Files, TheTreeSearchGoesThreeDeepThroughFoldersWithoutAnExtension) {
    // D lies four folders deep and X.Y has an extension, so neither is searched. B is written
    // before A but must be found after it: a folder's own files come first, then its subfolders by
    // name.
    for (const std::string folder : {"", "B\\", "A\\B\\C\\", "A\\B\\C\\D\\", "A\\Z\\", "X.Y\\"}) {
        writeText(folder + "QKLD.DAT", "");
    }
    writeText("QKLD.TXT", "");
    EXPECT_EQ(xFileFindFirst("qkld.*"), "QKLD.DAT");

    Lines paths;
    for (auto name = xFileFindFirstBelow("C:\\", "*.DAT"); name; name = xFileFindNextBelow()) {
        paths.push_back(xFileBelowPath() + *name);
    }
    EXPECT_THAT(paths, ElementsAre("C:\\QKLD.DAT", "C:\\A\\B\\C\\QKLD.DAT", "C:\\A\\Z\\QKLD.DAT",
                                   "C:\\B\\QKLD.DAT"));
    // The plain search started before the tree search goes on where it was, so the two must keep
    // separate state.
    EXPECT_EQ(xFileFindNext(), "QKLD.TXT");
    EXPECT_EQ(xFileFindNext(), std::nullopt);
}

TEST_F(Files, AFailedCopyIsReportedAndLeavesTheOldTarget) {
    // The text is 40003 bytes long, so the request for 40004 further down asks for one byte too
    // many.
    const std::string large = std::string(40000, 'x') + "end";
    writeText("FROM", large);
    writeText("TO", "old");
    const rig::FolderContents before = contents("");
    bool copied = false;
    const auto expectNoChange = [&] {
        EXPECT_FALSE(copied);
        EXPECT_EQ(contents(""), before);
    };

    // Each call must fail for the next one to run, since || stops at the first success.
    copied = xFileCopy("none", "to") || xFileHandle2File(xFile("from").handle(), "to", 40004) ||
             xFileFile2Handle("from", xFile("to").handle());
    expectNoChange();
    EXPECT_GT(failEachWrite([&] { copied = xFileCopy("from", "to"); }, expectNoChange), 3);
    // Copying a file onto itself under another spelling must not empty it. TO already holds the
    // large text, from the run of failEachWrite that got through.
    EXPECT_TRUE(xFileCopy("to", ".\\TO"));
    EXPECT_EQ(readText("TO"), large);
}

TEST_F(Files, FilesGoIntoAndComeOutOfAnOpenOne) {
    writeText("A", "first");
    xFile pack("pack", kOpenCreate);
    EXPECT_TRUE(pack.write(textBytes("12")) && xFileFile2Handle("a", pack.handle()) &&
                pack.close());

    const xFile packed("pack");
    // The pack holds "12first"; skipping 2 bytes and taking 3 gives "fir".
    xFileSeek(packed.handle(), 2, kFromStart);
    EXPECT_TRUE(xFileHandle2File(packed.handle(), "b", 3));
    EXPECT_EQ(readText("B"), "fir");
}

TEST_F(Files, AFolderIsReplacedWhollyOrNotAtAll) {
    writeText("WORK\\A", "new a");
    writeText("WORK\\B", "new b");
    writeText("SET\\A", "old a");
    writeText("SET\\C", "old c");
    const rig::FolderContents before = contents("");
    // The results of the delete and the copy are not looked at here: commit() alone reports
    // whether every step worked.
    const auto replaceSet = [](std::string_view source) {
        xFileTransaction transaction;
        xFileDeleteAll("set\\");
        xFileCopyAll(source, "set");
        return transaction.commit();
    };

    EXPECT_FALSE(replaceSet("none"));
    dos::faults::failOpen("work\\b");
    EXPECT_FALSE(replaceSet("work"));
    dos::faults::clear();
    // The snapshot is older than the two failed attempts above, so anything they left behind would
    // show here too.
    failEachWrite([&] { replaceSet("work"); }, [&] { EXPECT_EQ(contents(""), before); });
    EXPECT_EQ(contents("SET"), contents("WORK"));

    EXPECT_TRUE(xFileCopyAll("work", "third\\"));
    EXPECT_EQ(contents("THIRD"), contents("WORK"));
}

TEST_F(Files, TheCheckValueIsTheXorOfTheWholeWords) {
    Bytes large(40004);
    large[1] = 0x11;
    large[40003] = 0x22;
    // Words are little-endian and a tail of fewer than four bytes is left out, so 5 and 6 do not
    // count. In the third case 0x04030201 ^ 0x80000001 = 0x84030200. In the large one, byte 1
    // gives 0x1100 in the first word and byte 40003 gives 0x22000000 in the last.
    const std::pair<Bytes, std::uint32_t> cases[] = {
        {{}, 0},
        {{1, 2, 3, 4, 5, 6}, 0x04030201},
        {{1, 2, 3, 4, 1, 0, 0, 0x80}, 0x84030200},
        {large, 0x22001100},
    };
    for (const auto& [bytes, value] : cases) {
        writeFile("F", bytes);
        EXPECT_EQ(xFileCRC32("f"), value);
        EXPECT_EQ(xDataCRC32(bytes), value);
    }
    // A missing file gives the same 0 as an empty one, so the value cannot tell them apart.
    EXPECT_EQ(xFileCRC32("none"), 0u);
}

TEST_F(Files, DrivesAreListedByKindAndReadyOnlyWithADisk) {
    otherFolder("DISK");
    mountDrives(
        "A:removable=../NONE;B:removable=../DISK;E:cd=../NONE;F:cd=../DISK;G:ram=../DISK;"
        "H:network=../DISK;I:subst=../DISK");
    const std::tuple<const char*, int, bool> cases[] = {
        {"A:", kDriveRemovable, false}, {"b:\\x", kDriveRemovable, true},
        {"C:", kDriveFixed, true},      {"D:", 0, false},
        {"E:", kDriveCd, false},        {"F:", kDriveCd, true},
        {"G:", kDriveRam, true},        {"H:", kDriveNetwork, true},
        {"I:", kDriveSubst, true},      {"", 0, false},
    };
    for (const auto& [path, kind, ready] : cases) {
        EXPECT_EQ(xGetDriveType(path), kind) << path;
        EXPECT_EQ(xDiskInfo(path).has_value(), ready) << path;
    }
    EXPECT_EQ(xGetDrives(kDriveCd | kDriveRemovable), "ABEF");

    // 2^40 bytes do not fit in an int, so the figure is capped instead of wrapping.
    dos::probes().freeDiskBytes = std::uint64_t{1} << 40;
    EXPECT_EQ(xDiskInfo("C:")->freeBytes, INT_MAX);

    // firstDrive counts from A as 0, which makes D 3. D is listed after the mounted E and F, not
    // in letter order.
    dos::probes().cdExtensions = {.driveCount = 1, .firstDrive = 'D' - 'A'};
    EXPECT_EQ(xGetDrives(kDriveCd), "EFD");
    dos::probes().cdExtensions.emplace();
    EXPECT_EQ(xGetDrives(kDriveCd), "");
    // Both letters change kind and readiness here, so an answer remembered from the earlier mounts
    // would fail.
    mountDrives("E:removable=../DISK;F:removable=../NONE");
    EXPECT_TRUE(xDiskInfo("E:") && !xDiskInfo("F:"));
}

}  // namespace
