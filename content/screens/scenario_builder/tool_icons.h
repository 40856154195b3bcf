// The painting tools as they appear on buttons.
#pragma once

#include "content/theme/theme.h"
#include "scenario_builder/model/tools.h"

namespace content::builder_screens {

std::string_view toolName(builder::Tool tool);

// A sample of what the tool paints, at most a tile in size, above its name.
ButtonLook toolLook(builder::Tool tool, int iconWidth, int iconHeight);

}  // namespace content::builder_screens
