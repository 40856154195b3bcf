// The signs editor, and the current scenario's sign file.
#pragma once

#include "scenario_builder/files/scenario_files.h"
#include "scenario_builder/model/signs.h"

namespace builder {

// Shows the signpost nearest to a square, opening the editor unless it is open.
void editSigns(int x, int y);

Bytes readSignFile();
[[nodiscard]] FailedFile writeSigns(const SignTable& table);

// Tells the user that there is no scenario to keep the messages in.
void refuseSigns();

}  // namespace builder
