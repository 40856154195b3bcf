/*
 * Plays effects and music through simulated sound drivers and judges them by the audio that the
 * host would have put out. Sample files are built as stairs of constant levels; init() sets up
 * resources, drivers and settings, and heard() turns the captured audio back into levels and
 * lengths. The mixer tests run once for each of two drivers. Time passes in xWait(), so a test has
 * to wait long enough before it listens.
 */
#include "content/toolkit/container.h"
#include "content/toolkit/score.h"
#include "library/vexa3.h"
#include "platform/sound/digital.h"
#include "tests/support/rig.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The ids of the records that init() writes. Four of the effects share the sample file A and
// differ in their keep, wait and loop marks.
enum Effect { kPlain = 1, kOther, kKept, kAwaited, kLooped };
enum Music { kOnce = 1, kEndless };

constexpr int kSecond = 18;  // in ticks

// So many bytes of one level.
struct Step {
    int level;
    int bytes;
};

// The level has to match exactly; the length may be off by two bytes, which absorbs the rounding
// in heard().
MATCHER_P2(IsStep, level, bytes, "") {
    return arg.level == level && std::abs(arg.bytes - bytes) <= 2;
}
void PrintTo(const Step& step, std::ostream* out) { *out << step.bytes << " of " << step.level; }

Bytes staircase(std::initializer_list<Step> steps) {
    Bytes bytes;
    for (const auto [level, count] : steps)
        bytes.insert(bytes.end(), count, static_cast<std::uint8_t>(level));
    return bytes;
}

class Sound : public rig::Rig {
protected:
    // Empty settings leave SOUND.DAT unwritten. Capturing begins before xInit(), so no sound of
    // the start-up is missed.
    int init(std::string_view settings = "SB16.COM GENMIDI.ADV 1 1 2") {
        content::ResourceTable table;
        const auto add = [&](ResourceType type, const auto& record) {
            append(table[type][record.id], bytesOf(record));
        };
        add(kResEffect, xEFFECT{.id = kPlain, .name = "A"});
        add(kResEffect, xEFFECT{.id = kOther, .name = "B"});
        add(kResEffect, xEFFECT{.id = kKept, .name = "A", .keep = 1});
        add(kResEffect, xEFFECT{.id = kAwaited, .name = "A", .wait = 1, .loop = 1});
        add(kResEffect, xEFFECT{.id = kLooped, .name = "A", .loop = 1});
        add(kResMusic, xMUSIC{.id = kOnce, .name = "TUNES\\AIR"});
        add(kResMusic, xMUSIC{.id = kEndless, .name = "TUNES\\AIR", .loop = 1});
        writeFile("RESOURCE.FGI", content::resourceContainer(table));
        std::filesystem::copy(rig::mediumFolder() / "VIRURIZI/SOUND", hostPath("SOUND"),
                              std::filesystem::copy_options::skip_existing |
                                  std::filesystem::copy_options::recursive);
        if (!settings.empty()) writeText("SOUND.DAT", settings);
        xSetInitComm(false);
        host::headless::captureAudio();
        return xInit();
    }
    void TearDown() override { xClose(); }

    // The levels that have been held since the last call, without the silence at either end.
    std::vector<Step> heard() {
        // Continues at taken_, so a tone that is still sounding is split between two calls.
        const auto& audio = host::headless::capturedAudio();
        std::vector<Step> steps;
        while (taken_ < audio.size()) {
            const std::size_t start = taken_;
            while (taken_ < audio.size() && audio[taken_] == audio[start]) ++taken_;
            // Halves the count of captured values and converts it from the host's rate to bytes at
            // the library's sample rate.
            const auto bytes =
                static_cast<int>((taken_ - start) / 2 * kSampleRate / host::kAudioRate);
            // A captured value of 15360 is 100 levels above silence, and -15360 is 100 below.
            const auto level = static_cast<int>(kSilence + std::lround(audio[start] / 153.6));
            // Runs shorter than one byte are dropped, and so is silence before the first tone.
            // Silence between tones stays, so a gap in the playback shows up as a step of its own.
            // The added byte makes up for the division's rounding down.
            if (bytes > 0 && (level != kSilence || !steps.empty()))
                steps.push_back({level, bytes + 1});
        }
        if (!steps.empty() && steps.back().level == kSilence) steps.pop_back();
        return steps;
    }

private:
    std::size_t taken_ = 0;
};

// One driver is backfilled and the other is sent pending buffers.
class Mixer : public Sound, public testing::WithParamInterface<const char*> {
    void SetUp() override { ASSERT_EQ(init(strf("%s NO_SOUND 0 0 0", GetParam())), kNoError); }
};
INSTANTIATE_TEST_SUITE_P(Drivers, Mixer, testing::Values("SB16.COM", "PAS16.COM"));

TEST_P(Mixer, StepAndVolumeShapeAnUnbrokenSample) {
    writeFile("A.8SN", staircase({{228, 5000}, {28, 3000}}));
    // Step 256 is the normal speed and volume 256 the full one. 512 halves the lengths to 2500 and
    // 1500; 128 doubles them to 10000 and 6000, and volume 64 shrinks the swing from 100 to 25.
    for (const auto [step, volume] : {std::array{256, 256}, {512, 256}, {128, 64}}) {
        EXPECT_EQ(xPlayDigiAs(kPlain, step, volume), 0);
        xWait(3 * kSecond);
        const int swing = 100 * volume / 256;
        EXPECT_THAT(heard(), ElementsAre(IsStep(kSilence + swing, 5000 * 256 / step),
                                         IsStep(kSilence - swing, 3000 * 256 / step)));
        EXPECT_FALSE(xIsDigiOn());
    }
}

TEST_P(Mixer, ChannelsFromSeveralBlocksAddUpAndClip) {
    writeFile("A.8SN", staircase({{255, 3000}, {0, 3000}, {138, 3000}}));
    writeFile("B.8SN", staircase({{130, 3000}, {100, 3000}, {133, 6000}}));
    // Occupies four channels, which is why the fifth request is refused.
    for (const int id : {kPlain, kOther, kOther, kOther}) xPlayDigiAs(id, kUnchanged, kUnchanged);
    EXPECT_EQ(xPlayDigiAs(kPlain, kUnchanged, kUnchanged), kNoChannel);
    xWait(2 * kSecond);
    // Distances from silence (128) add up: 127 + 3 * 2 clips to 255, -128 - 3 * 28 clips to 0, and
    // 10 + 3 * 5 gives 153. After 9000 bytes sample A is over and B alone gives 128 + 15 = 143.
    EXPECT_THAT(heard(), ElementsAre(IsStep(255, 3000), IsStep(0, 3000), IsStep(153, 3000),
                                     IsStep(143, 3000)));
}

TEST_P(Mixer, ALongSampleIsStreamedWholeAndOnce) {
    // It ends in the second half of the window, and in the first.
    for (const int tail : {20000, 60000}) {
        // The first 44 bytes stand for the WAV header and must not be heard. The rest, 110004 or
        // 150004 bytes, is more than one block can hold.
        writeFile("A.WAV", staircase({{1, 44}, {200, 50000}, {90, 40000}, {150, tail + 4}}));
        const int freeKb = emmKbFree();
        EXPECT_EQ(xLoadDigi(kPlain), 0);
        EXPECT_EQ(xPlayDigiAs(kPlain, kUnchanged, kUnchanged), 0);
        EXPECT_EQ(xPlayDigiAs(kPlain, kUnchanged, kUnchanged), kNoChannel);
        xWait(20 * kSecond);
        EXPECT_THAT(heard(),
                    ElementsAre(IsStep(200, 50000), IsStep(90, 40000), IsStep(150, tail + 4)));
        EXPECT_FALSE(xIsDigiOn());
        EXPECT_EQ(emmKbFree(), freeKb);
    }
}

TEST_P(Mixer, ALoopingStreamGoesRoundUntilEffectsAreSwitchedOff) {
    writeFile("A.8SN", staircase({{200, 40000}, {90, 30000}}));
    // Twice the normal step halves the lengths to 20000 and 15000 bytes.
    xPlayDigiAs(kLooped, 2 * kUnchanged, kUnchanged);
    xWait(7 * kSecond);
    xDigiOff();
    xWait(kSecond);
    // The length of the last tone depends on the moment of switching off, so just its level is
    // checked.
    EXPECT_THAT(heard(), ElementsAre(IsStep(200, 20000), IsStep(90, 15000), IsStep(200, 20000),
                                     IsStep(90, 15000), testing::Field(&Step::level, 200)));
    xWait(kSecond);
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(Sound, TheFirstKindOfFileFoundIsPlayedWithoutItsHeader) {
    ASSERT_EQ(init(), kNoError);
    // Behind a header of 44 bytes just 3 bytes would be left, and the effect is refused.
    writeFile("B.WAV", Bytes(47));
    EXPECT_EQ(xPlayDigiAs(kOther, kUnchanged, kUnchanged), kNoChannel);

    writeFile("A.WAV", staircase({{50, 3000}}));
    writeFile("A.VOC", staircase({{1, 32}, {200, 3000}, {1, 4}}));
    // Returns when the effect is over, so nothing is playing on the next line. The resource also
    // asks for a loop, yet the sample is heard once.
    xPlayDigiAs(kAwaited, kUnchanged, kUnchanged);
    EXPECT_FALSE(xIsDigiOn());
    xWait(kSecond);
    EXPECT_THAT(heard(), ElementsAre(IsStep(200, 3000)));
}

TEST_F(Sound, UnloadingAPlayingEffectFreesItsBlockOnce) {
    ASSERT_EQ(init(), kNoError);
    const int freeKb = emmKbFree();
    // An effect that fits into a block, one that is marked to be kept, and one of 90000 bytes that
    // has to be streamed.
    for (const auto [id, bytes] :
         {std::array<int, 2>{kPlain, 30000}, {kKept, 30000}, {kPlain, 90000}}) {
        for (const bool playsAgain : {false, true}) {
            writeFile("A.8SN", Bytes(bytes, 200));
            xPlayDigi(id);
            xUnloadDigi(id);
            if (playsAgain) xPlayDigi(id);
            // Takes the id of a block that has been freed.
            xBlock bystander(bytes % kMaxBlockSize);
            xWait(kSecond);
            EXPECT_EQ(xIsDigiOn(), playsAgain);
            xUnloadDigi(id);
            xWait(3 * kSecond);
            EXPECT_FALSE(bystander.lock().empty());
            bystander = {};
            EXPECT_EQ(emmKbFree(), freeKb) << id << ", " << bytes << ", " << playsAgain;
        }
    }
}

TEST_F(Sound, WaitingForAnEffectWithoutADriverReturns) {
    ASSERT_EQ(init("NO_SOUND NO_SOUND 1 0 0"), kNoError);
    xDigiOn();
    xMidiOn();
    EXPECT_FALSE(g_fVoice || g_fMusic || g_fSpeech != 0);

    xSndEnd();
    // Claims a voice although the sound folder is gone. Playing an effect that is to be waited for
    // must still come back.
    g_fVoice = true;
    removePath("SOUND");
    writeText("SOUND.DAT", "IBMBAK.COM NO_SOUND 0 0 0");
    writeFile("A.8SN", Bytes(100, 200));
    ASSERT_TRUE(xSndInit());
    EXPECT_EQ(xPlayDigiAs(kAwaited, kUnchanged, kUnchanged), 0);
}

TEST_F(Sound, StartUpFailsWithoutSettingsOrADriver) {
    for (const char* settings : {"", "NONE.COM NO_SOUND 0 0 0", "SB16.COM SB16.COM 0 0 0"}) {
        separately([&] { EXPECT_EQ(init(settings), kErrSound) << settings; });
    }
}

TEST_F(Sound, MusicIsFoundByItsLetterAndLoopsIfItsResourceSaysSo) {
    content::Score score(60);
    score.play({0, content::kHarp}, 0, "C4:2");
    // Puts the trigger that the segue below waits for about one second into the tune.
    score.control(0, 1, kControlTrigger, 0);
    Bytes tune = content::xmiFile(score);
    ASSERT_EQ(init(), kNoError);

    EXPECT_FALSE(xPlayMidi(kOnce));
    // A file that lacks its last four bytes is refused, and no music is on afterwards.
    writeFile("TUNES\\GAIR.XMI", std::span(tune).first(tune.size() - 4));
    EXPECT_FALSE(xPlayMidi(kOnce) || xIsMidiOn());
    writeFile("TUNES\\GAIR.XMI", tune);
    EXPECT_TRUE(xPlayMidi(kOnce) && xIsMidiOn());
    xWait(3 * kSecond);
    // Asking again for the tune that has just ended succeeds without starting it; xStopMidi() has
    // to come first.
    EXPECT_TRUE(xPlayMidi(kOnce));
    EXPECT_FALSE(xIsMidiOn());

    xStopMidi();
    xPlayMidi(kOnce);
    const int before = xGetTimer();
    xSegueMidiSequence(kEndless, 0);
    EXPECT_NEAR(xGetTimer() - before, kSecond, 2);
    xWait(9 * kSecond);
    EXPECT_TRUE(xIsMidiOn());
}

}  // namespace
