// The digital driver: plays one unsigned 8-bit mono sample at a time, in the background.
#pragma once

#include <atomic>
#include <string_view>

#include "platform/base/fields.h"

constexpr std::uint8_t kSilence = 0x80;
constexpr int kEightBitMono = 0;
constexpr int kCanBackFill = 0x200;

// A word that the driver changes while it plays.
using DriverWord = std::atomic<int>;

// A play request. The sample and the status word must outlast the playing.
struct SNDSTRUC {
    const std::uint8_t* sound = nullptr;
    int sndlen = 0;
    DriverWord* IsPlaying = nullptr;  // optional: 1 from the start of the sample to its end
    int frequency = 0;                // in Hz
};

// Loading fails for a file that is missing or is no digital driver, starting when none is loaded.
// Unloading stops the sound and is harmless at any time.
bool LoadDigPak(std::string_view path);
bool InitDigPak();
void UnLoadDigPak();

// Whether a driver has been started. Without one nothing plays.
bool CheckIn();
int AudioCapabilities();

// Whether the driver has the mode. `kEightBitMono` is the only one.
bool SetPlayMode(int mode);

// Starts a sample in place of whatever plays or waits.
void DigPlay(const SNDSTRUC& request);

// Queues a sample to follow the one that plays, or starts it when none does.
void PostAudioPending(const SNDSTRUC& request);

// 0 once nothing plays. The call never waits, so a loop on it has to rest in between.
int SoundStatus();
void StopSound();

// While on, a driver that can backfill plays its sample round and round.
void SetBackFillMode(bool on);

// Bytes of the sample still to play in this round.
int ReportDMAC();

// Whether the buffer lies within one 64 KB page.
bool VerifyDMA(ByteView buffer);
void NullSound(ByteSpan buffer, int level);

const DriverWord* PendingAddress();          // not 0 while a sample is queued
const DriverWord* ReportSemaphoreAddress();  // not 0 while the driver is at work
