// The start-up show: a title, the tale of the realm and the credits.
#pragma once

#include <optional>

#include "library/core/program.h"

namespace show {

// Whether the animations lie on a disc rather than in the game folder, and its drive or 0.
extern bool gHasCDRom;
extern char gCDRomDrive;

int run(const Arguments& arguments);

// The folder of the animations, with its backslash: in the game folder, else on a CD, else on a
// removable disk.
std::optional<std::string> findAnimationPath();

}  // namespace show
