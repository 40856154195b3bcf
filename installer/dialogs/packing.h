#pragma once

#include "installer/files/items.h"

namespace installer {

// The librarian's dialogs that pack an item of the game folder `source` into the folder `dest`,
// and that unpack one there.
void initPackObject(ItemKind kind, const OBJREC& set, const std::string& dest);
void initPackScenario(const OBJREC& scenario, const std::string& source, const std::string& dest);
void initUnpackObject(ItemKind kind, const OBJREC& file, const std::string& dest);
void initUnpackScenario(const OBJREC& file, const std::string& dest);

}  // namespace installer
