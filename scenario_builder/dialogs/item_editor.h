#pragma once

#include <optional>

#include "scenario_builder/model/list_files.h"

namespace builder {

// The Items command: edits their names, powers and bonuses, and writes them when it closes.
void editItems();

// The current scenario's. Those that its file lacks are empty. Nothing, after a message, when the
// file cannot be read.
std::optional<ItemList> readItems();

}  // namespace builder
