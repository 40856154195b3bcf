// The installer and librarian.
#pragma once

#include "library/core/program.h"

namespace installer {

int run(const Arguments& arguments);

}  // namespace installer
