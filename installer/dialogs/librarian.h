#pragma once

#include <string_view>

#include "installer/files/outcome.h"

namespace installer {

// Opens the librarian on the scenarios of `source` and of the current folder.
void initLibrary(std::string_view source);

// Ends an operation of the librarian, which must be on top: lists both folders anew, clears the
// selection, and tells the user what went wrong, if anything did.
void updateLists(const Outcome& outcome);

}  // namespace installer
