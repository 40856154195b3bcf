// What people have added to the land of `builder::gScenario`.
#pragma once

#include "scenario_builder/model/generator.h"

namespace content {

// The capitals, and for each side as many free cities that lie nearer to its capital than to any
// other. They have no names yet.
void foundCities();

// These need the roads, and come after the last smoothing.
void addPorts();
void addRuins();
builder::SignTable addSigns();

// The famous places get their stories and the others the generator's, without a name twice.
void nameSites(const builder::Generator& generator);

}  // namespace content
