// The machine under the platform layer: window, input, clock and audio output.
// A program links one of two back ends: sdl for a real window, headless for tests and tools.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "platform/base/colour.h"
#include "platform/base/geometry.h"

namespace host {

// --- Screen ---

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;
constexpr Rect kScreenRect{0, 0, kScreenWidth, kScreenHeight};

// 16 x 16 pixels, a word a row with the highest bit leftmost. The first 16 words are set where the
// screen shows through; the other 16 are set where the pointer is white and not black.
using PointerMask = std::array<std::uint16_t, 32>;

struct Pointer {
    PointerMask mask{};
    Point hotSpot;
    bool visible = false;

    friend bool operator==(const Pointer&, const Pointer&) = default;
};

struct Display {
    std::array<std::uint8_t, std::size_t{kScreenWidth} * kScreenHeight> pixels{};
    Palette palette{};
    Pointer pointer;       // laid over the frame, never drawn into it
    bool changed = false;  // set by whoever touches the pixels or the palette
};

Display& display();

// The title of the window that opens next.
void setWindowTitle(std::string_view title);

// From here on every signal that ends the program first writes a line that names it. SIGTERM,
// SIGINT and SIGHUP close the window as its close box does while `closeOnSignals` has a way to.
void sayWhyOnSignals();

// The same line also goes into this file of the current folder, which it replaces.
void keepSignalReportsIn(std::string_view errorFile);
void closeOnSignals(void (*close)(int));

// Whether a window could be opened. Without a display there is none to be had.
bool hasDisplay();
bool openWindow();
void closeWindow();

// Shows the frame if it changed. Every wait does so by itself.
void present();

// The same, but at most some thirty times a second, and never in the middle of a drawing: for long
// work that draws nothing.
void presentIfDue();

// Drawing that must be seen whole or not at all: a refresh, a dialog that opens or closes, a step
// of progress. No frame is shown while one lasts but at a wait. When the outermost one ends the
// frame is shown at once, so that it stays on view through whatever work comes next; only a quick
// answer to input that keeps coming leaves it to the next wait. It may be nested.
struct Drawing {
    Drawing();
    ~Drawing();
    Drawing(const Drawing&) = delete;
    Drawing& operator=(const Drawing&) = delete;
};

// --- Input ---

// Bits of the BIOS keyboard flags.
constexpr int kRightShiftFlag = 1;
constexpr int kLeftShiftFlag = 2;
constexpr int kCtrlFlag = 4;
constexpr int kAltFlag = 8;

enum class Button { Left, Right };

struct Input {
    // FocusLost: the window no longer has the focus, and the buttons that were down are up without
    // a release, since none was made over the window.
    enum class Kind { KeyDown, KeyUp, Move, Press, Release, FocusLost };

    Kind kind = Kind::Move;
    int ascii = 0;  // keys, as the BIOS reports them: 0 for a key without a character
    int scan = 0;
    Button button = Button::Left;
    Point at;            // mouse input, in screen pixels and always on the screen
    int shiftFlags = 0;  // as they stood when it happened
};

// Input waits in the order in which it happened. Neither call blocks.
bool inputWaiting();
std::optional<Input> takeInput();

void movePointer(Point to);

// The wait for a key after a start-up error. Returns at once unless input is a terminal.
void waitForConsoleKey();

// --- Time ---

using Time = std::chrono::microseconds;  // since the program started
constexpr Time kNever = Time::max();
constexpr Time kTick{54925};  // of the BIOS clock

Time now();

// Thrown by the two waits when the user has closed the window or the process was told to end, so
// that the program unwinds from any depth. From then on `sleepUntil` returns at once.
struct CloseRequest {};

// Waits for the user: until input is waiting, or the deadline.
void awaitInput(Time deadline = kNever);

// Waits for the clock alone; input is kept for later.
void sleepUntil(Time deadline);

// Differs from run to run, except on the headless host.
std::uint32_t randomSeed();

// --- Audio ---

constexpr int kAudioRate = 44100;

// Fills the buffer, which arrives silent, with left and right samples in turn.
using AudioSource = std::function<void(std::span<std::int16_t>)>;

// The source is drawn on at its real pace, perhaps from another thread, with or without a device.
void startAudio(AudioSource source);
void stopAudio();

// Keeps the source from being called while it lives. It may be nested.
struct AudioLock {
    AudioLock();
    ~AudioLock();
    AudioLock(const AudioLock&) = delete;
    AudioLock& operator=(const AudioLock&) = delete;
};

}  // namespace host
