#pragma once

#include "content/toolkit/medium.h"

namespace content {

// QKDS\: the start-up show's resources, pictures, animations, sounds and music.
void makeShow(const Medium& medium);

}  // namespace content
