// The tables of cities and ruins, whose used slots are always the first ones, and the signposts.
#pragma once

#include <span>
#include <vector>

#include "scenario_builder/model/scenario.h"
#include "scenario_builder/model/tools.h"

namespace builder {

constexpr int kNoSlot = -1;

std::span<CITYREC> usedCities();
std::span<RUINREC> usedRuins();

// The squares that a site covers.
inline Rect areaOf(const CITYREC& city) { return {city.x, city.y, 2, 2}; }
inline Rect areaOf(const RUINREC& ruin) { return {ruin.x, ruin.y, 1, 1}; }

// The slot of the site on a square, or `kNoSlot`.
int findCityAt(int x, int y);
int findRuinAt(int x, int y);

// The slot of the site that a king would reach in the fewest moves: the first of equals, and
// `kNoSlot` when there is none.
int nearestCity(int x, int y);
int nearestRuin(int x, int y);

// The slot of a side's capital, or `kNoSlot`.
int capitalOf(int side);

// The signposts row by row, and the index of the nearest among them or `kNoSlot`.
std::vector<Point> signSquares();
int signIndexAt(int x, int y);

// A nameless neutral city or a nameless ruin in the next slot. There must be one left.
void addCity(int x, int y);
void addRuin(int x, int y);

// If a site covers the square, it goes and leaves the tool's first tile (a ruin leaves plain).
// Returns whether there was one.
bool removeCityAt(int x, int y, Tool tool);
bool removeRuinAt(int x, int y);

// Close the gaps that freed slots have left, and count again.
void compactCities();
void compactRuins();

// Marks every slot beyond the counts as free, with empty texts.
void freeUnusedSlots();

bool produces(const CITYREC& city, int type);

// Takes the type out if it is there, else puts it into the first empty slot, if there is one.
void toggleProduction(CITYREC& city, int type);

// Takes an army type out of a city's production. Only the types behind it move forward.
void removeProduction(CITYREC& city, int type);

}  // namespace builder
