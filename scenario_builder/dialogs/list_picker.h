// The dialog that chooses one entry of a list.
#pragma once

#include <functional>
#include <string>

#include "common/records.h"
#include "common/sets.h"

namespace builder {

constexpr int kNothingPicked = -1;

// Hands out the next entry and says whether it is the current one. False when none is left.
using PickFillFn = std::function<bool(std::string& text, bool& current)>;

// Opens the dialog and returns. Once it has closed, `onResult` gets an index or `kNothingPicked`.
void pickFromList(std::function<void(int)> onResult, const PickFillFn& fill,
                  std::string_view title);

// The same for the catalogue of a kind of set, if it has one. `onPicked` runs only for a choice.
void pickSet(common::SetKind kind, std::string_view current, std::string_view title,
             std::function<void(const common::SET_INFO&)> onPicked);

struct FilledList {
    int count = 0;
    int selected = 0;
};

// Fills a list box of the current dialog and selects the current entry or else the first, scrolled
// to have `rowsAbove` others above it if the list allows.
FilledList fillPickList(int id, const PickFillFn& fill, int rowsAbove);

}  // namespace builder
