// The terrain editor: makes terrain sets, and edits their tiles, names, settings and colours.
#pragma once

#include "library/core/program.h"

namespace terrain {

// Returns the exit status.
int run(const Arguments& arguments);

}  // namespace terrain
