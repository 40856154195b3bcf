// Typed keys, and their way to the edit field, scroll bars, menu, buttons or an event.
#pragma once

#include "library/core/keys.h"

// The next key code without waiting, 0 when there is none. Always 0 with fast keys on.
// Mouse input that came before the key is passed over.
int xGetKey();

// The same for loops that take input themselves: it looks only at what has been taken.
int xGetTakenKey();

// Both wait for a key; the first keeps the system task running meanwhile.
int xGetNextKey();
void xWaitKey();

// The keyboard poll of the system task.
void xKeyUpdateEvents();

// With shortcuts off, every key that the edit field leaves becomes an event.
void xShortcutsOn();
void xShortcutsOff();

// With fast keys on, no key is typed; the program asks which ones are down.
void xFastKeysOn();
void xFastKeysOff();
bool xFastKeysCheck(int scan);
