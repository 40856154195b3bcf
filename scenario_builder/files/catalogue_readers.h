// Reading the catalogues record by record: the merged ones with the game CD, else the local ones.
#pragma once

#include "common/records.h"
#include "common/sets.h"
#include "library/files/file.h"

namespace builder {

// Negative when there is no such catalogue. The caller closes it.
xFHANDLE openArmySetList();
xFHANDLE openCitySetList();
xFHANDLE openShieldSetList();
xFHANDLE openTerrainList();

// False at the end.
bool readNextArmySet(xFHANDLE list, common::ARMY_INFO& set);
bool readNextCitySet(xFHANDLE list, common::CITY_INFO& set);
bool readNextShieldSet(xFHANDLE list, common::SHIELD_INFO& set);
bool readNextTerrain(xFHANDLE list, common::TERRAIN_INFO& set);

// The n-th record, counted from 1. False when there are fewer.
bool readArmySetEntry(int n, common::ARMY_INFO& set);
bool readCitySetEntry(int n, common::CITY_INFO& set);
bool readShieldSetEntry(int n, common::SHIELD_INFO& set);
bool readTerrainEntry(int n, common::TERRAIN_INFO& set);

// Those three for a kind of set.
struct SetReaders {
    xFHANDLE (*open)();
    bool (*next)(xFHANDLE, common::SET_INFO&);
    bool (*entry)(int, common::SET_INFO&);
};
const SetReaders& readersOf(common::SetKind kind);

// Scenarios are counted from 0.
bool readScenarioEntry(int index, common::SCENARIO_INFO& scenario);

}  // namespace builder
