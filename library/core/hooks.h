// The interrupt hooks that keep Ctrl+C, Ctrl-Break and critical errors from ending a program.
// Installing one that is in place, or removing one that is not, does nothing.
#pragma once

#include "platform/dos/interrupts.h"

// Sets a vector and keeps what it held in `old`, unless `old` is already keeping one.
void setIntr(int vector, dos::Handler handler, dos::Handler& old);

// Ctrl+C reaches the program as a plain c.
void initKybdInt();
void rmKybdInt();

void initBrkInt();
void rmBrkInt();

// Critical errors are answered with "ignore".
void initErrInt();
void rmErrInt();
