/*
 * Keeps events in a ring buffer and drives the program from it. `xSystemTask` does the background
 * work and polls the input, whose handlers can add events; `xMainLoop` takes them out one at a
 * time and offers each to the filters, then to `g_eventfn`. Between passes `xRest` waits, unless
 * `l_stirred` shows that something has just happened. Services ask for an earlier end to that wait
 * through `l_wakeUp`, which each wait uses up.
 */
#include "library/core/events.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

#include "library/core/keyboard.h"
#include "library/core/scoped_value.h"
#include "library/core/timer.h"
#include "library/graphics/palette.h"
#include "library/link/link.h"
#include "library/sound/sound.h"
#include "library/ui/animations.h"
#include "library/ui/edit_fields.h"
#include "library/ui/layers.h"
#include "library/ui/menu.h"
#include "library/ui/mouse.h"
#include "platform/dos/interrupts.h"

namespace {

// Equal head and tail mean an empty queue, so one slot always stays free to tell a full one apart.
constexpr int kQueueSlots = 20;

constexpr xEVENTMASK kMousePollMask = eventBits(
    0, kEventLeftDown, kEventLeftUp, kEventRightDown, kEventRightUp, kEventButton, kEventMenu,
    kEventScroll, kEventListSelect, kEventButtonRightDown, kEventButtonRightUp, kEventPadHeld);

std::array<xEVENT, kQueueSlots> l_eventQueue;
int l_eventHead = 0;
int l_eventTail = 0;
xEVENTMASK l_eventMask = kUsualEventMask;

std::array<xEventFn, 4> l_extraEventFn{};
bool l_commUpdateInLoop = true;
// How many `xSystemTask` calls are under way inside the innermost main loop.
int l_systemTaskDepth = 0;

host::Time l_wakeUp = host::kNever;
host::Time l_restedUntil{};
bool l_stirred = false;  // by input or an event since the last rest

int nextSlot(int slot) { return (slot + 1) % kQueueSlots; }

// The oldest and the newest waiting event of a type.
std::pair<xEVENT*, xEVENT*> waitingEvents(int what) {
    xEVENT* first = nullptr;
    xEVENT* last = nullptr;
    for (int slot = l_eventHead; slot != l_eventTail; slot = nextSlot(slot)) {
        if (l_eventQueue[slot].what != what) continue;
        last = &l_eventQueue[slot];
        if (!first) first = last;
    }
    return {first, last};
}

// Whether a waiting event stands for this one too, after taking in what it has to add.
bool absorb(const xEVENT& event) {
    const auto [first, last] = waitingEvents(event.what);
    if (!first) return false;
    switch (event.what) {
        case kEventKey:
        case kEventTimer:
        case kEventPadHeld: return true;
        // Compared with the newest alone, so that entering button 5, leaving it and entering it
        // again stays three events.
        case kEventHover: return last->message == event.message;
        // The new position takes over the old event's place in the queue.
        case kEventMove: *first = event; return true;
        case kEventMoveBy:
            // Steps add up: (3, 1) waiting and (2, -4) arriving leave one event of (5, -3).
            first->message += event.message;
            first->data += event.data;
            return true;
        default: return false;
    }
}

int modifiers() {
    const int flags = dos::keyboard().flags;
    return (flags & host::kCtrlFlag ? kCtrlModifier : 0) |
           (flags & (host::kLeftShiftFlag | host::kRightShiftFlag) ? kShiftModifier : 0) |
           (flags & host::kAltFlag ? kAltModifier : 0);
}

void serviceLink() {
    if (l_commUpdateInLoop) xCommUpdate();
}

bool filterTakes(const xEVENT& event) {
    return std::ranges::any_of(l_extraEventFn,
                               [&](xEventFn filter) { return filter && filter(event) != 0; });
}

// The earliest request wins; a later one cannot put it off.
void wakeAt(host::Time time) { l_wakeUp = std::min(l_wakeUp, time); }

}  // namespace

xEVENT xMakeEvent(xEVENTTYPE what, xPOINT where, int message, int data) {
    return {what, message, data, xGetTimer(), where, modifiers(), xCurrentView()};
}

void xAddEvent(const xEVENT& event) {
    xEVENT stamped = event;
    // The view current at this moment replaces whatever the event carried, and `xNextEvent` later
    // drops it if another view is current by then.
    stamped.viewid = xCurrentView();
    if (nextSlot(l_eventTail) == l_eventHead || absorb(stamped)) return;
    l_eventQueue[l_eventTail] = stamped;
    l_eventTail = nextSlot(l_eventTail);
    l_stirred = true;
}

// Looking is not without effect: the head moves past events of other views, which are lost. The
// pointer leads into the queue itself.
const xEVENT* xNextEvent() {
    for (; l_eventHead != l_eventTail; l_eventHead = nextSlot(l_eventHead)) {
        if (l_eventQueue[l_eventHead].viewid == xCurrentView()) return &l_eventQueue[l_eventHead];
    }
    return nullptr;
}

const xEVENT* xGetNextEvent() {
    const xEVENT* event = xNextEvent();
    if (event) {
        // The slot is released while the caller still holds a pointer to it, so the event must be
        // used or copied before more are added.
        l_eventHead = nextSlot(l_eventHead);
        l_stirred = true;
    }
    return event;
}

void xFlushEvents() { l_eventHead = l_eventTail; }

void xSetEventMask(xEVENTMASK mask) { l_eventMask = mask; }
void xAddEventMask(xEVENTMASK bits) { l_eventMask |= bits; }
void xRemoveEventMask(xEVENTMASK bits) { l_eventMask &= ~bits; }
xEVENTMASK xGetEventMask() { return l_eventMask; }

void xPollInput() {
    if (g_menuTracking) return;
    // Input is taken from the host when no event waits for this view. The polls below run either
    // way, as the timer and held buttons need no new input.
    const bool taken = !xNextEvent() && fg_takeinput();
    if (l_eventMask & eventBits(kEventTimer)) xTimerUpdateEvents();
    if (l_eventMask & kMousePollMask) xMouseUpdateEvents();
    if (l_eventMask & eventBits(kEventKey)) xKeyUpdateEvents();
    if (taken) l_stirred = true;
}

void xSystemTask() {
    serviceLink();
    {
        const ScopedValue depth(l_systemTaskDepth, l_systemTaskDepth + 1);
        if (g_cursorfn && !g_menuTracking) g_cursorfn(xMousePosition().x, xMousePosition().y);
        // A cursor callback or input handler that calls the system task again arrives here at
        // depth 2 and does not poll.
        if (l_systemTaskDepth == 1) xPollInput();
    }
    xUpdateColorCycle();
    serviceLink();
    xSndHousekeep();
    xUpdateStreCursor();
    xUpdateAnim();
    serviceLink();
}

int xMainLoop() {
    // A callback may start a loop from inside the system task, and that loop needs input too.
    const ScopedValue depth(l_systemTaskDepth, 0);
    xFlushEvents();
    for (;;) {
        xSystemTask();
        if (const xEVENT* next = xGetNextEvent()) {
            // A copy, because the callback may add events or start a loop of its own, and the slot
            // could be reused meanwhile.
            const xEVENT event = *next;
            if (filterTakes(event)) continue;
            if (const int result = g_eventfn ? g_eventfn(event) : 0) return result;
            // A loop nested in the callback may have used up the mark that `xGetNextEvent` set, so
            // it is set again for the coming `xRest`.
            l_stirred = true;
        }
        // Reached after the event is dealt with, so a callback that calls `xForceExit` and returns
        // non-zero still has its result returned.
        if (!g_eventfn) return 0;
        xRest();
    }
}

void xForceExit() { g_eventfn = nullptr; }

void xSetExtraEventFunction(int slot, xEventFn filter) {
    if (slot >= 0 && slot < std::ssize(l_extraEventFn)) l_extraEventFn[slot] = filter;
}

void xSetCommUpdateInLoop(bool on) { l_commUpdateInLoop = on; }
void xYieldInMainLoop(bool, int) {}

void xWakeWithin(host::Time delay) { wakeAt(host::now() + delay); }
// Counts from the start of the present tick. One tick asked for at 3.7 ticks wakes at 4, not at
// 4.7.
void xWakeInTicks(int ticks) { wakeAt((host::now() / host::kTick + ticks) * host::kTick); }

void xRest() {
    // Reading the mark clears it, so the next quiet pass does wait. When it was set, `l_wakeUp` is
    // kept for that later wait.
    if (!std::exchange(l_stirred, false)) {
        host::awaitInput(std::exchange(l_wakeUp, host::kNever));
        l_restedUntil = host::now();
    } else if (host::now() - l_restedUntil > host::kTick) {
        // Only a backlog is shown on the way; a frame between two quick passes would flicker.
        host::presentIfDue();
    }
}

bool xSleep(host::Time longest) {
    xWakeWithin(longest);
    // The deadline is the earlier of `longest` and any wake-up already asked for, and the request
    // is cleared for the next wait.
    const host::Time deadline = std::exchange(l_wakeUp, host::kNever);
    host::sleepUntil(deadline);
    // Coming back before the deadline means that the host no longer keeps waits, and polling loops
    // take the false as their sign to stop.
    return host::now() >= deadline;
}
