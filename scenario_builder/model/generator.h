// Random names, texts and production for the sites of `gScenario`. Whatever the data holds, every
// text fits its field.
#pragma once

#include "scenario_builder/model/random_data.h"
#include "scenario_builder/model/scenario.h"
#include "scenario_builder/model/signs.h"

namespace builder {

struct Generator {
    const RANDOMFILE& data;
    Dice dice;
};

enum class Sites { Unnamed, All };

// A name, a description, an income and production from `gArmies`, to suit the city's surroundings.
void randomizeCity(const Generator& generator, int slot);
void randomizeCities(const Generator& generator, Sites which);

// A name and a description for a ruin or a temple.
void randomizeRuin(const Generator& generator, int slot);
void randomizeRuins(const Generator& generator, Sites which);

// Mostly the way to the nearest city, else a fixed message: always the first for a single sign,
// and each of them once for a table.
void randomSignText(const Generator& generator, SIGNREC& sign);
void randomSignTexts(const Generator& generator, SignTable& table, Sites which);

}  // namespace builder
