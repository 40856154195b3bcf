/*
 * Plays small FLC and FLI animations, mostly built byte by byte, and checks what reaches the
 * screen. flicOf() wraps chunks into a file, and play() clears the records, writes the file and
 * runs xPlayFlick on it. The callback installed in SetUp notes each frame's number and first pixel
 * as it is shown, and can inject a key in the middle of a play. Tests then compare the return
 * code, these records and the final pixels.
 */
#include "content/toolkit/flic_writer.h"
#include "library/vexa3.h"
#include "tests/support/rig.h"

namespace {

using testing::ElementsAre;

// Five by two makes the ten pixels that the chunk data and expected pictures below are written
// for; another size would invalidate them all.
constexpr Rect kPlace{10, 20, 5, 2};

struct Chunk {
    int type;
    Bytes data;
};

// Ten different values, so a delta chunk played on top shows which pixels it left alone.
const Chunk kCounting{kChunkCopy, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}};

// An FLC file with one chunk in each frame.
Bytes flicOf(const std::vector<Chunk>& chunks, int width = kPlace.w, int height = kPlace.h) {
    Bytes file;
    // oframe1 points just behind the head, where the first frame is appended.
    append(file, bytesOf(FlicHead{.type = kFlcMagic,
                                  .frames = static_cast<int>(chunks.size()),
                                  .width = width,
                                  .height = height,
                                  .oframe1 = sizeof(FlicHead)}));
    for (const auto& [type, data] : chunks) {
        // Sizes include their own heads: a chunk without data is sizeof(ChunkHead) long, and its
        // frame adds sizeof(FrameHead) to that.
        const auto size = static_cast<std::uint32_t>(sizeof(ChunkHead) + data.size());
        append(file,
               bytesOf(FrameHead{.size = static_cast<int>(sizeof(FrameHead) + size), .chunks = 1}));
        append(file, bytesOf(ChunkHead{size, type}));
        append(file, data);
    }
    return file;
}

class Flic : public rig::Rig {
protected:
    void SetUp() override {
        ASSERT_EQ(xMiniInit(), kNoError);
        // The records are static members, so the lambda needs no capture to reach them.
        xFlickSetCallback([](int frame) {
            hooked.push_back(frame);
            corners.push_back(fg_getpixel(kPlace.x, kPlace.y));
            // The frame has just been added, so 1 means the first call, and 0 never matches and
            // injects nothing.
            if (std::ssize(hooked) == keyAtCall)
                host::headless::inject({host::Input::Kind::KeyDown, 'x'});
        });
    }
    void TearDown() override { xClose(); }

    int play(ByteView file, int flags = kFlickOnce) {
        hooked.clear();
        corners.clear();
        writeFile("A.FLC", file);
        return xPlayFlick("A.FLC", kPlace.x, kPlace.y, flags);
    }

    static inline std::vector<int> hooked;
    static inline std::vector<int> corners;  // the first pixel of each frame
    // It keeps its value from one play to the next, as play() clears only the two lists.
    static inline int keyAtCall = 0;
};

TEST_F(Flic, EachKindOfChunkChangesThePicture) {
    // The picture before each second chunk is kCounting. Palette chunks must leave it as it is,
    // and so must type 18, which is skipped while its frame still counts as shown.
    const std::pair<Chunk, Bytes> cases[] = {
        {{kChunkBlack, {}}, Bytes(10, 0)},
        {{kChunkByteRun, {0, 3, 40, 0xFE, 41, 42, 0, 5, 43}},
         {40, 40, 40, 41, 42, 43, 43, 43, 43, 43}},
        {{kChunkLineDelta, {1, 0, 1, 0, 2, 0, 1, 40, 1, 0xFE, 41}},
         {1, 2, 3, 4, 5, 40, 7, 41, 41, 10}},
        {{kChunkWordDelta, {1, 0, 0xFF, 0xFF, 44, 0x80, 1, 0, 0, 0xFE, 40, 41}},
         {1, 2, 3, 4, 5, 40, 41, 40, 41, 44}},
        {{kChunkWordDelta, {1, 0, 1, 0, 1, 1, 40, 41}}, {1, 40, 41, 4, 5, 6, 7, 8, 9, 10}},
        {{kChunkColour256, {2, 0, 3, 1, 255, 128, 4, 1, 1, 8, 8, 8}}, kCounting.data},
        {{kChunkColour64, {1, 0, 4, 1, 63, 9, 1}}, kCounting.data},
        {{18, {1, 2, 3}}, kCounting.data},
    };
    for (const auto& [chunk, picture] : cases) {
        EXPECT_EQ(play(flicOf({kCounting, chunk})), kFlickEnded);
        EXPECT_THAT(hooked, ElementsAre(0, 1)) << chunk.type;
        EXPECT_EQ(pixels(kPlace), picture) << chunk.type;
    }
    // The 256-level components are divided by 4, so 255, 128, 4 becomes 63, 32, 1, while the
    // 64-level ones are stored unchanged. Reading them only now also shows that the colours
    // outlast the later plays.
    EXPECT_THAT((std::array{xGetRGB(3), xGetRGB(4), xGetRGB(5)}),
                ElementsAre(Rgb{63, 32, 1}, Rgb{63, 9, 1}, Rgb{2, 2, 2}));
}

TEST_F(Flic, ABadFrameEndsThePlayUnseen) {
    std::vector<Bytes> files;
    // Each bad chunk stands between two good ones. The play must stop there without drawing part
    // of it, so the first picture stays and the third frame is never reached. The result is still
    // kFlickEnded, not an error code.
    for (const Chunk& bad :
         std::vector<Chunk>{{kChunkCopy, Bytes(9, 40)},
                            {kChunkByteRun, {0, 6, 40, 0, 5, 40}},
                            {kChunkByteRun, {0, 5, 40, 0}},
                            {kChunkLineDelta, {2, 0, 1, 0, 1, 0, 1, 40}},
                            {kChunkLineDelta, {1, 0, 1, 0, 1, 4, 0xFE, 40}},
                            {kChunkWordDelta, {1, 0, 0xFE, 0xFF, 44, 0x80, 0, 0}},
                            {kChunkWordDelta, {1, 0, 1, 0, 0, 3, 40, 40}},
                            {kChunkColour64, {1, 0, 255, 2, 1, 1, 1, 2, 2, 2}}}) {
        files.push_back(flicOf({kCounting, bad, kCounting}));
    }
    // The second frame's size and type, and its chunk's size.
    const std::size_t second = flicOf({kCounting}).size();
    // 0x7F goes into the top byte of the frame's size and makes it huge. A chunk size of 99 is
    // more than the frame holds, and 0 is less than the chunk's own head.
    for (const auto [offset, byte] : {std::array{3, 0x7F}, {4, 0}, {16, 99}, {16, 0}}) {
        files.emplace_back(flicOf({kCounting, {kChunkBlack, {}}}))[second + offset] = byte;
    }
    for (const Bytes& file : files) {
        EXPECT_EQ(play(file), kFlickEnded);
        // The loop refers to the vector's own elements, so the pointer difference is the index of
        // the failing file.
        EXPECT_THAT(hooked, ElementsAre(0)) << &file - files.data();
        EXPECT_EQ(pixels(kPlace), kCounting.data);
    }
}

TEST_F(Flic, WhatIsNoFlicOrTooLargeIsNotOpened) {
    // Compared again at the end: a refused file must not keep any expanded memory.
    const int freeKb = emmKbFree();
    const Chunk black{kChunkBlack, {}};
    // In turn: too short for a head, long enough but all zeros, too large twice, and without
    // width.
    for (const Bytes& file : {Bytes(10), Bytes(200), flicOf({black}, 321, 200),
                              flicOf({black}, 65535, 65535), flicOf({black}, 0, 2)}) {
        EXPECT_EQ(play(file), kFlickNotPlayed);
    }
    EXPECT_EQ(xPlayFlick("NONE.FLC", 0, 0, kFlickOnce), kFlickNotPlayed);
    EXPECT_EQ(emmKbFree(), freeKb);
}

TEST_F(Flic, FlagsChooseOnceOrALoopAndWhetherAKeyInterrupts) {
    std::vector<content::FlicFrame> frames;
    for (const int colour : {7, 8, 9}) frames.push_back({content::Canvas(6, 2, colour), {Rgb{}}});

    for (const int magic : {kFliMagic, kFlcMagic}) {
        const Bytes file = content::flicFile(frames, {magic, 71});
        keyAtCall = 2;
        const host::Time start = host::now();
        EXPECT_EQ(play(file), kFlickEnded);
        // The delay is rounded for one frame and then tripled, so the last frame is held as long
        // as the others. The key injected at the second call is ignored without
        // kFlickInterruptible.
        EXPECT_EQ(host::now() - start, 3 * (host::kTick * 327 / 256));
        // The ignored key is still waiting and would otherwise interrupt the next play at once.
        xFlushEvents();

        EXPECT_EQ(play(file, kFlickOnce | kFlickInterruptible), kFlickInterrupted);
        EXPECT_THAT(hooked, ElementsAre(0, 1));
        // With neither kFlickOnce nor kFlickLoop no frame is shown, yet the result is kFlickEnded.
        EXPECT_EQ(play(file, kFlickInterruptible), kFlickEnded);
        EXPECT_THAT(hooked, ElementsAre());

        keyAtCall = 6;
        EXPECT_EQ(play(file, kFlickLoop), kFlickInterrupted);
        // In a loop the reported number runs one behind the picture: the second call says 0 while
        // colour 8, the second frame, is on the screen. The loop also ends by a key without
        // kFlickInterruptible.
        EXPECT_THAT(hooked, ElementsAre(0, 0, 1, 2, 0, 1));
        EXPECT_THAT(corners, ElementsAre(7, 8, 9, 7, 8, 9));
    }
}

}  // namespace
