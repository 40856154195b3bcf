// The clock in ticks of about 1/18 s, waits, and the periodic timer event.
#pragma once

void xInitTimer();
int xGetTimer();

// For what recurs: whether more than `ticks` have passed since `last`, or the clock has gone back.
// If so `last` becomes now. Either way it asks to be woken when the next turn is due.
bool xTimerDue(int& last, int ticks);

// The graphics kit's delay units in a hundredth of a second.
int xPcSpeed();
void xWait100(int hundredths);

// These waits keep sound and colour cycling going, and leave input for later.
void xWait(int ticks);
void xSetFutureWait(int ticks);
void xFutureWait();  // waits out what is left of the time that was set

// Runs the system task for a while. True when an event came first; that event is used up.
bool xWaitOrEvent(int ticks);

// Timer events also need their bit in the event mask.
void xTimerOn();
void xTimerOff();
bool xTimer();
void xSetTimerInterval(int ticks);

// The timer check of the system task.
void xTimerUpdateEvents();
