#pragma once

#include "library/sound/flic_format.h"
#include "platform/kit/surface.h"

// Applies the chunks of a frame to the picture and to the screen's palette. False when one runs
// outside the frame or the picture; nothing outside the picture is ever written.
bool decodeFlicFrame(ByteView data, int chunks, Surface picture);
