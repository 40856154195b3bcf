// The records of the catalogues and of a terrain set's information.
#pragma once

#include "platform/base/fields.h"

namespace common {

struct SET_INFO {
    Text<10> filename;  // the set's folder
    Text<20> longname;  // the first bytes of its name file as they stand, perhaps without a NUL
};
static_assert(sizeof(SET_INFO) == 30);
using ARMY_INFO = SET_INFO;
using CITY_INFO = SET_INFO;
using SHIELD_INFO = SET_INFO;
using TERRAIN_INFO = SET_INFO;

// A scenario's catalogue record, and the whole of its scenario.dat.
struct SCENARIO_INFO {
    Text<20> listname;
    Text<8> shortname;
    Text<30> longname;
    Int16 len;
    Text<8> dirname;
    Text<8> picdir;
    Int16 numCities, numRuins, numSides, TerrType;
};
static_assert(sizeof(SCENARIO_INFO) == 84);

enum SchemeType : int {
    kSchemeSolid,
    kSchemePattern,
    kSchemeFractal,
    kSchemeRaised,
    kSchemeSunken,
    kSchemeFeature,
    kSchemeRandom,
    kSchemeRandomRaised,
    kSchemePatternRaised,
    kSchemeTypeCount,
};

constexpr int kSchemeSlots = 7;
constexpr int kPatternSide = 8;
constexpr int kPatternCells = kPatternSide * kPatternSide;
constexpr int kPatternSlots = 4;

// How one kind of terrain is drawn on the strategic map.
struct COLORSCHEME {
    Int16 Color[kSchemeSlots];
    Int16 Elevation;
    Int16 Peak;
    std::int8_t Type = 0;
    std::uint8_t Pattern[kPatternCells + 1]{};  // slot numbers, row by row
};
static_assert(sizeof(COLORSCHEME) == 84);

enum TerrainItem : int {
    kItemRoad,
    kItemBridge,
    kItemWater,
    kItemShore,
    kItemWoods,
    kItemHills,
    kItemMountains,
    kItemPlain,
    kItemMarsh,
    kItemSignpost,
    kTerrainItemCount,
};

// Indices of `TERRINFO::ColorScheme`.
enum SchemeIndex : int {
    kRoadScheme,
    kBridgeScheme,
    kWaterScheme,
    kWoodsScheme,
    kHillsScheme,
    kMountainsScheme,
    kPlainScheme,
    kMarshScheme,
    kRuinScheme,
    kCityScheme,
    kSchemeCount,
};

struct TERRINFO {
    std::uint8_t fPutHillsAroundMountains = 0;
    Text<20> Name[kTerrainItemCount];
    Text<50> Description[kTerrainItemCount];
    Text<16> BGFile;
    COLORSCHEME ColorScheme[kSchemeCount];
    std::uint8_t MoveFlag[4]{};  // woods, hills, mountains, marsh
    Text<20> FlightName;
};
static_assert(sizeof(TERRINFO) == 1581);

}  // namespace common
