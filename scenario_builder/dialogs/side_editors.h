// The Sides and Capitals commands. What they change is in the scenario at once.
#pragma once

namespace builder {

// Which sides are in play, their names and their gold.
void editSides();

// Gives the chosen side the city that is clicked on the overview.
void editCapitals();

}  // namespace builder
