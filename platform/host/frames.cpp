#include "platform/host/frames.h"

#include <exception>

namespace host {
namespace {

using namespace std::chrono_literals;

// Work that draws nothing shows the frame only once it has lasted this long, and so does a drawing
// while input waits to be answered: a quick answer to the user appears in one go.
constexpr Time kLongWork = 50ms;
constexpr Time kProgressInterval = 33ms;

// While input keeps coming, frames are shown no faster than a display can use them.
constexpr Time kFrameInterval = 16ms;

int l_drawingDepth = 0;
Time l_answerBegun{};  // when the last wait for input ended
Time l_progressDue{};
Time l_frameDue{};

void showProgress() {
    showFrame(false);
    l_progressDue = now() + kProgressInterval;
}

}  // namespace

void present() { showFrame(true); }

void presentIfDue() {
    if (l_drawingDepth == 0 && now() >= l_progressDue) showProgress();
}

Drawing::Drawing() { ++l_drawingDepth; }

Drawing::~Drawing() {
    if (--l_drawingDepth > 0 || std::uncaught_exceptions() > 0) return;
    // A backlog of input is answered first, and what it comes to is shown by the wait after it.
    if (!inputWaiting() || now() - l_answerBegun >= kLongWork) showProgress();
}

void showFrameAtWait(bool answering) {
    if (answering && now() < l_frameDue) return;
    present();
    l_frameDue = now() + kFrameInterval;
}

void endWait(bool forInput) {
    if (forInput) l_answerBegun = now();
    l_progressDue = now() + (forInput ? kLongWork : kProgressInterval);
}

}  // namespace host
