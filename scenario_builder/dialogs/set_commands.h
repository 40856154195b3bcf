// The commands that give the scenario another set, and a set another long name.
#pragma once

#include "common/sets.h"

namespace builder {

void useArmySet();
void useCitySet();
void useShieldSet();

void editLongArmySetName();
void editLongCitySetName();

// Writes the scenario's name file and binds the set. False, after telling the user and with
// nothing changed, when the file cannot be written or the set is not whole.
bool attachSet(common::SetKind kind, std::string_view set);

}  // namespace builder
