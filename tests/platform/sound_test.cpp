/*
 * Checks the reading of XMI music data, and then the digital and the music driver by what they do
 * as time passes. The driver tests load driver files, let a set time go by and compare the state.
 * For music, a plugged-in synthesiser turns the note messages into a text such as "+1@0 -1@5",
 * with ticks worked out from the audio frames that were asked of it.
 */
#include "content/toolkit/score.h"
#include "platform/base/text.h"
#include "platform/sound/digital.h"
#include "platform/sound/music.h"
#include "platform/sound/synthesiser.h"
#include "tests/support/rig.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

std::string driver(std::string_view name) { return strf("D:\\VIRURIZI\\SOUND\\%s", name); }

void pass(host::Time time) { host::sleepUntil(host::now() + time); }

// Written by hand, so that the reader is not only held against our own writer.
Bytes xmiWith(std::string_view events) {
    // The size is three zero bytes and one that counts, so a chunk holds at most 255 bytes here.
    // Data of odd size gets a padding byte that the size leaves out.
    const auto chunk = [](std::string id, const std::string& data) {
        return id + std::string(3, '\0') + static_cast<char>(data.size()) + data +
               std::string(data.size() % 2, '\0');
    };
    const std::string file =
        chunk("FORM", "XDIR" + chunk("INFO", std::string("\1\0", 2))) +
        chunk("CAT ", "XMID" + chunk("FORM", "XMID" + chunk("EVNT", std::string(events))));
    return {file.begin(), file.end()};
}

TEST(Xmi, DelaysAddUpAndNotesCarryTheirLength) {
    using namespace std::string_view_literals;
    // A program change and a tempo event come first. The delays 7F and 05 add up to 127 + 5 = 132,
    // the tick of the note. Its length 81 02 is 1 * 128 + 2 = 130, and a last delay of 9 puts the
    // end at 141.
    const Bytes file = xmiWith("\xC1\x30\xFF\x51\3abc\x7F\x05\x91\x3C\x40\x81\x02\x09\xFF\x2F\0"sv);
    const XmiSequence expected{{{0, {kMidiProgram, 1, 0x30}}, {132, {kMidiNoteOn, 1, 60, 64}, 130}},
                               141};
    EXPECT_THAT(readXmi(file).value(), ElementsAre(expected));
    EXPECT_THAT(readXmi(content::xmiFile({{expected, expected}})).value(),
                ElementsAre(expected, expected));

    // The 19 event bytes are followed by a padding byte. The loop leaves out the size that lacks
    // only that byte, since no event is lost there.
    for (std::size_t size = 0; size < file.size() - 1; ++size) {
        EXPECT_FALSE(readXmi(std::span(file).first(size))) << "cut to " << size;
    }
    // In turn: no end of track, a velocity with its high bit set, a length of five bytes, and a
    // block that claims 127 bytes where three are left.
    for (const std::string_view damaged :
         {"\x90\x3C\x40\1"sv, "\x90\x3C\x90\1\xFF\x2F\0"sv,
          "\x90\x3C\x40\x81\x81\x81\x81\1\xFF\x2F\0"sv, "\xF0\x7F\xFF\x2F\0"sv}) {
        EXPECT_FALSE(readXmi(xmiWith(damaged))) << testing::PrintToString(damaged);
    }
}

using SoundDrivers = rig::Rig;

TEST_F(SoundDrivers, OnlyADriverOfTheRightKindLoads) {
    writeText("FAKE.COM", std::string(400, 'x'));
    for (const std::string& path :
         {driver("NONE.COM"), driver("ADLIB.ADV"), std::string("FAKE.COM")}) {
        EXPECT_FALSE(LoadDigPak(path) || InitDigPak() || CheckIn()) << path;
    }
    EXPECT_FALSE(LoadMidPak(driver("MIDPAK.COM"), driver("SB16.COM"), driver("MIDPAK.AD")));
    EXPECT_FALSE(LoadMidPak(driver("MIDPAK.COM"), driver("SB16.ADV"), "FAKE.COM"));
    EXPECT_FALSE(InitMidPak());
}

TEST_F(SoundDrivers, ASampleTakesItsTimeAndThePendingOneFollows) {
    ASSERT_TRUE(LoadDigPak(driver("SB16.COM")) && InitDigPak());
    const Bytes second(11025, 0xFF);
    DriverWord status;
    // 11025 bytes last 1 s at 11025 a second and 0.5 s at 22050. So the first sample still sounds
    // at 990 ms, the second alone at 1490 ms, and nothing at 1510 ms.
    DigPlay({second.data(), 11025, &status, 11025});
    PostAudioPending({second.data(), 11025, nullptr, 22050});

    const auto state = [&] {
        return std::array{SoundStatus(), status.load(), PendingAddress()->load()};
    };
    pass(990ms);
    EXPECT_THAT(state(), ElementsAre(1, 1, 1));
    pass(500ms);
    EXPECT_THAT(state(), ElementsAre(1, 0, 0));
    pass(20ms);
    EXPECT_THAT(state(), ElementsAre(0, 0, 0));
}

// Its synthesiser gives a steady level and notes when each key goes down ("+") and up ("-").
class Sequencer : public rig::Rig {
protected:
    void SetUp() override {
        plugInSynthesiser([this] {
            return Synthesiser{[this](const MidiMessage& message) { note(message); },
                               [this](std::span<float> block) {
                                   std::ranges::fill(block, 0.5F);
                                   frames_ += static_cast<int>(block.size()) / kStereo;
                               }};
        });
        ASSERT_TRUE(LoadMidPak(driver("MIDPAK.COM"), driver("GENMIDI.ADV"), driver("MIDPAK.AD")));
        ASSERT_TRUE(InitMidPak());
    }
    void TearDown() override { UnLoadMidPak(); }

    void play(const std::vector<XmiSequence>& sequences) {
        ASSERT_TRUE(RegisterXmidi(content::xmiFile(sequences)) && PlaySequence(0));
    }

    static XmiEvent key(int tick, int key, int length) {
        return {tick, {kMidiNoteOn, 0, key, 99}, length};
    }
    static XmiEvent control(int tick, int controller, int value) {
        return {tick, {kMidiControl, 0, controller, value}};
    }

    std::string heard;

private:
    void note(const MidiMessage& message) {
        if (message.command != kMidiNoteOn && message.command != kMidiNoteOff) return;
        // Half of the rate is added so that the division rounds to the nearest tick.
        const int tick = (frames_ * kXmiTicksPerSecond + host::kAudioRate / 2) / host::kAudioRate;
        heard += strf("%c%d@%d ", message.command == kMidiNoteOn ? '+' : '-', message.first, tick);
    }

    int frames_ = 0;
};

TEST_F(Sequencer, NestedLoopsRepeatAndOneThatTakesNoTimeIsLeft) {
    // The first loop is endless but takes no time, so playback goes past it. An outer pass takes
    // 10 + 2 * 10 = 30 ticks, and two of them end at 60. The 60 ticks that follow tick 20 then end
    // the sequence at 120, which cuts the 500-tick note short.
    play({{{control(0, kControlLoopStart, 0), control(0, kControlLoopEnd, 127),
            control(0, kControlLoopStart, 2), key(0, 1, 5), control(10, kControlLoopStart, 2),
            key(10, 2, 5), control(20, kControlLoopEnd, 127), control(20, kControlLoopEnd, 127),
            key(20, 3, 500)},
           80}});
    pass(990ms);
    EXPECT_EQ(SequenceStatus(), kSequencePlaying);
    pass(30ms);
    EXPECT_EQ(SequenceStatus(), 0);
    EXPECT_EQ(
        heard,
        "+1@0 -1@5 +2@10 -2@15 +2@20 -2@25 +1@30 -1@35 +2@40 -2@45 +2@50 -2@55 +3@60 -3@120 ");
}

TEST_F(Sequencer, ASegueLeavesAnEndlessLoopAtItsTrigger) {
    play({{{control(0, kControlLoopStart, 0), key(0, 1, 50), control(30, kControlTrigger, 7),
            control(60, kControlLoopEnd, 127)},
           60},
          {{key(0, 2, 10)}, 10}});
    pass(1s);
    EXPECT_EQ(ReportCallbackTrigger(), 2);
    EXPECT_FALSE(SegueSequence(2, kAnyTrigger) || PlaySequence(2));
    // The segue waits for the next trigger, at 120 + 30 = 150. Key 1 is released there, after 30
    // of its 50 ticks.
    EXPECT_TRUE(SegueSequence(1, kAnyTrigger));
    pass(1s);
    EXPECT_EQ(heard, "+1@0 -1@50 +1@60 -1@110 +1@120 -1@150 +2@150 -2@160 ");
}

TEST_F(Sequencer, TheVolumeFadesOverItsTime) {
    host::headless::captureAudio();
    // The steady 0.5 gives samples of 16384, so each 500 ms of the 2000 ms fade takes off 4096.
    SetRelativeVolume(0, 2000);
    for (const int level : {12288, 8192, 4096, 0, 0}) {
        pass(500ms);
        EXPECT_NEAR(host::headless::capturedAudio().back(), level, 4);
    }
}

}  // namespace
