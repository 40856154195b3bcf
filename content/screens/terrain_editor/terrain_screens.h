#pragma once

#include "content/toolkit/resources.h"

namespace content::terrain_screens {

void addMainScreen(Resources& resources);
void addNames(Resources& resources);
void addSettings(Resources& resources);
void addStrategicColours(Resources& resources);
void addColourScheme(Resources& resources);

// The labelled grid on which tiles are exported.
Canvas emptySheet();

}  // namespace content::terrain_screens
