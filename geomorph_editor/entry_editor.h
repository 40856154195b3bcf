// The block editor and the two edge editors, which are one dialog in three layouts.
#pragma once

namespace geomorph {

// Changes go straight into the open library.
void initBlock();
void initHoriz();
void initVert();

}  // namespace geomorph
