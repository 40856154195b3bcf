// What Valdren is built of, in the colours that the pixel editors offer.
#pragma once

#include "content/sets/cities/site.h"

namespace content::materials {

// Entry 0 of a list is the contour that Site draws around a piece where it covers another; entries
// 1 to 6 run from the dimmest tone to the brightest. No entry may be 0, which stands for an empty
// pixel.
constexpr Material kGranite{{33, 36, 37, 38, 40, 41, 44}, Grain::Bricks};
constexpr Material kFieldstone{{34, 37, 38, 39, 41, 43, 46}, Grain::Bricks};
constexpr Material kMarble{{36, 38, 39, 41, 44, 46, 255}, Grain::Bricks};
constexpr Material kSandstone{{108, 104, 102, 100, 98, 97, 96}, Grain::Bricks};
// The place in the list sets the brightness, not the size of the index: here 29 comes after 40.
constexpr Material kSeaStone{{16, 37, 38, 40, 29, 31, 47}, Grain::Bricks};
constexpr Material kBasalt{{1, 32, 34, 35, 36, 37, 39}, Grain::Bricks};
constexpr Material kIce{{14, 12, 10, 8, 6, 3, 255}};
constexpr Material kRock{{32, 34, 36, 37, 38, 39, 41}, Grain::Rough};
constexpr Material kPlaster{{108, 104, 101, 99, 97, 63, 255}};
constexpr Material kTimber{{111, 109, 107, 105, 103, 101, 99}, Grain::Logs};
constexpr Material kBirch{{109, 106, 103, 101, 99, 97, 96}, Grain::Logs};
constexpr Material kBark{{111, 109, 108, 106, 104, 102, 100}, Grain::Rough};

constexpr Material kSilverRoof{{18, 23, 25, 28, 30, 47, 255}};
constexpr Material kGoldRoof{{107, 103, 56, 58, 59, 60, 62}};
constexpr Material kOrangeHide{{48, 50, 120, 55, 56, 57, 58}, Grain::Ribs};
constexpr Material kRedTiles{{48, 49, 50, 51, 52, 53, 55}, Grain::Tiles};
constexpr Material kGreenShingles{{64, 66, 68, 70, 73, 76, 78}, Grain::Tiles};
constexpr Material kBlueRoof{{16, 17, 18, 20, 21, 23, 28}};
constexpr Material kCyanIce{{14, 13, 11, 10, 9, 7, 2}};
constexpr Material kBlackSlate{{1, 32, 33, 112, 113, 114, 116}, Grain::Tiles};
constexpr Material kGreySlate{{32, 34, 35, 36, 37, 38, 40}, Grain::Tiles};
constexpr Material kThatch{{108, 107, 105, 103, 102, 101, 98}};
// Entries 0 to 2 are equal, so the contour and the two dimmest tones merge, and the roof shows
// four colours in all.
constexpr Material kClayTiles{{109, 109, 109, 120, 120, 121, 123}};

// Flags and banners ask for tones 3 to 6 in full light; the lower entries serve the shade.
constexpr Material kWhiteCloth{{36, 40, 42, 44, 47, 255, 255}};
constexpr Material kGreyCloth{{34, 36, 37, 38, 39, 41, 43}};
constexpr Material kPurpleCloth{{1, 112, 113, 114, 115, 117, 119}};
constexpr Material kLeaves{{64, 64, 65, 66, 68, 70, 74}};

// Site::ground ignores the grain, so the materials for ground name none.
constexpr Material kEarth{{108, 106, 104, 102, 101, 100, 99}};
constexpr Material kSand{{104, 102, 100, 99, 98, 97, 96}};
constexpr Material kPaving{{35, 37, 38, 39, 40, 41, 43}};
constexpr Material kTurf{{64, 65, 66, 67, 68, 69, 70}};
constexpr Material kMoat{{14, 13, 12, 11, 10, 9, 7}};
constexpr Material kSnow{{12, 27, 29, 4, 3, 2, 255}};
constexpr Material kAsh{{1, 32, 33, 34, 35, 113, 114}};

}  // namespace content::materials
