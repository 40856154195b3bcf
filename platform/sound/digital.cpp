/*
 * Plays one sample at a time, with room for one more waiting, by mixing it into the host's stereo
 * output. A driver file must be loaded and then initialised before a request is accepted. Requests
 * go into a shared player under the audio lock; the render callback draws bytes from it and moves
 * to the pending request when a sample ends.
 */
#include "platform/sound/digital.h"

#include <utility>

#include "platform/host/host.h"
#include "platform/sound/driver_file.h"
#include "platform/sound/output.h"

namespace {

constexpr std::size_t kDmaPageSize = 0x10000;

// Leaves room for the music beside a sample at its loudest.
constexpr float kLevelPerStep = 0.6F / kSilence;

struct Player {
    // Holds the caller's pointers, so the sound bytes and the playing flag must stay alive while
    // the request is in use.
    SNDSTRUC playing;
    SNDSTRUC pending;
    int position = 0;
    bool backFill = false;

    // The output glides from one byte to the next; `phase` counts up to the host's rate.
    float from = 0;
    float to = 0;
    int phase = 0;
};

std::optional<DriverFile> l_driver;
bool l_started = false;
Player l_player;
DriverWord l_pendingWord;
DriverWord l_busyWord;

bool isPlayable(const SNDSTRUC& request) {
    // A length of 0 would never meet the end test, and a frequency of 0 would never move the
    // phase.
    return request.sound != nullptr && request.sndlen > 0 && request.frequency > 0;
}

void switchTo(SNDSTRUC request) {
    // The old flag is lowered before the new one is raised, so two requests sharing a flag leave
    // it at 1.
    if (l_player.playing.IsPlaying != nullptr) *l_player.playing.IsPlaying = 0;
    l_player.playing = isPlayable(request) ? request : SNDSTRUC{};
    l_player.position = 0;
    l_player.pending = {};
    l_pendingWord = 0;
    if (l_player.playing.IsPlaying != nullptr) *l_player.playing.IsPlaying = 1;
}

float takeByte() {
    if (!isPlayable(l_player.playing)) return 0;
    const int byte = l_player.playing.sound[l_player.position++];
    if (l_player.position == l_player.playing.sndlen) {
        l_player.position = 0;
        // With back fill the same sample starts over. Otherwise the pending one follows, and if
        // there is none the player falls silent.
        if (!l_player.backFill) switchTo(l_player.pending);
    }
    return static_cast<float>(byte - kSilence) * kLevelPerStep;
}

void render(std::span<float> block) {
    l_busyWord = 1;
    Player& p = l_player;
    for (std::size_t i = 0; i < block.size() && isPlayable(p.playing); i += kStereo) {
        const float level =
            p.from + (p.to - p.from) * static_cast<float>(p.phase) / host::kAudioRate;
        block[i] += level;
        block[i + 1] += level;
        // At half the host's rate a byte is taken every second frame, at twice the rate two a
        // frame. If the sample ends in here, takeByte supplies silence.
        for (p.phase += p.playing.frequency; p.phase >= host::kAudioRate;) {
            p.phase -= host::kAudioRate;
            p.from = std::exchange(p.to, takeByte());
        }
    }
    l_busyWord = 0;
}

}  // namespace

bool LoadDigPak(std::string_view path) {
    UnLoadDigPak();
    l_driver = readDriverFile(path, DriverKind::Digital);
    return l_driver.has_value();
}

bool InitDigPak() {
    l_started = l_driver.has_value();
    if (l_started) connectSound(SoundSource::Digital, render);
    return l_started;
}

void UnLoadDigPak() {
    // Rendering is cut off before the player is cleared. The switch to an empty request lowers the
    // flag of a sample still playing, which resetting the player alone would not do.
    disconnectSound(SoundSource::Digital);
    switchTo({});
    l_player = {};
    l_driver.reset();
    l_started = false;
}

bool CheckIn() { return l_started; }
int AudioCapabilities() { return l_started ? int{l_driver->capabilities} : 0; }
bool SetPlayMode(int mode) { return l_started && mode == kEightBitMono; }

void DigPlay(const SNDSTRUC& request) {
    if (!l_started) return;
    const host::AudioLock lock;
    switchTo(request);
    // Starts the glide from silence instead of the last level of the previous sample.
    l_player.from = l_player.to = 0;
}

void PostAudioPending(const SNDSTRUC& request) {
    // Held across the test and the store, so the sample cannot end between them and leave the
    // request stranded. The calls inside lock again, so the lock has to nest. A later request
    // replaces one still pending.
    const host::AudioLock lock;
    if (SoundStatus() == 0) return DigPlay(request);
    l_player.pending = request;
    l_pendingWord = 1;
}

int SoundStatus() {
    const host::AudioLock lock;
    return isPlayable(l_player.playing) ? 1 : 0;
}

// An empty request is not playable, so this ends the sample and also drops the pending one.
void StopSound() { DigPlay({}); }

void SetBackFillMode(bool on) {
    const host::AudioLock lock;
    l_player.backFill = on && (AudioCapabilities() & kCanBackFill) != 0;
}

int ReportDMAC() {
    const host::AudioLock lock;
    return l_player.playing.sndlen - l_player.position;
}

bool VerifyDMA(ByteView buffer) {
    const auto address = reinterpret_cast<std::uintptr_t>(buffer.data());
    // The buffer must not cross a 64K boundary: at offset 0xFF00, 0x100 bytes just fit and 0x101
    // do not.
    return address % kDmaPageSize + buffer.size() <= kDmaPageSize;
}

void NullSound(ByteSpan buffer, int level) { std::ranges::fill(buffer, level); }

const DriverWord* PendingAddress() { return &l_pendingWord; }
const DriverWord* ReportSemaphoreAddress() { return &l_busyWord; }
