#pragma once

namespace builder {

// The Description command: edits the scenario's title and five lines, which OK writes.
void editScenarioInfo();

}  // namespace builder
