/*
 * Plays what one source draws, on SDL's audio thread or, where no device opens, on a thread that
 * draws at the same pace and drops the samples. Both reach the source through draw, which holds an
 * AudioLock, so holding one elsewhere keeps the source from running. stopAudio ends the feed
 * before it lets go of the source.
 */
#include <fcntl.h>
#include <unistd.h>

#include <mutex>
#include <thread>
#include <utility>

#include "platform/host/sdl.h"

namespace host {
namespace {

constexpr int kChannels = 2;
constexpr int kBlockFrames = 1024;

// Recursive, so that a source may take an AudioLock itself while draw holds one.
std::recursive_mutex l_mutex;
AudioSource l_source;
SDL_AudioDeviceID l_device = 0;
std::jthread l_silentSink;

void draw(std::span<std::int16_t> samples) {
    std::ranges::fill(samples, 0);
    const AudioLock lock;
    l_source(samples);
}

void feedDevice(void*, Uint8* stream, int bytes) {
    draw({reinterpret_cast<std::int16_t*>(stream), bytes / sizeof(std::int16_t)});
}

void feedNothing(const std::stop_token& stop) {
    using Frames = std::chrono::duration<std::int64_t, std::ratio<1, kAudioRate>>;
    std::array<std::int16_t, kBlockFrames * kChannels> block{};
    // Wakes are timed from here and not from the last one, so delays do not add up.
    const auto start = std::chrono::steady_clock::now();
    for (Frames played{}; !stop.stop_requested();) {
        draw(block);
        played += Frames{kBlockFrames};
        std::this_thread::sleep_until(start + std::chrono::ceil<Time>(played));
    }
}

// Having no device is no error, but the sound libraries fill the console while they look for one.
class QuietConsole {
public:
    QuietConsole() : saved_(dup(STDERR_FILENO)) { replaceWith(open("/dev/null", O_WRONLY)); }
    ~QuietConsole() { replaceWith(saved_); }
    QuietConsole(const QuietConsole&) = delete;
    QuietConsole& operator=(const QuietConsole&) = delete;

private:
    static void replaceWith(int file) {
        if (file < 0) return;
        dup2(file, STDERR_FILENO);
        close(file);
    }

    int saved_;
};

SDL_AudioDeviceID openDevice() {
    const QuietConsole quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
    const SDL_AudioSpec wanted{.freq = kAudioRate,
                               .format = AUDIO_S16SYS,
                               .channels = kChannels,
                               .samples = kBlockFrames,
                               .callback = feedDevice};
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    // stopAudio quits the subsystem only for an open device, so a failed one is undone here.
    if (device == 0) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return device;
}

}  // namespace

void startAudio(AudioSource source) {
    stopAudio();
    l_source = std::move(source);
    l_device = openDevice();
    if (l_device != 0) {
        SDL_PauseAudioDevice(l_device, 0);
    } else {
        l_silentSink = std::jthread(feedNothing);
    }
}

// Must not be called while holding an AudioLock: both feeds are waited for, and a draw may be
// waiting for that lock.
void stopAudio() {
    if (l_device != 0) {
        SDL_CloseAudioDevice(std::exchange(l_device, 0));
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    l_silentSink = {};
    l_source = nullptr;
}

AudioLock::AudioLock() { l_mutex.lock(); }
AudioLock::~AudioLock() { l_mutex.unlock(); }

}  // namespace host
