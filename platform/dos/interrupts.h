// The interrupt vectors that programs hook, and the keyboard state that their handlers work on.
#pragma once

namespace dos {

constexpr int kKeyboardVector = 0x09;
constexpr int kCtrlBreakVector = 0x1B;
constexpr int kCtrlCVector = 0x23;
constexpr int kCriticalErrorVector = 0x24;
constexpr int kMultiplexVector = 0x2F;

// What a critical-error handler answers in AX. It is asked about a drive without a disk.
constexpr int kIgnoreError = 0;
constexpr int kRetryError = 1;
constexpr int kFailError = 3;

struct Registers {
    int ax = 0;
    int bx = 0;
    int cx = 0;
    int dx = 0;
};

using Handler = void (*)(Registers&);

// Every vector starts out with the machine's own handler, so none is ever null.
Handler getVector(int vector);
void setVector(int vector, Handler handler);
Registers interrupt(int vector, Registers registers = {});

constexpr int kKeyReleased = 0x80;
constexpr int kScanC = 0x2E;

struct Keyboard {
    int port = 0;   // the scan code being delivered, with 80h added for a release
    int ascii = 0;  // the character on that key as if Ctrl were not held
    int flags = 0;  // the BIOS shift flags as of the last input, be it a key or the mouse
};
Keyboard& keyboard();

// The BIOS key buffer, which the machine's own keyboard handler fills. That handler turns a letter
// with Ctrl into its control code, and Ctrl+C into the Ctrl-C interrupt, which unless hooked ends
// the program as closing its window does.
struct Keystroke {
    int ascii = 0;
    int scan = 0;
};
bool takeKeystroke(Keystroke& key);

}  // namespace dos
