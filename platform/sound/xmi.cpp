/*
 * Parses an XMI file into sequences of timed events. `readXmi` opens the directory and the
 * catalogue, then takes the event chunk of each form to `readEvents`, which adds up the delays and
 * collects the messages. Bad input marks the `ByteReader` as failed or yields nothing, and a
 * single bad sequence refuses the whole file. Chunks are views into the file's bytes, while the
 * sequences returned own their events.
 */
#include "platform/sound/xmi.h"

#include "platform/base/byte_reader.h"

namespace {

constexpr int kIdLength = 4;
constexpr int kMaxNumberBytes = 4;
constexpr int kHighBit = 0x80;
constexpr int kMaxTick = 1 << 30;

struct Chunk {
    std::string_view id;
    ByteView data;
};

Chunk takeChunk(ByteReader& in) {
    const std::string_view id = bytesText(in.take(kIdLength));
    std::size_t size = 0;
    // The size has its high byte first: 0, 0, 1, 2 means 258.
    for (const std::uint8_t byte : in.take(sizeof(std::uint32_t))) size = size << 8 | byte;
    const ByteView data = in.take(size);
    // A chunk of odd size is followed by a padding byte that its size leaves out. At the end of
    // the data the padding may be absent.
    if (size % 2 != 0 && !in.atEnd()) in.byte();
    return {id, data};
}

// The chunks inside a group of the given kind.
std::optional<std::vector<Chunk>> openGroup(Chunk group, std::string_view id,
                                            std::string_view kind) {
    ByteReader in(group.data);
    if (group.id != id || bytesText(in.take(kIdLength)) != kind) return {};
    std::vector<Chunk> chunks;
    while (!in.atEnd()) chunks.push_back(takeChunk(in));
    if (in.failed()) return {};
    return chunks;
}

ByteView chunkNamed(const std::vector<Chunk>& chunks, std::string_view id) {
    const auto found = std::ranges::find(chunks, id, &Chunk::id);
    return found == chunks.end() ? ByteView{} : found->data;
}

// Seven bits a byte, high part first, with the high bit set on all but the last: 0x81 0x00 is 128.
// Four bytes give 28 bits at most, which fits an int.
int takeNumber(ByteReader& in) {
    int number = 0;
    for (int i = 0; i < kMaxNumberBytes; ++i) {
        const int byte = in.byte();
        number = number << 7 | (byte & ~kHighBit);
        if (byte < kHighBit) return number;
    }
    in.fail();
    return 0;
}

XmiEvent takeEvent(ByteReader& in, int status, int tick) {
    // Status 0x93 splits into command 0x90, a note on, and channel 3.
    XmiEvent event{tick, {status & kMidiSystem, status % kMidiChannels}};
    event.message.first = in.byte();
    if (event.message.hasSecond()) event.message.second = in.byte();
    // Data bytes stay below 0x80; a higher one means that the stream is out of step.
    if ((event.message.first | event.message.second) >= kHighBit) in.fail();
    if (event.message.command == kMidiNoteOn) event.length = takeNumber(in);
    return event;
}

std::optional<XmiSequence> readEvents(ByteView events) {
    ByteReader in(events);
    XmiSequence sequence;
    // The limit keeps the sum of the delays from overflowing. Leaving the loop this way, or
    // without an end-of-track event, refuses the sequence.
    while (!in.atEnd() && sequence.endTick < kMaxTick) {
        const int status = in.byte();
        if (status < kHighBit) {
            // Delays in a row add up: 0x7F and then 0x05 wait 132 ticks.
            sequence.endTick += status;
        } else if (status < kMidiSystem) {
            sequence.events.push_back(takeEvent(in, status, sequence.endTick));
        } else {
            const bool ends = status == kMidiMeta && in.byte() == kMidiEndOfTrack;
            in.take(takeNumber(in));
            if (ends && !in.failed()) return sequence;
        }
    }
    return {};
}

}  // namespace

std::optional<std::vector<XmiSequence>> readXmi(ByteView file) {
    ByteReader in(file);
    const auto directory = openGroup(takeChunk(in), "FORM", "XDIR");
    const auto forms = openGroup(takeChunk(in), "CAT ", "XMID");
    if (!directory || !forms || forms->empty()) return {};
    const auto count = recordAt<UInt16>(chunkNamed(*directory, "INFO"));
    // The count in the directory has to agree with the forms found.
    if (!count || *count != std::ssize(*forms)) return {};

    std::vector<XmiSequence> sequences;
    for (const Chunk& form : *forms) {
        const auto chunks = openGroup(form, "FORM", "XMID");
        auto sequence = chunks ? readEvents(chunkNamed(*chunks, "EVNT")) : std::nullopt;
        if (!sequence) return {};
        sequences.push_back(std::move(*sequence));
    }
    return sequences;
}
