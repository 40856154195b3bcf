// The FLIC animation format: a header, then frames made of chunks.
#pragma once

#include "platform/base/fields.h"

constexpr int kFliMagic = 0xAF11;
constexpr int kFlcMagic = 0xAF12;
constexpr int kFlicFrameMagic = 0xF1FA;

// An FLI file gives its speed in these parts of a second, an FLC file in milliseconds.
constexpr int kFliJiffies = 70;

// The most that the player's frame buffer holds.
constexpr int kMaxFlicPixels = 64000;

struct FlicHead {
    UInt32 size;
    UInt16 type;
    UInt16 frames;  // without the ring frame, which follows them and leads back to the first
    UInt16 width, height;
    UInt16 depth;
    UInt16 flags;
    UInt32 speed;
    std::uint8_t unused1[60]{};
    Int32 oframe1, oframe2;  // FLC only: where the first two frames start
    std::uint8_t unused2[40]{};
};
static_assert(sizeof(FlicHead) == 128);

// The size of a frame or a chunk includes its head.
struct FrameHead {
    Int32 size;
    UInt16 type = kFlicFrameMagic;
    UInt16 chunks;
    std::uint8_t unused[8]{};
};
static_assert(sizeof(FrameHead) == 16);

struct ChunkHead {
    UInt32 size;
    UInt16 type;
};
static_assert(sizeof(ChunkHead) == 6);

enum FlicChunk : int {
    kChunkColour256 = 4,
    kChunkWordDelta = 7,
    kChunkColour64 = 11,
    kChunkLineDelta = 12,
    kChunkBlack = 13,
    kChunkByteRun = 15,
    kChunkCopy = 16,
};
