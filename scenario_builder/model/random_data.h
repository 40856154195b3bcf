// data\random.dat: the words and rules from which names, texts and production are generated.
// Fields named `opaque` belong to the game.
#pragma once

#include "scenario_builder/model/records.h"

namespace builder {

constexpr int kQualityCount = 10;
constexpr int kRegionCount = 8;  // four from west to east, in a northern and a southern row

// A city's description ends "<first part>, <trait>" and "<link> <object>".
struct CITYTEXTS {
    Text<16> traits[10];
    Text<16> links[10];
    Text<16> objects[10];  // in the terrain set: four for woods, four for hills, two for marsh
};

struct SIGNTEXT {
    Text<30> line1, line2;
};

// When a city may build the army record of the same index. Only `chance`, `region` and `terrain`
// are data; the rest is taken from the army set.
struct PRODUCTIONRULE {
    Int16 type;
    Int16 chance;   // in tenths
    Int16 region;   // one of `RANDOMFILE::regionCodes`
    Int16 terrain;  // the tile class that must be near; plain stands for anywhere
    Int16 strength, time, cost, move;
};

struct RANDOMFILE {
    struct Offset {
        Int16 dx, dy;
    };

    std::uint8_t opaque1[188]{};
    Offset neighbours[8];
    std::uint8_t opaque2[2474]{};
    Text<10> cityBeginnings[20];
    Text<10> cityMiddles[20];
    Text<10> cityEndings[20];
    Text<10> woodsEndings[10];
    Text<10> shoreEndings[10];
    Text<10> marshEndings[10];
    Text<10> hillsEndings[10];
    Text<10> plainEndings[10];
    Int16 ruinFormatCount;
    Text<20> ruinFormats[5];  // %s: the two parts joined
    Text<10> ruinFirstParts[10];
    Text<10> ruinSecondParts[10];
    Text<10> templeWords[10];
    std::uint8_t opaque3[4]{};
    Text<16> cityKinds[kQualityCount][3];
    Text<16> cityFirstParts[kQualityCount];
    CITYTEXTS terrainTexts;
    CITYTEXTS generalTextsA;
    CITYTEXTS generalTextsB;
    Text<20> signCityFormat;  // %s: the city's name
    Text<20> signWayFormat;   // %d and %s: the distance and the direction
    Int16 fixedSignCount;
    SIGNTEXT fixedSigns[20];
    std::uint8_t opaque4[16]{};
    Int16 regionCodes[kRegionCount];
    PRODUCTIONRULE production[kArmyTypeCount];
    std::uint8_t opaque5[34318]{};
};
static_assert(sizeof(RANDOMFILE) == 42336);
static_assert(offsetof(RANDOMFILE, cityBeginnings) == 2694 &&
              offsetof(RANDOMFILE, ruinFormatCount) == 3794 &&
              offsetof(RANDOMFILE, cityKinds) == 4200 &&
              offsetof(RANDOMFILE, signCityFormat) == 6280 &&
              offsetof(RANDOMFILE, production) == 7554);

}  // namespace builder
