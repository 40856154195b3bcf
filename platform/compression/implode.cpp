/*
 * Compresses a stream by greedy search for repeats. implode reads the whole input first, then asks
 * MatchFinder at each step for the longest earlier copy, lets BitWriter pack that match or a plain
 * byte, and notes the places just covered. The search must come before the noting, since the ring
 * of earlier places is exactly one dictionary long. The packed result goes out in a single write.
 */
#include <bit>

#include "platform/compression/codes.h"
#include "platform/compression/compression.h"

namespace compression {
namespace {

constexpr int kShortMatchReach = 64 << kShortMatchDistanceBits;
constexpr int kHashBits = 14;
constexpr int kCandidates = 8;  // tried for each match: more packs better and slower
constexpr int kWord = 8;
// Even from position 0 this lies beyond the dictionary, so an unused entry fails the distance test
// and never serves as an index.
constexpr int kLongAgo = -kDictionarySize - 1;

// For every length, the match flag, the length code and the extra bits together.
constexpr auto kMatchStarts = [] {
    std::array<Code, kEndOfStream + 1> starts{};
    for (std::size_t i = 0; i < kLengthRanges.size(); ++i) {
        const auto [first, extraBits] = kLengthRanges[i];
        const auto [bits, size] = kLengthCodes[i];
        for (int extra = 0; extra < 1 << extraBits; ++extra) {
            // Bits leave lowest first: the flag, then the code, then the extra bits. A 3-bit code
            // with 2 extra bits fills four lengths with 6-bit entries.
            starts[first + extra] = {1 | (bits | extra << size) << 1, 1 + size + extraBits};
        }
    }
    return starts;
}();

struct Match {
    int length = 0;
    int distance = 0;
};

class BitWriter {
public:
    // No input grows by more than the flag bit of each literal.
    explicit BitWriter(std::size_t inputSize) : bytes_(inputSize + inputSize / 8 + 16) {}

    void put(Code code) {
        // Fewer than 32 bits wait here, so a code of up to 32 fits. With 30 waiting, a 9-bit code
        // makes 39: one word leaves and 7 bits stay.
        bits_ |= std::uint64_t{code.bits} << count_;
        count_ += code.size;
        if (count_ >= 32) putWord();
    }

    void put(Match match) {
        const int lowBits =
            match.length == kShortestMatch ? kShortMatchDistanceBits : kLargestDistanceBits;
        // Distance 1 is stored as 0. With six low bits, distance 200 becomes 199, which is table
        // entry 3 followed by the raw bits of 7.
        const std::uint32_t distance = match.distance - 1;
        const Code high = kDistanceCodes[distance >> lowBits];
        put(kMatchStarts[match.length]);
        put(Code{high.bits | (distance & ((1U << lowBits) - 1)) << high.size, high.size + lowBits});
    }

    ByteView finish() {
        // Taken before putWord, which changes both counts and stores four bytes however few are
        // used. Nine waiting bits count as two bytes.
        const std::size_t size = size_ + (count_ + 7) / 8;
        putWord();
        return ByteView(bytes_).first(size);
    }

private:
    void putWord() {
        const UInt32 word = static_cast<std::uint32_t>(bits_);
        std::memcpy(&bytes_[size_], &word, sizeof word);
        size_ += sizeof word;
        bits_ >>= 32;
        count_ -= 32;
    }

    Bytes bytes_;
    std::size_t size_ = 0;
    std::uint64_t bits_ = 0;
    int count_ = 0;
};

// Remembers where each pair of bytes stood last, and chains the places of each triple.
class MatchFinder {
public:
    // A word may be read at any position up to `size`.
    MatchFinder(const std::uint8_t* data, int size) : data_(data), size_(size) {}

    void note(int at) {
        int& head = heads_[hashAt(at)];
        // The old head must be saved before it is replaced. The slot overwritten belonged to the
        // place one dictionary back, which later searches can no longer reach.
        earlier_[at % kDictionarySize] = head;
        head = at;
        pairs_[pairAt(at)] = at;
    }

    Match longestAt(int at) const {
        const int most = std::min(size_ - at, kLongestMatch);
        // A candidate must beat the shortest length, which also weeds out hash collisions. Places
        // come newest first, so of equal lengths the nearest wins.
        Match best{kShortestMatch, 0};
        int from = heads_[hashAt(at)];
        for (int tries = kCandidates; tries > 0 && at - from <= kDictionarySize; --tries) {
            const int length = std::min(equalBytes(from, at, most), most);
            if (length > best.length) best = {length, at - from};
            if (length == most) break;
            from = earlier_[from % kDictionarySize];
        }
        if (best.distance != 0) return best;
        const int distance = at - pairs_[pairAt(at)];
        return most >= kShortestMatch && distance <= kShortMatchReach
                   ? Match{kShortestMatch, distance}
                   : Match{};
    }

private:
    std::uint64_t wordAt(int at) const {
        std::uint64_t word = 0;
        std::memcpy(&word, data_ + at, kWord);
        return std::endian::native == std::endian::little ? word : __builtin_bswap64(word);
    }
    std::size_t pairAt(int at) const { return wordAt(at) & 0xFFFF; }
    std::size_t hashAt(int at) const {
        return static_cast<std::uint32_t>(wordAt(at) << 8) * 0x9E3779B1U >> (32 - kHashBits);
    }

    int equalBytes(int a, int b, int most) const {
        int length = 0;
        for (; length < most; length += kWord) {
            const std::uint64_t different = wordAt(a + length) ^ wordAt(b + length);
            // The first byte is the lowest. If bytes 0 to 2 agree and byte 3 does not, the lowest
            // differing bit is one of 24 to 31, which gives 3.
            if (different != 0) return length + std::countr_zero(different) / 8;
        }
        return length;
    }

    const std::uint8_t* data_;
    int size_;
    std::vector<int> heads_ = std::vector<int>(1 << kHashBits, kLongAgo);
    std::vector<int> pairs_ = std::vector<int>(1 << 16, kLongAgo);
    std::vector<int> earlier_ = std::vector<int>(kDictionarySize);
};

}  // namespace

Result implode(const ReadFn& read, const WriteFn& write, ByteSpan workArea) {
    Bytes input;
    for (int count = 0; (count = read(workArea)) != 0;) {
        if (count < 0) return kAborted;
        append(input, workArea.first(count));
    }
    const auto size = static_cast<int>(input.size());
    // Padding for the eight-byte reads near the end, added before the finder takes its pointer
    // into the buffer.
    input.resize(input.size() + kWord);

    BitWriter out(size);
    out.put(Code{kBinaryMode | kLargestDistanceBits << 8, 16});
    MatchFinder finder(input.data(), size);
    for (int at = 0; at < size;) {
        const Match match = finder.longestAt(at);
        if (match.length == 0) {
            out.put(Code{std::uint32_t{input[at]} << 1, 9});
        } else {
            out.put(match);
        }
        // Places inside a match are noted too, so that later matches can start there.
        for (const int end = at + std::max(match.length, 1); at < end; ++at) finder.note(at);
    }
    out.put(kMatchStarts[kEndOfStream]);

    const ByteView stream = out.finish();
    return write(stream) == std::ssize(stream) ? kDone : kAborted;
}

}  // namespace compression
