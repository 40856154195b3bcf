// What a new scenario starts from.
#pragma once

#include "content/toolkit/medium.h"
#include "scenario_builder/model/list_files.h"

namespace content {

// Makes `builder::gScenario` a new scenario: open sea, eight named sides without capitals, the
// standard tile classes and the default monsters.
void startNewScenario();

builder::ItemList standardItems();

// Men (flag 0) and women (flag 1) by turns.
builder::HeroNames heroNames(int side);

// The default picture of a scenario, 264 x 225.
Canvas scenarioPicture();

// NEWSCEN.*, SCENARIO.PCX, USER.DAT and the hero names.
void makeTemplates(const Medium& medium);

// RANDOM.DAT.
void makeRandomData(const Medium& medium);

}  // namespace content
