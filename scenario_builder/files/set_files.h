// Writing army and city sets. Each operation happens whole or not at all, and gives the file that
// stopped it. Nothing here tells the user.
#pragma once

#include "common/sets.h"
#include "scenario_builder/files/scenario_files.h"

namespace builder {

constexpr int kMaxSetIdentifier = 7;

// "Elves" for "eLVES 2": the letters and digits with which a text starts.
std::string setIdentifier(std::string_view typed);

// Brings all the sheets of the bound set into memory.
[[nodiscard]] FailedFile loadSheets(common::SetKind kind);

// Writes the bound set's records and pictures, as far as they are marked as changed.
[[nodiscard]] FailedFile writeSet(common::SetKind kind);

// A file that a copy of the bound set needs and that is neither here nor on the CD.
FailedFile missingSetSource(common::SetKind kind);

// Copies the bound set, with its unwritten changes, and makes the copy the bound one.
// The scenario names it too, unless it is locked, and the catalogue lists it.
[[nodiscard]] FailedFile makeSetFiles(common::SetKind kind, std::string_view set);

}  // namespace builder
