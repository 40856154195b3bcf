#pragma once

namespace builder {

// The Monsters command: edits a copy of their names and strengths, which OK puts into the scenario.
void editMonsters();

}  // namespace builder
