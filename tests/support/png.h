#pragma once

#include "platform/host/host.h"
#include "platform/base/fields.h"

namespace rig {

// The frame as a PNG file, without the pointer.
Bytes encodePng(const host::Display& display);

}  // namespace rig
