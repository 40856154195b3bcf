/*
 * Paints the tiles and road pieces of one land in memory, then pastes them into strips and writes
 * these through the Medium with the land's other pictures and data files. A TileSet carries the
 * pictures from the painters to the writers: terrain comes first, then landmarks, and city tiles
 * last, because they are laid over a ground tile already in the set. The first land's set is
 * painted once and kept, for makeTerrain and for callers that want a single tile or road piece.
 */
#include "content/sets/terrain/terrain.h"

#include "common/city_tiles.h"
#include "common/terrain_info.h"
#include "content/sets/cities.h"
#include "content/sets/terrain/cover.h"
#include "content/sets/terrain/example_map.h"
#include "content/sets/terrain/geomorph_library.h"
#include "content/sets/terrain/ground.h"
#include "content/sets/terrain/landmarks.h"
#include "content/sets/terrain/overview.h"
#include "content/sets/terrain/ranges.h"
#include "content/sets/terrain/ways.h"
#include "platform/base/text.h"
#include "scenario_builder/model/overview.h"

namespace content {
namespace {

using namespace builder;

// The first of two neighbouring tiles, 154 and 155, that split one picture two tiles wide.
constexpr int kSmallPicturesTile = 154;
constexpr Text<8> kDefaultSet = "VALDREN";

// Road pieces take the first kRoadPieceCount entries of `roads`. The towers of cities share the
// array, so that writeStrips packs both alike.
struct TileSet {
    std::array<Canvas, common::kTileCount> tiles;
    std::array<Canvas, common::kRoadPieceCount + common::kTowerCount> roads;
};

// The tile number also serves as the painters' variant, so that tiles with the same corners can
// still differ. A class without a case of its own falls back to plain ground.
Canvas terrainTile(const Land& land, int tile) {
    const int corners = cornersOfTile(tile);
    switch (standardTileClass(tile)) {
        case kClassBridge: return bridgeTile(land, corners, tile);
        case kClassWater:
        case kClassShore: return waterTile(land, corners, tile);
        case kClassWoods: return woodsTile(land, corners, tile);
        case kClassHills: return hillsTile(land, corners, tile);
        case kClassMountains: return mountainsTile(land, corners, tile);
        case kClassMarsh: return marshTile(land, tile);
        default: return plainTile(land, tile);
    }
}

// Must follow the loop over terrainTile in paintSet, which would otherwise paint ordinary terrain
// over these tiles.
void addLandmarks(TileSet& set, const Land& land) {
    for (int tile = kFlowersTile; tile <= kCampTile; ++tile)
        set.tiles[tile] = ornamentTile(land, tile);
    set.tiles[kSignpostTile] = signpostTile(land);
    // `odd` and `even` serve as the two ends of an inclusive run, so `odd` has to be the lower
    // number.
    for (int tile = kRuinTiles.odd; tile <= kRuinTiles.even; ++tile) {
        set.tiles[tile] = siteTile(land, tile);
    }
    set.tiles[kPortMarkTile] = portMark();
    const Canvas small = smallPictures(land);
    set.tiles[kSmallPicturesTile] = small.cropped(kTileRect);
    set.tiles[kSmallPicturesTile + 1] = small.cropped(kTileRect.moved(kTile, 0));
}

// The sheets do not depend on the land, so only the ground copied under each city differs from set
// to set. That ground tile has to be painted before this runs.
void addCities(TileSet& set) {
    for (const common::CityTileRun& run : common::kCityTileRuns) {
        for (int i = 0; i < run.count; ++i) {
            const Rect cell = common::areaOfCityCell(run.firstColumn + i, run.row);
            Canvas& tile = set.tiles[run.firstTile + i];
            tile = set.tiles[common::kTileUnderCities];
            tile.draw(citySheets()[run.sheet].cropped(cell), {0, 0});
        }
    }
    // A tower is stored just as it is cropped, with no ground beneath it, unlike a city tile.
    for (int tower = 0; tower < common::kTowerCount; ++tower) {
        set.roads[common::roadPieceOfTower(tower)] =
            citySheets()[common::kTowerSheet].cropped(common::areaOfTower(tower));
    }
}

TileSet paintSet(const Land& land) {
    TileSet set;
    for (int tile = 0; tile < common::kTileCount; ++tile) {
        // City tiles stay empty here until addCities fills them.
        if (standardTileClass(tile) != kClassCity) set.tiles[tile] = terrainTile(land, tile);
    }
    for (int piece = 0; piece < common::kRoadPieceCount; ++piece) {
        set.roads[piece] = roadPiece(land, piece);
    }
    addLandmarks(set, land);
    addCities(set);
    return set;
}

// Painted at the first call and kept until the program ends, so that references into it stay
// valid.
const TileSet& grassSet() {
    static const TileSet set = paintSet(lands().front());
    return set;
}

Canvas cityBack(const TileSet& set) {
    Canvas back(common::kCityBackWidth, common::kCityBackHeight);
    for (int row = 0; row < common::kCityBackRows; ++row) {
        for (int column = 0; column < common::kCityBackColumns; ++column) {
            back.paste(set.tiles[common::cityBackTile(column, row)],
                       common::cityBackPlace(column, row));
        }
    }
    return back;
}

// File names are joined straight onto `folder`, so it must end in a backslash. Strip 3 of the
// tiles becomes SCEN03.PCX, and strip 1 of the roads ROAD1.PCX.
void writeStrips(const Medium& medium, const std::string& folder, const TileSet& set) {
    // Every strip is held until all tiles are pasted, so the tiles of a strip need not have
    // numbers in a row.
    std::vector tileStrips(common::kTileStrips, Canvas(common::kStripWidth, kTile));
    for (int tile = 0; tile < std::ssize(set.tiles); ++tile) {
        tileStrips[common::stripOfTile(tile)].paste(set.tiles[tile],
                                                    common::areaOfTile(tile).origin());
    }
    for (int i = 0; i < common::kTileStrips; ++i) {
        medium.writePicture(strf("%sSCEN%02d.PCX", folder, i), tileStrips[i]);
    }
    std::vector roadStrips(common::kRoadStrips, Canvas(common::kStripWidth, kTile));
    for (int piece = 0; piece < std::ssize(set.roads); ++piece) {
        roadStrips[common::stripOfRoad(piece)].paste(set.roads[piece],
                                                     common::areaOfRoad(piece).origin());
    }
    for (int i = 0; i < common::kRoadStrips; ++i) {
        medium.writePicture(strf("%sROAD%d.PCX", folder, i), roadStrips[i]);
    }
}

common::TERRINFO terrainInfo(const Land& land) {
    common::TERRINFO info{.fPutHillsAroundMountains = 1,
                          .BGFile = "BG",
                          .MoveFlag = {1, 1, 0, 1},
                          .FlightName = "Flight"};
    for (int item = 0; item < common::kTerrainItemCount; ++item) {
        info.Name[item] = land.items[item].name;
        info.Description[item] = land.items[item].description;
    }
    // The copy checks no bounds: colourSchemes must not give more entries than ColorScheme holds.
    std::ranges::copy(colourSchemes(land), info.ColorScheme);
    return info;
}

void writeSet(const Medium& medium, const Land& land, const TileSet& set) {
    const std::string folder = strf("TERRAIN\\%s\\", land.folder);
    // The catalogue takes the file's first bytes as they are, so the name ends in a NUL.
    medium.write(strf("%s%s.TER", folder, land.folder),
                 textBytes(std::string(land.longName) + '\0'));
    for (const char* nameFile : {"ARMYNAME.DAT", "CITYNAME.DAT", "SHLDNAME.DAT"}) {
        medium.write(folder + nameFile, bytesOf(kDefaultSet));
    }
    medium.write(folder + "TERRINFO.DAT", textBytes(common::formatTerrInfo(terrainInfo(land))));
    medium.write(strf("%s%s", folder, geomorph::kLibraryFile), bytesOf(geomorphLibrary(land)));
    writeStrips(medium, folder, set);
    medium.writePicture(folder + "CITYBACK.PCX", cityBack(set));
    // Painted whole and then cut into bands of full width, so that the picture runs on from band
    // to band. The names start with the "BG" that terrainInfo gives as BGFile.
    const Canvas whole = backdrop(land);
    for (int i = 0; i < kBandCount; ++i) {
        const Rect band{0, kOverviewBands[i].top, kOverviewWidth, kOverviewBands[i].height};
        medium.writePicture(strf("%sBG%d.PCX", folder, i), whole.cropped(band));
    }
}

}  // namespace

// A number outside the array throws std::out_of_range, a negative one too, as it turns into a huge
// index. The first call to either function paints the whole set.
const Canvas& grassTile(int tile) { return grassSet().tiles.at(tile); }
const Canvas& grassRoad(int piece) { return grassSet().roads.at(piece); }

void makeTerrain(const Medium& medium) {
    for (const Land& land : lands()) {
        // The first land is known by its address. The conditional yields a temporary, here a copy
        // of the kept set, which lives until writeSet returns.
        writeSet(medium, land, &land == &lands().front() ? grassSet() : paintSet(land));
    }
    medium.write("DATA\\MAPCOL.DAT", bytesOf(overviewTables()));
    medium.writePicture("EXAMPLE.PCX", exampleMap(), exampleMapPalette());
}

}  // namespace content
