// The scenario builder's resources: DATA\QKSCEN.FGI and its pictures in PICTS.
#pragma once

#include "content/theme/theme.h"
#include "content/toolkit/resources.h"

namespace content {

void makeBuilderResources(const Medium& medium);

namespace builder_screens {

// What shows around a shield on a button: up, down, current and hovered.
constexpr int kShieldGrounds[] = {kSlate[8], kGold[7], kWhite, kBrightGold};

// The pictures that the code draws from and into, and the slots for those of the sets.
void addBitmaps(Resources& resources);

// With its menu and pointers.
void addMainScreen(Resources& resources);

// Each adds one or a few dialogs, with the pictures that only they use.
void addArmyEditor(Resources& resources);
void addBoxes(Resources& resources);
void addFillMap(Resources& resources);
void addInformation(Resources& resources);
void addLists(Resources& resources);
void addMapSketch(Resources& resources);
void addPictureEditors(Resources& resources);
void addProperties(Resources& resources);
void addRowEditors(Resources& resources);
void addSiteEditors(Resources& resources);

// The lines of System Information.
void writeTextFiles(const Medium& medium);

// The board of a signpost: that many planks, one above the other.
Canvas planks(int width, int height, int count);

}  // namespace builder_screens
}  // namespace content
