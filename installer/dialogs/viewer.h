#pragma once

#include <string_view>

namespace installer {

// Shows a text file, and calls `closed` once the user has closed it again. A file that cannot be
// read gets a message instead.
void initReadFile(std::string_view file, void (*closed)());

}  // namespace installer
