// The mixer: makes one stream for the digital driver out of four channels. It is polled, and makes
// the next piece of the stream whenever the driver has room for it.
#pragma once

#include "platform/base/fields.h"

constexpr int kMixerChannels = 4;
constexpr int kNoChannel = -1;

// Bytes that a poll makes: a little less than a fifth of a second.
constexpr int kMixerHalf = 2048;

// Volumes and steps are in 256ths: this plays a sample as loud and as fast as it is.
constexpr int kUnchanged = 256;

enum class PlayMode { Repeat = 0, Once = 1 };

constexpr int kMixerRunning = 1;
constexpr int kMixerWithoutDriver = -1;

// Without a digital driver the polls do nothing, so a triggered channel stays on.
int StartMixer();
void StopMixer();
bool MixerIsRunning();

// Makes the next piece if the driver has room for it. Housekeeping polls through the callback.
void PollMod();
void MixerCallback();

// Starts a sample on a channel that is off, or on the first free one, and gives the channel or
// `kNoChannel`. While it is read, the block of the channel's `xCHANNEL` is mapped.
int TriggerSoundChannel(int channel, ByteView sample, PlayMode mode, int volume, int step);
int TriggerSound(ByteView sample, PlayMode mode, int volume, int step);

// These do nothing for a channel that does not exist.
void TriggerStop(int channel);
bool TriggerStatus(int channel);
void TriggerVolume(int channel, int volume);
void TriggerFrequency(int channel, int step);
void ChangeChannel(int channel, PlayMode mode);

// The channels that hold a slot. One that has gone off keeps it until the next piece is made.
int GetaliveCount();
