// The event queue, the system task and the main loop, and how polling loops come to rest.
#pragma once

#include <cstdint>

#include "platform/host/host.h"

// The comments name an event's `message` and `data`.
enum xEVENTTYPE : int {
    kEventLeftDown = 1,  // on nothing that takes it
    kEventLeftUp = 2,
    kEventRightDown = 3,  // on nothing that takes it
    kEventRightUp = 4,
    kEventKey = 5,  // key code
    kEventTimer = 6,
    kEventMove = 7,              // x, y
    kEventMoveBy = 8,            // dx, dy
    kEventButton = 9,            // button id
    kEventMenu = 10,             // item code
    kEventPadDown = 11,          // pad id, kLeftButton or kRightButton
    kEventPadUp = 12,            // pad id, kLeftButton or kRightButton
    kEventPadDrag = 13,          // pad id
    kEventFieldDone = 14,        // field id; the text is in g_eventString
    kEventScroll = 15,           // scroll bar id, value
    kEventListSelect = 16,       // list box id, entry
    kEventListDouble = 17,       // list box id, entry
    kEventButtonRightDown = 18,  // button id
    kEventButtonRightUp = 19,    // button id
    kEventHover = 20,            // button id, 0 on leaving
    kEventPadHeld = 21,          // pad id
};

constexpr int kCtrlModifier = 1;
constexpr int kShiftModifier = 2;
constexpr int kAltModifier = 4;

using xPOINT = Point;

struct xEVENT {
    int what = 0;
    int message = 0;
    int data = 0;
    int when = 0;  // in clock ticks
    xPOINT where;  // from the dialog's origin; for keys, fields and the timer, from the screen's
    int modifiers = 0;
    int viewid = 0;
};

// An event that happens now, with the present modifiers.
xEVENT xMakeEvent(xEVENTTYPE what, xPOINT where, int message = 0, int data = 0);

// --- The queue. It holds 19 events. ---

// Drops the event when the queue is full, or a key, timer or pad-held event while another of its
// type waits. Moves are merged.
void xAddEvent(const xEVENT& event);

// The next event of the current view, or null; those of other views on the way are dropped.
const xEVENT* xGetNextEvent();
const xEVENT* xNextEvent();  // leaves it in the queue
void xFlushEvents();

// --- Which events are made ---

using xEVENTMASK = std::uint32_t;

template <class... Types>
constexpr xEVENTMASK eventBits(Types... types) {
    return ((xEVENTMASK{1} << types) | ...);
}

// The mask that every program starts with.
constexpr xEVENTMASK kUsualEventMask =
    eventBits(kEventLeftDown, kEventLeftUp, kEventRightDown, kEventRightUp, kEventKey, kEventButton,
              kEventMenu, kEventPadDown, kEventPadUp, kEventPadDrag, kEventFieldDone, kEventScroll,
              kEventListSelect, kEventButtonRightDown, kEventButtonRightUp, kEventPadHeld);
static_assert(kUsualEventMask == 0x2DFE3E);

void xSetEventMask(xEVENTMASK mask);
void xAddEventMask(xEVENTMASK bits);
void xRemoveEventMask(xEVENTMASK bits);
xEVENTMASK xGetEventMask();

// --- The loop ---

using xEventFn = int (*)(const xEVENT& event);

// Takes at most one input and runs the timer, mouse and keyboard polls as the mask allows. While
// an event waits, input stays with the host, so none is lost and each meets the view it was for.
void xPollInput();

// One pass of background work: link, cursor callback, input, colour cycling, sound, the edit
// field's cursor and animations. It never rests.
void xSystemTask();

// Hands events to the filters and the current event callback until that returns non-zero, which
// is then the result, or is removed. Starts with an empty queue, and may be nested.
int xMainLoop();

// Removes the event callback, which ends the running loop.
void xForceExit();

// Filters in slots 0 to 3 see each event first; a non-zero result takes it. Null empties a slot.
void xSetExtraEventFunction(int slot, xEventFn filter);

void xSetCommUpdateInLoop(bool on);

// Accepted for programs that ask the loop to give up the processor. It always does so.
void xYieldInMainLoop(bool on, int count);

// --- Rest. A facility with work ahead asks to be woken each time it is serviced. ---

void xWakeWithin(host::Time delay);
void xWakeInTicks(int ticks);  // when the clock has moved on by so many
inline void xWakeNextTick() { xWakeInTicks(1); }

// Waits until input arrives or the earliest wake-up asked for since the last rest. For loops that
// take input. After any input or event it returns at once, so that a pass can show the outcome.
void xRest();

// The same for loops that leave input for later: waits for the wake-up, `longest` at most.
// False when the program is closing and no wait is kept any more.
bool xSleep(host::Time longest);
