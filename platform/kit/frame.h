// The screen's pixels, for the kit's own use.
#pragma once

#include "platform/kit/kit.h"

inline Surface frame() {
    return {host::display().pixels.data(), host::kScreenWidth, host::kScreenHeight};
}

// Follows every change of the pixels or the palette. The host shows the frame when the drawing
// that made the change has ended, or at the next wait.
inline void frameChanged() { host::display().changed = true; }

inline Point graphicsPosition() { return {fg_getxpos(), fg_getypos()}; }
