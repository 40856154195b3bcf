// The music driver: plays the sequences of an XMI file in the background.
#pragma once

#include <string_view>

#include "platform/base/fields.h"

constexpr int kFullMusicVolume = 255;
constexpr int kAnyTrigger = -1;
constexpr int kSequencePlaying = 1;

// Loading fails unless each of the three files is a driver of its kind, starting when none is
// loaded. The driver starts at full volume. Unloading is harmless at any time.
bool LoadMidPak(std::string_view loader, std::string_view driver, std::string_view adapter);
bool InitMidPak();
void UnLoadMidPak();

// Stops the music and takes a copy of a file in place of the last. A damaged one is refused.
bool RegisterXmidi(ByteView file);

// Both fail for a sequence that the file lacks. A segue happens at the next trigger point of the
// given value, or else when the sequence that plays is over.
bool PlaySequence(int sequence);
bool SegueSequence(int sequence, int trigger);

int SequenceStatus();  // `kSequencePlaying` or 0
void MidiStop();

void SetRelativeVolume(int volume, int milliseconds);

// Counts the trigger points passed.
void ResetCallbackCounter();
int ReportCallbackTrigger();
