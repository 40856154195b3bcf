/*
 * Turns lines of note names into timed MIDI events and packs them into an XMI file. play splits
 * the text, keysOf finds the keys, and note stores each one after setUp has introduced its
 * instrument. Events may be added in any order of time, because sequence sorts a copy of them.
 * That sorting matters: eventChunk writes the delay from one event to the next, which cannot be
 * negative.
 */
#include "content/toolkit/score.h"

#include <cmath>
#include <ranges>
#include <set>
#include <sstream>

#include "content/toolkit/require.h"

namespace content {
namespace {

constexpr int kOctave = 12;
constexpr int kLargestDataByte = 0x7F;
constexpr int kReverbDepth = 70;

int keyOf(std::string_view name) {
    // The place of a letter in this string is its distance from C in half steps; the dots stand
    // for the black keys.
    constexpr std::string_view kScale = "C.D.EF.G.A.B";
    require(name.size() >= 2 && name.size() <= 3 && kScale.find(name[0]) != kScale.npos &&
                std::isdigit(name.back()) != 0,
            "\"%s\" is no note", name);
    const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    // "C4" gives (4 + 1) * 12 + 0 = 60, and "Bb4" gives 60 + 11 - 1 = 70.
    return (name.back() - '0' + 1) * kOctave + static_cast<int>(kScale.find(name[0])) + accidental;
}

void put(Bytes& out, int byte) { out.push_back(static_cast<std::uint8_t>(byte)); }

void putNumber(Bytes& out, int number, int more = 0) {
    // The higher groups of seven bits go first, marked with the top bit to say that more follow:
    // 200 becomes 0x81 0x48.
    if (number > kLargestDataByte) putNumber(out, number >> 7, kLargestDataByte + 1);
    put(out, (number & kLargestDataByte) | more);
}

void putDelay(Bytes& out, int ticks) {
    // A delay is a plain sum of bytes up to 127, unlike the numbers above: 300 becomes 127, 127,
    // 46. No delay takes no byte.
    for (; ticks > 0; ticks -= kLargestDataByte) put(out, std::min(ticks, kLargestDataByte));
}

Bytes chunk(std::string_view id, ByteView data) {
    Bytes out(id.begin(), id.end());
    // The length has its highest byte first, as IFF wants it. It leaves out the byte that pads odd
    // data.
    for (const int shift : {24, 16, 8, 0}) put(out, static_cast<int>(data.size()) >> shift);
    append(out, data);
    if (data.size() % 2 != 0) put(out, 0);
    return out;
}

Bytes group(std::string_view id, std::string_view kind, const std::vector<Bytes>& chunks) {
    Bytes data(kind.begin(), kind.end());
    for (const Bytes& member : chunks) append(data, member);
    return chunk(id, data);
}

Bytes timbreChunk(const XmiSequence& sequence) {
    std::set<int> patches;
    for (const XmiEvent& event : sequence.events) {
        if (event.message.command == kMidiProgram) patches.insert(event.message.first);
    }
    Bytes data;
    append(data, bytesOf(UInt16(static_cast<int>(patches.size()))));
    // An entry is a patch byte and a bank byte, so a patch written as one 16-bit number leaves the
    // bank at 0.
    for (const int patchInBankZero : patches) append(data, bytesOf(UInt16(patchInBankZero)));
    return chunk("TIMB", data);
}

Bytes eventChunk(const XmiSequence& sequence) {
    Bytes data;
    int tick = 0;
    for (const auto& [at, message, length] : sequence.events) {
        putDelay(data, at - tick);
        tick = at;
        put(data, message.command | message.channel);
        put(data, message.first);
        if (message.hasSecond()) put(data, message.second);
        // XMI has no note-off events; the length follows the note instead.
        if (message.command == kMidiNoteOn) putNumber(data, length);
    }
    // Waits for the last note to finish before the end mark.
    putDelay(data, sequence.endTick - tick);
    for (const int byte : {kMidiMeta, kMidiEndOfTrack, 0}) put(data, byte);
    return chunk("EVNT", data);
}

}  // namespace

std::vector<int> keysOf(std::string_view chord) {
    std::vector<int> keys;
    for (const auto name : std::views::split(chord, '+')) {
        keys.push_back(keyOf({name.begin(), name.end()}));
    }
    return keys;
}

double Score::play(const Instrument& instrument, double beat, std::string_view notes, int velocity,
                   int transpose) {
    std::istringstream words{std::string(notes)};
    // Starts at one beat in each call; no length is carried over from the line before.
    double length = 1;
    for (std::string word; words >> word;) {
        if (word == "|") continue;
        // Read before the test for a rest, so that "r:2" sets the length too.
        if (const std::size_t colon = word.find(':'); colon != word.npos) {
            length = std::stod(word.substr(colon + 1));
            word.resize(colon);
        }
        if (word != "r") {
            for (const int key : keysOf(word)) {
                note(instrument, beat, length, key + transpose, velocity);
            }
        }
        // Once per word, so the keys of a chord sound together.
        beat += length;
    }
    return beat;
}

// Both ends are rounded to ticks separately, and the length is their difference, so rounding
// errors do not add up along a line.
void Score::note(const Instrument& instrument, double beat, double length, int key, int velocity) {
    require(key >= 0 && key <= kLargestDataByte, "key %d is out of range", key);
    setUp(instrument);
    // A tick short, so that the same key can be struck again at once.
    const int ticks = std::max(1, tickAt(beat + length) - tickAt(beat) - 1);
    // At least 1, since a note-on with velocity 0 means note-off in MIDI.
    velocity = std::clamp(velocity, 1, kLargestDataByte);
    events_.push_back({tickAt(beat), {kMidiNoteOn, instrument.channel, key, velocity}, ticks});
}

void Score::control(int channel, double beat, int controller, int value) {
    events_.push_back({tickAt(beat), {kMidiControl, channel, controller, value}});
}

XmiSequence Score::sequence() const {
    XmiSequence sequence{events_};
    // Stable, so that events of one tick keep the order in which they were added: an instrument's
    // program and controllers stay ahead of a first note at tick 0.
    std::ranges::stable_sort(sequence.events, {}, &XmiEvent::tick);
    for (const XmiEvent& event : sequence.events) {
        sequence.endTick = std::max(sequence.endTick, event.tick + event.length);
    }
    return sequence;
}

int Score::tickAt(double beat) const {
    return static_cast<int>(std::lround(beat * 60 / beatsPerMinute_ * kXmiTicksPerSecond));
}

void Score::setUp(const Instrument& instrument) {
    const auto [channel, patch, volume, pan] = instrument;
    const auto known = std::ranges::find(instruments_, channel, &Instrument::channel);
    if (known != instruments_.end()) {
        // A known channel keeps its first volume and pan, even if a later instrument of the same
        // patch gives others.
        require(known->patch == patch, "two instruments share channel %d", channel);
        return;
    }
    instruments_.push_back(instrument);
    events_.push_back({0, {kMidiProgram, channel, patch}});
    control(channel, 0, kControlVolume, volume);
    control(channel, 0, kControlPan, pan);
    control(channel, 0, kControlReverb, kReverbDepth);
}

Bytes xmiFile(std::span<const XmiSequence> sequences) {
    std::vector<Bytes> forms;
    for (const XmiSequence& sequence : sequences) {
        forms.push_back(group("FORM", "XMID", {timbreChunk(sequence), eventChunk(sequence)}));
    }
    const UInt16 count = static_cast<int>(sequences.size());
    // The directory with the number of sequences comes first, then a catalogue with one form for
    // each sequence.
    Bytes file = group("FORM", "XDIR", {chunk("INFO", bytesOf(count))});
    append(file, group("CAT ", "XMID", forms));
    return file;
}

}  // namespace content
