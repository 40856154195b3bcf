/*
 * Sums up to four samples into an output of two 2048-byte halves. The trigger functions fill a
 * channel table; a poll then asks whether the driver has room, mixes the active channels into wide
 * integers and writes the clamped result to the half whose turn it is. With back-filling the
 * driver plays the whole output from one request, otherwise each half is posted by itself. A
 * channel's `on` flag and its slot are separate states.
 */
#include "library/sound/mixer.h"

#include <array>

#include "library/emm/memory.h"
#include "library/sound/sound.h"
#include "platform/host/host.h"
#include "platform/sound/digital.h"

namespace {

constexpr int kOutputSize = 2 * kMixerHalf;

// Streams keep this many bits below those of a sample until they are merged.
constexpr int kSpareBits = 4;

struct Channel {
    ByteView sample;
    int current = 0;
    std::uint16_t step = kUnchanged;
    std::uint16_t volume = kUnchanged;
    PlayMode mode = PlayMode::Repeat;
    bool on = false;
};

using Mix = std::array<int, kMixerHalf>;

std::array<Channel, kMixerChannels> l_channels;
// A slot outlasts the channel's `on` flag until the next mix, so `TriggerSound` does not hand out
// a channel that has just been stopped.
std::array<bool, kMixerChannels> l_slots;
SNDSTRUC l_play;
bool l_running = false;
bool l_backFill = false;
int l_fill = 0;  // the offset of the half to fill next

// Aligned to its size, it cannot lie across two DMA pages.
alignas(kOutputSize) std::array<std::uint8_t, kOutputSize> l_output;

bool exists(int channel) { return channel >= 0 && channel < kMixerChannels; }

// --- The channel table ---

void ChannelOn(int channel) { l_channels[channel].on = true; }
void ChannelOff(int channel) { l_channels[channel].on = false; }
bool ChannelState(int channel) { return l_channels[channel].on; }
void SetChannelMode(int channel, PlayMode mode) { l_channels[channel].mode = mode; }

void ChannelVolume(int channel, int volume) {
    l_channels[channel].volume = static_cast<std::uint16_t>(volume);
}

void ChannelFreq(int channel, int step) {
    l_channels[channel].step = static_cast<std::uint16_t>(step);
}

void SetChannel(ByteView sample, int channel, PlayMode mode) {
    l_channels[channel].sample = sample;
    l_channels[channel].current = 0;
    SetChannelMode(channel, mode);
    ChannelOn(channel);
}

void SetActive(int channel) { l_slots[channel] = true; }
void InActive(int channel) { l_slots[channel] = false; }
bool ActiveState(int channel) { return l_slots[channel]; }

// --- The output ---

SNDSTRUC requestFor(ByteView buffer) {
    return {buffer.data(), static_cast<int>(buffer.size()), nullptr, kSampleRate};
}

void StartDMA() {
    SetPlayMode(kEightBitMono);
    l_backFill = (AudioCapabilities() & kCanBackFill) != 0 && VerifyDMA(l_output);
    // Playing begins in the first half, so the second, at 2048, is filled first. Without
    // back-filling nothing plays yet, and filling starts at 0.
    l_fill = l_backFill ? kMixerHalf : 0;
    if (l_backFill) {
        // Playing starts before a poll has mixed anything, so the output must already hold
        // silence.
        NullSound(l_output, kSilence);
        SetBackFillMode(true);
        l_play = requestFor(l_output);
        DigPlay(l_play);
    }
    l_running = true;
}

void StopDMA() {
    SetBackFillMode(false);
    SetPlayMode(kEightBitMono);
    StopSound();
    l_running = false;
}

void ResetMod() {
    l_channels = {};
    l_slots = {};
}

int StartMod() {
    l_running = false;
    ResetMod();
    if (!CheckIn()) return kMixerWithoutDriver;
    StartDMA();
    return kMixerRunning;
}

// The driver lets go of the output first, and then no channel points at a sample any more.
void StopMod() {
    if (l_running) StopDMA();
    ResetMod();
}

bool driverHasRoom() {
    if (*ReportSemaphoreAddress() != 0) return false;
    if (!l_backFill) return *PendingAddress() == 0;
    // The count is of bytes left: with 3096 left the position is 1000, in the first half, so an
    // `l_fill` of 2048 may be written while one of 0 must wait.
    const int position = kOutputSize - ReportDMAC();
    return position / kMixerHalf != l_fill / kMixerHalf;
}

void BuildModStream(Channel& channel, Mix& mix) {
    int fraction = 0;
    for (int& sum : mix) {
        const int level = channel.sample[channel.current] - kSilence;
        // A level of 5 at volume 16 gives 5. Four such channels sum to 20, which merges to 1,
        // where shifting each one fully would leave 0.
        sum += static_cast<std::int16_t>(level * channel.volume >> kSpareBits);
        // At step 384 the first turn moves on by 1 and keeps 128; the next makes 512 and moves on
        // by 2.
        fraction += channel.step;
        channel.current += fraction / kUnchanged;
        fraction %= kUnchanged;
        if (channel.current < std::ssize(channel.sample)) continue;
        channel.current = 0;
        if (channel.mode == PlayMode::Once) {
            // The slot is kept, so that the bytes already added are still merged by this poll.
            channel.on = false;
            return;
        }
    }
}

Mix mixChannels() {
    Mix mix{};
    for (int i = 0; i < kMixerChannels; ++i) {
        Channel& channel = l_channels[i];
        // Slots are given up here, before the mix, and not when a channel goes off.
        if (!ChannelState(i)) InActive(i);
        if (!ActiveState(i)) continue;
        xLockBlock(xChannel(i).block);
        BuildModStream(channel, mix);
        xChannel(i).position = channel.current;
    }
    return mix;
}

void ModSilence(ByteSpan half) {
    const host::AudioLock lock;
    NullSound(half, kSilence);
}

void MergeMod(const Mix& mix, ByteSpan half) {
    const host::AudioLock lock;
    // Four channels that each add 1600 make 6400, or 400 after the shift, which is cut to 255
    // instead of wrapping.
    std::ranges::transform(mix, half.begin(), [](int sum) {
        return static_cast<std::uint8_t>(std::clamp((sum >> kSpareBits) + kSilence, 0, 0xFF));
    });
}

}  // namespace

int StartMixer() { return StartMod(); }
void StopMixer() { StopMod(); }
void MixerCallback() { PollMod(); }
bool MixerIsRunning() { return l_running; }

void PollMod() {
    if (!l_running || !driverHasRoom()) return;
    const ByteSpan half = std::span(l_output).subspan(l_fill, kMixerHalf);
    l_fill = kMixerHalf - l_fill;
    // Mixing must come before the count, because it releases the slots of channels that have gone
    // off.
    const Mix mix = mixChannels();
    GetaliveCount() == 0 ? ModSilence(half) : MergeMod(mix, half);
    if (l_backFill) return;
    l_play = requestFor(half);
    PostAudioPending(l_play);
}

int TriggerSoundChannel(int channel, ByteView sample, PlayMode mode, int volume, int step) {
    // `BuildModStream` reads a byte before it tests for the end, so an empty sample must not get
    // in.
    if (!exists(channel) || ChannelState(channel) || sample.empty()) return kNoChannel;
    SetChannel(sample, channel, mode);
    ChannelFreq(channel, step);
    ChannelVolume(channel, volume);
    SetActive(channel);
    return channel;
}

int TriggerSound(ByteView sample, PlayMode mode, int volume, int step) {
    // When all slots are taken the search ends at 4, which `exists` refuses.
    const int channel = static_cast<int>(std::ranges::find(l_slots, false) - l_slots.begin());
    return TriggerSoundChannel(channel, sample, mode, volume, step);
}

void TriggerStop(int channel) {
    if (exists(channel)) ChannelOff(channel);
}

bool TriggerStatus(int channel) { return exists(channel) && ChannelState(channel); }

void TriggerVolume(int channel, int volume) {
    if (exists(channel)) ChannelVolume(channel, volume);
}

void TriggerFrequency(int channel, int step) {
    if (exists(channel)) ChannelFreq(channel, step);
}

void ChangeChannel(int channel, PlayMode mode) {
    if (exists(channel)) SetChannelMode(channel, mode);
}

int GetaliveCount() { return static_cast<int>(std::ranges::count(l_slots, true)); }
