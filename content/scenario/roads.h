#pragma once

#include "scenario_builder/model/records.h"

namespace content {

// The square before a city's gate, where its roads begin.
inline Point gateOf(const builder::CITYREC& city) { return {city.x, city.y + 2}; }

// The sides of a square that its road reaches.
int linksOf(Point square);

// Joins each city to its neighbours, except across the sea. Smoothing has yet to shape the roads
// and to turn their river crossings into bridges.
void layRoads();

// After smoothing, which takes no city for a road: leads the roads up to the walls.
void joinGates();

}  // namespace content
