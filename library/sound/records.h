// The sound resources and the files that they name.
#pragma once

#include "platform/base/fields.h"

// Effects are unsigned 8-bit mono samples of this many bytes a second.
constexpr int kSampleRate = 11000;

// A longer sample is streamed through a window of this size.
constexpr int kStreamWindow = 65528;

constexpr int kMusicBufferSize = 15000;

struct SampleFormat {
    std::string_view extension;
    int header;  // bytes in front of the samples
    int trim;    // all the bytes that are not samples
};

// In the order in which an effect's file is looked for.
constexpr SampleFormat g_vformat[] = {{".8SN", 0, 0}, {".VOC", 32, 36}, {".WAV", 44, 48}};

enum class EffectState : std::uint8_t {
    NotLoaded = 0,
    Kept = 1,
    Unloading = 2,  // as soon as it has stopped playing
    Loaded = 3,
    Streaming = 4,
};

// Resource type 17. The library keeps `state` and the fields after it up to date.
struct xEFFECT {
    Int16 id;
    Text<20> name;  // without extension
    Int16 pathKind;
    std::uint8_t keep = 0;
    std::uint8_t wait = 0;  // playing returns only when the effect is over
    std::uint8_t loop = 0;
    EffectState state = EffectState::NotLoaded;
    std::uint8_t format = 0;  // index into `g_vformat`
    Int16 block;
    UInt32 address;  // the samples lie at the start of the page frame
    Int16 file;
    Int32 length;
};
static_assert(sizeof(xEFFECT) == 41);

// Resource type 18.
struct xMUSIC {
    Int16 id;
    Text<20> name;  // without letter and extension, optionally with a folder
    Int16 pathKind;
    std::uint8_t loop = 0;
};
static_assert(sizeof(xMUSIC) == 25);
