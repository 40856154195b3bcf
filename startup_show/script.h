// What the show expects of its data: resource ids, file names and places on the screen.
#pragma once

#include <string_view>

#include "platform/base/geometry.h"

namespace show {

constexpr std::string_view kFolder = "QKDS\\";
constexpr std::string_view kResourceFile = "QKDS\\QKDS.FGI";

// The path kind of the files that lie with the animations.
constexpr int kAnimationFolder = 1;

constexpr int kMusic = 2;

enum PaletteId : int { kTitleDim = 1, kTitleLit, kBlackPalette, kHallPalette };

enum SoundId : int {
    kSoundKnell = 1,
    kSoundAlarm,
    kSoundWind,
    kSoundThunder,
    kSoundRoar,
    kSoundMuster,
    kSoundFirstOmen,
    kSoundSecondOmen,
    kSoundArms,
    kSoundLastOmen,
};

// A picture too large for one bitmap: its bands have ids from `firstId` on, from top to bottom.
struct BandedPicture {
    int firstId;
    Rect area;
    int bandHeight;

    constexpr int bandCount() const { return (area.h + bandHeight - 1) / bandHeight; }
    constexpr Rect band(int index) const {
        return Rect{area.x, area.y + index * bandHeight, area.w, bandHeight}.clippedTo(area);
    }
};

constexpr BandedPicture kTitlePicture{1, {0, 0, 640, 480}, 100};
constexpr BandedPicture kHallPicture{6, {0, 0, 640, 480}, 100};
constexpr BandedPicture kOverlayA{11, {165, 24, 310, 432}, 200};
constexpr BandedPicture kOverlayB{14, {185, 111, 270, 338}, 200};

// A flare of light: the beacon at Ostmere, the lamp of the isle and the Bane's mountain.
constexpr int kStamp = 16;
constexpr int kStampSize = 32;
constexpr Point kOstmereStamp{253, 358};
constexpr Point kIsleStamp{173, 207};
constexpr Point kBaneStamp{372, 229};

constexpr std::string_view kTitleFlic = "TITLE.FLC";
constexpr std::string_view kOstmereFlic = "OSTMERE.FLI";
constexpr std::string_view kIceFlic = "ICE.FLI";
constexpr std::string_view kIsleFlic = "ISLE.FLI";
constexpr std::string_view kBaneFlic = "BANE.FLI";
constexpr std::string_view kQuenmarkFlic = "QUENMARK.FLI";
constexpr std::string_view kCreditsFlic = "CREDITS.FLI";

constexpr Point kTitleFlicPlace{160, 64};
constexpr Point kScenePlace{160, 198};

// The isle's and the Bane's animations stand still at this frame, with the stamp on it.
constexpr int kStampedFrame = 20;

}  // namespace show
