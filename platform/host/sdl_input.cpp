// Input, the clock and the waits.

#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <deque>
#include <exception>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <utility>

#include "platform/host/frames.h"
#include "platform/host/scaler.h"
#include "platform/host/sdl.h"

namespace host {
namespace {

using namespace std::chrono_literals;
using Kind = Input::Kind;

// A signal that arrives just before SDL blocks does not wake it.
constexpr Time kLongestBlock = 1s;

const auto l_start = std::chrono::steady_clock::now();

std::deque<Input> l_input;
// What each held key made when it was pressed. The release reports the same character and scan
// code, even if Shift was let go in between.
std::map<SDL_Scancode, Input> l_keysDown;
std::array<bool, 2> l_buttonsDown{};
Point l_pointer{-1, -1};
int l_shiftFlags = 0;

bool l_closeRequested = false;
bool l_closing = false;

// The text that a key made stands right behind it.
std::string takeText() {
    SDL_Event next;
    // Looks before it takes: only the very next event counts, as a text further back belongs to
    // another key.
    const bool isText =
        SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 &&
        next.type == SDL_TEXTINPUT;
    if (!isText) return {};
    SDL_PeepEvents(&next, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT);
    return next.text.text;
}

// The text is taken off the queue even when the key gives no input, so onText does not report it a
// second time.
void onKeyDown(const SDL_Keysym& key) {
    l_shiftFlags = sdl::shiftFlagsOf(key.mod);
    if (const auto input = sdl::translateKey(key, takeText())) {
        l_input.push_back(*input);
        // A repeat of a held key is queued again, but emplace keeps the entry of the first press.
        l_keysDown.emplace(key.scancode, *input);
    }
}

void onKeyUp(const SDL_Keysym& key) {
    l_shiftFlags = sdl::shiftFlagsOf(key.mod);
    // A key whose press gave no input has no entry, so its release is dropped as well.
    if (auto down = l_keysDown.extract(key.scancode)) {
        down.mapped().kind = Kind::KeyUp;
        down.mapped().shiftFlags = l_shiftFlags;
        l_input.push_back(down.mapped());
    }
}

// Text without a key, as dead keys and input methods make it.
void onText(std::string_view text) {
    // Ends because takeCharacter removes at least one byte each time. Characters without an ASCII
    // form are skipped: "éa" gives 'e' and then 'a'.
    while (!text.empty()) {
        if (const int ascii = sdl::takeCharacter(text)) {
            l_input.push_back({.kind = Kind::KeyDown, .ascii = ascii});
        }
    }
}

// Many window pixels can fall on one screen pixel, so a move is queued only when the place on the
// screen changes.
void onMove(Point inWindow) {
    const Point at = windowToScreen(inWindow, sdl::view());
    if (std::exchange(l_pointer, at) == at) return;
    l_input.push_back({.kind = Kind::Move, .at = at, .shiftFlags = l_shiftFlags});
}

// A change to the state that the button already has is dropped. So the release after a press
// outside the view, which onButton ignored, goes unreported.
void setButton(Button button, bool down) {
    if (std::exchange(l_buttonsDown[static_cast<int>(button)], down) == down) return;
    l_input.push_back({.kind = down ? Kind::Press : Kind::Release,
                       .button = button,
                       .at = l_pointer,
                       .shiftFlags = l_shiftFlags});
}

// SDL follows the mouse beyond the window while a button is down, so no release is missed.
void onButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT) return;
    const bool down = event.state == SDL_PRESSED;
    // Only presses are held to the view. A release outside it must pass, or the button would stay
    // down.
    if (down && !sdl::view().contains(Point{event.x, event.y})) return;
    // Comes before the button, since setButton reports the place in l_pointer.
    onMove({event.x, event.y});
    setButton(event.button == SDL_BUTTON_LEFT ? Button::Left : Button::Right, down);
}

void onWindowEvent(int event) {
    if (event == SDL_WINDOWEVENT_EXPOSED || event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        sdl::invalidateWindow();
    } else if (event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // FocusLost stands in for the releases: none are queued, and one that arrives later finds
        // its button up already.
        l_buttonsDown = {};
        l_input.push_back({.kind = Kind::FocusLost, .shiftFlags = l_shiftFlags});
    }
}

void handle(const SDL_Event& event) {
    switch (event.type) {
        // Only noted here; the next wait acts on it.
        case SDL_QUIT: l_closeRequested = true; break;
        case SDL_WINDOWEVENT: onWindowEvent(event.window.event); break;
        case SDL_KEYDOWN: onKeyDown(event.key.keysym); break;
        case SDL_KEYUP: onKeyUp(event.key.keysym); break;
        case SDL_TEXTINPUT: onText(event.text.text); break;
        case SDL_MOUSEMOTION: onMove({event.motion.x, event.motion.y}); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: onButton(event.button); break;
        default: break;
    }
}

}  // namespace

void sdl::gatherEvents() {
    if (!sdl::window()) return;
    SDL_PumpEvents();
    SDL_Event event;
    // One event at a time, because handling a key may take the text behind it off the queue too.
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) {
        handle(event);
    }
}

namespace {

void block(Time deadline) {
    const Time time = std::min(deadline - now(), kLongestBlock);
    if (time <= 0us) return;
    if (!sdl::window()) return std::this_thread::sleep_for(time);
    // Rounded up: 0.4 ms cut to 0 would return at once, and wait would spin until the deadline.
    const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(time).count();
    SDL_Event event;
    // The event that ends the block is already off the queue, so it would be lost if it were not
    // handled here.
    if (SDL_WaitEventTimeout(&event, static_cast<int>(milliseconds))) handle(event);
}

// Gathers, shows and blocks in turns until input comes, if that is wanted, or the deadline is
// reached. Even a deadline long past gathers events and shows the frame once.
void wait(bool forInput, Time deadline) {
    for (bool over = false; !over;) {
        sdl::gatherEvents();
        if (l_closeRequested) {
            // The first wait after a close request throws. From then on a plain wait returns at
            // once, so that work done while closing is neither held up nor interrupted again, but
            // a wait for input throws each time.
            if (std::exchange(l_closing, true) && !forInput) return;
            throw CloseRequest{};
        }
        const bool answering = forInput && !l_input.empty();
        showFrameAtWait(answering);
        over = answering || now() >= deadline;
        if (!over) block(deadline);
    }
    endWait(forInput);
}

}  // namespace

bool inputWaiting() {
    if (l_input.empty()) sdl::gatherEvents();
    return !l_input.empty();
}

std::optional<Input> takeInput() {
    if (!inputWaiting()) return std::nullopt;
    const Input input = l_input.front();
    l_input.pop_front();
    return input;
}

// A pointer that is at work elsewhere on the desktop is not ours to move.
void movePointer(Point to) {
    if (!sdl::window() || SDL_GetMouseFocus() != sdl::window()) return;
    // Set before the warp, so that the motion event it causes is no news to onMove when it maps
    // back to the same place.
    l_pointer = to;
    const Point inWindow = screenToWindow(to, sdl::view());
    SDL_WarpMouseInWindow(sdl::window(), inWindow.x, inWindow.y);
}

void waitForConsoleKey() {
    termios saved{};
    // Without a terminal on standard input there is no key to wait for.
    if (tcgetattr(STDIN_FILENO, &saved) != 0) return;
    std::fflush(stdout);

    // Ctrl+C counts as a key, so that the terminal is always left as it was found.
    termios raw = saved;
    raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG);
    // The read returns as soon as there is one byte, and not before.
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &raw);
    char key = 0;
    [[maybe_unused]] const auto count = read(STDIN_FILENO, &key, 1);
    // TCSAFLUSH also drops what is unread, such as the rest of the sequence that an arrow key
    // sends.
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
}

Time now() { return std::chrono::duration_cast<Time>(std::chrono::steady_clock::now() - l_start); }

void awaitInput(Time deadline) {
    if (!sdl::window() && deadline == kNever) throw CloseRequest{};  // none can ever come
    wait(true, deadline);
}

void sleepUntil(Time deadline) { wait(false, deadline); }

std::uint32_t randomSeed() { return std::random_device{}(); }

}  // namespace host
