#pragma once

#include "content/toolkit/medium.h"

namespace content {

// SOUND\: a driver file for every card of the sound set-up, the music loader and its adapter.
void makeSoundDrivers(const Medium& medium);

}  // namespace content
