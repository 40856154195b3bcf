// The dialogs about the scenario as a whole.
#pragma once

#include "common/id_range.h"
#include "platform/base/geometry.h"

namespace builder::ids {

namespace properties {
constexpr int kDialog = 10;
enum Button : int { kClose = 1, kDescription, kImportPicture, kDefaultPicture, kLock, kUnlock };
enum String : int { kTitle = 1, kTerrainType };
constexpr common::IdRange kNames{1, 2};  // the list name and the long one
constexpr int kTerrainPad = 1;
constexpr int kTerrainTypeWidth = 260;

constexpr int kPictureImage = 3;
constexpr int kPictureBitmap = 69;
constexpr Rect kPictureSize{0, 0, 264, 225};
}  // namespace properties

namespace description {
constexpr int kDialog = 6;
enum Button : int { kOk = 1, kCancel };
constexpr common::IdRange kFields{1, 6};  // the title, then the lines
}  // namespace description

}  // namespace builder::ids
