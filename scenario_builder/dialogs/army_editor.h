// The army set editor: the names, numbers, bonuses and order of the bound set's types.
#pragma once

namespace builder {

void editArmySet();

}  // namespace builder
