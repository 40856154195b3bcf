// The scenario builder's resources: DATA\QKSCEN.FGI and its pictures in PICTS.
#pragma once

#include "content/toolkit/resources.h"

namespace content {

void makeBuilderResources(const Medium& medium);

namespace builder_screens {

// Each adds one or a few dialogs, with the pictures that only they use.
void addBoxes(Resources& resources);
void addFillMap(Resources& resources);

}  // namespace builder_screens
}  // namespace content
