#pragma once

#include "scenario_builder/ids/main_screen.h"

namespace builder {

// Carries out an item of the main screen's menu.
void menuCommand(Command command);

}  // namespace builder
