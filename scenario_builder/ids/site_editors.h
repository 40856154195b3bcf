// The dialogs that show the overview: the editors of cities, ruins, signs and capitals.
#pragma once

#include "common/id_range.h"
#include "platform/base/geometry.h"
#include "scenario_builder/ids/cell_grid.h"

namespace builder::ids {

// In all four.
namespace site_editor {
constexpr int kClose = 1;
constexpr int kOverviewPad = 1;
}  // namespace site_editor

namespace city_editor {
constexpr int kDialog = 18;
constexpr common::IdRange kFields{1, 4};  // the name, then the description
constexpr int kIncome = 1;
enum Button : int { kMoreIncome = 2, kLessIncome, kRandom };

constexpr int kProductionPad = 2;
constexpr CellGrid kGrid{{268, 105}, 7, 4, 32, 30};
}  // namespace city_editor

namespace ruin_editor {
constexpr int kDialog = 20;
constexpr common::IdRange kFields{1, 4};  // the name, then the description
enum Button : int { kMakeRuin = 2, kMakeTemple, kRandom };
}  // namespace ruin_editor

namespace sign_editor {
constexpr int kDialog = 19;
constexpr common::IdRange kFields{1, 2};
constexpr int kRandom = 2;
}  // namespace sign_editor

namespace capitals {
constexpr int kDialog = 12;
constexpr common::IdRange kNames{1, 8};
constexpr common::IdRange kSideButtons{2, 8};
constexpr Point shieldPlace(int side) { return {290, 58 + 32 * side}; }
}  // namespace capitals

}  // namespace builder::ids
