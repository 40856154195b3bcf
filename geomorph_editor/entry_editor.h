// The block editor and the two edge editors, which are one dialog in three layouts.
#pragma once

#include "geomorph_editor/geomorphs.h"

namespace geomorph {

// Changes go straight into the library, which must outlive the dialog.
void initEditor(GEO& geo, Table table);

}  // namespace geomorph
