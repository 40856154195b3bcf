/*
 * Swaps handlers into the keyboard, Ctrl+C, Ctrl-Break and critical error vectors and puts the old
 * ones back. The variable that keeps a vector's old handler also tells whether the hook is in:
 * `setIntr` acts only while it is null and `restore` empties it, so a second install cannot save
 * our own handler as the old one.
 */
#include "library/core/hooks.h"

#include <utility>

#include "platform/host/host.h"

namespace {

// What the vectors held; null while they are not hooked.
dos::Handler l_oldKeyboard = nullptr;
dos::Handler l_oldCtrlC = nullptr;
dos::Handler l_oldCtrlBreak = nullptr;
dos::Handler l_oldCriticalError = nullptr;

void onKey(dos::Registers& registers) {
    dos::Keyboard& keyboard = dos::keyboard();
    // Ctrl must be gone before the old handler runs, as that one translates the key by these
    // flags.
    if ((keyboard.port & ~dos::kKeyReleased) == dos::kScanC) keyboard.flags &= ~host::kCtrlFlag;
    l_oldKeyboard(registers);
}

void onBreak(dos::Registers&) {}

void onCriticalError(dos::Registers& registers) { registers.ax = dos::kIgnoreError; }

void restore(int vector, dos::Handler& old) {
    if (old) dos::setVector(vector, std::exchange(old, nullptr));
}

}  // namespace

void setIntr(int vector, dos::Handler handler, dos::Handler& old) {
    if (old) return;
    old = dos::getVector(vector);
    dos::setVector(vector, handler);
}

void initKybdInt() { setIntr(dos::kKeyboardVector, onKey, l_oldKeyboard); }

void rmKybdInt() { restore(dos::kKeyboardVector, l_oldKeyboard); }

void initBrkInt() {
    setIntr(dos::kCtrlCVector, onBreak, l_oldCtrlC);
    setIntr(dos::kCtrlBreakVector, onBreak, l_oldCtrlBreak);
}

void rmBrkInt() {
    restore(dos::kCtrlCVector, l_oldCtrlC);
    restore(dos::kCtrlBreakVector, l_oldCtrlBreak);
}

void initErrInt() { setIntr(dos::kCriticalErrorVector, onCriticalError, l_oldCriticalError); }

void rmErrInt() { restore(dos::kCriticalErrorVector, l_oldCriticalError); }
