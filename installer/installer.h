// The installer and librarian.
#pragma once

#include "library/core/program.h"

namespace installer {

int run(Arguments arguments);

}  // namespace installer
