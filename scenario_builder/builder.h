// The scenario builder, QKSCEN.
#pragma once

#include "library/core/program.h"

namespace builder {

// Returns the exit status.
int run(const Arguments& arguments);

}  // namespace builder
