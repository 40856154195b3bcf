// The two editors never change a terrain set in place. They work on a copy in a folder of their
// own, and saving copies that back.
#pragma once

#include <string>
#include <string_view>

namespace common {

// New sets start as copies of this one, which can be neither saved nor deleted.
constexpr std::string_view kLockedTerrain = "GRASS";

extern std::string g_workFolder;  // "QKTDATA\"
extern std::string g_terrain;     // the current set's folder name; empty while there is none

std::string workPath(std::string_view file);

// "TERRAIN\SWAMP\".
std::string terrainFolder(std::string_view set);

// Whether the set has its name file, in the game folder that `prefix` names or in the current one.
bool terrainExists(std::string_view set, std::string_view prefix = "");

bool isCurrentTerrain(std::string_view set);
bool canSaveTerrain();

// The name file of the current set's work copy, and the display name in it.
std::string terrainNamePath();
std::string getTerrainName();

// The format takes the display name and the folder name.
std::string terrainTitle(const char* format, const char* withoutSet);

// What a newcomer needs to know about saving just now.
std::string_view saveHint();

// Makes the set current with a fresh work copy. After a failure, which is reported, the set that
// was current still is, with its work copy.
bool copyToTempDir(std::string_view set);

// Makes the current set's folder equal to the work copy, wholly or not at all. A file that only
// another program has changed since the set was loaded keeps that change.
[[nodiscard]] bool copyFromTempDir();

// Tells the user how a save has ended.
void reportSave(bool saved);

}  // namespace common
