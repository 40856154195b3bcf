// The main screen's buttons, and the variant picker that can take the place of the tools.
#pragma once

#include "scenario_builder/model/tools.h"

namespace builder {

extern Tool gTool;
extern bool gInfoMode;     // a click on the view inspects instead of painting
extern int gVariantIndex;  // the entry of the tool's table that paints; 0 without the picker

void updateToolbar();

void selectTool(Tool tool);
void selectInfoMode();
void showVariantPicker(bool on);
bool variantPickerShown();

// Moves along the tool's table, if the picker is shown and there is such an entry.
void stepVariant(int step);

}  // namespace builder
