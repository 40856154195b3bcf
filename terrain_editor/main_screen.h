#pragma once

namespace terrain {

// 0 or an error number.
int initMain();

// Shows the current set anew. No dialog may be open.
void drawMain();

}  // namespace terrain
