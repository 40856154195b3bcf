// The commands that create a set, give the scenario another one, and a set another long name.
#pragma once

#include "common/sets.h"

namespace builder {

// The new set starts as a copy of the bound one, and takes its place.
void createArmySetCommand();
void createCitySetCommand();

void useArmySet();
void useCitySet();
void useShieldSet();

void editLongArmySetName();
void editLongCitySetName();

// Each is false after telling the user why the bound set cannot be edited.
bool requireSetDefined(common::SetKind kind);
bool requireSetInstalled(common::SetKind kind);
bool requireSheets(common::SetKind kind);

// Writes the changes of the bound set. False after announcing `failure` and how to rescue them.
bool saveSet(common::SetKind kind, std::string_view failure);

// Writes the scenario's name file and binds the set. False, after telling the user and with
// nothing changed, when the file cannot be written or the set is not whole.
bool attachSet(common::SetKind kind, std::string_view set);

}  // namespace builder
