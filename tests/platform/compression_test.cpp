/*
 * Checks the compressor and the expander against fixed streams, against each other, and against a
 * separate command line tool. The round trips use edge cases, generated data and game files, while
 * the damage test feeds streams with bad headers or missing ends.
 */
#include <gmock/gmock.h>

#include "content/toolkit/noise.h"
#include "platform/base/text.h"
#include "tests/support/folders.h"
#include "tests/support/streams.h"

namespace compression {
namespace {

using rig::convert;

// Runs, repeats at every distance, and stretches that do not compress.
Bytes variedBytes(std::size_t size) {
    // The fixed seed gives the same bytes in each run, so a failure can be repeated.
    content::Chance chance(5);
    Bytes bytes{1};
    while (bytes.size() < size) {
        const int length = chance.between(1, chance.unit() < 0.1 ? 700 : 12);
        const int distance = chance.between(1, std::min(static_cast<int>(bytes.size()), 4200));
        const bool repeat = chance.unit() < 0.7;
        for (int i = 0; i < length; ++i) {
            // The source is read while the vector grows, so a distance shorter than the length
            // repeats itself: distance 1 and length 5 add the last byte five times.
            bytes.push_back(repeat ? bytes[bytes.size() - distance] : chance.between(0, 255));
        }
    }
    // The last stretch may run past the size and is cut here.
    bytes.resize(size);
    return bytes;
}

TEST(Compression, KnowsThePublishedStreams) {
    EXPECT_EQ(convert(implode, {}).bytes, (Bytes{0x00, 0x06, 0x01, 0xFF}));
    const Bytes stream{0x00, 0x06, 0x82, 0x08, 0xE5, 0x83, 0x80, 0x7F};
    EXPECT_EQ(bytesText(convert(explode, stream).bytes), "ABABABABAB");
}

TEST(Compression, WeAndAnIndependentReaderExpandWhatWeWrite) {
    const rig::TemporaryFolder folder;
    std::vector<Bytes> samples{{7}, {0, 0}, {0, 0, 0}, Bytes(70000, 0), variedBytes(200000)};
    for (auto& [path, bytes] : rig::contentsOf(rig::mediumFolder() / "VIRURIZI/ARMY/VALDREN")) {
        samples.push_back(std::move(bytes));
    }
    for (const Bytes& sample : samples) {
        const Bytes stream = convert(implode, sample).bytes;
        const rig::Converted back = convert(explode, stream);
        EXPECT_EQ(back.result, kDone);
        EXPECT_TRUE(back.bytes == sample) << sample.size() << " bytes";

        rig::writeHostFile(folder.path() / "in", stream);
        // The tool must be on the path; without it the command returns nonzero and the test stops.
        const std::string command = strf("cd '%s' && dynamite in out", folder.path().string());
        ASSERT_EQ(std::system(command.c_str()), 0);
        EXPECT_TRUE(rig::readHostFile(folder.path() / "out") == sample)
            << sample.size() << " bytes";
    }
}

TEST(Compression, RefusesDamagedStreams) {
    EXPECT_EQ(convert(explode, Bytes{1, 6, 0x01, 0xFF}).result, kBadMode);
    EXPECT_EQ(convert(explode, Bytes{0, 7, 0x01, 0xFF}).result, kBadDictionarySize);
    EXPECT_EQ(convert(explode, Bytes{0, 6, 0x1F, 0x08, 0xF8, 0x07}).result, kBadData)
        << "a match before the start";

    const Bytes stream = convert(implode, variedBytes(600)).bytes;
    // Every proper prefix is tried, the empty one included, so a missing end must be noticed
    // wherever the cut falls.
    for (std::size_t size = 0; size < stream.size(); ++size) {
        EXPECT_EQ(convert(explode, ByteView(stream).first(size)).result, kBadData) << size;
    }
}

}  // namespace
}  // namespace compression
