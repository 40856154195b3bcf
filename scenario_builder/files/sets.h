// The four data sets that are bound to the current scenario.
#pragma once

#include <string>
#include <string_view>

#include "common/records.h"
#include "common/sets.h"
#include "scenario_builder/files/path_kinds.h"

namespace builder {

constexpr std::string_view kDefaultSet = "Valdren";  // of armies, cities and shields

constexpr std::string_view kArmyRecordsEnding = ".dat";

// Folder names.
extern std::string gTerrainSetName;
extern std::string gArmySetName;
extern std::string gCitySetName;
extern std::string gShieldSetName;
const std::string& boundSetName(common::SetKind kind);

// Whether the bound sets have records or pictures in memory that are yet to be written.
extern bool gArmyDataChanged;
extern bool gArmyPicturesChanged;
extern bool gCityPicturesChanged;

// The army set whose pictures the army type chooser shows.
extern std::string gChooserSetName;

// The city set whose pictures the city tiles hold. Clear it to have them composed again.
extern std::string gCityTilesSetName;

PathKind pathKindOf(common::SetKind kind);

// An army or city set's folder name as sets are named when they are made ("Valdren"), however a
// catalogue or a name file spells it.
std::string setNameOf(std::string_view folder);

// Whether a set has, here or on the CD, the file by which binding knows it.
bool isSetUsable(common::SetKind kind, std::string_view set);

// Binds the sets that the scenario names, else those that its terrain set names, else the default
// ones. A set that stays bound keeps the changes that are yet to be written.
void loadScenarioSets();

// Make a set the bound one, whatever the scenario names, and take all of it from its files again.
void bindArmySet(std::string_view name);
void bindCitySet(std::string_view name);

// `gArmies` from the bound set's file, and to a set's. Records that the file lacks are blank, and
// every type that is read lies on the sheets. Records that are yet to be written are not replaced.
void loadArmyData();
[[nodiscard]] bool saveArmyData(std::string_view set);

// The ending of an army sheet's name, without the extension: "0" to "8", then "s".
std::string armySheetEnding(int sheet);

// The long name in the set's own file, here or on the CD; empty when there is no such file.
std::string longSetName(common::SetKind kind, std::string_view set,
                        std::size_t maxLength = sizeof(common::SET_INFO::longname));

// --- The bound terrain set's information ---

constexpr std::string_view kTerrainInfoFile = "terrinfo.dat";

struct TerrainText {
    std::string name;
    std::string description;
};

// Empty for a class that is no terrain, or when the file is missing.
TerrainText terrainInfoText(int tileClass);

// Whether hills go around mountains; true when the file is missing.
bool terrainInfoFlag();

}  // namespace builder
