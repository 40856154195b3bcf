// Music written as text, and the XMI files made of it.
#pragma once

#include <span>
#include <string_view>

#include "platform/sound/xmi.h"

namespace content {

// General MIDI programs.
enum Patch : int {
    kCelesta = 8,
    kContrabass = 43,
    kTremoloStrings = 44,
    kPizzicato = 45,
    kHarp = 46,
    kTimpani = 47,
    kStrings = 48,
    kSlowStrings = 49,
    kChoir = 52,
    kTrumpet = 56,
    kTrombone = 57,
    kFrenchHorn = 60,
    kOboe = 68,
    kFlute = 73,
};

// On this channel a key chooses a drum: C2 is the bass drum, D2 the snare, C#3 a cymbal.
constexpr int kDrumChannel = 9;

struct Instrument {
    int channel;
    int patch;
    int volume = 100;
    int pan = 64;
};

// One sequence. Times and lengths are in beats.
class Score {
public:
    explicit Score(double beatsPerMinute) : beatsPerMinute_(beatsPerMinute) {}

    // Writes a line of notes and gives the beat at which it ends. In "D4:2 F#4:.5 Bb4 r D3+A3:4"
    // a length holds until the next is given, "r" rests and "+" makes a chord. Bar lines "|" are
    // for the reader. The instrument is set up before its first note.
    double play(const Instrument& instrument, double beat, std::string_view notes,
                int velocity = 90, int transpose = 0);

    // One note by its MIDI key; middle C, "C4", is 60.
    void note(const Instrument& instrument, double beat, double length, int key, int velocity);

    // A controller, also those of the player: loops and trigger points.
    void control(int channel, double beat, int controller, int value);

    XmiSequence sequence() const;

private:
    int tickAt(double beat) const;
    void setUp(const Instrument& instrument);

    double beatsPerMinute_;
    std::vector<Instrument> instruments_;
    std::vector<XmiEvent> events_;
};

// The MIDI keys of a note or a chord, such as "D3+F#3+A3".
std::vector<int> keysOf(std::string_view chord);

Bytes xmiFile(std::span<const XmiSequence> sequences);
inline Bytes xmiFile(const Score& score) { return xmiFile({{score.sequence()}}); }

}  // namespace content
