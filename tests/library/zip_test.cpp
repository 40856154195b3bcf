#include "library/files/zip.h"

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
    EXPECT_EQ(readText("PACK").substr(0, kFirstEntrySize),
              std::string("\6\0EMPTY\0\4\0\0\0\0\6\1\xFF", kFirstEntrySize));
    EXPECT_EQ(extractAll(), kZipNoEntry);
    EXPECT_EQ(contents("TO"), contents("FROM"));

    Bytes memory(kTale.size());
    EXPECT_EQ(xUnzipFile2Mem("PACK", "tale.txt", memory), kZipDone);
    EXPECT_EQ(bytesText(memory), kTale);
    EXPECT_GT(xUnzipFile2Mem("PACK", "tale.txt", ByteSpan(memory).first(9)), kZipDamaged);
    EXPECT_EQ(xUnzipFile2Mem("PACK", "other", memory), kZipNoEntry);
}

TEST_F(Zip, ACutEntryIsDamageAndLeavesTheOldFile) {
    const Bytes whole = readFile("PACK");
    writeText("TO\\TALE.TXT", "old");
    for (std::size_t size = kFirstEntrySize + 1; size < whole.size(); ++size) {
        writeFile("PACK", ByteView(whole).first(size));
        EXPECT_GT(extractAll(), kZipDamaged) << size;
        EXPECT_EQ(readText("TO\\TALE.TXT"), "old");
    }
}

TEST_F(Zip, ANameThatIsNotPlainIsRefused) {
    const std::string whole = readText("PACK");
    for (const char* name : {"..\\XY", "../XY", "C:XYZ", "A*.PC", "EMPTYX"}) {
        writeText("PACK", std::string(whole).replace(2, std::strlen(name), name));
        EXPECT_GT(extractAll(), kZipDamaged) << name;
        EXPECT_THAT(contents("TO"), testing::IsEmpty());
        EXPECT_FALSE(exists("XY"));
    }
}

}  // namespace
