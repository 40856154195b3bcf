// The geomorph editor: edits the blocks and edges from which the game builds a set's maps.
#pragma once

#include "library/core/program.h"

namespace geomorph {

// Returns the exit status.
int run(const Arguments& arguments);

}  // namespace geomorph
