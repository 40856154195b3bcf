// The twelve painting tools and what each can lay.
#pragma once

#include <span>

namespace builder {

enum class Tool {
    Plain,
    Water,
    Woods,
    Hills,
    Mountains,
    Marsh,
    Road,
    Bridge,
    Ruin,
    City,
    Signpost,
    Port,
};
constexpr int kToolCount = 12;

// Tiles, with the default first; for the road tool, road pieces.
std::span<const int> toolTiles(Tool tool);
inline int firstTile(Tool tool) { return toolTiles(tool).front(); }

// Whether there is a choice among them. The city tool's four tiles are the quarters of one city.
inline bool hasVariants(Tool tool) { return tool != Tool::City && toolTiles(tool).size() > 1; }

}  // namespace builder
