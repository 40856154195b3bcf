/*
 * Packs a small folder into an archive and checks that its entries come back whole, that cut or
 * oddly named entries are refused, and that failing files or memory are reported. The fixture
 * leaves PACK closed and the prefix at TO\, so a test can extract at once. The open handle carries
 * the position, so repeated calls walk through the archive entry by entry.
 */
#include "library/files/zip.h"

#include "library/core/errors.h"
#include "library/core/startup.h"
#include "library/emm/emm.h"
#include "platform/dos/machine.h"
#include "tests/support/rig.h"

namespace {

class Zip : public rig::Rig {
protected:
    Zip() {
        xInitZip();
        writeText("FROM\\EMPTY", "");
        writeText("FROM\\TALE.TXT", kTale);
        xFileMakeDir("TO");

        xZipPrefix("FROM\\");
        // MISSING is tried between two good entries, so any bytes a refused add left behind would
        // spoil the extraction of TALE.TXT.
        xFile archive("PACK", kOpenCreate);
        EXPECT_EQ(xZipFile2File("EMPTY", archive.handle()), kZipDone);
        EXPECT_EQ(xZipFile2File("MISSING", archive.handle()), kZipNoEntry);
        EXPECT_EQ(xZipFile2File("TALE.TXT", archive.handle()), kZipDone);
        EXPECT_TRUE(archive.close());
        xZipPrefix("TO\\");
    }
    ~Zip() override { xCloseZip(); }

    // The first answer that is not success.
    static int extractAll() {
        const xFile archive("PACK");
        int result = kZipDone;
        while (result == kZipDone) result = xUnzipFile2File(archive.handle());
        return result;
    }

    static constexpr std::string_view kTale = "over the hills and over the sea and over again";
    static constexpr std::size_t kFirstEntrySize = 16;
};

TEST_F(Zip, EntriesComeBackAsFilesOrByNameIntoMemory) {
    // The length is passed because the literal holds zero bytes, at which a plain conversion would
    // stop.
    EXPECT_EQ(readText("PACK").substr(0, kFirstEntrySize),
              std::string("\6\0EMPTY\0\4\0\0\0\0\6\1\xFF", kFirstEntrySize));
    EXPECT_EQ(extractAll(), kZipNoEntry);
    EXPECT_EQ(contents("TO"), contents("FROM"));

    Bytes memory(kTale.size());
    EXPECT_EQ(xUnzipFile2Mem("PACK", "tale.txt", memory), kZipDone);
    EXPECT_EQ(bytesText(memory), kTale);
    // The tale has 46 bytes, so room for 9 must give an error and not a shortened text.
    EXPECT_GT(xUnzipFile2Mem("PACK", "tale.txt", ByteSpan(memory).first(9)), kZipDamaged);
    EXPECT_EQ(xUnzipFile2Mem("PACK", "other", memory), kZipNoEntry);
}

TEST_F(Zip, ACutEntryIsDamageAndLeavesTheOldFile) {
    const Bytes whole = readFile("PACK");
    writeText("TO\\TALE.TXT", "old");
    // The cuts start at 17 bytes: at 16 the archive would end cleanly after EMPTY, which is no
    // damage.
    for (std::size_t size = kFirstEntrySize + 1; size < whole.size(); ++size) {
        writeFile("PACK", ByteView(whole).first(size));
        EXPECT_GT(extractAll(), kZipDamaged) << size;
        EXPECT_EQ(readText("TO\\TALE.TXT"), "old");
    }
}

TEST_F(Zip, ANameThatIsNotPlainIsRefused) {
    const std::string whole = readText("PACK");
    for (const char* name : {"..\\XY", "../XY", "C:XYZ", "A*.PC", "EMPTYX"}) {
        // The name starts at offset 2, and as many bytes are replaced as are put in, so the rest
        // stays in place. EMPTYX has one letter more than EMPTY and overwrites the zero that ended
        // it.
        writeText("PACK", std::string(whole).replace(2, std::strlen(name), name));
        EXPECT_GT(extractAll(), kZipDamaged) << name;
        EXPECT_THAT(contents("TO"), testing::IsEmpty());
        EXPECT_FALSE(exists("XY"));
    }
    writeText("TO\\A LONG NAME", "");
    EXPECT_EQ(xZipFile2File("A LONG NAME", xFile("OTHER", kOpenCreate).handle()), kZipNotRead);
}

TEST_F(Zip, AnEntryThatIsSkippedOrFailsLeavesTheFileAtTheNext) {
    const std::tuple<int (*)(xFHANDLE), std::string, int> cases[] = {
        {xUnzipSkipFile, "NOTHING", kZipDone},
        {xUnzipFile2File, "EMPTY", kZipNotWritten},
    };
    for (const auto& [pass, failing, result] : cases) {
        const xFile archive("PACK");
        dos::faults::failOpen(failing);
        EXPECT_EQ(pass(archive.handle()), result) << failing;
        dos::faults::clear();
        // EMPTY was skipped or could not be created, yet the same handle must now deliver
        // TALE.TXT.
        EXPECT_EQ(xUnzipFile2File(archive.handle()), kZipDone);
        EXPECT_THAT(xFileList("TO\\*.*"), testing::ElementsAre("TALE.TXT"));
    }
}

TEST_F(Zip, EveryFailedWriteIsReportedAndNoScratchFileStays) {
    int result = kZipDone;
    const auto expectFailure = [&] {
        EXPECT_THAT(result, testing::AnyOf(kZipNotRead, kZipNotWritten));
        EXPECT_FALSE(exists(xScratchName('Z', 0)) || exists("TO\\TALE.TXT"));
    };
    xZipPrefix("FROM\\");
    failEachWrite(
        [&] {
            xFile archive("PACK", kOpenCreate);
            result = xZipFile2File("TALE.TXT", archive.handle());
            // A write can also fail as late as the close, so that counts as a failed pack.
            if (result == kZipDone && !archive.close()) result = kZipNotWritten;
        },
        expectFailure);
    xZipPrefix("TO\\");
    failEachWrite([&] { result = extractAll(); }, expectFailure);
    EXPECT_EQ(readText("TO\\TALE.TXT"), kTale);
    EXPECT_FALSE(exists(xScratchName('Z', 0)));
}

TEST_F(Zip, WithoutConventionalMemoryTheWorkAreaIsABlock) {
    dos::probes().freeMemory = 0;
    EXPECT_EQ(xInitZip(), kErrBufferMemory);
    ASSERT_TRUE(emmInit());
    ASSERT_EQ(xInitZip(), kNoError);
    xZipPrefix("TO\\");
    EXPECT_EQ(extractAll(), kZipNoEntry);
    EXPECT_EQ(contents("TO"), contents("FROM"));
    // The destructor closes once more, so a second close must do no harm.
    xCloseZip();
    EXPECT_EQ(emmKbFree(), emmKbTotal());
}

}  // namespace
