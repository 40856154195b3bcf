#pragma once

#include "content/toolkit/canvas.h"

namespace content {

constexpr int kCastleSize = 80;
constexpr int kWatchtowerSize = 40;

Canvas castle(int side);
Canvas razedCastle(int side);
Canvas watchtower(int side);

// The city that is nobody's capital.
Canvas freeTown();

}  // namespace content
