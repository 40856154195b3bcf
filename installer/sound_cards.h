// The cards that the sound set-up offers, and the SOUND.DAT that a choice of them gives.
#pragma once

#include <iterator>

#include "library/sound/settings.h"

namespace installer {

struct FX {
    std::string_view Name;
    std::string_view Driver;
    bool Is16Bit;
    bool IsSpeech;
    bool IsSoundBlaster;  // the card is probed for its settings
    bool IsGravis;        // the card has a set-up program of its own
    int Port;             // 0: the driver takes no port, IRQ or DMA
    int IRQ;
    int DMA;
};

constexpr FX fx[] = {
    {"No Sound FX", kNoSound, 0, 0, 0, 0, 0, 0, 0},
    {"PC Speaker", kSpeakerDriver, 0, 0, 0, 0, 0, 0, 0},
    {"Adlib Gold", "ADLIBG.COM", 0, 1, 0, 0, 0, 0, 0},
    {"Sound Blaster", "SBLASTER.COM", 0, 1, 1, 0, 0x220, 7, 1},
    {"Sound Blaster Clone", "SBCLONE.COM", 0, 1, 1, 0, 0x220, 7, 1},
    {"Sound Blaster Pro", "SBPRO.COM", 0, 1, 1, 0, 0x220, 5, 1},
    {"Sound Blaster 16", "SB16.COM", 1, 1, 1, 0, 0x220, 5, 1},
    {"Sound Blaster AWE32", "SBAWE32.COM", 1, 1, 1, 0, 0x220, 5, 1},
    {"Pro Audio Spectrum", "PAUDIO.COM", 0, 1, 0, 0, 0, 0, 0},
    {"Pro Audio Spectrum 16", "PAS16.COM", 1, 1, 0, 0, 0, 0, 0},
    {"Windows Sound System", "SNDSYS.COM", 0, 1, 0, 0, 0, 0, 0},
    {"Gravis Ultrasound", "GF166.COM", 0, 1, 0, 1, 0, 0, 0},
    {"Turtle Beach Multisound", "MULTISND.COM", 1, 1, 0, 0, 0, 0, 0},
};
constexpr int numFx = std::size(fx);

struct MUSIC {
    std::string_view Name;
    std::string_view Driver;
    MusicType Type;
    bool IsSoundBlaster;
    bool IsGravis;
    int MidiPort;  // 0: none is used
};

constexpr MUSIC music[] = {
    {"No Music", kNoSound, kMusicFm, 0, 0, 0},
    {"Adlib", "ADLIB.ADV", kMusicFm, 0, 0, 0},
    {"Adlib Gold", "ADLIBG.ADV", kMusicFm, 0, 0, 0},
    {"Sound Blaster", "SBFM.ADV", kMusicFm, 1, 0, 0},
    {"Sound Blaster Pro I (Yamaha)", "SBP1FM.ADV", kMusicFm, 1, 0, 0},
    {"Sound Blaster Pro II (OPL3)", "SBP2FM.ADV", kMusicFm, 1, 0, 0},
    {"Sound Blaster 16", "SB16.ADV", kMusicFm, 1, 0, 0},
    {"Sound Blaster AWE32", "SBAWE32.ADV", kMusicGeneralMidi, 1, 0, 0},
    {"Wave Blaster", "GENMIDIW.ADV", kMusicGeneralMidi, 1, 0, 0x330},
    {"Windows Sound System", "WSS.ADV", kMusicFm, 0, 0, 0},
    {"Pro Audio Spectrum", "PASFM.ADV", kMusicFm, 0, 0, 0},
    {"Pro Audio Spectrum 16", "PASOPL.ADV", kMusicFm, 0, 0, 0},
    {"Gravis Ultrasound", "GF1MIDI.ADV", kMusicGeneralMidi, 0, 1, 0},
    {"Turtle Beach Multisound", "MULTISND.ADV", kMusicGeneralMidi, 0, 0, 0},
    {"Turtle Beach Maui", "GENMIDIM.ADV", kMusicGeneralMidi, 0, 0, 0x330},
    {"Roland MT32/LAPC1", "MT32MPU.ADV", kMusicModule, 0, 0, 0x330},
    {"Roland Sound Canvas", "SC32MPU.ADV", kMusicExtendedMidi, 0, 0, 0x330},
    {"General Midi + MPU-401", "GENMIDI.ADV", kMusicGeneralMidi, 0, 0, 0x330},
};
constexpr int numMusic = std::size(music);

// In the music loader's file, for a card that uses no MIDI port.
constexpr int kNoMidiPort = -1;

struct SOUNDFILE {
    int FXIndex = 0;
    int MusicIndex = 0;
    int SpeechOn = 0;
    int MidiPort = 0;
    int Port = 0;
    int IRQ = 0;
    int DMA = 0;
};

// What a ready-made installation starts with. Every card plays through the host alike.
constexpr SOUNDFILE kUsualSound{6, 17, 1, 0x330, 0x220, 5, 1};

// The five lines of SOUND.DAT.
inline std::string soundFileText(const SOUNDFILE& choice) {
    const FX& effects = fx[choice.FXIndex];
    const MUSIC& tunes = music[choice.MusicIndex];
    return soundSettingsLine({std::string(effects.Driver), std::string(tunes.Driver),
                              choice.SpeechOn, effects.Is16Bit, tunes.Type}) +
           strf("%s\r\n%s\r\n", effects.Name, tunes.Name) +
           (effects.Port != 0
                ? strf("Port: %x  IRQ: %d  DMA: %d\r\n", choice.Port, choice.IRQ, choice.DMA)
                : "No Port or IRQ data required\r\n") +
           (tunes.MidiPort != 0 ? strf("Midi Port: %x\r\n", choice.MidiPort)
                                : "No Midi Port data required\r\n");
}

}  // namespace installer
