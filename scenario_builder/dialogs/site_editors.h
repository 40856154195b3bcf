// The editors of cities and of ruins. What they change is in the scenario at once.
#pragma once

namespace builder {

// Show the site nearest to a square, opening the editor unless it is open.
void initCityEdit(int x, int y);
void initRuinEdit(int x, int y);

}  // namespace builder
