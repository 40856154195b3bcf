// The list of the terrain sets on disk. The geomorph editor borrows it.
#pragma once

#include <string>
#include <string_view>

namespace terrain {

// The callback gets the set's name in upper case, or an empty one from an empty list.
void initTerrainList(std::string_view title, bool allowChdir,
                     void (*callback)(std::string_view name));

// The game folder that the last list was read from, with a trailing backslash.
std::string getTerrainListDir();

}  // namespace terrain
