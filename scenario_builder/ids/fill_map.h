#pragma once

#include "common/id_range.h"

namespace builder::ids::fill_map {

constexpr int kDialog = 4;

constexpr int kFill = 1;
constexpr int kCancel = 2;
constexpr common::IdRange kTerrainButtons{3, 5};  // by `Tool`
constexpr common::IdRange kAreaButtons{8, 3};     // by `FillArea`

}  // namespace builder::ids::fill_map
