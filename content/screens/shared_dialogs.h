#pragma once

#include "common/dialog_ids.h"
#include "content/theme/theme.h"

namespace content {

// What the installer and the two editors all need: the theme, the hand and busy pointers, and
// those of the standard dialogs that the program has.
void addSharedResources(Resources& resources, const common::SharedDialogs& dialogs,
                        const Skin& skin = kDarkSkin);

}  // namespace content
