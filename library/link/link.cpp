/*
 * Carries frames between the players through the multiplayer driver, and rolls dice from a seed
 * that the machines share. Waiting frames are polled one at a time, read by xGetData and handed to
 * g_databasefn, while seed frames stop at xGetData. Frames sent from here come back by the same
 * path, and their sequence numbers show xCommUpdateAll how far the echo has got. xInitComm has to
 * run first, since sending and receiving depend on l_commOn.
 */
#include "library/link/link.h"

#include "library/core/errors.h"
#include "library/core/events.h"
#include "library/core/machine.h"
#include "library/core/startup.h"
#include "library/ui/menu.h"
#include "platform/link/driver.h"

namespace {

constexpr int kLastSequence = 20000;

// An echo this far ahead of a sequence number is one from before the counter wrapped.
constexpr int kWrappedDistance = 19000;

bool l_commOn = false;
int l_myNumber = 0;
int l_sequence = 0;
// The sequence number of this machine's own frame that came back last.
int l_lastEcho = 0;
bool l_commSeeded = false;
std::uint32_t l_commSeed = 0;

bool isServiced() { return l_commOn && !g_menuTracking; }

// The length byte must agree with what the driver delivered. A seed frame must also hold its seed,
// 6 + 4 = 10 bytes, because xGetData reads that without a further check.
bool isPossible(const xFRAME& frame, int length) {
    const int least = kFrameHeaderSize + (frame.type == kDiceSeedFrame ? sizeof(Int32) : 0);
    return length >= least && frame.length == length;
}

// Whether a frame was waiting.
bool dispatchOne() {
    multip::MultiOften();
    if (!multip::AcknowledgeCycle()) return false;
    if (xFRAME frame; xGetData(frame) > 0 && g_databasefn) g_databasefn(frame);
    return true;
}

// Dispatches at least once, even if the condition already holds, and sleeps only when nothing was
// waiting. It gives up when the link closes or a menu starts tracking, so a return does not prove
// that the condition was met.
template <class Condition>
void dispatchUntil(Condition done) {
    do {
        if (!isServiced()) return;
        if (!dispatchOne() && !done()) xSleep(host::kTick);
    } while (!done());
}

double nextSharedFraction() {
    constexpr std::uint32_t kModulus = 65536;
    // A seed of 1 gives 25173 + 13849 = 39022, a fraction of about 0.595. Unsigned wrapping with a
    // large first seed does no harm, as 65536 divides 2^32.
    l_commSeed = (l_commSeed * 25173 + 13849) % kModulus;
    return static_cast<double>(l_commSeed) / kModulus;
}

}  // namespace

int xInitComm() {
    if (!g_databasefn) return kErrNoLinkReceiver;
    if (!multip::MultipAvailable()) return kErrNoLinkDriver;
    multip::BootStrapMultip();
    l_commOn = true;
    // Needed before the dice are set up, because player 0 is the one that sends the seed.
    l_myNumber = multip::ReportPlayerNumber();
    xCommInitDice();
    return kNoError;
}

void xCloseComm() { l_commOn = false; }

int xCommPlayerNumber() { return l_commOn ? multip::ReportMultiplayers() : 1; }

int xCommMyNumber() { return l_commOn ? l_myNumber : 0; }

bool xSendData(int type, ByteView data) {
    if (!l_commOn || data.size() > kMaxFrameData) return false;
    l_sequence = l_sequence < kLastSequence ? l_sequence + 1 : 0;
    // The largest frame is 6 + 249 = 255 bytes, just what the length byte can hold.
    xFRAME frame{.length = static_cast<std::uint8_t>(kFrameHeaderSize + data.size()),
                 .sender = static_cast<std::uint8_t>(l_myNumber),
                 .type = static_cast<std::uint8_t>(type),
                 .sequence = l_sequence};
    std::ranges::copy(data, frame.data);
    multip::SendDataFrame(bytesOf(frame).first(frame.length));
    return true;
}

int xGetData(xFRAME& frame) {
    if (!l_commOn) return 0;
    const int length = multip::ReceiveDataFrame(writableBytesOf(frame));
    // Noted before seed frames are filtered out, so that they count as echoes too.
    if (length >= kFrameHeaderSize && frame.sender == l_myNumber) l_lastEcho = frame.sequence;
    if (!isPossible(frame, length)) return 0;
    if (frame.type != kDiceSeedFrame) return length;
    xCommSeedDice(*recordAt<Int32>(frame.data));
    return 0;
}

void xCommUpdate() {
    if (!isServiced()) return;
    xWakeWithin(dispatchOne() ? host::Time::zero() : host::kTick);
}

void xCommUpdateAll() {
    // The target is fixed at the start, so frames sent meanwhile are not waited for. With a target
    // of 5 and a last echo of 19998, the distance of 19993 marks an old echo, and the wait goes
    // on.
    dispatchUntil([target = l_sequence] {
        return l_lastEcho >= target && l_lastEcho - target < kWrappedDistance;
    });
}

void xCommInitDice() {
    // Player 0 does not seed itself directly: its frame comes back and seeds it as it does the
    // others.
    if (l_myNumber == 0) xSendData(kDiceSeedFrame, bytesOf(UInt32(host::randomSeed())));
    dispatchUntil([] { return l_commSeeded; });
}

void xCommSeedDice(int seed) {
    l_commSeed = seed;
    l_commSeeded = true;
}

int xCommDice(int count, int sides, int add) {
    return xRollDice(count, sides, add, nextSharedFraction);
}
