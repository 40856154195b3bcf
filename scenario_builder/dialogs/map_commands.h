// The commands that work on much of the map at once.
#pragma once

#include <optional>
#include <string_view>

#include "platform/base/geometry.h"

namespace builder {

void smoothVisibleArea();
void smoothAllCommand();
void rebuildStrategicMapCommand();
void importMapCommand();

// These two neither ask nor test the lock.
void smoothWholeMap();
void rebuildStrategicMap();

// What keeps a file from being imported as a picture of this size, as "because it ...".
std::optional<std::string_view> importObstacle(std::string_view path, Rect size,
                                               std::string_view wrongSize);

}  // namespace builder
