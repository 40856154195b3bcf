// Finds the medium that the game was installed from, by the marker in its root.
#pragma once

#include <string>

namespace common {

struct InstallSource {
    char drive = 0;    // 0 when none was found
    std::string path;  // the medium's game folder, else the current folder
};

// The installer also looks on removable drives and for a copy on a fixed one, and its path always
// ends in a backslash.
enum class SourceSearch { CdOnly, AllDrives };

InstallSource whichDiskHasQKL(SourceSearch search);

// The current folder with a trailing backslash.
std::string currentFolderPrefix();

}  // namespace common
