// The text of a scenario's item file and of a side's hero name file, with CR LF line ends.
#pragma once

#include <array>
#include <string>

#include "scenario_builder/model/records.h"

namespace builder {

using ItemList = std::array<ITEMREC, kItemCount>;
using HeroNames = std::array<HERONAME, kHeroNamesPerSide>;

std::string formatItems(const ItemList& items);

// Fills as many items as the file announces and holds, at most all, and returns that number.
int parseItems(std::string_view file, ItemList& items);
// Whether the reading leaves nothing of the file out, so that writing it back loses nothing.
bool isWholeItemFile(std::string_view file);

// Whether an entry is written: its name is not empty and does not begin with a blank.
bool isNamed(const HERONAME& hero);

std::string formatHeroNames(const HeroNames& heroes);

// The entries up to the first line that is not one; the rest are empty.
HeroNames parseHeroNames(std::string_view file);
bool isWholeHeroNameFile(std::string_view file);

}  // namespace builder
