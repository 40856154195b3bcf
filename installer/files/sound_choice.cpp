/*
 * Turns a sound choice into file contents and back, and plays it as a test. A card is a row number
 * in `fx` or `music`; the row gives the usual settings, and words stored in the driver files may
 * replace them on reading. Saving and testing both patch those files, since the drivers find their
 * port, IRQ and DMA there. The tests patch first and load afterwards, and each leaves its
 * unloading to an `AtExit`, so every return path runs it.
 */
#include "installer/files/sound_choice.h"

#include "installer/files/loaded_file.h"
#include "library/core/events.h"
#include "library/core/timer.h"
#include "platform/dos/commands.h"
#include "platform/sound/detection.h"
#include "platform/sound/digital.h"
#include "platform/sound/driver_file.h"
#include "platform/sound/music.h"

namespace installer {
namespace {

constexpr int kProbedDma = 1;
constexpr int kSongTicks = 200;
constexpr int kFadeTicks = 20;
constexpr int kFadeMilliseconds = 2000;

constexpr std::string_view kTryAnother = "Try a different configuration";
// The first line of a failure whose second line finishes the sentence, as in "Insufficient DOS
// memory to" and "test sound".
constexpr std::string_view kNoMemory = "Insufficient DOS memory to";

// Runs a step at the end of its scope, also when closing the window ends that early.
template <class Step>
struct AtExit {
    Step step;
    ~AtExit() { step(); }
};
// Takes the step by value, so a plain function name such as `UnLoadDigPak` becomes a function
// pointer that the struct can hold.
template <class Step>
AtExit(Step) -> AtExit<Step>;

std::string driverPath(std::string_view name) { return strf("%s%s", kSoundFolder, name); }

// --- The settings inside the driver files ---

// One of the words, counting from 0. Nothing when the file is missing or ends before it.
std::optional<int> readFileValue(std::string_view driver, int word) {
    const Bytes file = xFileLoad(driverPath(driver)).value_or(Bytes());
    // The words lie back to back: word 2, the DMA, starts 4 bytes after the offset.
    return recordAt<Int16>(file, kDriverSettingsOffset + word * sizeof(Int16));
}

// A driver that is missing is passed over.
bool writeFileValues(std::string_view driver, std::initializer_list<Int16> values) {
    std::optional<Bytes> file = xFileLoad(driverPath(driver));
    if (!file) return true;
    // Grows a file that is too short for the words and never cuts one that is longer.
    file->resize(std::max(file->size(), kDriverSettingsOffset + values.size() * sizeof(Int16)));
    auto at = file->begin() + kDriverSettingsOffset;
    for (const Int16& value : values) at = std::ranges::copy(bytesOf(value), at).out;
    return xFileSave(driverPath(driver), *file);
}

// A stored value that the set-up does not offer is ignored. With 0x280 in the file, which `kPorts`
// lacks, a Sound Blaster keeps the 0x220 of its row.
void takeIfListed(int& setting, std::span<const int> values, std::optional<int> stored) {
    if (stored && indexIn(values, *stored) >= 0) setting = *stored;
}

// A row with port 0 has no settings to store, so its driver file is left untouched and that counts
// as success.
bool patchEffectsDriver(const SOUNDFILE& snd) {
    const FX& card = fx[snd.FXIndex];
    return card.Port == 0 || writeFileValues(card.Driver, {snd.Port, snd.IRQ, snd.DMA});
}

bool patchMusicLoader(const SOUNDFILE& snd) {
    // The table row decides, not `snd.MidiPort`. Adlib writes -1 to the loader, and Wave Blaster
    // writes the chosen port.
    const bool usesPort = music[snd.MusicIndex].MidiPort != 0;
    return writeFileValues(kMusicLoaderFile, {usesPort ? snd.MidiPort : kNoMidiPort});
}

// --- The cards ---

// The first row, which is silence, for a driver that no card has.
template <class Card, std::size_t N>
int rowOfDriver(const Card (&cards)[N], std::string_view driver) {
    // The tables spell their file names in capitals, so a name saved in small letters is found
    // too.
    const Card* card = std::ranges::find(cards, upperCase(driver), &Card::Driver);
    return card == std::end(cards) ? 0 : static_cast<int>(card - cards);
}

// Leaves `SpeechOn` alone, so that `readSoundFile` keeps the saved switch; `chooseEffectsCard`
// sets it separately.
void takeEffectsRow(SOUNDFILE& snd, int row) {
    snd.FXIndex = row;
    snd.Port = fx[row].Port;
    snd.IRQ = fx[row].IRQ;
    snd.DMA = fx[row].DMA;
}

void DetectSB(int& port, int& irq, int& dma) {
    // When either scan fails, all three settings keep what the caller put there, which is the
    // row's usual values.
    if (!sbc_scan_card() || !sbc_scan_int()) return;
    port = ct_io_addx;
    irq = ct_int_num;
    dma = kProbedDma;
}

}  // namespace

int indexIn(std::span<const int> values, int value) {
    const auto found = std::ranges::find(values, value);
    return found == values.end() ? -1 : static_cast<int>(found - values.begin());
}

SOUNDFILE readSoundFile() {
    const SoundSettings saved =
        parseSoundSettings(bytesText(xFileLoad(kSoundSettingsFile).value_or(Bytes())));
    SOUNDFILE snd{.SpeechOn = saved.speech};
    // The rows come first: they name the driver file to read below and supply the values that stay
    // when it holds nothing usable.
    takeEffectsRow(snd, rowOfDriver(fx, saved.effectsDriver));
    chooseMusicCard(snd, rowOfDriver(music, saved.musicDriver));
    if (snd.Port != 0) {
        const std::string_view driver = fx[snd.FXIndex].Driver;
        takeIfListed(snd.Port, kPorts, readFileValue(driver, 0));
        takeIfListed(snd.IRQ, kIrqs, readFileValue(driver, 1));
        takeIfListed(snd.DMA, kDmas, readFileValue(driver, 2));
    }
    // The loader may still hold -1 from a card without a MIDI port. `kMidiPorts` lacks it, so the
    // row's port stands.
    if (snd.MidiPort != 0)
        takeIfListed(snd.MidiPort, kMidiPorts, readFileValue(kMusicLoaderFile, 0));
    return snd;
}

bool writeSoundFile(const SOUNDFILE& snd) {
    // Each result is kept in a variable before they are combined, so a failed write does not stop
    // the later ones.
    const bool saved = xFileSaveText(kSoundSettingsFile, soundFileText(snd));
    const bool effectsPatched = patchEffectsDriver(snd);
    const bool loaderPatched = patchMusicLoader(snd);
    // One Gravis card on either side is enough, and the program runs once even when both are. Its
    // outcome does not affect the result.
    if (fx[snd.FXIndex].IsGravis || music[snd.MusicIndex].IsGravis) {
        dos::runCommand({driverPath("GRAVIS")});
    }
    return saved && effectsPatched && loaderPatched;
}

void chooseEffectsCard(SOUNDFILE& snd, int row) {
    takeEffectsRow(snd, row);
    snd.SpeechOn = fx[row].IsSpeech;
    // Must follow `takeEffectsRow`, which would otherwise overwrite what the probe found.
    if (fx[row].IsSoundBlaster) DetectSB(snd.Port, snd.IRQ, snd.DMA);
}

void chooseMusicCard(SOUNDFILE& snd, int row) {
    snd.MusicIndex = row;
    snd.MidiPort = music[row].MidiPort;
}

std::optional<TestFailure> testFX(const SOUNDFILE& snd) {
    // The driver is loaded from its file, so the settings have to be in there before `LoadDigPak`.
    patchEffectsDriver(snd);
    // The driver reads both of these until it is unloaded.
    const LoadedFile sample(kTestSample);
    DriverWord playing = 0;

    // Declared after `sample` and `playing` and therefore destroyed before them: the driver is
    // gone by the time they are.
    const AtExit unload{UnLoadDigPak};
    if (!LoadDigPak(driverPath(fx[snd.FXIndex].Driver))) {
        return TestFailure{"Unable to load driver", kTryAnother};
    }
    if (!InitDigPak()) return TestFailure{"Unable to init driver", kTryAnother};
    if (sample.unreadable()) return TestFailure{"Unable to load sound effect"};
    if (sample.outOfMemory()) return TestFailure{kNoMemory, "test sound"};

    SetPlayMode(kEightBitMono);
    const ByteView bytes = sample.bytes();
    DigPlay({bytes.data(), static_cast<int>(bytes.size()), &playing, kTestSampleRate});
    // Ends when the sound is over, or when `xSleep` reports that the program is closing.
    while (SoundStatus() != 0 && xSleep(host::kTick)) {
    }
    return std::nullopt;
}

std::optional<TestFailure> testMusic(const SOUNDFILE& snd) {
    const MUSIC& card = music[snd.MusicIndex];
    // The loader's old word is read as this object is built, so it must stand before
    // `patchMusicLoader`. On leaving, the driver is unloaded and the word put back; if none could
    // be read, nothing is written.
    const AtExit restore{[kept = readFileValue(kMusicLoaderFile, 0)] {
        UnLoadMidPak();
        if (kept) writeFileValues(kMusicLoaderFile, {*kept});
    }};
    patchMusicLoader(snd);
    if (!LoadMidPak(driverPath(kMusicLoaderFile), driverPath(card.Driver),
                    driverPath(kMusicAdapterFile))) {
        return TestFailure{"Unable to load sound driver", kTryAnother};
    }
    if (!InitMidPak()) return TestFailure{"Unable to init sound driver", kTryAnother};

    const LoadedFile song(testSong(card.Type));
    if (song.unreadable()) return TestFailure{"Unable to read song data"};
    if (song.outOfMemory()) return TestFailure{kNoMemory, "test music"};
    if (!RegisterXmidi(song.bytes())) return TestFailure{"Error attempting to play song"};

    PlaySequence(0);
    xWait(kSongTicks);
    // Fades to silence; the wait that follows lets the fade be heard before `MidiStop` ends the
    // song.
    SetRelativeVolume(0, kFadeMilliseconds);
    xWait(kFadeTicks);
    MidiStop();
    return std::nullopt;
}

}  // namespace installer
