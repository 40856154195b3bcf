/*
 * Encodes a list of pictures as an FLI or FLC file. The first frame is written whole, the others
 * as differences from the one before, and a last one leads back to the first so that a player can
 * loop. A frame carries a colour chunk and a picture chunk only where something changed, so it may
 * be empty. FLI uses line deltas of single pixels, FLC word deltas of pixel pairs, and both share
 * the same packet code. The file head is reserved first and filled in at the end, when the size is
 * known.
 */
#include "content/toolkit/flic_writer.h"

#include "content/toolkit/require.h"

namespace content {
namespace {

// The count is a signed byte whose sign tells runs from copies.
constexpr int kLongestPacket = 127;
// The largest even number in a byte, so that a skip over pixel pairs stays whole.
constexpr int kLongestSkip = 254;
constexpr int kBitsPerPixel = 8;
constexpr int kProperlyClosed = 3;

// Below these, a new packet costs more than it saves.
constexpr int kShortestRun = 4;
constexpr int kShortestGap = 3;

void put(Bytes& out, int byte) { out.push_back(static_cast<std::uint8_t>(byte)); }
void putWord(Bytes& out, int word) { append(out, bytesOf(UInt16(word))); }

// A row of a picture, counted in units of one pixel or two.
struct Row {
    ByteView pixels;
    int unit;

    Row(const Canvas& picture, int y, int unit)
        : pixels(picture.pixels().subspan(y * picture.width(), picture.width())), unit(unit) {}

    int size() const { return static_cast<int>(pixels.size()) / unit; }
    // In units of one pixel both indices name the same pixel, so its value appears twice, which
    // does no harm to comparisons. In units of two, the first pixel is the low byte.
    int operator[](int i) const { return pixels[i * unit] | pixels[i * unit + unit - 1] << 8; }

    int runAt(int from, int end) const {
        int length = 1;
        while (from + length < end && length < kLongestPacket &&
               (*this)[from + length] == (*this)[from]) {
            ++length;
        }
        return length;
    }
};

// Writes one packet from `from` on and gives its length. Chunks differ in the sign of a copy.
int putPacket(Bytes& out, const Row& row, int from, int end, int copySign) {
    // The units 7 7 7 7 5 6 become a run of 4 and then a copy of 2. A shorter repeat, such as 7 7
    // 7, goes into a copy, which grows until a run worth its own packet begins.
    int length = row.runAt(from, end);
    const bool repeats = length >= kShortestRun;
    while (!repeats && from + length < end && length < kLongestPacket &&
           row.runAt(from + length, end) < kShortestRun) {
        ++length;
    }
    // Five equal units give 5 in a byte run, where `copySign` is -1, but -5, stored as 251, in a
    // delta.
    put(out, length * (repeats ? -copySign : copySign));
    append(out, row.pixels.subspan(from * row.unit, (repeats ? 1 : length) * row.unit));
    return length;
}

Bytes byteRun(const Canvas& picture) {
    Bytes out;
    for (int y = 0; y < picture.height(); ++y) {
        const Row row(picture, y, 1);
        // An index, not a pointer, since `out` may move as it grows. The byte there counts the
        // row's packets.
        const std::size_t count = out.size();
        put(out, 0);
        for (int x = 0; x < row.size(); ++out[count]) x += putPacket(out, row, x, row.size(), -1);
    }
    return out;
}

// Writes the packets that turn one row into the other and gives their number.
int putChanges(Bytes& out, const Row& before, const Row& row) {
    int packets = 0;
    for (int done = 0, x = 0; x < row.size(); ++x) {
        // Unchanged units are passed over while the skip fits. With single pixels and `done` at 0,
        // x = 254 fails the test, so a packet starts there with a skip of 254 even if that pixel
        // is unchanged.
        if (row[x] == before[x] && (x - done + 1) * row.unit <= kLongestSkip) continue;
        int end = x + 1;
        // A gap of one or two unchanged units is written along with the changes around it; three
        // end the stretch.
        for (int next = end; next < row.size() && next < end + kShortestGap; ++next) {
            if (row[next] != before[next]) end = next + 1;
        }
        // A stretch may take several packets, and those after the first skip 0. The outer loop
        // then steps over the unit at `end`, which is known to be unchanged or past the row.
        for (; x < end; done = x, ++packets) {
            put(out, (x - done) * row.unit);
            x += putPacket(out, row, x, end, 1);
        }
    }
    return packets;
}

// A line delta for units of one pixel, a word delta for units of two.
Bytes delta(const Canvas& before, const Canvas& picture, int unit) {
    Bytes out;
    // A line delta begins with the number of its first line; a word delta has no such field.
    if (unit == 1) putWord(out, 0);
    putWord(out, picture.height());
    for (int y = 0; y < picture.height(); ++y) {
        const Row old(before, y, unit);
        const Row row(picture, y, unit);
        Bytes packets;
        // Needed for wide rows, where putChanges() would write packets for long skips even without
        // a change.
        const bool same = std::ranges::equal(old.pixels, row.pixels);
        const int count = same ? 0 : putChanges(packets, old, row);
        // A line delta has one byte for this. In a word delta, a word with its top bits set is not
        // a packet count.
        require(count <= 0xFF, "too many changes in a line of an animation");
        unit == 1 ? put(out, count) : putWord(out, count);
        append(out, packets);
    }
    return out;
}

Bytes colourList(const FlicFrame& frame, const FlicOptions& options) {
    Bytes out;
    // One packet: the entries to skip, the number of colours, the colours. A count of 256 becomes
    // 0, which the format reads as 256.
    putWord(out, 1);
    put(out, options.firstColour);
    put(out, static_cast<int>(frame.colours.size()));
    for (const auto [r, g, b] : frame.colours) {
        for (const int part : {r, g, b})
            put(out, options.magic == kFlcMagic ? toEightBits(part) : part);
    }
    return out;
}

void putFrame(Bytes& out, const FlicFrame* before, const FlicFrame& frame,
              const FlicOptions& options) {
    const bool flc = options.magic == kFlcMagic;
    FrameHead head;
    Bytes chunks;
    const auto add = [&](FlicChunk type, Bytes data) {
        // Chunks have an even length, and their size includes the padding.
        data.resize(data.size() + data.size() % 2);
        const auto size = static_cast<std::uint32_t>(sizeof(ChunkHead) + data.size());
        append(chunks, bytesOf(ChunkHead{size, type}));
        append(chunks, data);
        ++head.chunks;
    };
    if (before == nullptr || before->colours != frame.colours) {
        add(flc ? kChunkColour256 : kChunkColour64, colourList(frame, options));
    }
    if (before == nullptr) {
        add(kChunkByteRun, byteRun(frame.picture));
    } else if (before->picture != frame.picture) {
        add(flc ? kChunkWordDelta : kChunkLineDelta,
            delta(before->picture, frame.picture, flc ? 2 : 1));
    }
    head.size = static_cast<int>(sizeof head + chunks.size());
    append(out, bytesOf(head));
    append(out, chunks);
}

}  // namespace

Bytes flicFile(std::span<const FlicFrame> frames, const FlicOptions& options) {
    // There must be at least one frame; its size goes for the whole file.
    const Rect size = frames.front().picture.bounds();
    require(size.w * size.h <= kMaxFlicPixels && size.w % 2 == 0, "no animation can be %d x %d",
            size.w, size.h);
    // The speed here is in jiffies, rounded to the nearest by the added 500. An FLC counts in
    // milliseconds and replaces it below.
    FlicHead head{.type = options.magic,
                  .frames = static_cast<int>(frames.size()),
                  .width = size.w,
                  .height = size.h,
                  .depth = kBitsPerPixel,
                  .flags = kProperlyClosed,
                  .speed = (options.milliseconds * kFliJiffies + 500) / 1000};

    Bytes file(sizeof head);
    putFrame(file, nullptr, frames.front(), options);
    if (options.magic == kFlcMagic) {
        head.speed = options.milliseconds;
        head.oframe1 = sizeof head;
        // Must be taken while the file holds just the first frame, as its end is where the second
        // one starts.
        head.oframe2 = static_cast<int>(file.size());
    }
    // Three frames give the steps 0 to 1, 1 to 2 and 2 to 0. The last is the ring frame, which
    // `head.frames` leaves out.
    for (std::size_t i = 0; i < frames.size(); ++i) {
        putFrame(file, &frames[i], frames[(i + 1) % frames.size()], options);
    }
    head.size = static_cast<std::uint32_t>(file.size());
    std::ranges::copy(bytesOf(head), file.begin());
    return file;
}

}  // namespace content
