// The commands of the Random menu.
#pragma once

#include "scenario_builder/model/generator.h"

namespace builder {

// Runs `work` with the words of the data file. Without a whole file it only tells the user.
void withGenerator(const std::function<void(const Generator&)>& work);

void randomCitiesCommand(Sites which);
void randomRuinsCommand(Sites which);
void randomSignsCommand(Sites which);

}  // namespace builder
