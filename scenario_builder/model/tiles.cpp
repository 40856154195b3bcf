/*
 * Gives a tile its class by searching a short table of runs from the top. The runs overlap, so
 * their order is part of the data.
 */
#include "scenario_builder/model/tiles.h"

namespace builder {
namespace {

// Both ends belong to the run. Single tiles stand before the wide run around them: 23 is water,
// though 16 to 47 is shore.
struct TileRun {
    int first;
    int last;
    TileClass tileClass;
};

// The first run that holds a tile decides.
constexpr TileRun kRuns[] = {
    {0, 0, kClassSignpost},      {10, 12, kClassRuin},      {13, 15, kClassMarsh},
    {29, 30, kClassMarsh},       {46, 46, kClassMarsh},     {31, 31, kClassPlain},
    {23, 23, kClassWater},       {39, 39, kClassWater},     {45, 45, kClassWater},
    {16, 47, kClassShore},       {63, 63, kClassShore},     {48, 62, kClassWoods},
    {78, 79, kClassWoods},       {135, 143, kClassWoods},   {149, 152, kClassWoods},
    {64, 77, kClassHills},       {80, 95, kClassMountains}, {110, 110, kClassMountains},
    {126, 126, kClassMountains}, {132, 134, kClassBridge},  {148, 148, kClassBridge},
    {96, 109, kClassCity},       {112, 125, kClassCity},    {128, 131, kClassCity},
    {144, 147, kClassCity},      {160, 191, kClassCity},
};

}  // namespace

TileClass standardTileClass(int tile) {
    for (const TileRun& run : kRuns) {
        if (tile >= run.first && tile <= run.last) return run.tileClass;
    }
    // Tiles in no run are plain, such as 9 or the ornaments 2 to 8.
    return kClassPlain;
}

}  // namespace builder
