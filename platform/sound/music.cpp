/*
 * Plays XMI sequences in step with the audio that the host asks for. `render` cuts a block at the
 * tick boundaries, `playTick` sends the events that are due to the synthesiser, and `synthesise`
 * mixes its sound in under the current gain. `l_driver` lasts from loading to unloading, while
 * `l_playback` is cleared whenever a sequence starts or stops. Calls that change the playback
 * while the renderer is connected hold the audio lock. A driver is loaded, then started, then
 * given a file, and only then can it play.
 */
#include "platform/sound/music.h"

#include <cmath>
#include <utility>

#include "platform/host/host.h"
#include "platform/sound/driver_file.h"
#include "platform/sound/synthesiser.h"

namespace {

struct Loop {
    std::size_t firstEvent;
    int tick;
    int roundsLeft;  // 0: without end
};

struct HeldNote {
    MidiMessage release;
    int ticksLeft;
};

struct Segue {
    int sequence;
    int trigger;
};

struct Playback {
    const XmiSequence* sequence = nullptr;
    std::size_t nextEvent = 0;
    int tick = 0;
    std::vector<Loop> loops;
    std::vector<HeldNote> held;
    std::optional<Segue> segue;
};

struct Driver {
    bool loaded = false;
    bool started = false;
    std::optional<Synthesiser> synthesiser;
    std::vector<XmiSequence> sequences;
    int triggers = 0;

    // A tick is no whole number of frames, so the clock counts frames times ticks a second.
    int untilTick = 0;

    double gain = 1;
    double targetGain = 1;
    double gainStep = 0;  // a frame
};

SynthesiserMaker l_makeSynthesiser;
Driver l_driver;
Playback l_playback;
std::vector<float> l_block;

void send(const MidiMessage& message) {
    if (l_driver.synthesiser) l_driver.synthesiser->send(message);
}

// The held notes are released first, because clearing the playback loses the list of them. A
// waiting segue is forgotten too.
void stop() {
    for (const HeldNote& note : l_playback.held) send(note.release);
    l_playback = {};
}

// The caller has checked the number. The controllers are reset on all 16 channels, so that nothing
// the last sequence set there carries over.
void start(int sequence) {
    stop();
    for (int channel = 0; channel < kMidiChannels; ++channel) {
        send({kMidiControl, channel, kControlReset});
    }
    l_playback.sequence = &l_driver.sequences[sequence];
}

void releaseDueNotes() {
    // A note of 5 ticks struck at tick 10 is first counted down at tick 11 and ends at tick 15.
    // One of length 0 ends at the next tick.
    for (HeldNote& note : l_playback.held) {
        if (--note.ticksLeft <= 0) send(note.release);
    }
    std::erase_if(l_playback.held, [](const HeldNote& note) { return note.ticksLeft <= 0; });
}

void endRound(int value) {
    if (l_playback.loops.empty()) return;
    Loop& loop = l_playback.loops.back();
    // A loop that takes no time would never give the output back.
    if (value < kLoopAgain || loop.roundsLeft == 1 || loop.tick == l_playback.tick) {
        l_playback.loops.pop_back();
        return;
    }
    // With 2 rounds the first loop end lowers the count to 1 and jumps back, and the second leaves
    // the loop. A count of 0 stays 0 and so repeats without end.
    if (loop.roundsLeft > 0) --loop.roundsLeft;
    l_playback.nextEvent = loop.firstEvent;
    l_playback.tick = loop.tick;
}

void passTrigger(int value) {
    ++l_driver.triggers;
    const std::optional<Segue> segue = l_playback.segue;
    // This replaces the playback in the middle of a tick. `playTick` then goes on with the new
    // sequence's events for tick 0.
    if (segue && (segue->trigger == kAnyTrigger || segue->trigger == value)) start(segue->sequence);
}

void perform(const XmiEvent& event) {
    const auto [command, channel, first, second] = event.message;
    // Controllers 110 to 120 are kept from the synthesiser. Those without a branch below are
    // dropped.
    if (command != kMidiControl || first < kControlFirstForPlayer ||
        first > kControlLastForPlayer) {
        send(event.message);
        if (command == kMidiNoteOn) {
            l_playback.held.push_back({{kMidiNoteOff, channel, first}, event.length});
        }
    } else if (first == kControlLoopStart) {
        // `nextEvent` is already past this event, so a jump back does not open the loop a second
        // time.
        l_playback.loops.push_back({l_playback.nextEvent, l_playback.tick, second});
    } else if (first == kControlLoopEnd) {
        endRound(second);
    } else if (first == kControlTrigger) {
        passTrigger(second);
    }
}

void playTick() {
    Playback& p = l_playback;
    if (p.sequence == nullptr) return;
    // Releases come before the new events, or a note struck again in this tick would be cut off at
    // once.
    releaseDueNotes();
    while (p.nextEvent < p.sequence->events.size() &&
           p.sequence->events[p.nextEvent].tick <= p.tick) {
        perform(p.sequence->events[p.nextEvent++]);
    }
    // The tick numbered `endTick` is still played. A segue that waited for the end begins with the
    // next tick.
    if (p.tick++ < p.sequence->endTick) return;
    p.segue ? start(p.segue->sequence) : stop();
}

void synthesise(std::span<float> out) {
    Driver& d = l_driver;
    if (!d.synthesiser) return;
    l_block.resize(out.size());
    d.synthesiser->render(l_block);
    for (std::size_t i = 0; i < out.size(); i += kStereo) {
        // The clamp makes the last step land on the target instead of overshooting it.
        d.gain += std::clamp(d.targetGain - d.gain, -d.gainStep, d.gainStep);
        out[i] += l_block[i] * static_cast<float>(d.gain);
        out[i + 1] += l_block[i + 1] * static_cast<float>(d.gain);
    }
}

void render(std::span<float> out) {
    while (!out.empty()) {
        // At 44100 frames a second, for example, a tick lasts 367.5 frames. The first takes 367
        // and leaves 60 on the clock, the next takes 368 and leaves 0, so no drift builds up.
        if (l_driver.untilTick < kXmiTicksPerSecond) {
            playTick();
            l_driver.untilTick += host::kAudioRate;
        }
        const int frames = std::min(static_cast<int>(out.size()) / kStereo,
                                    l_driver.untilTick / kXmiTicksPerSecond);
        synthesise(out.first(frames * kStereo));
        out = out.subspan(frames * kStereo);
        l_driver.untilTick -= frames * kXmiTicksPerSecond;
    }
}

bool hasSequence(int sequence) {
    return sequence >= 0 && sequence < std::ssize(l_driver.sequences);
}

}  // namespace

void plugInSynthesiser(SynthesiserMaker maker) { l_makeSynthesiser = std::move(maker); }

bool LoadMidPak(std::string_view loader, std::string_view driver, std::string_view adapter) {
    UnLoadMidPak();
    l_driver.loaded = readDriverFile(loader, DriverKind::MusicLoader) &&
                      readDriverFile(driver, DriverKind::Music) &&
                      readDriverFile(adapter, DriverKind::Adapter);
    return l_driver.loaded;
}

bool InitMidPak() {
    if (l_driver.loaded && !l_driver.started) {
        l_driver.started = true;
        if (l_makeSynthesiser) l_driver.synthesiser = l_makeSynthesiser();
        // Connected last, since rendering can begin at once and uses the synthesiser.
        connectSound(SoundSource::Music, render);
    }
    return l_driver.started;
}

void UnLoadMidPak() {
    // Once disconnected the renderer is no longer called, so the state can be cleared without the
    // lock.
    disconnectSound(SoundSource::Music);
    l_playback = {};
    l_driver = {};
}

bool RegisterXmidi(ByteView file) {
    auto sequences = l_driver.started ? readXmi(file) : std::nullopt;
    const host::AudioLock lock;
    // The playback points into the old list, so it has to end before the list is replaced. A
    // refused file leaves the list empty.
    stop();
    l_driver.sequences = std::move(sequences).value_or(std::vector<XmiSequence>{});
    return !l_driver.sequences.empty();
}

bool PlaySequence(int sequence) {
    const host::AudioLock lock;
    if (!hasSequence(sequence)) return false;
    start(sequence);
    return true;
}

bool SegueSequence(int sequence, int trigger) {
    const host::AudioLock lock;
    // `PlaySequence` takes the lock again, so the lock has to allow nesting.
    if (l_playback.sequence == nullptr) return PlaySequence(sequence);
    if (!hasSequence(sequence)) return false;
    l_playback.segue = {sequence, trigger};
    return true;
}

int SequenceStatus() {
    const host::AudioLock lock;
    return l_playback.sequence != nullptr ? kSequencePlaying : 0;
}

void MidiStop() {
    const host::AudioLock lock;
    stop();
}

void SetRelativeVolume(int volume, int milliseconds) {
    const host::AudioLock lock;
    // At least one frame, so that 0 milliseconds gives an immediate change and no division by
    // zero.
    const double frames = std::max(1.0, milliseconds * (host::kAudioRate / 1000.0));
    l_driver.targetGain = std::clamp(volume, 0, kFullMusicVolume) / double{kFullMusicVolume};
    l_driver.gainStep = std::abs(l_driver.targetGain - l_driver.gain) / frames;
}

void ResetCallbackCounter() {
    const host::AudioLock lock;
    l_driver.triggers = 0;
}

int ReportCallbackTrigger() {
    const host::AudioLock lock;
    return l_driver.triggers;
}
