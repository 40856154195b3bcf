/*
 * Opens one screen through the library and prints the events that reach it. `main` hands
 * `configure` and the work to `xRunProgram`; the work runs the screen that `openProbe` opens,
 * which has its events sent to `probeEvent`. After the library has returned, "closed" is printed
 * and its status becomes the exit status.
 */
#include "tests/probe/probe.h"

#include <atomic>
#include <cstdio>

#include "common/resource_ids.h"
#include "library/core/program.h"
#include "library/core/resources.h"
#include "library/core/startup.h"
#include "library/files/file.h"
#include "library/graphics/palette.h"
#include "library/graphics/rectangles.h"
#include "library/ui/layers.h"
#include "platform/kit/kit.h"

namespace probe {
namespace {

void workUntilStopped() {
    xSetColor(kWorkColour);
    while (!xFileExists("STOP")) xFillRect(0, 0, host::kScreenWidth, host::kScreenHeight);
}

void play() {
    static std::atomic<std::size_t> samples = 0;
    // The audio callback adds to the count while the loop reads it, hence the atomic. With two
    // samples to a frame, a second is twice the rate.
    host::startAudio([](std::span<std::int16_t> block) { samples += block.size(); });
    while (samples < 2 * host::kAudioRate) fg_waitfor(1);
    host::stopAudio();
    std::puts("played");
}

int probeEvent(const xEVENT& event) {
    if (event.what == kEventKey) {
        // Printed before the work starts, because `workUntilStopped` does not return until a file
        // named STOP exists.
        std::printf("key %d\n", event.message);
        if (event.message == kWorkKey) workUntilStopped();
        if (event.message == kPlayKey) play();
    } else if (event.what != kEventPadHeld) {
        std::printf("event %d at %d,%d\n", event.what, event.where.x, event.where.y);
    }
    return 0;
}

bool configure() {
    xSetInitSound(false);
    xSetInitComm(false);
    xSetResourceFile(kResourceFile);
    return true;
}

int openProbe() {
    xSetPal(common::kGamePalette);
    xSetEventMask(eventBits(kEventLeftDown, kEventLeftUp, kEventRightDown, kEventRightUp, kEventKey,
                            kEventMenu, kEventPadDown, kEventPadUp, kEventPadDrag));
    return xOpenScreen(common::kMainScreen, nullptr, nullptr, probeEvent, nullptr, nullptr);
}

}  // namespace
}  // namespace probe

int main() {
    // Without line buffering, a reader at the other end of a pipe could get the lines late and in
    // lumps.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const int status = xRunProgram({.title = "Probe",
                                    .configure = probe::configure,
                                    .work = [] { xRunScreen(probe::openProbe); }},
                                   {});
    std::puts("closed");
    return status;
}
