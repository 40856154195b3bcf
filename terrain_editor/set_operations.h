// The main screen's commands on whole sets. Each tells the user when it fails, and has then
// changed nothing.
#pragma once

#include <string_view>

namespace terrain {

// These take a text that the user has typed, in which blanks stand for '_'.
void doCreateTerrain(std::string_view typed);
void doExport(std::string_view typed);
void doImport(std::string_view typed);

// These take a name from the terrain list, and pass over one that is no set.
void doLoadTerrain(std::string_view name);
void doCopyTerrain(std::string_view name);
void doDeleteTerrain(std::string_view name);

void doSave();

}  // namespace terrain
