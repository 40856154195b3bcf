#pragma once

namespace builder {

// The Properties command. The picture, the lock and the terrain set change at once; the names are
// written by the next Save.
void editScenarioProperties();

// Lets the user choose the scenario's terrain set, which a lock does not prevent.
void useTerrainSet(bool fromProperties);

}  // namespace builder
