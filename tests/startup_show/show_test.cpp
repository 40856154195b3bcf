/*
 * Runs the startup show up to chosen ticks and checks what is on the screen, in the sound output
 * and left on disk. The fixture installs the game and writes sound settings before each test, and
 * the ticks named below count from the start of the show, so they have to follow its timing.
 * Sounds are recognised by matching them against the captured audio. Decoding is compared with two
 * outside programs, ffmpeg for the animations and wildmidi for the music, which write their
 * results to a file in the game folder.
 */
#include "startup_show/show.h"

#include <cmath>

#include "installer/sound_cards.h"
#include "library/vexa3.h"
#include "platform/base/byte_reader.h"
#include "platform/sound/digital.h"
#include "platform/sound/xmi.h"
#include "startup_show/script.h"
#include "tests/support/rig.h"

namespace {

// In ticks from the start.
constexpr int kTitlePause = 60;
constexpr int kOstmerePlaying = 300;
// The overlay is up at this tick and gone both 60 ticks before and 60 after.
constexpr int kCrownShown = 540;
constexpr int kBeaconLit = 700;
// The show still runs 60 ticks before this and is over by it; a demo is back at the same title
// frame after as many.
constexpr int kWholeShow = 2330;
constexpr int kClosingFade = 18;

class Show : public rig::Rig {
protected:
    void SetUp() override {
        installGame();
        writeText("SOUND.DAT", installer::soundFileText({}));
    }

    // Judged by the palette alone, so pixels left on a darkened screen do not count.
    static bool screenIsBlack() { return host::display().palette == Palette{}; }

    Bytes outputOf(const std::string& command) const {
        EXPECT_EQ(std::system(strf("cd '%s' && %s", gameFolder().string(), command).c_str()), 0)
            << command;
        return readFile("OUT");
    }
};

// The piece of the mixer's output at which a sample best fits the audio, and how well, up to 1.
std::pair<int, double> findInAudio(ByteView sample, const std::vector<std::int16_t>& audio) {
    const std::size_t length = std::min<std::size_t>(sample.size(), 16000);
    const auto heardAt = [&](std::size_t byte) {
        // Turns a place in the sample into one in the interleaved stereo output. The division
        // comes before the doubling, so the index is even and falls on the left channel.
        return (byte + 2) * host::kAudioRate / kSampleRate * 2;
    };
    std::pair<int, double> best;
    for (int piece = 0; heardAt(piece * kMixerHalf + length) < audio.size(); ++piece) {
        double shared = 0;
        double wanted = 0;
        // Starts at 1 so that a silent stretch gives a fit of 0, not a division by zero.
        double heard = 1;
        for (std::size_t i = 0; i < length; i += 7) {
            const double a = sample[i] - kSilence;
            const double b = audio[heardAt(piece * kMixerHalf + i)];
            shared += a * b;
            wanted += a * a;
            heard += b * b;
        }
        // The fit compares shapes, not loudness: a quieter copy still gives nearly 1, while music
        // mixed over it lowers the figure. With no positive fit the result stays {0, 0}.
        if (const double fit = shared / std::sqrt(wanted * heard); fit > best.second)
            best = {piece, fit};
    }
    return best;
}

TEST_F(Show, RunsToItsEndWithMusicAndItsSoundsInOrder) {
    writeText("SOUND.DAT", installer::soundFileText(installer::kUsualSound));
    host::headless::captureAudio();
    launch(show::run);
    advance(kWholeShow - 60);
    EXPECT_TRUE(running());
    advance(60);
    EXPECT_EQ(exitStatus(), kExitSuccess);
    EXPECT_TRUE(screenIsBlack());

    const auto& audio = host::headless::capturedAudio();
    int previous = 0;
    for (const int id : {1, 7, 2, 3, 4, 5, 6, 8, 9, 10}) {
        const auto [piece, fit] = findInAudio(readFile(strf("QKDS\\SOUND%02d.8SN", id)), audio);
        EXPECT_GT(fit, 0.3) << "sound " << id;
        // exchange hands back the previous piece while storing the new one, so each sound has to
        // start in a later piece than the one before it in the list.
        EXPECT_GT(piece, std::exchange(previous, piece)) << "sound " << id;
    }
    // Effects are the same left and right, so what differs is the orchestra.
    for (int second = 1; second < 123; ++second) {
        // Left and right take turns, so kAudioRate values cover the first half of the second.
        const auto block =
            std::span(audio).subspan(second * host::kAudioRate * 2, host::kAudioRate);
        int widest = 0;
        for (std::size_t i = 0; i < block.size(); i += 2)
            widest = std::max(widest, std::abs(block[i] - block[i + 1]));
        EXPECT_GT(widest, 100) << "no music in second " << second;
    }
}

TEST_F(Show, AnOverlayLeavesNoTraceAndTheStampStays) {
    const Rect stamp{show::kOstmereStamp.x, show::kOstmereStamp.y, show::kStampSize,
                     show::kStampSize};
    launch(show::run);
    advance(kCrownShown - 60);
    const Bytes scene = frame();
    const Bytes unlit = pixels(stamp);
    advance(60);
    EXPECT_NE(frame(), scene);
    advance(60);
    EXPECT_EQ(frame(), scene);
    // Tick 600 has been reached, so 700 - 540 - 60 = 100 more lead to the beacon.
    advance(kBeaconLit - kCrownShown - 60);
    EXPECT_NE(pixels(stamp), unlit);
}

TEST_F(Show, ClosingTheWindowInAnySceneLeavesNothingBehind) {
    const std::pair<std::string_view, int> scenes[] = {{"title", kTitlePause},
                                                       {"name", kTitlePause + 160},
                                                       {"ostmere", kOstmerePlaying},
                                                       {"first-omen", kCrownShown},
                                                       {"beacon", kBeaconLit},
                                                       {"ice", 850},
                                                       {"isle", 980},
                                                       {"bane", 1200},
                                                       {"quenmark", 1530},
                                                       {"second-omen", 1640},
                                                       {"arms", 1740},
                                                       {"last-omen", 1850},
                                                       {"credits", 2050}};
    for (const auto& [name, tick] : scenes) {
        separately([&] {
            launch(show::run);
            advance(tick);
            snapshot(strf("show-%s", name));
            EXPECT_FALSE(screenIsBlack()) << name;
            closeWindow();
            EXPECT_EQ(exitStatus(), kExitSuccess) << name;
            EXPECT_TRUE(xFileList("*.TMP").empty()) << name;
        });
    }
}

TEST_F(Show, OnlyTheRightInputEndsIt) {
    // Escape ends the show even at the title. A space or a click is ignored there, at tick 60, but
    // ends it at tick 300, in demo mode too.
    const struct {
        int tick;
        int key;  // 0: a click
        bool ends;
    } cases[] = {{kTitlePause, kKeyEscape, true}, {kCrownShown, kKeyEscape, true},
                 {kTitlePause, ' ', false},       {kTitlePause, 0, false},
                 {kOstmerePlaying, ' ', true},    {kOstmerePlaying, 0, true}};
    for (const auto& input : cases) {
        separately([&] {
            launch(show::run, {"-demo"});
            advance(input.tick);
            holdingBack([&] { input.key == 0 ? click({300, 300}) : key(input.key); });
            // An ending input gets the 18 ticks of the fade and 2 to spare. Otherwise the wait is
            // long enough to show that the show goes on, from the title to tick 360.
            advance(input.ends ? kClosingFade + 2 : kOstmerePlaying);
            EXPECT_EQ(running(), !input.ends) << "key " << input.key << " at " << input.tick;
            EXPECT_EQ(screenIsBlack(), input.ends);
            // Files are looked for only after an end, as a running show may still have its own.
            EXPECT_TRUE(!input.ends || xFileList("*.TMP").empty());
        });
    }
}

TEST_F(Show, DemoRepeatsUntilTheWindowIsClosed) {
    launch(show::run, {"/D"});
    advance(kTitlePause);
    const Bytes title = frame();
    advance(kWholeShow);
    EXPECT_EQ(frame(), title);
    advance(kOstmerePlaying);
    closeWindow();
    EXPECT_EQ(exitStatus(), kExitSuccess);
}

TEST_F(Show, AMissingAnimationEndsItAndMissingSettingsAreReported) {
    removePath("QKDS\\OSTMERE.FLI");
    separately([&] {
        // Without this animation even a demo, which would otherwise repeat, comes to an end, and
        // with success.
        launch(show::run, {"-demo"});
        advance(kOstmerePlaying);
        EXPECT_EQ(exitStatus(), kExitSuccess);
    });

    removePath("SOUND.DAT");
    testing::internal::CaptureStdout();
    EXPECT_EQ(show::run({}), kExitFailure);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              " ** ERROR ** " + xErrorText(kErrSound) + "\n");
}

TEST_F(Show, AnimationsAreLookedForAtHomeThenOnCdsThenOnRemovableDisks) {
    EXPECT_EQ(show::findAnimationPath(), "QKDS\\");
    removePath("QKDS\\TITLE.FLC");
    const std::string disc = rig::mediumFolder().string();
    const std::string other = otherFolder("OTHER").string();
    // Only disc holds the animations. First the CD in F wins over the removable D, and the CD in E
    // is passed over for lacking them; then, as the only CD lacks them, the removable E is taken.
    // In the last case they are on B and on a fixed disk, and neither counts.
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {strf("D:removable=%s;E:cd=%s;F:cd=%s", disc, other, disc), "F:\\VIRURIZI\\QKDS\\"},
        {strf("D:removable=%s/NONE;E:removable=%s;F:cd=%s", other, disc, other),
         "E:\\VIRURIZI\\QKDS\\"},
        {strf("B:removable=%s;E:fixed=%s;F:cd=%s", disc, disc, other), std::nullopt},
    };
    for (const auto& [drives, path] : cases) {
        mountDrives(drives);
        EXPECT_EQ(show::findAnimationPath(), path) << drives;
    }
    // The drives of the last case are still mounted, so the search fails here too.
    testing::internal::CaptureStdout();
    EXPECT_EQ(show::run({}), kExitFailure);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "The show's animations are neither in QKDS\\ nor on the game's CD.\n");
}

TEST_F(Show, FfmpegSeesTheSameFramesAndTheHallKeepsItsColours) {
    xSetInitSound(false);
    xSetInitComm(false);
    xSetResourceFile(show::kResourceFile);
    ASSERT_EQ(xInit(), kNoError);
    xRegisterPathnameFn([](int, std::string_view) { return std::string(show::kFolder); });
    xSetPal(show::kHallPalette);
    const Palette hall = xGetPalette();
    // Marks the palette entries that the hall's pictures use. An animation may change the others,
    // but these have to match the hall palette in every frame.
    std::array<bool, kPaletteSize> inHall{};
    for (int id = show::kHallPicture.firstId; id <= show::kStamp; ++id) {
        ASSERT_EQ(xLoadPic(id), kNoError);
        const Surface picture = xCurrentBmapPixels();
        for (int i = 0; i < picture.width * picture.height; ++i) inHall[picture.pixels[i]] = true;
    }

    for (const auto name : {show::kTitleFlic, show::kOstmereFlic, show::kIceFlic, show::kIsleFlic,
                            show::kBaneFlic, show::kQuenmarkFlic, show::kCreditsFlic}) {
        const Bytes theirs =
            outputOf(strf("ffmpeg -v error -y -i QKDS/%s -f rawvideo -pix_fmt rgb24 OUT", name));
        FLICREC flic;
        ASSERT_EQ(flic_open(flic, strf("QKDS\\%s", name)), kFlicSuccess);
        const Rect area{0, 0, flic.head.width, flic.head.height};
        // An animation file holds one frame more than its header counts, leading from the last
        // back to the first, and ffmpeg writes it too. A matching size also keeps next from
        // running past the end below.
        ASSERT_EQ(std::ssize(theirs), (flic.head.frames + 1) * area.w * area.h * 3) << name;

        const std::uint8_t* next = theirs.data();
        for (int frame = 0; frame <= flic.head.frames; ++frame) {
            ASSERT_EQ(flic_next_frame(flic), kFlicSuccess);
            const Palette shown = xGetPalette();
            int wrong = 0;
            for (const std::uint8_t colour : pixels(area)) {
                wrong += shown[colour] !=
                         Rgb{toSixBits(next[0]), toSixBits(next[1]), toSixBits(next[2])};
                next += 3;
            }
            for (int i = 0; i < kPaletteSize; ++i) wrong += inHall[i] && shown[i] != hall[i];
            ASSERT_EQ(wrong, 0) << name << ", frame " << frame;
        }
    }
    xClose();
}

// The keys struck in a MIDI file of one track, in order.
std::vector<int> keysStruck(ByteView midi) {
    // A file header of 14 bytes and a track header of 8.
    constexpr int kHeads = 22;
    ByteReader in(midi);
    in.take(kHeads);
    std::vector<int> keys;
    // status outlives each event because a message may leave it out and repeat the last. In 00 90
    // 3C 64 00 3C 00 the first message strikes key 60; the second has no status byte, keeps 90
    // and, at velocity 0, is a release, so one key is returned.
    for (int status = 0; !in.atEnd();) {
        while (in.byte() >= 0x80) continue;
        int first = in.byte();
        if (first >= 0x80) status = std::exchange(first, in.byte());
        const MidiMessage message{status & kMidiSystem};
        const int second = message.hasSecond() ? in.byte() : 0;
        // For a meta event first is its type and second its length, taken as a single byte, so the
        // contents must be shorter than 128 bytes.
        if (status == kMidiMeta) in.take(second);
        if (message.command == kMidiNoteOn && second > 0) keys.push_back(first);
    }
    return keys;
}

TEST_F(Show, WildmidiFindsTheNotesOfTheMusic) {
    for (int type = 0; type < kMusicTypes; ++type) {
        const std::string name = upperCase(strf("QKDS/%cTHRONE.XMI", musicLetter(type)));
        // A leftover OUT of the type before could otherwise pass for this one's.
        removePath("OUT");
        const Bytes midi = outputOf(strf("wildmidi -x OUT %s >/dev/null", name));

        const XmiSequence music = readXmi(readFile(name)).value().front();
        std::vector<int> keys;
        for (const XmiEvent& event : music.events) {
            // In XMI a struck note carries its length instead of a later release, so there is no
            // velocity 0 to leave out here, unlike in keysStruck.
            if (event.message.command == kMidiNoteOn) keys.push_back(event.message.first);
        }
        EXPECT_EQ(keysStruck(midi), keys) << name;
    }
}

}  // namespace
