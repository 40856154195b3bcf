// The choice of sound cards: how it is kept in SOUND.DAT and the driver files, and tried out.
#pragma once

#include <optional>
#include <span>

#include "installer/sound_cards.h"

namespace installer {

// The values that the set-up offers.
constexpr int kPorts[] = {0x200, 0x210, 0x220, 0x230, 0x240, 0x250, 0x260};
constexpr int kIrqs[] = {2, 3, 5, 7, 9, 10, 11, 12, 13, 14, 15, 16};
constexpr int kDmas[] = {0, 1, 2, 3, 4, 5};
constexpr int kMidiPorts[] = {0x300, 0x310, 0x320, 0x330, 0x340, 0x350};

// -1 for a value that the list lacks.
int indexIn(std::span<const int> values, int value);

constexpr std::string_view kTestSample = "INST\\TEST.8SN";
constexpr int kTestSampleRate = 11025;
inline std::string testSong(int musicType) {
    return upperCase(strf("INST\\%cTEST.XMI", musicLetter(musicType)));
}

// Without SOUND.DAT, no effects and no music.
SOUNDFILE readSoundFile();

// Saves the choice and runs the card's own set-up, if it has one. False when SOUND.DAT or a driver
// file that is there could not be written.
[[nodiscard]] bool writeSoundFile(const SOUNDFILE& snd);

// Take a row of the tables with its usual settings, or with those that a probe of the card finds.
void chooseEffectsCard(SOUNDFILE& snd, int row);
void chooseMusicCard(SOUNDFILE& snd, int row);

// The two lines that say why a test could not be played.
struct TestFailure {
    std::string_view line1;
    std::string_view line2;
};

// Both return when the sound is over. The effects driver keeps the settings that were tried.
std::optional<TestFailure> testFX(const SOUNDFILE& snd);
std::optional<TestFailure> testMusic(const SOUNDFILE& snd);

}  // namespace installer
