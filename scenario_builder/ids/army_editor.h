// The army set editor and the chooser of a type to copy.
#pragma once

#include "common/id_range.h"
#include "scenario_builder/ids/cell_grid.h"

namespace builder::ids {

namespace army_editor {
constexpr int kDialog = 13;

constexpr int kClose = 1;
constexpr common::IdRange kStepButtons{2, 10};    // down and up for each `ArmyNumber`
constexpr common::IdRange kKindButtons{12, 4};    // by `KindChange`
constexpr common::IdRange kMoveButtons{16, 5};    // by `MoveBonus`
constexpr common::IdRange kEffectButtons{21, 8};  // by `Combat`
constexpr common::IdRange kPlaceButtons{29, 5};   // by `BonusPlace`, then everywhere
constexpr common::IdRange kAmountButtons{34, 6};
constexpr int kEditPicture = 40;
constexpr int kMoveUp = 41;
constexpr int kMoveDown = 42;

constexpr int kAmounts[kAmountButtons.count] = {-3, -2, -1, 1, 2, 3};

constexpr common::IdRange kNumbers{1, 5};  // by `ArmyNumber`
constexpr int kNameField = 1;
constexpr int kGridPad = 1;

constexpr Rect kPictureArea{28, 57, 32, 29};
constexpr CellGrid kGrid{{36, 239}, 14, 2, 32, 30};
}  // namespace army_editor

namespace army_chooser {
constexpr int kDialog = 22;

constexpr int kOk = 1;
constexpr int kCancel = 2;
constexpr int kPickSet = 3;
constexpr int kSetName = 1;

// The first is over the grid, and the others over the two heroes and the boat.
constexpr common::IdRange kPads{1, 4};
constexpr CellGrid kGrid{{23, 67}, 9, 3, 32, 35};
constexpr CellGrid kLastRow{{23, 172}, 3, 1, 32, 30};
}  // namespace army_chooser

}  // namespace builder::ids
