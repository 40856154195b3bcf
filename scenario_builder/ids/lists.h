// The two dialogs that choose from a list.
#pragma once

#include "common/id_range.h"

namespace builder::ids {

constexpr int kListRows = 10;

namespace list_picker {
constexpr int kDialog = 15;
constexpr int kTitle = 1;
constexpr int kList = 1;
constexpr int kOk = 1;
constexpr int kCancel = 2;
}  // namespace list_picker

namespace scenario_list {
constexpr int kDialog = 17;
constexpr int kList = 1;
constexpr int kName = 1;
constexpr int kLongName = 2;
constexpr int kNameWidth = 238;
constexpr common::IdRange kCounts{3, 3};  // cities, ruins, sides
constexpr int kLoad = 1;
constexpr int kCancel = 2;
}  // namespace scenario_list

}  // namespace builder::ids
