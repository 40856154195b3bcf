// The screen's pixels, for the kit's own use.
#pragma once

#include "platform/kit/kit.h"

inline Surface frame() {
    return {host::display().pixels.data(), host::kScreenWidth, host::kScreenHeight};
}

// Follows every change of the pixels or the palette, so that long work shows its progress.
inline void frameChanged() {
    host::display().changed = true;
    host::presentIfDue();
}

inline Point graphicsPosition() { return {fg_getxpos(), fg_getypos()}; }
