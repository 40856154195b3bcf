#include "library/sound/flic_decoder.h"

#include <cstdlib>

#include "platform/base/byte_reader.h"
#include "platform/kit/kit.h"

namespace {

// The top two bits of the words that lead a line of a word delta.
constexpr int kOpcodeMask = 0xC000;
constexpr int kSkipLines = 0xC000;
constexpr int kLastPixel = 0x8000;

// Writes `pattern` over and over into `count` pixels of a row, and moves on behind them.
void putPixels(ByteReader& in, Surface picture, Point& at, ByteView pattern, int count) {
    if (in.failed() || !picture.bounds().contains(Rect{at.x, at.y, count, 1})) return in.fail();
    std::uint8_t* pixels = picture.row(at.y) + at.x;
    for (int i = 0; i < count; ++i) pixels[i] = pattern[i % pattern.size()];
    at.x += count;
}

// A packet of units of `unit` pixels each: so many to copy or, when negative, repeats of one.
void putPacket(ByteReader& in, Surface picture, Point& at, int units, int unit) {
    const int count = std::abs(units) * unit;
    putPixels(in, picture, at, in.take(units < 0 ? unit : count), count);
}

void decodeDeltaLine(ByteReader& in, Surface picture, int y, int packets, int unit) {
    for (Point at{0, y}; packets > 0 && !in.failed(); --packets) {
        at.x += in.byte();
        putPacket(in, picture, at, in.signedByte(), unit);
    }
}

void decodeLineDelta(ByteReader& in, Surface picture) {
    int y = in.word();
    for (int lines = in.word(); lines > 0 && !in.failed(); --lines) {
        decodeDeltaLine(in, picture, y++, in.byte(), 1);
    }
}

void decodeWordDelta(ByteReader& in, Surface picture) {
    int y = 0;
    for (int lines = in.word(); lines > 0 && !in.failed();) {
        const int word = in.word();
        if (y >= picture.height) return in.fail();
        if ((word & kOpcodeMask) == kSkipLines) {
            y -= static_cast<std::int16_t>(word);
        } else if ((word & kOpcodeMask) == kLastPixel) {
            picture.row(y)[picture.width - 1] = static_cast<std::uint8_t>(word);
        } else {
            decodeDeltaLine(in, picture, y++, word, 2);
            --lines;
        }
    }
}

void decodeByteRun(ByteReader& in, Surface picture) {
    for (int y = 0; y < picture.height; ++y) {
        in.byte();  // a count of packets, too small for wide pictures
        for (Point at{0, y}; at.x < picture.width && !in.failed();) {
            putPacket(in, picture, at, -in.signedByte(), 1);
        }
    }
}

void decodeColours(ByteReader& in, bool eightBits) {
    int first = 0;
    for (int packets = in.word(); packets > 0; --packets) {
        first += in.byte();
        const int stored = in.byte();
        std::vector<Rgb> colours(stored == 0 ? kPaletteSize : stored);
        for (Rgb& colour : colours) {
            colour = in.record<Rgb>();
            if (eightBits) colour = {toSixBits(colour.r), toSixBits(colour.g), toSixBits(colour.b)};
        }
        if (in.failed() || first + colours.size() > kPaletteSize) return in.fail();
        fg_setdacs(first, colours);
        first += static_cast<int>(colours.size());
    }
}

bool decodeChunk(int type, ByteReader in, Surface picture) {
    const std::size_t pixels = static_cast<std::size_t>(picture.width) * picture.height;
    switch (type) {
        case kChunkColour256: decodeColours(in, true); break;
        case kChunkColour64: decodeColours(in, false); break;
        case kChunkWordDelta: decodeWordDelta(in, picture); break;
        case kChunkLineDelta: decodeLineDelta(in, picture); break;
        case kChunkByteRun: decodeByteRun(in, picture); break;
        case kChunkBlack: std::fill_n(picture.pixels, pixels, 0); break;
        case kChunkCopy: std::ranges::copy(in.take(pixels), picture.pixels); break;
        default: break;
    }
    return !in.failed();
}

}  // namespace

bool decodeFlicFrame(ByteView data, int chunks, Surface picture) {
    ByteReader frame(data);
    for (; chunks > 0; --chunks) {
        const auto head = frame.record<ChunkHead>();
        if (head.size < sizeof head) return false;
        const ByteView body = frame.take(head.size - sizeof head);
        if (frame.failed() || !decodeChunk(head.type, ByteReader(body), picture)) return false;
    }
    return true;
}
