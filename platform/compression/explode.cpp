/*
 * Expands an imploded stream in one loop: refill the bits, decode a literal or a match, and add it
 * to a window in the work area. The front of the work area buffers input and the rest is the
 * window, so it must have at least `kSmallestWorkArea` bytes. Output is written when the window is
 * nearly full and at the end code. On bad data, whatever has gathered since the last write is
 * dropped.
 */
#include "platform/compression/codes.h"
#include "platform/compression/compression.h"

namespace compression {
namespace {

constexpr int kInputRoom = 4096;
constexpr int kCopyStep = 16;

// What the next bits begin with, for every value that they can have.
struct Symbol {
    std::uint8_t value;
    std::uint8_t size;
};

template <std::size_t N>
constexpr std::array<Symbol, 256> decodingTable(const std::array<Code, N>& codes) {
    std::array<Symbol, 256> table{};
    for (std::size_t value = 0; value < N; ++value) {
        // A code shorter than 8 bits fills each entry whose low bits match it. The 2-bit code 3
        // takes entries 3, 7, 11 and so on up to 255.
        for (std::uint32_t bits = codes[value].bits; bits < 256; bits += 1U << codes[value].size) {
            table[bits] = {static_cast<std::uint8_t>(value),
                           static_cast<std::uint8_t>(codes[value].size)};
        }
    }
    return table;
}

constexpr auto kLengthSymbols = decodingTable(kLengthCodes);
constexpr auto kDistanceSymbols = decodingTable(kDistanceCodes);

class BitReader {
public:
    BitReader(const ReadFn& read, ByteSpan room) : read_(read), room_(room) {}

    // Makes sure of enough bits for any one literal or match, as far as the input goes.
    void refill() {
        // The longest match takes 30 bits: 1 flag, 7 and 8 for the length, 8 and 6 for the
        // distance. More than 32 is therefore enough, and adding 32 to at most 32 still fits in
        // `bits_`. The count must not be negative here, so callers check `overrun` before they
        // refill again.
        if (end_ - next_ >= 4) {
            if (count_ > 32) return;
            const std::uint64_t word = *recordAt<UInt32>({next_, 4});
            bits_ |= word << count_;
            count_ += 32;
            next_ += 4;
            return;
        }
        for (; count_ <= 32 && (next_ != end_ || readMore()); count_ += 8) {
            bits_ |= std::uint64_t{*next_++} << count_;
        }
    }

    int take(int size) {
        // Past the end of the input the missing bits read as zeros and the count goes negative. A
        // size of 0 gives 0.
        const auto value = static_cast<int>(bits_ & ((1U << size) - 1));
        bits_ >>= size;
        count_ -= size;
        return value;
    }

    int take(const std::array<Symbol, 256>& table) {
        // Looks at 8 bits, but takes only as many as the code has.
        const Symbol symbol = table[bits_ & 0xFF];
        take(symbol.size);
        return symbol.value;
    }

    // Whether more bits were taken than there were.
    bool overrun() const { return count_ < 0; }
    Result failure() const { return readFailed_ ? kAborted : kBadData; }

private:
    bool readMore() {
        const int count = read_(room_);
        // Only remembered here, since the bits already read can still be decoded. `failure` uses
        // it to tell a failed read from bad data.
        readFailed_ |= count < 0;
        next_ = room_.data();
        end_ = next_ + std::max(count, 0);
        return count > 0;
    }

    const ReadFn& read_;
    ByteSpan room_;
    const std::uint8_t* next_ = nullptr;
    const std::uint8_t* end_ = nullptr;
    std::uint64_t bits_ = 0;
    int count_ = 0;
    bool readFailed_ = false;
};

// May write up to `kCopyStep` bytes too many.
void copyMatch(std::uint8_t* to, int distance, int length) {
    const std::uint8_t* from = to - distance;
    if (distance >= kCopyStep) {
        // At this distance a step never overlaps its source. A length of 17 copies 32 bytes.
        for (int i = 0; i < length; i += kCopyStep) std::memcpy(to + i, from + i, kCopyStep);
    } else if (distance == 1) {
        std::memset(to, *from, length);
    } else {
        // Bytes written earlier in this loop may be read again: distance 2 and length 5 after "ab"
        // give "ababa".
        for (int i = 0; i < length; ++i) to[i] = from[i];
    }
}

}  // namespace

Result explode(const ReadFn& read, const WriteFn& write, ByteSpan workArea) {
    BitReader in(read, workArea.first(kInputRoom));
    in.refill();
    const int mode = in.take(8);
    const int distanceBits = in.take(8);
    if (in.overrun()) return in.failure();
    if (mode != kBinaryMode) return kBadMode;
    if (distanceBits < kSmallestDistanceBits || distanceBits > kLargestDistanceBits) {
        return kBadDictionarySize;
    }

    // The output gathers in the window, whose start keeps the dictionary from one write to the
    // next.
    std::uint8_t* const window = workArea.data() + kInputRoom;
    // Leaves room for the longest match and the surplus of `copyMatch`, so one check per round is
    // enough.
    const std::uint8_t* const full = workArea.data() + workArea.size() - kLongestMatch - kCopyStep;
    const std::uint8_t* unwritten = window;
    std::uint8_t* out = window;
    const auto flush = [&] { return write({unwritten, out}) == out - unwritten; };

    for (;;) {
        if (out >= full) {
            if (!flush()) return kAborted;
            // The last 4096 bytes stay, because that is the farthest a match can reach: (63 << 6 |
            // 63) + 1.
            std::memmove(window, out - kDictionarySize, kDictionarySize);
            unwritten = out = window + kDictionarySize;
        }
        in.refill();
        if (in.take(1) == 0) {
            *out++ = static_cast<std::uint8_t>(in.take(8));
            if (in.overrun()) return in.failure();
            continue;
        }

        const LengthRange range = kLengthRanges[in.take(kLengthSymbols)];
        const int length = range.first + in.take(range.extraBits);
        // The last range with all its extra bits set: 264 + 255 = 519.
        if (length == kEndOfStream) break;
        // The shortest match has just 2 low bits, so it reaches back at most 256 bytes.
        const int lowBits = length == kShortestMatch ? kShortMatchDistanceBits : distanceBits;
        const int high = in.take(kDistanceSymbols);
        const int distance = (high << lowBits | in.take(lowBits)) + 1;
        // Checked before copying, as early in the stream the window holds less than a full
        // dictionary.
        if (in.overrun() || distance > out - window) return in.failure();
        copyMatch(out, distance, length);
        out += length;
    }
    if (in.overrun()) return in.failure();
    return flush() ? kDone : kAborted;
}

}  // namespace compression
