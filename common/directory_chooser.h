#pragma once

#include <functional>
#include <string_view>

namespace common {

// The path ends in a backslash, and is empty after Cancel.
using DirectoryCallback = std::function<void(bool ok, std::string_view path)>;

// Lets the user pick a folder, starting at `startPath`. In the installer `flag` asks for a source
// and not a destination; in the terrain editor, for a folder that holds terrain sets.
void setDirectory(std::string_view title, bool flag, std::string_view startPath,
                  DirectoryCallback callback);

}  // namespace common
