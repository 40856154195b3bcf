// The displays that change nothing: the popups, About and System Information.
#pragma once

#include "common/id_range.h"
#include "platform/base/geometry.h"

namespace builder::ids {

namespace popup {
constexpr int kSquareDialog = 24;
constexpr int kSignDialog = 25;
constexpr Rect kSize{0, 0, 256, 75};
constexpr int kLineWidth = 244;
constexpr common::IdRange kLines{1, 2};
constexpr common::IdRange kSmallLines{3, 2};  // in their place, for texts that are too wide

constexpr int kDefenceBitmap = 6;
constexpr Rect kDefenceSymbol{603, 64, 15, 11};
}  // namespace popup

namespace about {
constexpr int kDialog = 27;
constexpr int kClose = 1;
constexpr int kVersion = 13;
}  // namespace about

namespace system_info {
constexpr int kDialog = 1;
constexpr int kClose = 1;

// Each is what is free, used and there in all.
constexpr common::IdRange kConventional{1, 3};
constexpr common::IdRange kExpanded{4, 3};
enum String : int { kChipset = 7, kProcessor = 10, kVersion, kSpeed = 13 };
constexpr int kEditionLines[] = {8, 9, 12};

// The builder's text file and its lines.
constexpr int kTextFile = 1;
enum Line : int {
    kKilobytesFormat,
    kFirstChipsetName,
    kVersionFormat = 26,
    kEditionFileName,
    kSpeedFormat,
};
}  // namespace system_info

}  // namespace builder::ids
