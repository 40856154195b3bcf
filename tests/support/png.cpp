/*
 * Writes a picture with a palette as a PNG without compressing it, so no compression library is
 * needed. encodePng lays down the signature and the chunks, appendChunk frames each with its
 * length and checksum, and storedRows supplies the image data.
 */
#include "tests/support/png.h"

namespace rig {
namespace {

void appendBigEndian(Bytes& bytes, std::uint32_t value) {
    for (const int shift : {24, 16, 8, 0})
        bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

std::uint32_t crc32(ByteView bytes) {
    std::uint32_t crc = ~0U;
    for (const std::uint8_t byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ ((crc & 1) != 0 ? 0xEDB88320 : 0);
    }
    return ~crc;
}

void appendChunk(Bytes& file, std::string_view name, ByteView data) {
    appendBigEndian(file, static_cast<std::uint32_t>(data.size()));
    // The checksum covers the name and the data but not the length, so the start is noted after
    // the length.
    const std::size_t start = file.size();
    append(file, textBytes(name));
    append(file, data);
    appendBigEndian(file, crc32(ByteView(file).subspan(start)));
}

// A zlib stream with one stored block for each unfiltered row.
Bytes storedRows(int width, int height, ByteView pixels) {
    // Each row has a filter byte before its pixels: 321 bytes for a width of 320. The block's
    // 16-bit length field limits this to 65535.
    const int kRowBytes = width + 1;
    constexpr std::uint32_t kAdlerModulus = 65521;
    Bytes stream{0x78, 0x01};
    std::uint32_t low = 1;
    std::uint32_t high = 0;
    for (int y = 0; y < height; ++y) {
        stream.push_back(y + 1 == height ? 1 : 0);
        append(stream, bytesOf(Int16(kRowBytes)));
        append(stream, bytesOf(Int16(~kRowBytes)));
        stream.push_back(0);
        append(stream, pixels.subspan(static_cast<std::size_t>(y) * width, width));
        // The closing checksum runs over filter bytes and pixels only, not over the five header
        // bytes of each block.
        for (const std::uint8_t byte : ByteView(stream).last(kRowBytes)) {
            low = (low + byte) % kAdlerModulus;
            high = (high + low) % kAdlerModulus;
        }
    }
    appendBigEndian(stream, high << 16 | low);
    return stream;
}

}  // namespace

Bytes encodePng(int width, int height, ByteView pixels, const Palette& colours) {
    Bytes header;
    appendBigEndian(header, width);
    appendBigEndian(header, height);
    append(header, Bytes{8, 3, 0, 0, 0});  // 8 bits, indexed

    Bytes palette;
    for (const std::uint8_t part : bytesOf(colours)) palette.push_back(toEightBits(part));

    Bytes file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    appendChunk(file, "IHDR", header);
    appendChunk(file, "PLTE", palette);
    appendChunk(file, "IDAT", storedRows(width, height, pixels));
    appendChunk(file, "IEND", {});
    return file;
}

Bytes encodePng(const host::Display& display) {
    return encodePng(host::kScreenWidth, host::kScreenHeight, display.pixels, display.palette);
}

}  // namespace rig
