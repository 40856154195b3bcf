#pragma once

#include <string_view>

#include "installer/files/outcome.h"
#include "installer/files/packed_files.h"

namespace installer {

// Unpacks under the progress dialog, which closes when the work is done.
Outcome unpackShowingProgress(std::string_view file, std::string_view dest,
                              const std::function<Outcome(const Progress&)>& unpack);

// Runs a script under the progress dialog, which stays open for the user to close unless the script
// turns out to be broken.
void installFile(std::string_view scriptPath, std::string_view source);

}  // namespace installer
