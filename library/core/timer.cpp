/*
 * Builds waits and the recurring timer event on one clock. clockWithin decides for each of them
 * whether time is left, always from a start and an end. xSetFutureWait stores such a pair for
 * xFutureWait to sit out later, while xTimerUpdateEvents lets xTimerDue move its start along.
 */
#include "library/core/timer.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "library/core/events.h"
#include "library/graphics/palette.h"
#include "library/sound/sound.h"
#include "platform/kit/kit.h"

namespace {

constexpr int kTicksPerSecond = 18;

int l_pcSpeed = 1;

bool l_timerOn = false;
int l_timerInterval = 5;
int l_timerLast = 0;

int l_waitStart = 0;
std::int64_t l_waitEnd = 0;  // 0: no wait is pending

// The clock goes back at midnight, which ends every wait.
// Readings may lie anywhere, so the sums are made wide enough for any of them.
bool clockWithin(std::int64_t start, std::int64_t end) {
    const std::int64_t now = xGetTimer();
    return now >= start && now < end;
}

bool awaitEvent(int ticks) {
    const int start = xGetTimer();
    while (!xGetNextEvent()) {
        // From 100 with 5 ticks the wait lasts through 105 and ends at 106, so the tick already
        // running at the start is not counted as a full one.
        if (!clockWithin(start, std::int64_t{start} + ticks + 1)) return false;
        xSystemTask();
        xWakeNextTick();
        xRest();
    }
    return true;
}

}  // namespace

void xInitTimer() {
    const std::int64_t speed = std::int64_t{fg_measure()} * kTicksPerSecond / 100;
    // A measurement of 1000 gives 180. The cap of 32767 keeps the product in xWait100 within an
    // int up to 65538 hundredths.
    l_pcSpeed =
        static_cast<int>(std::min<std::int64_t>(speed, std::numeric_limits<std::int16_t>::max()));
    l_timerLast = xGetTimer();
}

int xGetTimer() { return fg_getclock(); }

bool xTimerDue(int& last, int ticks) {
    const bool due = !clockWithin(last, std::int64_t{last} + ticks + 1);
    if (due) last = xGetTimer();
    xWakeInTicks(static_cast<int>(std::clamp<std::int64_t>(
        std::int64_t{last} + ticks + 1 - xGetTimer(), 0, std::numeric_limits<int>::max())));
    return due;
}

int xPcSpeed() { return l_pcSpeed; }
void xWait100(int hundredths) { fg_stall(hundredths * l_pcSpeed); }

void xWait(int ticks) {
    xSetFutureWait(ticks);
    xFutureWait();
}

void xSetFutureWait(int ticks) {
    l_waitStart = xGetTimer();
    l_waitEnd = std::int64_t{l_waitStart} + ticks;
}

void xFutureWait() {
    // One turn runs even for a wait that is already over, so sound and colour cycling get their
    // share.
    do {
        xSndHousekeep();
        xUpdateColorCycle();
        xWakeNextTick();
    } while (clockWithin(l_waitStart, l_waitEnd) && xSleep(host::kTick));
    l_waitEnd = 0;
}

bool xWaitOrEvent(int ticks) {
    // The timer is off meanwhile, so that its own event cannot end the wait; xTimerOn then starts
    // a fresh interval.
    const bool timerWasOn = l_timerOn;
    xTimerOff();
    const bool interrupted = awaitEvent(ticks);
    if (timerWasOn) xTimerOn();
    return interrupted;
}

void xTimerOn() {
    l_timerOn = true;
    l_timerLast = xGetTimer();
}

void xTimerOff() { l_timerOn = false; }
bool xTimer() { return l_timerOn; }
void xSetTimerInterval(int ticks) { l_timerInterval = ticks; }

void xTimerUpdateEvents() {
    if (l_timerOn && xTimerDue(l_timerLast, l_timerInterval)) {
        xAddEvent(xMakeEvent(kEventTimer, {g_mouseX, g_mouseY}));
    }
}
