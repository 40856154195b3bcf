/*
 * Checks that a record's fields take up exactly their own bytes, both when written out and when
 * laid over a byte string.
 */
#include "platform/base/fields.h"

#include <gmock/gmock.h>

#include "platform/base/text.h"

namespace {

struct Sample {
    std::uint8_t flag = 0;
    Int16 small;
    Int32 large;
    Text<4> name;
};

TEST(Fields, LieWithoutGapsLowestByteFirst) {
    const Sample sample{1, -2, 0x01020304, "abcdef"};
    EXPECT_THAT(bytesOf(sample), testing::ElementsAre(1, 0xFE, 0xFF, 4, 3, 2, 1, 'a', 'b', 'c', 0));
    EXPECT_EQ(strf("%d %x %s", sample.small, sample.large, sample.name), "-2 1020304 abc");
}

TEST(Fields, NeverReadOutsideTheirBytes) {
    const Bytes bytes(sizeof(Sample), 'x');
    EXPECT_EQ(recordAt<Sample>(bytes)->name.view(), "xxxx");
    EXPECT_FALSE(recordAt<Sample>(bytes, 1));
    // Offset plus size would wrap round to 10 here, which a plain sum compared with 11 would
    // accept.
    EXPECT_FALSE(recordAt<Sample>(bytes, SIZE_MAX));
}

}  // namespace
