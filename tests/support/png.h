#pragma once

#include "platform/base/fields.h"
#include "platform/host/host.h"

namespace rig {

// An indexed picture as a PNG file.
Bytes encodePng(int width, int height, ByteView pixels, const Palette& colours);

// The frame as a PNG file, without the pointer.
Bytes encodePng(const host::Display& display);

}  // namespace rig
