/*
 * Lists what each painting tool can lay, and `toolTiles` hands out a view of the list. The lists
 * last as long as the program, so the views stay valid.
 */
#include "scenario_builder/model/tools.h"

#include "scenario_builder/model/tiles.h"

namespace builder {
namespace {

constexpr int kPlain[] = {9, 1, 31, 2, 3, 4, 5, 6, 7, 8};
constexpr int kWater[] = {39, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 32,
                          33, 34, 35, 36, 37, 38, 40, 41, 42, 43, 44, 45, 47, 63};
constexpr int kWoods[] = {55, 48, 49,  50,  51,  52,  53,  54,  56,  57,  58,  59,  60,  61,  62,
                          78, 79, 135, 136, 137, 138, 139, 140, 141, 142, 143, 149, 150, 151, 152};
constexpr int kHills[] = {71, 64, 65, 66, 67, 68, 69, 70, 72, 73, 74, 75, 76, 77};
constexpr int kMountains[] = {93, 80, 81, 82, 83, 84, 85, 86,  87,
                              88, 89, 90, 91, 92, 94, 95, 110, 126};
constexpr int kMarsh[] = {13, 14, 15, 29, 30, 46};
// These are pieces, counted from 0, while a road square stores the piece plus one. The default, 2,
// is the crossing that reaches all four sides.
constexpr int kRoad[] = {2, 0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
constexpr int kBridge[] = {kBridgeWestTile, kBridgeNorthTile, kBridgeEastTile, kBridgeSouthTile};
constexpr int kRuinSite[] = {kRuinTiles.even};
constexpr int kSignpost[] = {kSignpostTile};
constexpr int kPort[] = {kWater[0]};

// Indexed by the value of `Tool`, so the lists must stand in the order of that enumeration.
constexpr std::span<const int> kTables[kToolCount] = {
    kPlain, kWater,  kWoods,    kHills,     kMountains, kMarsh,
    kRoad,  kBridge, kRuinSite, kCityTiles, kSignpost,  kPort,
};

}  // namespace

std::span<const int> toolTiles(Tool tool) { return kTables[static_cast<int>(tool)]; }

}  // namespace builder
