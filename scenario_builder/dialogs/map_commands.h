// The commands that work on much of the map at once.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace builder {

void smoothVisibleArea();
void smoothAllCommand();
void rebuildStrategicMapCommand();
void importMapCommand();

// These two neither ask nor test the lock.
void smoothWholeMap();
void rebuildStrategicMap();

// What keeps a file from being imported as a picture of this size, as "because it ...".
std::optional<std::string> importObstacle(std::string_view path, int width, int height);

}  // namespace builder
