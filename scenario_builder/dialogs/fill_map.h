#pragma once

namespace builder {

// The Fill command: asks for a terrain and an area, and sets the one to the other.
void fillMapDialog();

}  // namespace builder
