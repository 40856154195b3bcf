#pragma once

#include "platform/base/fields.h"
#include "platform/host/host.h"

namespace rig {

// The frame as a PNG file, without the pointer.
Bytes encodePng(const host::Display& display);

}  // namespace rig
