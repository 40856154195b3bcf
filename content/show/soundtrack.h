// The show's music and its ten sounds.
#pragma once

#include "content/toolkit/sample.h"
#include "content/toolkit/score.h"
#include "startup_show/script.h"

namespace content {

// As long as the show, and changing with its scenes.
Score showMusic();

// The samples of an .8SN file.
Bytes showSound(show::SoundId id);

}  // namespace content
