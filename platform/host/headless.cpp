/*
 * Runs the host without a window, on a clock that moves only through advanceTo. Both public waits
 * go through one loop, which shows the frame, checks for input and the deadline, and otherwise
 * lets the wait handler or a default step move things on. Moving the clock also pulls the matching
 * amount of sound from the audio source. A close request is only noted when made, and takes effect
 * at the next turn of a wait.
 */
#include "platform/host/headless.h"

#include <deque>
#include <utility>

#include "platform/host/frames.h"

namespace host {
namespace {

using headless::Wait;

constexpr int kChannels = 2;
constexpr std::int64_t kAudioBlock = 256;

Time l_now{};
headless::WaitHandler l_waitHandler;
headless::PresentHandler l_presentHandler;
std::deque<Input> l_input;
bool l_hasDisplay = true;
bool l_windowOpen = false;
bool l_closeRequested = false;
bool l_closing = false;
std::uint32_t l_seed = 1;

AudioSource l_audioSource;
bool l_capturing = false;
std::vector<std::int16_t> l_captured;

// Counted from the start and not per step, so that rounding never adds up: ticks of 54925
// microseconds give 2422 frames each, and the sixth gives 2423.
std::int64_t audioFrameAt(Time time) { return time.count() * kAudioRate / std::micro::den; }

void playAudio(std::int64_t frames) {
    std::array<std::int16_t, kAudioBlock * kChannels> buffer{};
    // Goes in blocks of at most 256 frames: 600 become 256, 256 and 88. Each is silenced anew,
    // since the buffer still holds the block before.
    for (; frames > 0; frames -= kAudioBlock) {
        const auto block = std::span(buffer).first(std::min(frames, kAudioBlock) * kChannels);
        std::fill(block.begin(), block.end(), 0);
        l_audioSource(block);
        if (l_capturing) l_captured.insert(l_captured.end(), block.begin(), block.end());
    }
}

void wait(Wait kind, Time deadline) {
    for (;;) {
        if (l_closeRequested) {
            // The first wait to notice the request throws, whatever its kind. After that a wait
            // for the clock returns at once, so that unwinding code can still sleep, while a wait
            // for input throws again.
            if (std::exchange(l_closing, true) && kind == Wait::ForClock) return;
            throw CloseRequest{};
        }
        const bool answering = kind == Wait::ForInput && inputWaiting();
        // Comes before the deadline check, so even a wait that is already over gets its chance to
        // show the frame.
        showFrameAtWait(answering);
        if (l_now >= deadline || answering) break;

        if (l_waitHandler) {
            // The handler has to move the clock, inject input or request a close in the end, or
            // the loop goes on forever.
            l_waitHandler(kind, deadline);
        } else if (deadline == kNever) {
            headless::requestClose();
        } else {
            headless::advanceTo(deadline);
        }
    }
    endWait(kind == Wait::ForInput);
}

}  // namespace

void setWindowTitle(std::string_view) {}
bool hasDisplay() { return l_hasDisplay; }
bool openWindow() { return l_windowOpen = l_hasDisplay; }
void closeWindow() { l_windowOpen = false; }
void showFrame(bool) {
    // The flag is cleared even when there is no handler, so one set later is not called for an
    // earlier change.
    if (std::exchange(display().changed, false) && l_presentHandler) l_presentHandler(display());
}

bool inputWaiting() { return !l_input.empty(); }

std::optional<Input> takeInput() {
    if (l_input.empty()) return std::nullopt;
    const Input input = l_input.front();
    l_input.pop_front();
    return input;
}

void movePointer(Point) {}
void waitForConsoleKey() {}

Time now() { return l_now; }
void awaitInput(Time deadline) { wait(Wait::ForInput, deadline); }
void sleepUntil(Time deadline) { wait(Wait::ForClock, deadline); }
std::uint32_t randomSeed() { return l_seed; }

void startAudio(AudioSource source) { l_audioSource = std::move(source); }
void stopAudio() { l_audioSource = nullptr; }
// There is nothing to hold off: the source is called only within advanceTo, on the caller's own
// thread.
AudioLock::AudioLock() = default;
AudioLock::~AudioLock() = default;

namespace headless {

void setWaitHandler(WaitHandler handler) { l_waitHandler = std::move(handler); }
void setPresentHandler(PresentHandler handler) { l_presentHandler = std::move(handler); }

void advanceTo(Time time) {
    if (time <= l_now) return;
    // The source runs before the clock is set, so now() still gives the old time inside it.
    if (l_audioSource) playAudio(audioFrameAt(time) - audioFrameAt(l_now));
    l_now = time;
}

void inject(const Input& input) { l_input.push_back(input); }
void requestClose() { l_closeRequested = true; }

void setHasDisplay(bool present) { l_hasDisplay = present; }
bool windowIsOpen() { return l_windowOpen; }
void setRandomSeed(std::uint32_t seed) { l_seed = seed; }

void captureAudio() { l_capturing = true; }
const std::vector<std::int16_t>& capturedAudio() { return l_captured; }

}  // namespace headless
}  // namespace host
