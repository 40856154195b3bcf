// The dialogs with a row for each side, monster, item or hero.
#pragma once

#include "common/id_range.h"
#include "platform/base/geometry.h"

namespace builder::ids {

namespace sides {
constexpr int kDialog = 11;
constexpr int kClose = 1;
constexpr common::IdRange kNames{1, 8};
constexpr common::IdRange kGoldTexts{1, 8};
constexpr common::IdRange kOutOfPlay{2, 8};
constexpr common::IdRange kInPlay{10, 8};
constexpr common::IdRange kLessGold{18, 8};
constexpr common::IdRange kMoreGold{26, 8};
constexpr Point shieldPlace(int side) { return {20, 66 + 30 * side}; }
}  // namespace sides

namespace monsters {
constexpr int kDialog = 5;
enum Button : int { kOk = 1, kCancel };
constexpr common::IdRange kNames{1, 9};
constexpr common::IdRange kStrengths{1, 9};
constexpr common::IdRange kWeaker{3, 9};
constexpr common::IdRange kStronger{12, 9};
}  // namespace monsters

// In the editors of items and of hero names.
namespace scrolling_rows {
constexpr int kRowCount = 8;
constexpr int kScrollBar = 1;
constexpr common::IdRange kNumbers{1, kRowCount};
constexpr common::IdRange kNames{1, kRowCount};
}  // namespace scrolling_rows

namespace items {
constexpr int kDialog = 9;
constexpr common::IdRange powerButtons(int row) { return {8 * row + 2, 5}; }
constexpr common::IdRange bonusButtons(int row) { return {8 * row + 7, 3}; }

// The rows take all the buttons that a view holds, so this one is a pad over an image.
constexpr int kClose = 1;
enum CloseCell : int { kCloseUpCell = 900, kCloseDownCell, kCloseHighlightedCell };
}  // namespace items

namespace hero_names {
constexpr int kDialog = 8;
constexpr int kClose = 1;
constexpr int kSideName = 9;
constexpr common::IdRange kMen{2, scrolling_rows::kRowCount};
constexpr common::IdRange kWomen{10, scrolling_rows::kRowCount};

constexpr int kShieldsPad = 1;
constexpr Rect kShieldsArea{33, 77, 80, 163};
constexpr Point shieldPlace(int side) { return {37 + 40 * (side % 2), 81 + 40 * (side / 2)}; }
}  // namespace hero_names

}  // namespace builder::ids
