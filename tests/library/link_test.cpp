/*
 * Checks the link between players with frames put in and taken out by hand through multip. A test
 * installs the driver before startLink, and what updates hand over ends up in l_receivedTypes. A
 * frame is its length, sender, type and sequence, the last two with the low byte first, and then
 * its data.
 */
#include "library/link/link.h"

#include <gmock/gmock.h>

#include "library/core/errors.h"
#include "library/core/startup.h"
#include "library/ui/menu.h"
#include "platform/link/driver.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<int> l_receivedTypes;

int startLink() {
    xRegisterDatabaseFn([](const xFRAME& frame) { l_receivedTypes.push_back(frame.type); });
    return xInitComm();
}

TEST(Link, NeedsAReceiverAndADriverAndIsHarmlessWhileOff) {
    EXPECT_EQ(xInitComm(), kErrNoLinkReceiver);
    EXPECT_EQ(startLink(), kErrNoLinkDriver);
    EXPECT_FALSE(xSendData(1, {}));
    xCommUpdateAll();
    xCommInitDice();
    EXPECT_EQ(xCommPlayerNumber(), 1);
}

TEST(Link, AGuestWaitsForTheSeedAndRollsByIt) {
    int turns = 0;
    // Starting must wait for the seed on the fifth turn. Its bytes 1, 0, 0, 0xFF roll like the
    // seed 1 used further below, so the top byte has no effect.
    multip::install(3, 2, [&] {
        if (++turns == 5) multip::broadcast(Bytes{10, 0, 0, 0, 1, 0, 1, 0, 0, 0xFF});
    });
    ASSERT_EQ(startLink(), kNoError);
    EXPECT_EQ(xCommPlayerNumber(), 3);
    EXPECT_EQ(xCommMyNumber(), 2);
    EXPECT_EQ(xCommDice(1, 65536, -1), 39022);
    EXPECT_EQ(xCommDice(1, 65536, -1), 61087);
    EXPECT_THAT(l_receivedTypes, IsEmpty());
}

TEST(Link, FramesReachEveryPlayerAndUpdatingAllEndsAtTheEcho) {
    multip::install(2, 0);
    ASSERT_EQ(startLink(), kNoError);
    EXPECT_EQ(multip::takeFrame(1).value().size(), 10u);

    multip::broadcast(Bytes{6, 1, 5, 0, 9, 0});
    EXPECT_TRUE(xSendData(0x107, Bytes{42}));
    multip::broadcast(Bytes{6, 1, 8, 0, 10, 0});
    multip::takeFrame(1);
    EXPECT_EQ(multip::takeFrame(1), (Bytes{7, 0, 7, 0, 2, 0, 42}));

    g_menuTracking = true;
    xCommUpdate();
    EXPECT_THAT(l_receivedTypes, IsEmpty());
    g_menuTracking = false;
    // Stops at the echo of type 7, so type 8 behind it stays unread.
    xCommUpdateAll();
    EXPECT_THAT(l_receivedTypes, ElementsAre(5, 7));
}

TEST(Link, TheEchoIsAwaitedAcrossTheWrapOfTheSequence) {
    multip::install(1, 0);
    ASSERT_EQ(startLink(), kNoError);
    // The seed took sequence 1, so these go up to 19999.
    for (int sequence = 2; sequence < 20000; ++sequence) xSendData(1, {});
    xCommUpdateAll();
    l_receivedTypes.clear();

    for (const int type : {2, 3, 4}) xSendData(type, {});
    xCommUpdateAll();
    EXPECT_THAT(l_receivedTypes, ElementsAre(2, 3, 4));
}

TEST(Link, FramesOfAnImpossibleLengthAreRefused) {
    multip::install(2, 0);
    ASSERT_EQ(startLink(), kNoError);
    EXPECT_FALSE(xSendData(1, Bytes(kMaxFrameData + 1)));
    xCommSeedDice(1);
    // In turn: shorter than the six header bytes, 200 claimed but 6 there, one byte too many, a
    // seed of one byte instead of four, and 300 bytes whose length byte fits modulo 256, as 300 -
    // 256 = 44.
    for (const Bytes& bytes :
         {Bytes{3, 1, 1}, Bytes{200, 1, 1, 0, 1, 0}, Bytes{6, 1, 1, 0, 1, 0, 0},
          Bytes{7, 1, 0, 0, 1, 0, 9}, Bytes(300, 44)}) {
        multip::broadcast(bytes);
        xCommUpdate();
    }
    EXPECT_THAT(l_receivedTypes, IsEmpty());
    EXPECT_EQ(xCommDice(1, 65536, -1), 39022);

    EXPECT_TRUE(xSendData(1, Bytes(kMaxFrameData)));
    xFRAME frame;
    EXPECT_EQ(xGetData(frame), 255);
}

}  // namespace
