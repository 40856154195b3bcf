// Sound effects and music, by the ids of their resources. Whatever is missing is not heard, and
// nothing is reported.
#pragma once

#include <string_view>

#include "library/emm/emm.h"
#include "library/sound/mixer.h"
#include "library/sound/records.h"

extern bool g_fVoice;     // effects are on
extern bool g_fMusic;     // music is on
extern int g_fSpeech;     // as SOUND.DAT has it, for the programs
extern int g_midiVolume;  // the most that `xMidiAlterVolume` sets

// Starts the drivers that SOUND.DAT names, and the mixer. False when that file is missing or a
// driver fails.
bool xSndInit();
void xSndEnd();

// Feeds the mixer and the streams, lets go of finished effects and restarts looping music. It asks
// to be woken in time for its next turn, and may map a block.
void xSndHousekeep();

// --- Music ---

// True also when music is off, or this is the music in use, which is then left alone.
bool xPlayMidi(int musicId);
bool xPlayMidiSequence(int musicId, int sequence);
void xStopMidi();

// Changes over at the next trigger point: the first waits for it, the second returns at once.
bool xSegueMidiSequence(int musicId, int sequence);
bool xSegueSequence(int sequence);

// Runs the system task until the music passes a trigger point or ends.
void xMidiWaitTrigger();

// Volumes run up to 255.
void xMidiAlterVolume(int volume, int milliseconds);
void xMidiVolume(int volume);

// Both tell whether music is playing.
bool xIsMidiOn();
bool xSndIsMusicPlaying();

// What SOUND.DAT has switched off cannot be switched on.
void xMidiOn();
void xMidiOff();

// The steps of `xPlayMidiSequence`. Playing fails for a damaged file or a missing sequence.
bool xSndLoadMusic(std::string_view folder, std::string_view name);
bool xSndPlayMusic(int sequence, bool loop);
void xSndStopMusic();

// Has nothing to give back: the one music buffer lasts until `xSndEnd`.
inline void xSndUnloadMusic() {}

// --- Effects ---

void xDigiOn();
void xDigiOff();

// The block with the samples; 0 on failure, and for an effect so long that it must be streamed.
xMHANDLE xLoadDigi(int id);
void xUnloadDigi(int id);

// Loads the effect if need be. The second gives the channel, or `kNoChannel`.
void xPlayDigi(int id);
int xPlayDigiAs(int id, int frequency, int volume);

void xStopDigi(int id);
void xStopAllDigi();

// Whether any channel is active.
bool xIsDigiOn();

struct xCHANNEL {
    EffectState kind = EffectState::NotLoaded;  // the effect's state when it started
    bool active = false;
    int soundId = 0;
    int file = -1;
    xMHANDLE block = 0;
    int refill = 0;    // the offset of the half of a stream's window that was filled last
    int position = 0;  // the offset that the mixer reads next
};

xCHANNEL& xChannel(int channel);
