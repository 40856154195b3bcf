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
    bool hasSlot = false;
};

using Mix = std::array<int, kMixerHalf>;

std::array<Channel, kMixerChannels> l_channels;
bool l_running = false;
bool l_backFill = false;
int l_fill = 0;  // the offset of the half to fill next

// Aligned to its size, it cannot lie across two DMA pages.
alignas(kOutputSize) std::array<std::uint8_t, kOutputSize> l_output;

Channel* findChannel(int channel) {
    return channel >= 0 && channel < kMixerChannels ? &l_channels[channel] : nullptr;
}

SNDSTRUC requestFor(ByteView buffer) {
    return {buffer.data(), static_cast<int>(buffer.size()), nullptr, kSampleRate};
}

void StartDMA() {
    SetPlayMode(kEightBitMono);
    l_backFill = (AudioCapabilities() & kCanBackFill) != 0 && VerifyDMA(l_output);
    l_fill = l_backFill ? kMixerHalf : 0;
    if (l_backFill) {
        NullSound(l_output, kSilence);
        SetBackFillMode(true);
        DigPlay(requestFor(l_output));
    }
}

bool driverHasRoom() {
    if (*ReportSemaphoreAddress() != 0) return false;
    if (!l_backFill) return *PendingAddress() == 0;
    const int position = kOutputSize - ReportDMAC();
    return position / kMixerHalf != l_fill / kMixerHalf;
}

void BuildModStream(Channel& channel, Mix& mix) {
    int fraction = 0;
    for (int& sum : mix) {
        const int level = channel.sample[channel.current] - kSilence;
        sum += static_cast<std::int16_t>(level * channel.volume >> kSpareBits);
        fraction += channel.step;
        channel.current += fraction / kUnchanged;
        fraction %= kUnchanged;
        if (channel.current < std::ssize(channel.sample)) continue;
        channel.current = 0;
        if (channel.mode == PlayMode::Once) {
            channel.on = false;
            return;
        }
    }
}

Mix mixChannels() {
    Mix mix{};
    for (int i = 0; i < kMixerChannels; ++i) {
        Channel& channel = l_channels[i];
        channel.hasSlot = channel.on;
        if (!channel.on) continue;
        xLockBlock(xChannel(i).block);
        BuildModStream(channel, mix);
        xChannel(i).position = channel.current;
    }
    return mix;
}

void MergeMod(const Mix& mix, ByteSpan half) {
    const host::AudioLock lock;
    std::ranges::transform(mix, half.begin(), [](int sum) {
        return static_cast<std::uint8_t>(std::clamp((sum >> kSpareBits) + kSilence, 0, 0xFF));
    });
}

}  // namespace

int StartMixer() {
    l_running = CheckIn();
    if (!l_running) return kMixerWithoutDriver;
    l_channels = {};
    StartDMA();
    return kMixerRunning;
}

void StopMixer() {
    if (!std::exchange(l_running, false)) return;
    SetBackFillMode(false);
    SetPlayMode(kEightBitMono);
    StopSound();
}

bool MixerIsRunning() { return l_running; }

void PollMod() {
    if (!l_running || !driverHasRoom()) return;
    const ByteSpan half = std::span(l_output).subspan(l_fill, kMixerHalf);
    l_fill = kMixerHalf - l_fill;
    MergeMod(mixChannels(), half);
    if (!l_backFill) PostAudioPending(requestFor(half));
}

int TriggerSoundChannel(int channel, ByteView sample, PlayMode mode, int volume, int step) {
    Channel* found = findChannel(channel);
    if (found == nullptr || found->on || sample.empty()) return kNoChannel;
    *found = {.sample = sample, .mode = mode, .on = true, .hasSlot = true};
    TriggerFrequency(channel, step);
    TriggerVolume(channel, volume);
    return channel;
}

int TriggerSound(ByteView sample, PlayMode mode, int volume, int step) {
    const auto free = std::ranges::find(l_channels, false, &Channel::hasSlot);
    const int channel = static_cast<int>(free - l_channels.begin());
    return TriggerSoundChannel(channel, sample, mode, volume, step);
}

void TriggerStop(int channel) {
    if (Channel* found = findChannel(channel)) found->on = false;
}

bool TriggerStatus(int channel) {
    const Channel* found = findChannel(channel);
    return found != nullptr && found->on;
}

void TriggerVolume(int channel, int volume) {
    if (Channel* found = findChannel(channel)) found->volume = static_cast<std::uint16_t>(volume);
}

void TriggerFrequency(int channel, int step) {
    if (Channel* found = findChannel(channel)) found->step = static_cast<std::uint16_t>(step);
}

void ChangeChannel(int channel, PlayMode mode) {
    if (Channel* found = findChannel(channel)) found->mode = mode;
}

int GetaliveCount() {
    return static_cast<int>(std::ranges::count(l_channels, true, &Channel::hasSlot));
}
