// What the sound module's start-up and housekeeping need of its two halves.
#pragma once

#include "library/sound/settings.h"

// Each loads and starts its driver, unless the settings switch it off.
bool startEffects(const SoundSettings& settings);
bool startMusic(const SoundSettings& settings);

void endEffects();
void endMusic();

void serviceEffects();
void serviceMusic();

// A driver's file in the SOUND folder, or else in the current folder.
std::string driverPath(std::string_view name);

// One turn of a loop that waits for sound: runs the system task, then rests.
void awaitSound();

// Asks for housekeeping soon enough that no half of the mixer's output is missed.
void wakeForSound();
