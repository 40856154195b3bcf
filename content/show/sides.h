// The eight sides as the show presents them.
#pragma once

#include "content/sets/armies/figures.h"
#include "content/show/painting.h"
#include "content/theme/sides.h"

namespace content {

constexpr Ink kSideCloths[kSideCount] = {
    solid(0xE8E8F0), solid(0xF0C830), solid(0xE87820), solid(0xC82828),
    solid(0x409838), solid(0x3050C0), solid(0x48B8E0), solid(0x382848),
};

// An army figure in a side's colour, as it looks in the given light. It faces right.
inline Painting soldier(Figure figure, int side, Ink lighting) {
    return Painting(armyFigure(figure, kSideColours[side]), lighting);
}

}  // namespace content
