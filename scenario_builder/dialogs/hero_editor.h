#pragma once

namespace builder {

// The Hero Names command: edits the list of one side after another, and writes those that were
// changed when it closes.
void editHeroNames();

}  // namespace builder
