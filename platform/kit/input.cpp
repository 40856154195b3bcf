/*
 * Takes waiting input from the host, one at a time, and turns it into mouse state or a keyboard
 * interrupt. For a key, the port and character are filled in before the interrupt is raised, and
 * the fast handler, when installed, reads the port to follow which keys are down. Mouse input
 * updates the pointer position, the held buttons and the click counters, which the query calls
 * then read and partly clear. A program sees a new key or click only after fg_takeinput has run.
 */
#include <bitset>
#include <cstdlib>
#include <utility>

#include "platform/dos/interrupts.h"
#include "platform/dos/machine.h"
#include "platform/kit/kit.h"

int g_mouseX = host::kScreenRect.centre().x;
int g_mouseY = host::kScreenRect.centre().y;

namespace {

using Kind = host::Input::Kind;

constexpr int kLetters = 26;

// The driver's own pointer, until a program sets one.
constexpr host::PointerMask kArrow{0x3FFF, 0x1FFF, 0x0FFF, 0x07FF, 0x03FF, 0x01FF, 0x00FF, 0x007F,
                                   0x003F, 0x001F, 0x01FF, 0x10FF, 0x30FF, 0xF87F, 0xF87F, 0xFCFF,
                                   0x0000, 0x4000, 0x6000, 0x7000, 0x7800, 0x7C00, 0x7E00, 0x7F00,
                                   0x7F80, 0x7C00, 0x6C00, 0x4600, 0x0600, 0x0300, 0x0300, 0x0000};

// The count starts again whenever it is read, but the last place stays.
struct Clicks {
    int count = 0;
    Point last;
};

struct Mouse {
    // A mask of the button constants, whereas the arrays below are indexed 0 for left and 1 for
    // right.
    int held = 0;
    Clicks presses[2];
    Clicks releases[2];
    bool lost = false;  // what was held was let go without a release
};

Mouse l_mouse;
dos::Handler l_slowHandler = nullptr;  // set while the fast one is in its place
std::bitset<dos::kKeyReleased> l_keysDown;

void fastHandler(dos::Registers&) {
    const int port = dos::keyboard().port;
    // The released bit lies just above the scan code: the rest is the index, and the bit itself
    // decides between up and down.
    l_keysDown[port & (dos::kKeyReleased - 1)] = !(port & dos::kKeyReleased);
}

// The handlers make the control code themselves, since a hook may take the Ctrl away first.
int characterWithoutCtrl(const host::Input& key) {
    if (!(key.shiftFlags & host::kCtrlFlag) || key.ascii < 1 || key.ascii > kLetters) {
        return key.ascii;
    }
    const bool shifted = key.shiftFlags & (host::kLeftShiftFlag | host::kRightShiftFlag);
    // Control codes 1 to 26 map back to letters: 3 becomes 'c', or 'C' with a Shift key down.
    return (shifted ? 'A' : 'a') + key.ascii - 1;
}

void deliverKey(const host::Input& key) {
    dos::keyboard().port = key.kind == Kind::KeyUp ? key.scan | dos::kKeyReleased : key.scan;
    dos::keyboard().ascii = characterWithoutCtrl(key);
    dos::interrupt(dos::kKeyboardVector);
}

// A press that nobody has taken yet is dropped; one that has been taken is reported lost.
void loseButtons() {
    if (l_mouse.held == 0) return;
    for (int index = 0; index < std::ssize(l_mouse.presses); ++index) {
        const bool held = (l_mouse.held & (kLeftButton << index)) != 0;
        Clicks& presses = l_mouse.presses[index];
        // More presses than releases means the held press is still in the count. One press and no
        // release goes back to 0; a count that has already been read is 0 and stays so.
        if (held && presses.count > l_mouse.releases[index].count) --presses.count;
    }
    l_mouse.held = 0;
    l_mouse.lost = true;
}

void deliverMouse(const host::Input& input) {
    if (input.kind == Kind::FocusLost) return loseButtons();
    g_mouseX = input.at.x;
    g_mouseY = input.at.y;
    if (input.kind == Kind::Move) return;

    const bool pressed = input.kind == Kind::Press;
    const int button = input.button == host::Button::Left ? kLeftButton : kRightButton;
    l_mouse.held = pressed ? l_mouse.held | button : l_mouse.held & ~button;
    // The masks 1 and 2 become the indexes 0 and 1.
    Clicks& clicks = (pressed ? l_mouse.presses : l_mouse.releases)[button - kLeftButton];
    clicks = {clicks.count + 1, input.at};
}

}  // namespace

bool fg_takeinput() {
    const auto input = host::takeInput();
    if (!input) return false;
    // Set for mouse input too, and before the keyboard interrupt, so that a handler finds the
    // flags that belong to its key.
    dos::keyboard().flags = input->shiftFlags;
    if (input->kind == Kind::KeyDown || input->kind == Kind::KeyUp) {
        deliverKey(*input);
    } else {
        deliverMouse(*input);
    }
    return true;
}

int fg_mouseini() {
    // A refusal leaves all mouse state as it was. Success forgets buttons and clicks and restores
    // the arrow, but keeps the position, and answers the number of buttons, 2.
    if (fg_getmode() != kGraphicsMode || !dos::probes().mouseDriver) return -1;
    l_mouse = {};
    host::display().pointer = {.mask = kArrow};
    return std::ssize(l_mouse.presses);
}

void fg_mousefin() { fg_mousevis(false); }
void fg_mousevis(bool visible) { host::display().pointer.visible = visible; }

void fg_mousemov(int x, int y) {
    // The position changes here at once, without waiting for a move to come back as input.
    g_mouseX = std::clamp(x, 0, host::kScreenRect.right());
    g_mouseY = std::clamp(y, 0, host::kScreenRect.bottom());
    host::movePointer({g_mouseX, g_mouseY});
}

void fg_mousepos(int& x, int& y, int& buttons) {
    x = g_mouseX;
    y = g_mouseY;
    buttons = l_mouse.held;
}

void fg_mousebut(int button, int& count, int& x, int& y) {
    Clicks& clicks =
        (button > 0 ? l_mouse.presses : l_mouse.releases)[std::abs(button) == kRightButton];
    count = std::exchange(clicks.count, 0);
    x = clicks.last.x;
    y = clicks.last.y;
}

bool fg_mouselost() { return std::exchange(l_mouse.lost, false); }

void fg_mouseptr(const host::PointerMask& mask, int hotX, int hotY) {
    host::display().pointer.mask = mask;
    host::display().pointer.hotSpot = {hotX, hotY};
}

// The pointer belongs to the desktop, and so does its speed.
void fg_mousespd(int, int) {}

void fg_kbinit(bool fast) {
    // A second request for the fast handler must stop here, or it would save the fast handler as
    // the slow one and the slow one could not be put back.
    if (fast == (l_slowHandler != nullptr)) return;
    // Forgets keys held across the switch, whose release this handler might not see.
    l_keysDown.reset();
    if (fast) {
        l_slowHandler = dos::getVector(dos::kKeyboardVector);
        dos::setVector(dos::kKeyboardVector, fastHandler);
    } else {
        dos::setVector(dos::kKeyboardVector, std::exchange(l_slowHandler, nullptr));
    }
}

bool fg_kbtest(int scan) { return scan >= 0 && scan < dos::kKeyReleased && l_keysDown[scan]; }

void fg_intkey(int& ascii, int& aux) {
    dos::Keystroke key;
    if (!dos::takeKeystroke(key)) key = {};
    ascii = key.ascii;
    aux = key.ascii == 0 ? key.scan : 0;
}

void fg_waitkey() {
    if (fg_getmode() != kGraphicsMode) return host::waitForConsoleKey();
    // The buffer is looked at first, so a key already in it ends the wait at once. The key that
    // ends the wait is used up. The host is left to sleep only when no input is waiting.
    for (dos::Keystroke key; !dos::takeKeystroke(key);) {
        if (!fg_takeinput()) host::awaitInput();
    }
}
