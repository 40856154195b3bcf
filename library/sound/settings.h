// The first line of SOUND.DAT, which the sound set-up writes and the library reads.
#pragma once

#include <sstream>
#include <string>
#include <string_view>

#include "platform/base/text.h"

constexpr std::string_view kSoundSettingsFile = "SOUND.DAT";
constexpr std::string_view kSoundFolder = "SOUND\\";
constexpr std::string_view kMusicLoaderFile = "MIDPAK.COM";
constexpr std::string_view kMusicAdapterFile = "MIDPAK.AD";

// In place of a driver's name.
constexpr std::string_view kNoSound = "NO_SOUND";
constexpr std::string_view kSpeakerDriver = "IBMBAK.COM";

// A piece of music has one file for each type, with the type's letter in front of its name.
enum MusicType : int { kMusicFm, kMusicModule, kMusicGeneralMidi, kMusicExtendedMidi, kMusicTypes };

constexpr char musicLetter(int type) {
    return type >= 0 && type < kMusicTypes ? "smgr"[type] : 's';
}

struct SoundSettings {
    std::string effectsDriver;
    std::string musicDriver;
    int speech = 0;
    int sixteenBit = 0;
    int musicType = kMusicFm;
};

inline std::string soundSettingsLine(const SoundSettings& settings) {
    return strf("%s %s %d %d %d\r\n", settings.effectsDriver, settings.musicDriver, settings.speech,
                settings.sixteenBit, settings.musicType);
}

// Reads the start of the file's text. What it lacks stays empty or 0.
inline SoundSettings parseSoundSettings(std::string_view text) {
    constexpr int kLongestLine = 80;
    std::istringstream line{std::string(text.substr(0, kLongestLine))};
    SoundSettings settings;
    line >> settings.effectsDriver >> settings.musicDriver >> settings.speech >>
        settings.sixteenBit >> settings.musicType;
    return settings;
}
