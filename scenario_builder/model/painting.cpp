/*
 * Paints terrain, roads, ports, cities and ruins onto the map and keeps the lists of sites in step
 * with the tiles. Whatever covers a site removes it first, and only then is the square set. Single
 * strokes go through `applyTool`, which reports what changed, while fills and imports lay each
 * square with `layTerrain`.
 */
#include "scenario_builder/model/painting.h"

#include "scenario_builder/model/slots.h"
#include "scenario_builder/model/tiles.h"

namespace builder {
namespace {

constexpr Point kAroundViewReach{18, 26};

// Leaving out `road` and `port` clears both, so nothing of the square's former look remains.
void setSquare(int x, int y, int tile, int road = 0, bool port = false) {
    squareAt(x, y).tile = tile;
    squareAt(x, y).setPort(port);
    roadAt(x, y).setValue(road);
}

// The tool whose first tile takes the place of a city that `tool` removes.
Tool groundOf(Tool tool) {
    if (tool == Tool::Road) return Tool::Plain;
    return tool == Tool::Port ? Tool::Water : tool;
}

bool removeSitesAt(int x, int y, Tool tool) {
    const bool city = removeCityAt(x, y, groundOf(tool));
    // The ruin call stands first because `||` would skip it once a city was removed.
    return removeRuinAt(x, y) || city;
}

bool placeRuin(int x, int y) {
    // Refuses before anything is changed, so a failed attempt leaves the map as it was.
    if (findRuinAt(x, y) != kNoSlot || usedRuins().size() == kMaxRuins) return false;
    removeCityAt(x, y, Tool::Plain);
    setSquare(x, y, firstTile(Tool::Ruin));
    addRuin(x, y);
    return true;
}

bool placeCity(int x, int y) {
    const auto taken = [&](Point step) { return findCityAt(x + step.x, y + step.y) != kNoSlot; };
    if (std::ranges::any_of(kCityQuarters, taken) || usedCities().size() == kMaxCities)
        return false;
    // Tiles and quarters share one index, so the two arrays must keep the same order.
    for (std::size_t i = 0; i < kCityQuarters.size(); ++i) {
        const Point square = Point{x, y} + kCityQuarters[i];
        removeRuinAt(square.x, square.y);
        setSquare(square.x, square.y, kCityTiles[i]);
    }
    addCity(x, y);
    return true;
}

Painted placeSite(Tool tool, int x, int y) {
    if (!kSiteArea.contains(Point{x, y})) return Painted::Nothing;
    const bool placed = tool == Tool::City ? placeCity(x, y) : placeRuin(x, y);
    return placed ? Painted::Sites : Painted::Nothing;
}

std::array<int, 3> looksOf(int x, int y) {
    return {squareAt(x, y).tile, roadAt(x, y).value(), squareAt(x, y).port()};
}

}  // namespace

Painted applyTool(Tool tool, int x, int y, int variant) {
    if (tool == Tool::City || tool == Tool::Ruin) return placeSite(tool, x, y);

    // Taken before sites are removed, since that can change the tile as well.
    const auto before = looksOf(x, y);
    const bool removedSite = removeSitesAt(x, y, tool);
    // `variant` must be a valid index into the tool's tiles; it is not checked here.
    const int entry = toolTiles(tool)[variant];
    if (tool == Tool::Road) {
        // The tile is read after the removal, so a road over a city lies on the new ground. Road
        // values are one above the entry, as 0 means no road.
        setSquare(x, y, squareAt(x, y).tile, entry + 1);
    } else {
        setSquare(x, y, entry, 0, tool == Tool::Port);
    }
    if (removedSite) return Painted::Sites;
    return looksOf(x, y) == before ? Painted::Nothing : Painted::Square;
}

void layTerrain(Tool tool, int x, int y) {
    removeSitesAt(x, y, tool);
    setSquare(x, y, firstTile(groundOf(tool)), tool == Tool::Road ? firstTile(tool) + 1 : 0);
}

Rect fillRect(FillArea area) {
    if (area == FillArea::WholeMap) return kMapRect;
    if (area == FillArea::View) return viewRect();
    // The area reaches 18 squares to either side and 26 up and down, so it is 36 by 52 before it
    // is clipped to the map.
    const Point corner = viewCentre() - kAroundViewReach;
    const Rect around{corner.x, corner.y, 2 * kAroundViewReach.x, 2 * kAroundViewReach.y};
    return around.clippedTo(kMapRect);
}

void fillSquares(Rect area, Tool tool) {
    forEachSquare(area.clippedTo(kMapRect), [&](int x, int y) { layTerrain(tool, x, y); });
}

void importSquares(Surface picture) {
    forEachSquare(kMapRect, [&](int x, int y) {
        const int pixel = picture.row(y)[x];
        const bool known = pixel >= pixelOfTool(Tool::Plain) && pixel <= pixelOfTool(Tool::Road);
        // Pixels hold a tool's number plus one. Values outside the range from Plain to Road become
        // plain land.
        const Tool tool = known ? static_cast<Tool>(pixel - 1) : Tool::Plain;
        layTerrain(tool, x, y);
        // Replaces the first road piece, which `layTerrain` has just laid.
        if (tool == Tool::Road) roadAt(x, y).setValue(kEastWestRoad + 1);
    });
}

}  // namespace builder
