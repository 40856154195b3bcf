// The dialog that chooses one entry of a list.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/records.h"
#include "common/sets.h"

namespace builder {

constexpr int kNothingPicked = -1;

struct PickList {
    std::vector<std::string> entries;
    int current = 0;
};

// Opens the dialog and returns. Once it has closed, `onResult` gets an index or `kNothingPicked`.
void pickFromList(std::function<void(int)> onResult, const PickList& list, std::string_view title);

// The same for the catalogue of a kind of set. `onPicked` runs only if one is chosen.
void pickSet(common::SetKind kind, std::string_view current, std::string_view title,
             std::function<void(const common::SET_INFO&)> onPicked);

// Fills a list box of the current dialog and selects the current entry, scrolled to have
// `rowsAbove` others above it if the list allows.
void fillPickList(int id, const PickList& list, int rowsAbove);

}  // namespace builder
