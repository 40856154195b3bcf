/*
 * Checks the expanded-memory library against a simulated driver whose presence, version and page
 * count the tests set. Blocks are filled with a known value and read back later through the page
 * frame, which shows whether the right pages are mapped. Counts of free memory and captured output
 * cover allocation and failures.
 */
#include "library/emm/memory.h"

#include <gmock/gmock.h>

namespace {

using ems::kPageSize;
using testing::Each;

template <class Steps>
std::string printedBy(Steps steps) {
    testing::internal::CaptureStdout();
    steps();
    return testing::internal::GetCapturedStdout();
}

xMHANDLE filledBlock(int pages, int value) {
    const xMHANDLE block = xAllocBlock(pages * kPageSize);
    std::ranges::fill(xLockBytes(block), value);
    return block;
}

std::vector<int> firstByteOfEachFramePage() {
    return {*g_physPageAddr[0], *g_physPageAddr[1], *g_physPageAddr[2], *g_physPageAddr[3]};
}

TEST(Blocks, ComeInFourSizesFromAPoolOfAThousandPages) {
    ASSERT_TRUE(emmInit());
    EXPECT_EQ(emmKbTotal(), 16000);
    // Sizes round up to pages of 16384 bytes: 16385 needs two, 49153 four. Even -1 costs a page,
    // and 65537, past four pages, gets none.
    const std::pair<int, int> cases[] = {{-1, 1},    {16384, 1}, {16385, 2}, {49152, 3},
                                         {49153, 4}, {65536, 4}, {65537, 0}};
    for (const auto& [size, pages] : cases) {
        // Goes out of scope in each round and gives its pages back; otherwise the counts would add
        // up.
        const xBlock block(size);
        EXPECT_EQ(emmKbFree(), 16000 - 16 * pages) << size;
    }
}

TEST(Blocks, KeepTheirContentWithScatteredPagesAndAnyDriver) {
    for (const int version : {0x32, 0x40}) {
        ems::driver().version = version;
        ASSERT_TRUE(emmInit());
        const xMHANDLE hole = filledBlock(1, 1);
        const xMHANDLE middle = filledBlock(2, 2);
        xFreeBlock(hole);
        const xMHANDLE scattered = filledBlock(4, 3);
        EXPECT_EQ(scattered, hole);

        EXPECT_THAT(xLockBytes(middle), Each(2));
        // Locking the middle block replaced two pages of the frame; the other two still show the
        // scattered block, filled just before.
        EXPECT_EQ(firstByteOfEachFramePage(), std::vector({2, 2, 3, 3}));
        EXPECT_THAT(xLockBytes(scattered), Each(3));
        EXPECT_TRUE(emmClose());
        EXPECT_EQ(ems::unallocatedPages(), ems::driver().pages);
    }
}

TEST(Blocks, TwoShareTheFrameAndAPopBringsBackWhatWasPushed) {
    ASSERT_TRUE(emmInit());
    const xMHANDLE one = filledBlock(1, 1);
    const xMHANDLE three = filledBlock(3, 3);
    const xMHANDLE four = filledBlock(4, 4);
    ASSERT_TRUE(emmMap2(one, three));
    EXPECT_EQ(emmMapTop(one), g_emmAddress);
    EXPECT_EQ(emmMapBottom(three), g_emmAddress + kPageSize);

    xPushBlock();
    xLockBlock(four);
    xPopBlock();
    // One push and two pops: the second finds nothing pushed and must leave the mapping made by
    // emmMap2 alone.
    xPopBlock();
    EXPECT_EQ(firstByteOfEachFramePage(), std::vector({1, 3, 3, 3}));

    // The block's last page was last seen in the frame's last, and must not be put back there.
    xLockBlock(three);
    xPushBlock();
    xLockBlock(four);
    xPopBlock();
    // Writes straight through the frame, so the nines reach block three only if the pop has mapped
    // its pages there.
    std::fill_n(g_emmAddress, 3 * kPageSize, 9);
    xLockBlock(four);
    EXPECT_THAT(xLockBytes(three), Each(9));
}

TEST(Blocks, AFailurePrintsOneLineAndChangesNothing) {
    const auto expectFailure = [](auto attempt, const std::string& module,
                                  const std::string& text) {
        EXPECT_EQ(printedBy([&] { EXPECT_FALSE(attempt()); }),
                  "MODULE:(" + module + ")  EMM ERROR: " + text + "\n");
    };
    ems::driver().present = false;
    expectFailure(emmInit, "emmInit", "EMM Not Available");
    expectFailure(emmAlloc32, "emmAlloc32", "Library Not Initialized");

    ems::driver() = {.pages = 504};
    ASSERT_TRUE(emmInit());
    const xMHANDLE large = filledBlock(4, 4);
    // With the 4 pages of the large block this leaves 3 of 504: too few for emmAlloc64, just
    // enough for emmAlloc48.
    for (int i = 0; i < 497; ++i) ASSERT_NE(emmAlloc16(), 0);
    expectFailure(emmAlloc64, "emmAlloc64", "No Pages Left");
    const xMHANDLE last = emmAlloc48();
    EXPECT_EQ(last, 499);
    // No page is left either, so the message shows that handles are checked before pages.
    expectFailure(emmAlloc16, "emmAlloc16", "Handle Array Is Full");
    expectFailure([&] { return emmMap2(large, last); }, "emmMap2", "Too Many Pages To Map");

    EXPECT_TRUE(emmFree(last));
    for (const xMHANDLE id : {last, -1, 500}) {
        expectFailure([&] { return emmFree(id); }, "emmFree", "Bad Handle");
        expectFailure([&] { return emmMap(id); }, "emmMap", "Bad Handle");
    }
    EXPECT_EQ(emmKbFree(), 48);
    // The first byte is still the large block's 4, so none of the failed mappings disturbed the
    // frame.
    EXPECT_EQ(*xLockBlock(0), 4);
}

}  // namespace
