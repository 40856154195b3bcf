/*
 * Plays one piece of music at a time from a single buffer that is allocated at start-up. Playing
 * by id finds the resource, stops the old piece, reads the file for the chosen music type into the
 * buffer and registers it with the driver. Housekeeping restarts a looping piece once it has
 * ended.
 */
#include "platform/sound/music.h"

#include <array>
#include <cstdio>
#include <memory>
#include <new>

#include "library/core/resources.h"
#include "library/core/startup.h"
#include "library/files/file.h"
#include "library/sound/internal.h"
#include "library/sound/sound.h"

bool g_fMusic = true;
int g_midiVolume = kFullMusicVolume;

namespace {

constexpr int kNoMusic = 0;
constexpr int kVolumeChangeTime = 100;

using MusicBuffer = std::array<std::uint8_t, kMusicBufferSize>;

// Set once at start-up, this keeps `xMidiOn` from enabling music without a driver, while
// `g_fMusic` may change at run time.
bool l_musicOff = false;
char l_musicLetter = musicLetter(kMusicFm);
std::unique_ptr<MusicBuffer> l_musicBuffer;
int l_musicLength = 0;
int l_musicId = kNoMusic;
bool l_loop = false;

std::string musicFileName(std::string_view name) { return strf("%c%s.xmi", l_musicLetter, name); }

bool loadMusic(const xMUSIC& music) {
    if (g_pathnamefn != nullptr && music.pathKind != 0) {
        return xSndLoadMusic(g_pathnamefn(music.pathKind, musicFileName(music.name)), music.name);
    }
    // The letter belongs in front of the bare name, not the folder: with letter `s`, `TUNES\THEME`
    // becomes `TUNES\sTHEME.xmi`.
    const dos::PathParts parts = dos::splitPath(music.name);
    return xSndLoadMusic(parts.drive + parts.folder, parts.name);
}

}  // namespace

bool startMusic(const SoundSettings& settings) {
    if (settings.musicDriver == kNoSound) g_fMusic = false;
    l_musicOff = !g_fMusic;
    l_musicLetter = musicLetter(settings.musicType);
    if (l_musicOff) return true;
    if (!LoadMidPak(driverPath(kMusicLoaderFile), driverPath(settings.musicDriver),
                    driverPath(kMusicAdapterFile)) ||
        !InitMidPak()) {
        UnLoadMidPak();
        return false;
    }
    l_musicBuffer.reset(new (std::nothrow) MusicBuffer);
    if (!l_musicBuffer) std::printf("No memory for music buffer\n");
    return l_musicBuffer != nullptr;
}

void endMusic() {
    xStopMidi();
    // The driver goes before the buffer is freed, since it was given a view of that buffer.
    UnLoadMidPak();
    l_musicBuffer.reset();
    l_musicLength = 0;
}

void serviceMusic() {
    if (!l_loop) return;
    // A failed restart leaves `l_loop` false, so it is not tried again at every turn.
    if (!xSndIsMusicPlaying()) xSndPlayMusic(0, true);
    wakeForSound();
}

bool xPlayMidi(int musicId) { return xPlayMidiSequence(musicId, 0); }

bool xPlayMidiSequence(int musicId, int sequence) {
    // The id stays set after a piece has ended by itself, so playing it again needs `xStopMidi`
    // first.
    if (!g_fMusic || musicId == l_musicId) return true;
    const auto music = xGetResource<xMUSIC>(kResMusic, musicId);
    if (!music) return false;
    // The stop follows the lookup, so an unknown id leaves the old music playing, and precedes the
    // load, which overwrites the buffer in use.
    xStopMidi();
    if (!loadMusic(*music) || !xSndPlayMusic(sequence, music->loop != 0)) return false;
    l_musicId = musicId;
    return true;
}

void xStopMidi() {
    xSndStopMusic();
    l_musicId = kNoMusic;
}

bool xSegueMidiSequence(int musicId, int sequence) {
    xMidiWaitTrigger();
    return xPlayMidiSequence(musicId, sequence);
}

bool xSegueSequence(int sequence) {
    if (xSndIsMusicPlaying()) SegueSequence(sequence, kAnyTrigger);
    return true;
}

void xMidiWaitTrigger() {
    // Triggers passed earlier must not end this wait.
    ResetCallbackCounter();
    while (ReportCallbackTrigger() == 0 && xSndIsMusicPlaying()) awaitSound();
}

void xMidiAlterVolume(int volume, int milliseconds) {
    // With `g_midiVolume` at 200, a request for 255 sets 200.
    if (g_fMusic) SetRelativeVolume(std::min(volume, g_midiVolume), milliseconds);
}

void xMidiVolume(int volume) {
    if (!g_fMusic) return;
    g_midiVolume = volume;
    SetRelativeVolume(volume, kVolumeChangeTime);
}

bool xIsMidiOn() { return xSndIsMusicPlaying(); }
bool xSndIsMusicPlaying() { return g_fMusic && SequenceStatus() == kSequencePlaying; }

void xMidiOn() {
    if (!l_musicOff) g_fMusic = true;
}

void xMidiOff() {
    xSndStopMusic();
    g_fMusic = false;
}

bool xSndLoadMusic(std::string_view folder, std::string_view name) {
    const xFile file(std::string(folder) + musicFileName(name));
    if (!file || !l_musicBuffer) return false;
    // A negative result becomes 0, as `first` in `xSndPlayMusic` needs a valid length.
    l_musicLength = std::max(0, xFileRead(file.handle(), *l_musicBuffer));
    return true;
}

bool xSndPlayMusic(int sequence, bool loop) {
    xSndStopMusic();
    if (!g_fMusic || !l_musicBuffer) return false;
    const ByteView file = ByteView(*l_musicBuffer).first(l_musicLength);
    if (!RegisterXmidi(file) || !PlaySequence(sequence)) return false;
    l_loop = loop;
    return true;
}

void xSndStopMusic() {
    MidiStop();
    l_loop = false;
}
