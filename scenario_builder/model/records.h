// The records of a scenario and of an army set. Fields named `opaque` belong to the game: the
// builder keeps them byte for byte.
#pragma once

#include "common/tiles.h"
#include "platform/base/fields.h"

namespace builder {

constexpr int kMapWidth = 112;
constexpr int kMapHeight = 156;
constexpr Rect kMapRect{0, 0, kMapWidth, kMapHeight};

constexpr int kSideCount = 8;
constexpr int kNeutralSide = 15;
constexpr int kMaxCities = 100;
constexpr int kMaxRuins = 40;
constexpr int kMonsterCount = 9;
constexpr int kNowhere = -1;  // the coordinates of a free slot or a missing capital

constexpr int kArmyTypeCount = 29;
constexpr int kBoatType = 5;
constexpr int kHeroType = 28;
constexpr int kProductionSlots = 4;
constexpr int kNoProduction = 255;

enum TileClass : int {
    kClassRoad,
    kClassBridge,
    kClassWater,
    kClassShore,
    kClassWoods,
    kClassHills,
    kClassMountains,
    kClassPlain,
    kClassMarsh,
    kClassSignpost,
    kClassCity,
    kClassRuin,
};

struct SIDEREC {
    Int16 gold;
    std::uint8_t opaque1[2]{};
    Int16 capitalX, capitalY;
    Int16 opaque2[6];
};
static_assert(sizeof(SIDEREC) == 20);

struct CITYREC {
    Int16 x, y;  // the top-left of its 2 x 2 squares
    Text<16> name;
    std::uint8_t defence = 0;  // shown, never set
    std::uint8_t owner = 0;
    std::uint8_t production[kProductionSlots]{};
    std::uint8_t productionTime[kProductionSlots]{};
    std::uint8_t productionStrength[kProductionSlots]{};
    std::uint8_t productionMove[kProductionSlots]{};
    std::uint8_t productionCost[kProductionSlots]{};
    Int16 income;
    std::uint8_t opaque[21]{};
};
static_assert(sizeof(CITYREC) == 65);

enum RuinKind : int { kTemple = 1, kRuin = 2 };

struct RUINREC {
    Int16 x, y;
    Text<20> name;
    std::uint8_t kind = 0;
    std::uint8_t opaque[6]{};
};
static_assert(sizeof(RUINREC) == 31);

struct STANDARDREC {
    Text<20> name;
    std::uint8_t opaque[9]{};
};
static_assert(sizeof(STANDARDREC) == 29);

// The .scn file.
struct SCNFILE {
    Text<20> sideNames[kSideCount];
    Int16 sideColour1[kSideCount];
    Int16 sideColour2[kSideCount];
    std::uint8_t opaque1[16]{};
    Int16 sideMarkerFlags[kSideCount];
    std::uint8_t opaque2[48]{};
    Int16 markerSide;
    std::uint8_t opaque3[18]{};
    Int16 markerFlagA;
    std::uint8_t opaque4[17]{};
    Int16 inPlay[kSideCount];
    std::uint8_t opaque5[18]{};
    Int16 markerFlagB;
    std::uint8_t opaque6[6]{};
    Int16 terrainType;
    std::uint8_t opaque7[18]{};
    Int16 viewTop, viewLeft, viewBottom, viewRight, viewCentreX, viewCentreY;
    Int16 mapRecordCount;
    std::uint8_t opaque8[2]{};
    SIDEREC sides[kSideCount];
    std::uint8_t opaque9[998]{};
    std::uint8_t weakerRows[kSideCount][kArmyTypeCount]{};
    std::uint8_t weakerCounts[kArmyTypeCount]{};
    std::uint8_t tileClass[255]{};
    Int16 ruinCount;
    RUINREC ruins[kMaxRuins];
    STANDARDREC standards[22];
    std::uint8_t opaque10[16]{};
    Text<16> monsterNames[kMonsterCount];
    std::uint8_t opaque11[2]{};
    Int16 monsterStrength[kMonsterCount];
    std::uint8_t opaque12[1376]{};
    Int16 cityCount;
    CITYREC cities[kMaxCities];
};
static_assert(sizeof(SCNFILE) == 12001);
static_assert(offsetof(SCNFILE, inPlay) == 311 && offsetof(SCNFILE, sides) == 389 &&
              offsetof(SCNFILE, tileClass) == 1808 && offsetof(SCNFILE, monsterNames) == 3959);

constexpr int kPortFlag = 0x80;
constexpr int kBlankSquareFlags = 0x0F;

struct MAPSQUARE {
    std::uint8_t tile = 0;
    std::uint8_t flags = 0;  // all but the port flag are the game's

    bool port() const { return (flags & kPortFlag) != 0; }
    void setPort(bool on) { flags = on ? flags | kPortFlag : flags & ~kPortFlag; }
};

// The .map file.
struct MAPFILE {
    MAPSQUARE squares[kMapHeight][kMapWidth];
    std::uint8_t opaque[1000][22]{};
};
static_assert(sizeof(MAPFILE) == 56944);

struct ROADSQUARE {
    static constexpr int kValueMask = 0x1F;

    std::uint8_t bits = 0;  // the top three are the game's

    // 0 for no road, else the road piece + 1.
    int value() const { return bits & kValueMask; }
    void setValue(int road) { bits = (bits & ~kValueMask) | (road & kValueMask); }
};

// The .rd file.
struct ROADFILE {
    ROADSQUARE squares[kMapHeight][kMapWidth];
};
static_assert(sizeof(ROADFILE) == 17472);

enum ArmyKind : int { kKindNormal, kKindAlly, kKindTemple };
enum ArmySpecial : int { kNoSpecial, kSiege, kCancelHero, kCancelNonHero, kFortified };

// Indices of an army's strength and stack bonuses.
enum BonusPlace : int { kInCities, kInOpen, kInWoods, kInHills, kBonusPlaceCount };

struct ARMYREC {
    Int16 type;  // its cell in the army sheets
    Text<20> name;
    Int16 strength, time, cost, move;
    Int16 build;  // stored negated unless the kind is normal
    Int16 strBonus[kBonusPlaceCount];
    Int16 stackBonus[kBonusPlaceCount];
    Int16 kind, enemyBonus, special;
    Int16 flies, woodsMove, hillsMove;
    Int16 spare;
};
static_assert(sizeof(ARMYREC) == 62);

constexpr int kMaxSigns = 500;

// The .sgn file is an `Int16` count and that many of these.
struct SIGNREC {
    Int16 x, y;
    Text<50> line1, line2;
};
static_assert(sizeof(SIGNREC) == 104);

// sceninfo.dat.
struct SCENINFO {
    Text<20> title;
    Text<30> lines[5];
};
static_assert(sizeof(SCENINFO) == 170);

constexpr int kItemCount = 39;

enum ItemPower : int {
    kNoPower = 0,
    kPowerBattle = 1,
    kPowerLeader = 2,
    kPowerFlying = 5,
    kPowerMovement = 6,
    kPowerGold = 7,
};

struct ITEMREC {
    Text<20> name;
    Int16 type, bonus;
};
static_assert(sizeof(ITEMREC) == 24);

constexpr int kHeroNamesPerSide = 100;

struct HERONAME {
    Text<16> name;
    Int16 flag;
};
static_assert(sizeof(HERONAME) == 18);

constexpr int kOverviewShapes = 17;
constexpr int kQuadrants = 4;  // top-left, top-right, bottom-left, bottom-right

// data\mapcol.dat: which colour scheme and shape each tile has on the overview.
struct MAPCOL {
    Int16 tileScheme[common::kTileCount];
    Int16 tileShape[common::kTileCount];
    Int16 shapeQuadA[kOverviewShapes][kQuadrants];
    Int16 roadShape[common::kRoadPieceCount];
    Int16 roadQuad[kOverviewShapes][kQuadrants];
    Int16 shapeQuadB[kOverviewShapes][kQuadrants];
    Int16 shapeQuadC[kOverviewShapes][kQuadrants];
};
static_assert(sizeof(MAPCOL) == 1346);

}  // namespace builder
