/*
 * Turns key strokes into codes, which a caller fetches itself or the system task hands on through
 * `xKeyUpdateEvents`. On that second way the first taker ends a key's journey, and what nobody
 * takes is posted as a key event. Fast-key mode stops typed keys altogether, so the functions that
 * wait for one leave it for as long as they run.
 */
#include "library/core/keyboard.h"

#include "library/core/events.h"
#include "library/core/timer.h"
#include "library/ui/buttons.h"
#include "library/ui/edit_fields.h"
#include "library/ui/layers.h"
#include "library/ui/menu.h"
#include "library/ui/scroll_bars.h"
#include "platform/kit/kit.h"

namespace {

bool l_shortcutsOn = true;
bool l_fastKeys = false;
int l_flashEnd = -1;  // the tick in which the last shortcut let its button up

// Leaves fast-key mode for a scope.
class TypedKeys {
public:
    TypedKeys() {
        if (wasFast_) xFastKeysOff();
    }
    ~TypedKeys() {
        if (wasFast_) xFastKeysOn();
    }
    TypedKeys(const TypedKeys&) = delete;
    TypedKeys& operator=(const TypedKeys&) = delete;

private:
    // Initialized before the constructor's body runs, so it holds the mode from before
    // `xFastKeysOff` clears the flag.
    bool wasFast_ = l_fastKeys;
};

void post(xEVENTTYPE what, int message) {
    xAddEvent(xMakeEvent(what, {g_mouseX, g_mouseY}, message));
}

void flashButton(int id) {
    const int state = g_view.buttons[xGetButtonIndex(id)].state;
    xRefreshSingleButton(id, kButtonDown);
    // A held key repeats faster than the clock ticks, and must not pile up behind the waits.
    if (l_flashEnd != xGetTimer() || !host::inputWaiting()) xWait(1);
    // Read after the wait: a repeat handled within this same tick finds it equal and, with more
    // input pending, skips its own wait.
    l_flashEnd = xGetTimer();
    xRefreshSingleButton(id, state);
}

bool takeShortcut(int key) {
    if (xProcessScrollbarKey(key)) return true;
    if (const int code = xProcessMenuKey(key); code != kNoMenuItem) {
        post(kEventMenu, code);
        return true;
    }
    if (const int id = xProcessButtonKey(key); id >= 0) {
        post(kEventButton, id);
        flashButton(id);
        return true;
    }
    return false;
}

}  // namespace

int xGetTakenKey() {
    if (l_fastKeys) return 0;
    int ascii = 0;
    int scan = 0;
    fg_intkey(ascii, scan);
    if (ascii != 0) return ascii;
    // The Up key has no character and scan code 72, which gives 128 + 72 = 200, `kKeyUp`.
    return scan != 0 ? kScanCodeBase + scan : 0;
}

int xGetKey() {
    int key = xGetTakenKey();
    while (key == 0 && fg_takeinput()) key = xGetTakenKey();
    return key;
}

int xGetNextKey() {
    // With fast keys on `xGetTakenKey` gives 0 every time, and the loop below would not end.
    const TypedKeys typed;
    for (;;) {
        // Left to itself, the system task would make an event of a key that arrives just then.
        const xEVENTMASK keyBit = xGetEventMask() & eventBits(kEventKey);
        // `keyBit` is empty when key events were masked already, so putting it back does not
        // switch them on.
        xRemoveEventMask(keyBit);
        xSystemTask();
        xAddEventMask(keyBit);

        if (const int key = xGetKey()) return key;
        xRest();
    }
}

void xWaitKey() {
    const TypedKeys typed;
    fg_waitkey();
}

void xKeyUpdateEvents() {
    while (const int key = xGetTakenKey()) {
        // The edit field comes first, so a key typed into it cannot set off a shortcut as well.
        if (xProcessStreKey(key) || (l_shortcutsOn && takeShortcut(key))) continue;
        post(kEventKey, key);
    }
}

void xShortcutsOn() { l_shortcutsOn = true; }
void xShortcutsOff() { l_shortcutsOn = false; }

void xFastKeysOn() {
    fg_kbinit(true);
    l_fastKeys = true;
}

void xFastKeysOff() {
    fg_kbinit(false);
    l_fastKeys = false;
}

bool xFastKeysCheck(int scan) {
    if (!l_fastKeys) return false;
    while (fg_takeinput()) continue;
    return fg_kbtest(scan);
}
