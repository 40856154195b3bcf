// The XMI music format: IFF chunks of MIDI events, in which a note carries its own length.
#pragma once

#include <optional>
#include <vector>

#include "platform/base/fields.h"

constexpr int kXmiTicksPerSecond = 120;
constexpr int kMidiChannels = 16;

// The high half of a status byte; the low half is the channel.
enum MidiCommand : int {
    kMidiNoteOff = 0x80,
    kMidiNoteOn = 0x90,
    kMidiKeyPressure = 0xA0,
    kMidiControl = 0xB0,
    kMidiProgram = 0xC0,
    kMidiChannelPressure = 0xD0,
    kMidiPitchBend = 0xE0,
    kMidiSystem = 0xF0,
};

constexpr int kMidiMeta = 0xFF;
constexpr int kMidiEndOfTrack = 0x2F;

enum MidiController : int {
    kControlVolume = 7,
    kControlPan = 10,
    kControlExpression = 11,
    kControlReverb = 91,
    kControlFirstForPlayer = 110,
    kControlLoopStart = 116,  // the value is the number of rounds, 0 for no end
    kControlLoopEnd = 117,    // a value below `kLoopAgain` leaves the loop
    kControlTrigger = 119,
    kControlLastForPlayer = 120,
    kControlReset = 121,
};

constexpr int kLoopAgain = 64;

struct MidiMessage {
    int command = 0;
    int channel = 0;
    int first = 0;
    int second = 0;

    constexpr bool hasSecond() const {
        return command != kMidiProgram && command != kMidiChannelPressure;
    }

    friend bool operator==(const MidiMessage&, const MidiMessage&) = default;
};

struct XmiEvent {
    int tick = 0;
    MidiMessage message;
    int length = 0;  // of a note, in ticks

    friend bool operator==(const XmiEvent&, const XmiEvent&) = default;
};

struct XmiSequence {
    std::vector<XmiEvent> events;  // in order of time
    int endTick = 0;

    friend bool operator==(const XmiSequence&, const XmiSequence&) = default;
};

// The sequences of a file, at least one; nothing when it is damaged or cut short.
std::optional<std::vector<XmiSequence>> readXmi(ByteView file);
