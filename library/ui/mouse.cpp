/*
 * Turns the state of the mouse into events, one poll at a time. `xMouseUpdateEvents` reads clicks
 * and position, offers a press to the items under the pointer in a fixed order, then handles
 * releases, motion and the look of the buttons. What is held lives in `g_buttonDown`, `g_padDown`,
 * `g_sbarDown` and `l_rightButton` between polls, and while one of them is set other items mostly
 * take no press. The event mask decides which items are tried and what is posted. The rest manages
 * the pointer's shape and hides it, in nested pairs, around drawing.
 */
#include "library/ui/mouse.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "library/core/errors.h"
#include "library/core/resources.h"
#include "library/core/timer.h"
#include "library/graphics/lines.h"
#include "library/ui/buttons.h"
#include "library/ui/edit_fields.h"
#include "library/ui/layers.h"
#include "library/ui/list_boxes.h"
#include "library/ui/menu.h"
#include "library/ui/pads.h"
#include "library/ui/scroll_bars.h"

int g_mouseCursor = -1;

namespace {

constexpr int kUsualSpeedX = 8;
constexpr int kUsualSpeedY = 16;
constexpr int kPointerSize = 16;
constexpr int kPointerSlack = 2;
constexpr int kCursorFrameDelay = 3;  // ticks

// The events that a left press can lead to. If the mask holds none of them, the press is ignored
// without looking for items.
constexpr xEVENTMASK kLeftPressMask =
    eventBits(kEventLeftDown, kEventButton, kEventMenu, kEventPadDown, kEventFieldDone,
              kEventScroll, kEventListSelect);
constexpr xEVENTMASK kRightPressMask =
    eventBits(kEventRightDown, kEventMenu, kEventFieldDone, kEventButtonRightDown);

Point l_hotSpot;
int l_nextCursor = 0;
int l_cursorTick = 0;
// How many `xMouseOff` calls still wait for their `xMouseOn`.
int l_hideCount = 0;

int l_held = 0;  // the buttons, as of the last poll
Point l_last = host::kScreenRect.centre();
Point l_lastRel = l_last;
int l_rightButton = 0;  // the id of the button on which the right button went down

// A pad that is held still and a button that is pointed at report once a tick.
int l_repeatTick = 0;

struct Clicks {
    bool pressed = false;
    bool released = false;
};

// One poll's findings. The flags stop later steps from reporting the same movement or item twice.
struct Poll {
    Point at;  // from the dialog's origin
    bool moved = false;
    bool padReported = false;
    bool padMotion = false;
    bool scrolled = false;
};

bool wants(xEVENTTYPE type) { return (xGetEventMask() & eventBits(type)) != 0; }
bool holdsItem() { return g_padDown != 0 || g_sbarDown != 0; }

void post(xEVENTTYPE what, int message = 0, int data = 0) {
    xAddEvent(xMakeEvent(what, xMousePosition(), message, data));
}

// Starts the wait for the next repeat and asks to be woken for it, since a mouse that is held
// still brings no input by itself.
void postRepeating(xEVENTTYPE what, int message, int data = 0) {
    post(what, message, data);
    l_repeatTick = xGetTimer();
    xWakeNextTick();
}

bool repeatIsDue() { return xTimerDue(l_repeatTick, 0); }

bool showCursor(int id) {
    const std::optional<xCURSOR> cursor = xGetResource<xCURSOR>(kResCursor, id);
    // A missing cursor changes nothing; the former shape, hot spot and animation remain.
    if (!cursor) return false;
    host::PointerMask mask{};
    std::ranges::copy(cursor->mask, mask.begin());
    l_hotSpot = {cursor->hotX, cursor->hotY};
    l_nextCursor = cursor->next;

    const PointerHidden hidden;
    fg_mouseptr(mask, l_hotSpot.x, l_hotSpot.y);
    return true;
}

void animateCursor() {
    if (l_nextCursor != 0 && xTimerDue(l_cursorTick, kCursorFrameDelay)) {
        // The next frame is cleared before the call, which then sets it from the loaded cursor. If
        // that fails it stays 0 and the animation stops. `g_mouseCursor` keeps the id that was
        // asked for.
        showCursor(std::exchange(l_nextCursor, 0));
    }
}

int takeCount(int button) {
    int count = 0;
    Point at;
    fg_mousebut(button, count, at.x, at.y);
    return count;
}

Clicks takeClicks(int button) {
    const int presses = takeCount(button);
    // A negative button number asks for releases.
    const int releases = takeCount(-button);
    // The larger count tells how the button ended up. Two presses and one release leave it down
    // and count as a press; one of each is a whole click, and both flags are set.
    return {presses > 0 && presses >= releases, releases > 0 && releases >= presses};
}

// Whether the pointer has moved since the last time.
bool readMouse() {
    Point at;
    fg_mousepos(at.x, at.y, l_held);
    // Stores the new position while comparing it with the old one, and `l_held` has been refreshed
    // just above.
    return std::exchange(l_last, at) != at;
}

void raiseButton(int& id) {
    // The id is a reference to the global that holds it, which is cleared before the button is
    // redrawn.
    if (id != 0) xRefreshSingleButton(std::exchange(id, 0), kButtonUp);
}

// --- Presses. Each of these says whether it took the press. ---

bool pressButton(const Poll& poll) {
    if (!wants(kEventButton) || holdsItem()) return false;
    const int id = xPointOverButton(poll.at.x, poll.at.y);
    if (id == 0) return false;
    if (g_buttonAvailable != id) raiseButton(g_buttonAvailable);
    // Nothing is posted yet: the event waits for a release over the same button.
    // `showButtonFeedback` draws it pressed at the end of the poll.
    g_buttonDown = id;
    return true;
}

bool pressPad(Poll& poll, int button) {
    if (!wants(kEventPadDown) || holdsItem()) return false;
    g_padDown = xPointOverPad(poll.at.x, poll.at.y);
    if (g_padDown == 0) return false;
    raiseButton(g_buttonAvailable);
    postRepeating(kEventPadDown, g_padDown, button);
    // Keeps `followHeldItem` from adding a drag in the same poll.
    poll.padReported = true;
    return true;
}

bool pressMenu(Poll& poll, int button, Clicks clicks) {
    int title = 0;
    // A press that has already been released is not for the menu, whose tracking starts out with
    // the button held.
    if (!wants(kEventMenu) || holdsItem() || g_dialogLevel > 0 || clicks.released ||
        !xPointOverMenuBar(poll.at.x, poll.at.y, title)) {
        return false;
    }
    const int code = xProcessMenu(title, button);
    // The pointer has moved while the menu was followed, so the position from the start of the
    // poll is out of date.
    poll.at = xMousePosition();
    if (code != kNoMenuItem) post(kEventMenu, code);
    // Taken even when no item was chosen, or the press would be reported once more as a plain one.
    return true;
}

bool pressField(const Poll& poll) {
    if (!wants(kEventFieldDone) || holdsItem()) return false;
    const int id = xPointOverStre(poll.at.x, poll.at.y);
    if (id != 0) xActivateStre(id);
    return id != 0;
}

bool pressScrollbar(Poll& poll) {
    poll.scrolled = wants(kEventScroll) && !holdsItem() &&
                    xProcessScrollbarEvents(poll.at.x, poll.at.y, true, false, false);
    return poll.scrolled;
}

bool pressListbox(const Poll& poll) {
    return wants(kEventListSelect) && !holdsItem() && xProcessListboxEvents(poll.at.x, poll.at.y);
}

bool rightPressButton(const Poll& poll) {
    if (!wants(kEventButtonRightDown) || holdsItem() || l_rightButton != 0 || g_buttonDown != 0) {
        return false;
    }
    l_rightButton = xPointOverButtonNotDisabled(poll.at.x, poll.at.y);
    if (l_rightButton != 0) post(kEventButtonRightDown, l_rightButton);
    return l_rightButton != 0;
}

void onLeftPress(Poll& poll, Clicks clicks) {
    if (l_rightButton != 0 || !(xGetEventMask() & kLeftPressMask)) return;
    // The first that takes the press ends the search, so a button wins over a pad or list box at
    // the same spot.
    const bool taken = pressButton(poll) || pressPad(poll, kLeftButton) ||
                       pressMenu(poll, kLeftButton, clicks) || pressField(poll) ||
                       pressScrollbar(poll) || pressListbox(poll);
    if (!taken && wants(kEventLeftDown) && !holdsItem()) post(kEventLeftDown);
}

void onRightPress(Poll& poll, Clicks clicks) {
    if (!(xGetEventMask() & kRightPressMask)) return;
    // Here the menu comes before the pads, and buttons are tried last.
    const bool taken = pressMenu(poll, kRightButton, clicks) || pressPad(poll, kRightButton) ||
                       pressField(poll) || rightPressButton(poll);
    if (!taken && wants(kEventRightDown) && !holdsItem()) post(kEventRightDown);
}

// --- Releases ---

bool releaseButton(const Poll& poll) {
    if (!wants(kEventButton) || g_buttonDown == 0 || holdsItem() ||
        xPointOverButton(poll.at.x, poll.at.y) != g_buttonDown) {
        return false;
    }
    // Posted first, because `raiseButton` sets `g_buttonDown` to 0.
    post(kEventButton, g_buttonDown);
    xSetToggleButton(g_buttonDown, true);
    raiseButton(g_buttonDown);
    xRefreshButton();
    return true;
}

bool releasePad(Poll& poll, int button) {
    // With the other mouse button still down the pad stays held.
    if (!wants(kEventPadUp) || g_padDown == 0 || g_sbarDown != 0 || l_held != 0) return false;
    post(kEventPadUp, std::exchange(g_padDown, 0), button);
    poll.padReported = true;
    return true;
}

void onLeftRelease(Poll& poll) {
    // Without `kEventLeftUp` in the mask no left release is handled here, not even one over a
    // button.
    if (l_rightButton != 0 || !wants(kEventLeftUp)) return;
    if (releaseButton(poll) || releasePad(poll, kLeftButton)) return;
    if (g_sbarDown != 0 && wants(kEventScroll)) {
        poll.scrolled = xProcessScrollbarEvents(poll.at.x, poll.at.y, false, false, true);
    } else {
        // Let go away from the button it began on, a press comes to nothing: the button is raised
        // and a plain release is reported.
        raiseButton(g_buttonDown);
        post(kEventLeftUp);
    }
}

void onRightRelease(Poll& poll) {
    if (!wants(kEventRightUp)) return;
    if (l_rightButton != 0) {
        post(kEventButtonRightUp, std::exchange(l_rightButton, 0));
    } else if (!releasePad(poll, kRightButton) && !holdsItem()) {
        post(kEventRightUp);
    }
}

// A press that the window lost the focus during chooses nothing. It ends as a release over no
// item would, and a stroke on a pad simply stops.
void onLostPress(int held) {
    // The buttons held before the poll are passed in, since `l_held` has been overwritten by the
    // time this runs.
    xForgetMouseItems();
    l_rightButton = 0;
    if ((held & kLeftButton) && wants(kEventLeftUp)) post(kEventLeftUp);
    if ((held & kRightButton) && wants(kEventRightUp)) post(kEventRightUp);
}

// --- Motion ---

void followHeldItem(Poll& poll) {
    if (l_held == 0) return;
    if (g_padDown != 0 && !poll.padReported && wants(kEventPadDrag)) {
        // Movement on a held pad is told as a drag, so `reportMove` then stays silent.
        poll.padMotion = true;
        if (poll.moved) {
            postRepeating(kEventPadDrag, g_padDown);
        } else if (repeatIsDue()) {
            post(kEventPadHeld, g_padDown);
        }
    } else if (g_sbarDown != 0 && !poll.scrolled && g_padDown == 0) {
        xProcessScrollbarEvents(poll.at.x, poll.at.y, false, true, false);
        poll.scrolled = true;
    }
}

void reportMove(const Poll& poll) {
    if (!poll.moved || poll.padMotion) return;
    if (wants(kEventMove) && !poll.scrolled) post(kEventMove, poll.at.x, poll.at.y);
    // From 100, 50 to 103, 48 this reports 3, -2, measured from the dialog's origin.
    if (wants(kEventMoveBy)) post(kEventMoveBy, poll.at.x - l_lastRel.x, poll.at.y - l_lastRel.y);
}

void showButtonFeedback(const Poll& poll) {
    const int id = xPointOverButton(poll.at.x, poll.at.y);
    if (g_buttonDown != 0) {
        // The button follows the pointer: it rises when that slides off and sinks again when it
        // returns, as long as the press lasts.
        xRefreshSingleButton(g_buttonDown, id == g_buttonDown ? kButtonDown : kButtonUp);
        return;
    }

    const bool changed = id != g_buttonAvailable;
    if (changed) raiseButton(g_buttonAvailable);
    g_buttonAvailable = id;
    if (id != 0) xRefreshSingleButton(id, kButtonHighlighted);

    if (!wants(kEventHover)) return;
    if (changed) {
        // Leaving a button for empty space is a change too and reports id 0, which then does not
        // repeat.
        postRepeating(kEventHover, id);
    } else if (id != 0 && repeatIsDue()) {
        post(kEventHover, id);
    }
}

}  // namespace

int xSetMouseCursor(int id) {
    // Asking for the current cursor again does not restart its animation.
    if (id == g_mouseCursor) return kNoError;
    if (!showCursor(id)) return kErrCursor;
    g_mouseCursor = id;
    return kNoError;
}

int xGetMouseCursor() { return g_mouseCursor; }

void xSetMouseSensitivity(int horizontal, int vertical) {
    fg_mousespd(horizontal > 0 ? horizontal : kUsualSpeedX, vertical > 0 ? vertical : kUsualSpeedY);
}

void xMouseOn() {
    // Held at 0, so that a surplus call does not cancel a later `xMouseOff`.
    l_hideCount = std::max(l_hideCount - 1, 0);
    if (l_hideCount == 0) fg_mousevis(true);
}

void xMouseOff() {
    if (l_hideCount++ == 0) fg_mousevis(false);
}

Point xMousePosition() { return {g_mouseX - g_xOffsetX, g_mouseY - g_xOffsetY}; }

void xMouseMove(int x, int y) {
    const PointerHidden hidden;
    const Point to = xScreenPoint(x, y);
    fg_mousemov(to.x, to.y);
}

bool xMouseOverRect(int x1, int y1, int x2, int y2) {
    // The pointer's top left corner is its position less the hot spot. It can start up to 16
    // pixels before the rectangle and still reach it: for one from 100 on, that is 84, and the
    // slack widens this a little.
    const Rect corners =
        Rect::fromCorners(std::min(x1, x2) - kPointerSize, std::min(y1, y2) - kPointerSize,
                          std::max(x1, x2), std::max(y1, y2));
    return corners.grown(kPointerSlack).contains(xMousePosition() - l_hotSpot);
}

void xMouseButtons(bool& left, bool& right) {
    // As of the last poll, not of this moment.
    left = (l_held & kLeftButton) != 0;
    right = (l_held & kRightButton) != 0;
}

void xMouseUpdateEvents() {
    // Saved before `readMouse` replaces it.
    const int heldBefore = l_held;
    const bool lost = fg_mouselost();
    const Clicks left = takeClicks(kLeftButton);
    const Clicks right = takeClicks(kRightButton);
    Poll poll{.at = xMousePosition(), .moved = readMouse()};
    animateCursor();

    if (lost) onLostPress(heldBefore);
    // Presses go before releases, so that a whole click within one poll still goes down and comes
    // up on its item.
    if (left.pressed) onLeftPress(poll, left);
    if (left.released) onLeftRelease(poll);
    if (right.pressed) onRightPress(poll, right);
    if (right.released) onRightRelease(poll);
    // While a button is pressed, movement is not reported.
    if (g_buttonDown == 0) {
        followHeldItem(poll);
        reportMove(poll);
    }
    if (wants(kEventButton) && !holdsItem()) showButtonFeedback(poll);

    // Updated last, since `reportMove` measures from the previous poll's position.
    l_lastRel = poll.at;
    // Lets go of the pad even if its release was not wanted and so was not handled.
    if (l_held == 0) g_padDown = 0;
}

void xDropMouseClicks() {
    // These calls are made for what they use up; their results are dropped, so that the next poll
    // starts from the present state.
    fg_mouselost();
    takeClicks(kLeftButton);
    takeClicks(kRightButton);
    readMouse();
}

void xForgetMouseItems() {
    raiseButton(g_buttonDown);
    raiseButton(g_buttonAvailable);
    // Ends a scroll bar's drag in the way a release does. The buttons and the pad are let go
    // without an event of their own.
    xProcessScrollbarEvents(0, 0, false, false, true);
    g_padDown = 0;
}

PointerHidden::PointerHidden() : hidden_(true) { xMouseOff(); }

PointerHidden::PointerHidden(Rect area)
    : PointerHidden(area.x, area.y, area.right(), area.bottom()) {}

PointerHidden::PointerHidden(int x1, int y1, int x2, int y2)
    : hidden_(xMouseOverRect(x1, y1, x2, y2)) {
    if (hidden_) xMouseOff();
}

PointerHidden::~PointerHidden() {
    if (hidden_) xMouseOn();
}
