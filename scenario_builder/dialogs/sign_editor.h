// The signs editor, and the current scenario's sign file.
#pragma once

#include "scenario_builder/files/scenario_files.h"
#include "scenario_builder/model/signs.h"

namespace builder {

// Shows the signpost nearest to a square, opening the editor unless it is open.
void editSigns(int x, int y);

// Nothing, after a message, when it cannot be read.
std::optional<Bytes> readSignFile();

// A square's message; empty lines when the file or the record is not to be had.
SIGNREC readSignText(int x, int y);

[[nodiscard]] FailedFile writeSigns(const SignTable& table);

// Tells the user that there is no scenario to keep the messages in.
void refuseSigns();

}  // namespace builder
