// FLIC animations, played at a place on the screen while the rest of the library is kept going.
#pragma once

#include <string_view>

#include "library/emm/memory.h"
#include "library/files/file.h"
#include "library/sound/flic_format.h"
#include "platform/base/geometry.h"

// Flags of `xPlayFlick`. A loop can always be interrupted.
constexpr int kFlickOnce = 1;
constexpr int kFlickLoop = 2;
constexpr int kFlickInterruptible = 4;  // by a key or the left button

constexpr int kFlickEnded = 0;  // also early, at a bad frame
constexpr int kFlickInterrupted = -1;
constexpr int kFlickNotPlayed = 1;  // no memory, or no FLIC that fits the frame buffer

int xPlayFlick(std::string_view path, int x, int y, int flags);

// The hook is called with the number of each frame shown, from 0. Null is none.
using xFlickFn = void (*)(int frame);
void xFlickSetCallback(xFlickFn hook);
void xFlickCallback(int frame);

// --- The reader ---

enum FlicCode : int {
    kFlicSuccess = 0,
    kFlicError = -1,
    kFlicNoMemory = -2,
    kFlicNotFlic = -3,
    kFlicBadFrame = -4,
    kFlicOpenFailed = -5,
    kFlicReadFailed = -6,
    kFlicNoDisplay = -7,
    kFlicNoKeyboard = -8,
    kFlicCancelled = -9,
    kFlicInterrupted = -10,
};

// An open FLIC. It closes itself at the end of its scope.
struct FLICREC {
    FlicHead head;  // the speed in milliseconds and the first frame's offset, also of an FLI file
    std::optional<xFile> file;
    xBlock picture;
    Point at;  // on the screen
    bool interruptible = false;
};

// The picture starts in colour 0. After a failure the record is closed.
FlicCode flic_open(FLICREC& flic, std::string_view path);
void flic_close(FLICREC& flic);

// Reads, decodes and shows a frame.
FlicCode flic_next_frame(FLICREC& flic);

// Both end early at an error or an interruption, and the loop in no other way.
FlicCode flic_play_once(FLICREC& flic);
FlicCode flic_play_loop(FLICREC& flic);

std::string_view flic_err_string(int code);
