/*
 * Makes the name and the small picture that a painting tool shows on its button. toolLook takes a
 * tile-sized sample from sampleOf, cuts out its middle and adds the caption from toolName.
 */
#include "content/screens/scenario_builder/tool_icons.h"

#include "content/sets/cities.h"
#include "content/sets/terrain/terrain.h"
#include "scenario_builder/model/tiles.h"

namespace content::builder_screens {
namespace {

using namespace builder;
using common::kTileSize;

// Works on its own copy of the tile, with the mark laid over it from the top left corner.
Canvas over(int tile, const Canvas& mark) {
    Canvas sample = grassTile(tile);
    sample.draw(mark, {});
    return sample;
}

// Both halves of a bridge, around their joint.
Canvas bridgeSample() {
    Canvas sample(kTileSize, kTileSize);
    // Each tile is moved half a tile outwards, so the east half of the west tile meets the west
    // half of the east tile in the middle.
    sample.paste(grassTile(kBridgeWestTile), {-kTileSize / 2, 0});
    sample.paste(grassTile(kBridgeEastTile), {kTileSize / 2, 0});
    return sample;
}

// The red side's castle at half its size.
Canvas smallCastle() {
    constexpr int kLeft = 3 * 2 * kTileSize;
    const Canvas& castles = citySheets().front();
    // Castles are two tiles wide, so the fourth starts at 3 * 2 tiles. Taking every second pixel,
    // without blending, keeps to colors already on the sheet.
    return painted(kTileSize, kTileSize,
                   [&](int x, int y) { return castles.get(kLeft + 2 * x, 2 * y); });
}

// Tools whose first tile alone is not used as the sample have a case here; the rest fall through
// to that tile.
Canvas sampleOf(Tool tool) {
    constexpr int kNorthShore = 2;
    constexpr int kRoadFork = 3;
    switch (tool) {
        case Tool::Water: return grassTile(kWaterShapes[kNorthShore].odd);
        case Tool::Woods: return grassTile(kCopseTiles.odd);
        case Tool::Hills: return grassTile(kLoneHillTiles.odd);
        case Tool::Road: return over(kPlainTiles.odd, grassRoad(kRoadFork));
        case Tool::Bridge: return bridgeSample();
        case Tool::City: return over(kPlainTiles.odd, smallCastle());
        case Tool::Port: return over(firstTile(tool), grassTile(kPortMarkTile));
        default: return grassTile(firstTile(tool));
    }
}

}  // namespace

std::string_view toolName(Tool tool) {
    // The value of the tool is the index, so names must stand in the order of the enumeration. The
    // views point to literals and outlive the call.
    constexpr std::string_view kNames[kToolCount] = {"Plain", "Water", "Woods", "Hills",
                                                     "Peaks", "Marsh", "Road",  "Bridge",
                                                     "Ruin",  "City",  "Sign",  "Port"};
    return kNames[static_cast<int>(tool)];
}

ButtonLook toolLook(Tool tool, int iconWidth, int iconHeight) {
    // Cuts from the centre: a tile of 40 and an icon of 30 would lose 5 pixels on each side. The
    // frame comes after the cut, or it would be cut away.
    Canvas icon = sampleOf(tool).cropped(
        {(kTileSize - iconWidth) / 2, (kTileSize - iconHeight) / 2, iconWidth, iconHeight});
    icon.frame(icon.bounds(), kSlate[0]);
    return {.caption = toolName(tool), .icon = icon, .iconAbove = true};
}

}  // namespace content::builder_screens
