// When a frame is shown: one rule for every host, which gives only its own way to show one.
#pragma once

#include "platform/host/host.h"

namespace host {

// --- Each host gives this ---

// Shows the frame if it changed. With the pointer, also whether the pointer is visible: one that
// the program hides only while it draws should not blink, so that is followed at a wait alone.
void showFrame(bool withPointer);

// --- Each host's waits call these ---

// Each time a wait looks again: shows the frame, but while input waits to be answered no faster
// than a display can use frames.
void showFrameAtWait(bool answering);

// When a wait is over.
void endWait(bool forInput);

}  // namespace host
