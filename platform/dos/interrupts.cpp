/*
 * Dispatches interrupts through a table of 256 handlers, with built-in ones where a slot is null.
 * The keyboard state is filled in first, then the keyboard vector raised; its built-in handler
 * queues a keystroke or raises a further interrupt. Keystrokes leave the queue oldest first.
 */
#include "platform/dos/interrupts.h"

#include <algorithm>
#include <array>
#include <deque>

#include "platform/host/host.h"

namespace dos {
namespace {

constexpr int kScanBreak = 0x46;
// Both cases of a letter give one code: 'a' (61h) and 'A' (41h) become 1.
constexpr int kControlCodeMask = 0x1F;

// Ctrl, the Shifts, Alt and the three locks.
constexpr int kSilentScans[] = {0x1D, 0x2A, 0x36, 0x38, 0x3A, 0x45, kScanBreak};

Keyboard l_keyboard;
std::deque<Keystroke> l_keyBuffer;

// Null where the machine's own handler is in place.
std::array<Handler, 256> l_vectors{};

bool isLetter(int ascii) {
    return (ascii >= 'a' && ascii <= 'z') || (ascii >= 'A' && ascii <= 'Z');
}

void onKey(Registers&) {
    const auto [scan, ascii, flags] = l_keyboard;
    const bool ctrl = (flags & host::kCtrlFlag) != 0;
    // Without this, releasing C (AEh) would pass as no silent scan and be buffered again.
    if ((scan & kKeyReleased) != 0) return;

    if (ctrl && scan == kScanC) {
        interrupt(kCtrlCVector);
    } else if (ctrl && scan == kScanBreak) {
        interrupt(kCtrlBreakVector);
    } else if (ascii != 0 || (scan != 0 && std::ranges::count(kSilentScans, scan) == 0)) {
        l_keyBuffer.push_back({ctrl && isLetter(ascii) ? ascii & kControlCodeMask : ascii, scan});
    }
}

Handler ownHandler(int vector) {
    switch (vector) {
        case kKeyboardVector: return onKey;
        // Goes through the table, so a program that hooks only Ctrl-C catches Ctrl+Break too.
        case kCtrlBreakVector: return [](Registers&) { interrupt(kCtrlCVector); };
        case kCtrlCVector: return [](Registers&) { throw host::CloseRequest{}; };
        case kCriticalErrorVector: return [](Registers& registers) { registers.ax = kFailError; };
        default: return [](Registers&) {};
    }
}

}  // namespace

Handler getVector(int vector) {
    const Handler handler = l_vectors.at(vector);
    return handler ? handler : ownHandler(vector);
}

// Null brings the built-in handler back; a vector outside 0 to 255 throws std::out_of_range.
void setVector(int vector, Handler handler) { l_vectors.at(vector) = handler; }

Registers interrupt(int vector, Registers registers) {
    getVector(vector)(registers);
    return registers;
}

Keyboard& keyboard() { return l_keyboard; }

bool takeKeystroke(Keystroke& key) {
    if (l_keyBuffer.empty()) return false;
    key = l_keyBuffer.front();
    l_keyBuffer.pop_front();
    return true;
}

}  // namespace dos
