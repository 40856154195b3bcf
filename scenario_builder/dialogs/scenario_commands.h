// The commands that create, save, load and clear a scenario.
#pragma once

#include <string_view>

namespace builder {

void createScenarioCommand();
void saveScenarioCommand();
void saveScenarioAsCommand();
void clearScenarioCommand();

// One that is missing or damaged is refused with a message, and the current one stays.
void loadScenario(std::string_view name);

}  // namespace builder
