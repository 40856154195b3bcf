// Writes FLIC animations.
#pragma once

#include "content/toolkit/canvas.h"
#include "library/sound/flic_format.h"
#include "platform/base/colour.h"

namespace content {

struct FlicFrame {
    Canvas picture;
    std::vector<Rgb> colours;  // the animation's own entries of the palette
};

struct FlicOptions {
    int magic = kFliMagic;
    int milliseconds = 0;  // a frame
    int firstColour = 0;
};

// The first frame whole, each further one as what changed, and then the ring frame.
Bytes flicFile(std::span<const FlicFrame> frames, const FlicOptions& options);

}  // namespace content
