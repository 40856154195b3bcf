/*
 * Decodes the chunks of one FLIC frame into a picture of one byte a pixel, and sends colour chunks
 * to the screen's palette. decodeFlicFrame gives every chunk a reader limited to its own body, and
 * decodeChunk picks the decoder by type. The delta and run decoders write their pixels through
 * putPacket, which checks the bounds. Errors are noted in the reader, and decodeChunk turns them
 * into false. Deltas leave the other pixels alone, so the picture must still hold the previous
 * frame.
 */
#include "library/sound/flic_decoder.h"

#include <cstdlib>

#include "platform/base/byte_reader.h"
#include "platform/kit/kit.h"

namespace {

// The top two bits of the words that lead a line of a word delta.
constexpr int kOpcodeMask = 0xC000;
constexpr int kSkipLines = 0xC000;
constexpr int kLastPixel = 0x8000;

// These write to a place that is known to lie in the picture.
void screen_put_dot(Surface picture, Point at, std::uint8_t colour) {
    picture.row(at.y)[at.x] = colour;
}

void screen_copy_seg(Surface picture, Point at, ByteView pixels) {
    std::ranges::copy(pixels, picture.row(at.y) + at.x);
}

void screen_repeat_one(Surface picture, Point at, std::uint8_t colour, int count) {
    std::fill_n(picture.row(at.y) + at.x, count, colour);
}

void screen_repeat_two(Surface picture, Point at, ByteView pair, int count) {
    for (; count > 0; --count, at.x += 2) screen_copy_seg(picture, at, pair);
}

void screen_put_colors_64(int first, std::vector<Rgb> colours) { fg_setdacs(first, colours); }

void screen_put_colors(int first, std::vector<Rgb> colours) {
    for (Rgb& colour : colours) {
        // fg_setdacs is given six bits a component, so full bytes are reduced first.
        colour = {toSixBits(colour.r), toSixBits(colour.g), toSixBits(colour.b)};
    }
    screen_put_colors_64(first, std::move(colours));
}

// A packet of units of `unit` pixels each: so many to copy or, when negative, repeats of one.
void putPacket(ByteReader& in, Surface picture, Point& at, int units, int unit) {
    // With a unit of 2, -3 units take 2 bytes and write that pair three times, while 3 units take
    // 6 bytes and copy them. Both cover 6 pixels.
    const int count = std::abs(units) * unit;
    const ByteView pixels = in.take(units < 0 ? unit : count);
    // Checked before anything is written, because the screen_ functions do not check for
    // themselves.
    if (in.failed() || !picture.bounds().contains(Rect{at.x, at.y, count, 1})) return in.fail();
    if (units >= 0) {
        screen_copy_seg(picture, at, pixels);
    } else if (unit == 1) {
        screen_repeat_one(picture, at, pixels.front(), -units);
    } else {
        screen_repeat_two(picture, at, pixels, -units);
    }
    at.x += count;
}

void decodeDeltaLine(ByteReader& in, Surface picture, int y, int packets, int unit) {
    for (Point at{0, y}; packets > 0 && !in.failed(); --packets) {
        // The skip counts from the end of the packet before, not from the start of the line.
        at.x += in.byte();
        putPacket(in, picture, at, in.signedByte(), unit);
    }
}

void decodeLineDelta(ByteReader& in, Surface picture) {
    // The first line to change comes first, then how many lines follow it without a gap.
    int y = in.word();
    for (int lines = in.word(); lines > 0 && !in.failed(); --lines) {
        decodeDeltaLine(in, picture, y++, in.byte(), 1);
    }
}

void decodeWordDelta(ByteReader& in, Surface picture) {
    int y = 0;
    for (int lines = in.word(); lines > 0 && !in.failed();) {
        const int word = in.word();
        // Has to come before the words are acted on, as the last-pixel case writes without a check
        // of its own. A skip past the bottom is caught here at the next word.
        if (y >= picture.height) return in.fail();
        if ((word & kOpcodeMask) == kSkipLines) {
            // The word is a negative count: 0xFFFE is -2, so y grows by 2.
            y -= static_cast<std::int16_t>(word);
        } else if ((word & kOpcodeMask) == kLastPixel) {
            screen_put_dot(picture, {picture.width - 1, y}, static_cast<std::uint8_t>(word));
        } else {
            // Only a word that is a packet count completes a line; skips and last pixels leave
            // `lines` as it was.
            decodeDeltaLine(in, picture, y++, word, 2);
            --lines;
        }
    }
}

void decodeByteRun(ByteReader& in, Surface picture) {
    for (int y = 0; y < picture.height; ++y) {
        in.byte();  // a count of packets, too small for wide pictures
        for (Point at{0, y}; at.x < picture.width && !in.failed();) {
            // The sign means the opposite here, hence the minus: 5 repeats one byte five times,
            // and -3 copies three bytes.
            putPacket(in, picture, at, -in.signedByte(), 1);
        }
    }
}

void decodeColours(ByteReader& in, decltype(screen_put_colors) put) {
    int first = 0;
    for (int packets = in.word(); packets > 0; --packets) {
        first += in.byte();
        const int stored = in.byte();
        // A count of 0 stands for the whole palette, since 256 does not fit in a byte.
        std::vector<Rgb> colours(stored == 0 ? kPaletteSize : stored);
        for (Rgb& colour : colours) colour = in.record<Rgb>();
        // A packet that runs past the palette sets none of its colours, though earlier packets of
        // the chunk have already taken effect.
        if (in.failed() || first + colours.size() > kPaletteSize) return in.fail();
        put(first, colours);
        first += static_cast<int>(colours.size());
    }
}

bool decodeChunk(int type, ByteReader in, Surface picture) {
    const std::size_t pixels = static_cast<std::size_t>(picture.width) * picture.height;
    switch (type) {
        case kChunkColour256: decodeColours(in, screen_put_colors); break;
        case kChunkColour64: decodeColours(in, screen_put_colors_64); break;
        case kChunkWordDelta: decodeWordDelta(in, picture); break;
        case kChunkLineDelta: decodeLineDelta(in, picture); break;
        case kChunkByteRun: decodeByteRun(in, picture); break;
        case kChunkBlack: std::fill_n(picture.pixels, pixels, 0); break;
        case kChunkCopy: std::ranges::copy(in.take(pixels), picture.pixels); break;
        // Chunks of an unknown type are skipped and do not fail the frame.
        default: break;
    }
    return !in.failed();
}

}  // namespace

bool decodeFlicFrame(ByteView data, int chunks, Surface picture) {
    ByteReader frame(data);
    for (; chunks > 0; --chunks) {
        const auto head = frame.record<ChunkHead>();
        // The size includes the head of 6 bytes; a smaller one would wrap round in the unsigned
        // subtraction below.
        if (head.size < sizeof head) return false;
        // Taking the body by its stated size puts the next head in place even if a decoder leaves
        // bytes unread.
        const ByteView body = frame.take(head.size - sizeof head);
        if (frame.failed() || !decodeChunk(head.type, ByteReader(body), picture)) return false;
    }
    return true;
}
