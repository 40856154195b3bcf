#pragma once

#include <string_view>

namespace installer {

// Runs a script under the progress dialog, which stays open for the user to close unless the script
// turns out to be broken.
void installFile(std::string_view scriptPath, std::string_view source);

}  // namespace installer
