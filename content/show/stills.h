// The show's title, the hall in which the tale is told, and what is hung up in it.
#pragma once

#include "content/show/scenes.h"

namespace content {

Painting titlePicture();

// With frames round the places of the animations.
Painting hallPicture();

// The realm's name, which appears on the panel above the scenes.
Scene nameScene();

// The two overlays and the stamp.
Painting crownBanner();
Painting rollOfArms();
Painting flareStamp();

}  // namespace content
