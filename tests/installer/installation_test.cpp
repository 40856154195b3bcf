/*
 * Plays the installer through its buttons and keys, then checks the screen, the exit status and
 * the files left in the game folder. A test first sets up the world around the program, such as
 * drives, free space or a hand-made disc. It then calls start(run) and goes from dialog to dialog;
 * installSize covers the steps from the main screen to the end of a copy. Faults and drive changes
 * act on the next step, so they have to come before the click that is to meet them. Some tests
 * skip the dialogs and call the file and command functions, or run with options, directly.
 */
#include "installer/files/installation.h"

#include "common/catalogues.h"
#include "library/vexa3.h"
#include "platform/dos/commands.h"
#include "platform/dos/machine.h"
#include "platform/sound/synthesiser.h"
#include "scenario_builder/builder.h"
#include "scenario_builder/files/scenario_files.h"
#include "scenario_builder/ids/main_screen.h"
#include "tests/installer/installer_fixture.h"

namespace installer {
namespace {

using namespace ids::main_screen;
using ids::kCancel;
using ids::kOk;
using testing::ElementsAre;
using testing::IsEmpty;

// Starts with the installer's own files and no installed game. A test that needs one calls
// installGame itself.
class Installation : public InstallerFixture {
protected:
    Installation() { placeInstaller(); }

    // A disc of its own in D:, with one script and two files.
    void insertDisc(const std::string& script) {
        const std::filesystem::path disc = otherFolder("disc");
        rig::writeHostFile(disc / "QKLD.DAT", {});
        // MINIMAL.DAT is the script that installSize(0) runs, so the text given here decides what
        // gets installed.
        rig::writeHostFile(disc / "VIRURIZI/MINIMAL.DAT", textBytes(script));
        rig::writeHostFile(disc / "VIRURIZI/A.TXT", textBytes("first"));
        rig::writeHostFile(disc / "VIRURIZI/ARMY/ELVES/ELVES.ARM", textBytes("Elves"));
        mountDrives("D:cd=" + disc.string());
    }

    // The script names one directory, one file and the army set ELVES, which match the files of
    // insertDisc. The blank line before DATA is not counted in the 1 of its section, and DATA must
    // still be made.
    static std::string scriptOf(int total, std::string_view file) {
        return strf(
            "[Section] %d\r\nTiny - 1 MB\r\nA little\r\n[Directories] 1\r\n  \r\nDATA\r\n"
            "[Files] 1\r\n%s\r\n[Scenario] 0\r\n[Army] 1\r\nELVES\r\n[City] 0\r\n[Shield] 0\r\n"
            "[Terrain] 0\r\n",
            total, file);
    }
};

class EachSize : public Installation, public testing::WithParamInterface<int> {};

TEST_P(EachSize, InstallsSoThatTheBuilderLoadsTheDefaultScenario) {
    // The installer's run is enclosed here. What follows looks only at the files that it left,
    // then starts the builder on them.
    separately([&] {
        start(run);
        EXPECT_EQ(buttonState(kLibrary), kButtonDisabled);
        installSize(GetParam());
        // Had a message come up instead of the progress dialog, its text would be printed with the
        // failure.
        ASSERT_EQ(dialogId(), ids::progress::kDialog) << takeMessage();
        EXPECT_EQ(shownText(ids::progress::kPercent), "100%");
        snapshot("install-progress");
        clickButton(kOk);
        EXPECT_EQ(buttonState(kLibrary), kButtonUp);

        clickButton(kExit);
        EXPECT_EQ(shownText(common::ids::question::kLines[0]), "View Notes?");
        snapshot("install-question");
        clickButton(kOk);
        snapshot("install-notes");
        const Bytes firstPage = frame();
        key(kKeyPageDown);
        EXPECT_NE(frame(), firstPage);
        clickButton(kOk);
        EXPECT_EQ(exitStatus(), kExitSuccess);
    });
    EXPECT_EQ(readText("INSTALL.QKL"), "1");
    // Sizes 0 and 1 leave the scenario on the disc, and the builder has to find it there.
    EXPECT_EQ(exists("SCENARIO\\VALDREN"), GetParam() >= 2);
    EXPECT_EQ(exists("QKDS\\TITLE.FLC"), GetParam() >= 3);

    // From size 3 on the game must do without its disc, so the drives go before the builder
    // starts.
    if (GetParam() >= 3) mountDrives("");
    start(builder::run);
    chooseMenu(static_cast<int>(builder::Command::Load));
    // Enter takes whatever the load dialog has selected at its opening, which must be the default
    // scenario.
    key(kKeyEnter);
    EXPECT_EQ(dialogId(), 0);
    EXPECT_TRUE(equalNoCase(builder::gScenarioInfo.shortname, "Valdren"));
    EXPECT_GT(std::stoi(shownText(builder::ids::main_screen::kCityCount)), 50);
}

// Range leaves out its end, so the parameters are 0 to kScriptCount - 1, the same numbers that
// installSize takes.
INSTANTIATE_TEST_SUITE_P(Installation, EachSize, testing::Range(0, kScriptCount));

TEST_F(Installation, OneEscapeClosesTheFinishedProgressAndTheNotes) {
    start(run);
    installSize(0);
    ASSERT_EQ(dialogId(), ids::progress::kDialog) << takeMessage();
    key(kKeyEscape);
    EXPECT_EQ(dialogId(), 0);
    clickButton(kExit);
    clickButton(kOk);
    ASSERT_EQ(dialogId(), ids::viewer::kDialog);
    // This Escape closes the notes and ends the program with them; no further click is needed.
    key(kKeyEscape);
    EXPECT_EQ(exitStatus(), kExitSuccess);
}

TEST_F(Installation, OnlyWhatFitsTheDiskIsOffered) {
    const int total = readScriptSummary("D:\\VIRURIZI\\TOTAL.DAT").megabytes;
    // Starting from a 64-bit 1024 keeps the product from overflowing an int, which would happen
    // from 2048 megabytes on.
    dos::probes().freeDiskBytes = std::uint64_t{1024} * 1024 * total;
    start(run);
    snapshot("install-main");
    clickButton(kInstall);
    snapshot("install-options");
    EXPECT_EQ(buttonState(ids::install_options::kScriptButtons[2]), kButtonUp);
    EXPECT_EQ(buttonState(ids::install_options::kScriptButtons[3]), kButtonDisabled);
    clickButton(kCancel);

    // The space is changed while the installer runs, so it has to be asked for again when the
    // options open. With nothing free, even OK is disabled.
    dos::probes().freeDiskBytes = 0;
    clickButton(kInstall);
    EXPECT_EQ(buttonState(kOk), kButtonDisabled);
}

TEST_F(Installation, WithoutASourceThereIsOnlyTheWayOut) {
    mountDrives("");
    start(run);
    for (const int id : {kInstall, kSound, kLibrary}) EXPECT_EQ(buttonState(id), kButtonDisabled);
    // Taken after the start, so that files made by starting do not count as differences.
    const rig::FolderContents before = contents("");
    // Nothing was installed, so Exit ends the program without the question about the notes.
    clickButton(kExit);
    EXPECT_EQ(exitStatus(), kExitSuccess);
    EXPECT_THAT(rig::differences(before, contents("")), IsEmpty());
}

TEST_F(Installation, AScriptThatIsCutOrLeavesTheGameFolderAborts) {
    insertDisc("");
    start(run);
    const std::string whole = scriptOf(3, "A.TXT");
    // The first script stops before its [City] section. The other three name a file by the parent
    // folder, by the root and by a drive, and each must abort before INSTALL.QKL is written.
    for (const std::string& script :
         {whole.substr(0, whole.find("[City]")), scriptOf(3, "..\\A.TXT"), scriptOf(3, "\\A.TXT"),
          scriptOf(3, "D:A.TXT")}) {
        rig::writeHostFile(otherFolder("disc") / "VIRURIZI/MINIMAL.DAT", textBytes(script));
        installSize(0);
        EXPECT_EQ(takeMessage(), "Installation Error") << script;
        // The main screen has to be back, since the next round clicks its Install button.
        EXPECT_EQ(dialogId(), 0);
        EXPECT_FALSE(exists("INSTALL.QKL"));
    }
}

TEST_F(Installation, AFailedCopyIsTriedAgainAndALostFileIsWarnedOf) {
    // The script states a total of 0, and the installation still has to run to its end.
    insertDisc(scriptOf(0, "A.TXT"));
    start(run);
    // The second write step fails, yet no message may appear and both files must arrive complete.
    dos::faults::failWriteStep(2);
    installSize(0);
    EXPECT_EQ(takeMessage(), "");
    EXPECT_EQ(readText("A.TXT"), "first");
    EXPECT_EQ(readText("ARMY\\ELVES\\ELVES.ARM"), "Elves");
    clickButton(kOk);

    // With the old marker gone, finding INSTALL.QKL below proves that the second run wrote it in
    // spite of the lost file.
    removePath("INSTALL.QKL");
    dos::faults::failOpen("ELVES.ARM");
    installSize(0);
    snapshot("install-message");
    EXPECT_EQ(takeMessage(), "Warning!");
    EXPECT_TRUE(exists("INSTALL.QKL"));
}

TEST_F(Installation, EachStepIsShownWholeWhileItsWorkIsDone) {
    using namespace ids::progress;
    // Pairs the line shown for a step with the file that the step makes. DATA and the verifying
    // have no entry, so they are not checked for coming before a copy.
    const std::map<std::string, std::string_view> targets = {
        {"A.TXT", "A.TXT"}, {"ARMY - ELVES (ELVES.ARM)", "ARMY\\ELVES\\ELVES.ARM"}};
    std::vector<std::pair<std::string, Bytes>> shown;
    std::set<std::string> shownBeforeCopied;
    insertDisc(scriptOf(3, "A.TXT"));
    start(run);
    host::headless::setPresentHandler([&](const host::Display&) {
        if (dialogId() != kDialog) return;
        const std::string text = shownText(kItem);
        shown.emplace_back(text, frame());
        // A text counts only if a frame showed it while its file was not there yet.
        if (targets.contains(text) && !exists(targets.at(text))) shownBeforeCopied.insert(text);
    });
    installSize(0);
    // The handler holds references to local variables, so it goes before an ASSERT can leave the
    // test.
    host::headless::setPresentHandler(nullptr);
    ASSERT_EQ(dialogId(), kDialog);

    // A text's place as far as its longest text reached.
    const auto placeOf = [](int id) {
        const xSTRV& text = g_view.strv[xGetStrvIndex(id)];
        return Rect::fromCorners(text.x1, text.y1, text.x2, text.y2).moved(g_xOffsetX, g_xOffsetY);
    };
    // Cuts a rectangle out of a frame with one byte to a pixel. Right and bottom belong to the
    // place: x from 10 to 12 copies three bytes of a row, hence the + 1.
    const auto pixelsIn = [](Rect place, const Bytes& frame) {
        Bytes pixels;
        for (int y = place.y; y <= place.bottom(); ++y) {
            const auto row = frame.begin() + y * host::kScreenWidth;
            pixels.insert(pixels.end(), row + place.x, row + place.right() + 1);
        }
        return pixels;
    };
    const auto lineIn = [&](const Bytes& frame) { return pixelsIn(placeOf(kItem), frame); };
    ASSERT_FALSE(shown.empty());
    // The heading is there from the first frame on.
    const Bytes heading = pixelsIn(placeOf(kHeading), frame());
    for (const auto& [text, frame] : shown)
        EXPECT_TRUE(pixelsIn(placeOf(kHeading), frame) == heading);
    // The first frame must have an empty line, because its pixels serve as the blank that the
    // others are compared with.
    ASSERT_EQ(shown.front().first, "");
    const Bytes blank = lineIn(shown.front().second);
    // The line is blank only when it has nothing to say, and one text always looks the same.
    std::map<std::string, Bytes> looks;
    for (const auto& [text, frame] : shown) {
        const Bytes pixels = lineIn(frame);
        EXPECT_EQ(pixels == blank, text.empty()) << text;
        // try_emplace stores the first look of a text and later hands back that same one, so a
        // repeated text is compared with its first appearance.
        EXPECT_TRUE(looks.try_emplace(text, pixels).first->second == pixels) << text;
    }
    using testing::Key;
    // The map sorts its keys, so this is alphabetical order and not the order of the steps.
    EXPECT_THAT(looks, ElementsAre(Key(""), Key("A.TXT"), Key("ARMY - ELVES (ELVES.ARM)"),
                                   Key("DATA"), Key("Verifying...")));
    EXPECT_THAT(shownBeforeCopied, ElementsAre("A.TXT", "ARMY - ELVES (ELVES.ARM)"));
}

TEST_F(Installation, AFolderThatCannotBeMadeIsWarnedOf) {
    insertDisc(scriptOf(3, "A.TXT"));
    // A file with the name of the script's directory keeps the folder from being made.
    writeText("DATA", "in the way");
    start(run);
    installSize(0);
    EXPECT_EQ(takeMessage(), "Warning!");
}

TEST_F(Installation, VerifyingSeesWhatTheCheckValueMissesAndNothingIsCopiedOntoItself) {
    writeText("A", "abcdefgh12");
    // Against "abcdefgh12" these swap the two groups of four, change the last digit and drop it.
    // The check value is the same for all three, so fileVerify has to find the difference by other
    // means.
    for (const char* other : {"efghabcd12", "abcdefgh13", "abcdefgh1"}) {
        writeText("B", other);
        EXPECT_EQ(xFileCRC32("A"), xFileCRC32("B"));
        EXPECT_FALSE(fileVerify("A", "B")) << other;
    }
    // Both names mean one file, since the game folder is C:. The copy must succeed and leave the
    // contents alone.
    EXPECT_TRUE(safeCopy("C:\\A", "A", "", [](std::string_view) {}));
    EXPECT_EQ(readText("A"), "abcdefgh12");
}

TEST_F(Installation, CommandsCopyAndStartProgramsWithoutAShell) {
    // A shell would split this name at the & and expand the other one; here both are plain file
    // names.
    writeText("A&B", "text");
    EXPECT_TRUE(dos::runCommand({"copy", "A&B", "$(C)"}));
    EXPECT_EQ(readText("$(C)"), "text");
    EXPECT_FALSE(dos::runCommand({"touch", "MADE"}));

    // The program writes its first argument, without a line end, to MADE in its working directory.
    // The test then sees whether wildcard, semicolon and backquotes came through unchanged.
    writeText("SOUND\\GRAVIS", "#!/bin/sh\nprintf %s \"$1\" >MADE\n");
    std::filesystem::permissions(hostPath("SOUND\\GRAVIS"), std::filesystem::perms::owner_all);
    EXPECT_TRUE(dos::runCommand({"SOUND\\GRAVIS", "*; `id`"}));
    EXPECT_EQ(readText("MADE"), "*; `id`");
}

TEST_F(Installation, TheUpdateOptionNeedsNoDisplay) {
    installGame();
    removePath("DATA\\TERRAIN.DAT");
    host::headless::setHasDisplay(false);
    testing::internal::CaptureStdout();
    // run is called directly, so its result is the exit status. The unknown words are passed over,
    // and the capital U works like the small one.
    EXPECT_EQ(run({"-v", "-U", "nonsense"}), kExitSuccess);
    EXPECT_EQ(
        testing::internal::GetCapturedStdout(),
        "Updating data\n   ARMY Sets...\n   CITY Sets...\n   SCENARIOS...\n   SHIELD Sets...\n"
        "   TERRAIN Sets...\nDone!\n");
    // One record for each of the three terrain sets and nothing else, so the size alone gives the
    // count.
    EXPECT_EQ(readFile("DATA\\TERRAIN.DAT").size(), 3 * sizeof(common::SET_INFO));

    dos::faults::failOpen("TERRAIN.DAT");
    testing::internal::CaptureStdout();
    EXPECT_EQ(run({"-u"}), kExitFailure);
    EXPECT_THAT(testing::internal::GetCapturedStdout(), Not(testing::HasSubstr("Done!")));
}

// --- Sound ---

class SoundSetUp : public InstallerFixture {
protected:
    // Leaves the sound dialog open for the test. The synthesiser is plugged in before the
    // installer starts.
    SoundSetUp() {
        plugInSynthesiser(makeSystemSynthesiser);
        installGame();
        start(run);
        clickButton(kSound);
    }
};

TEST_F(SoundSetUp, IsChosenSavedAndFoundAgain) {
    using namespace ids::sound;
    EXPECT_EQ(buttonState(kTestEffects), kButtonDisabled);
    EXPECT_EQ(shownText(kPort.text), "-");
    clickListRow(kEffectsList, 6);
    clickListRow(kMusicList, 17);
    stepScrollbar(kPort.bar);
    stepScrollbar(kIrq.bar);
    stepScrollbar(ids::sound::kMidiPort.bar);
    snapshot("install-sound");
    clickButton(kOk);

    EXPECT_EQ(readText("SOUND.DAT"),
              "SB16.COM GENMIDI.ADV 1 1 2\r\nSound Blaster 16\r\nGeneral Midi + MPU-401\r\n"
              "Port: 230  IRQ: 7  DMA: 1\r\nMidi Port: 340\r\n");
    // The driver itself also receives the settings, as three words with the low byte first: 0x30,
    // 2 is port 230 in hexadecimal, then come IRQ 7 and DMA 1.
    EXPECT_THAT(ByteView(readFile("SOUND\\SB16.COM")).subspan(262, 6),
                ElementsAre(0x30, 2, 7, 0, 1, 0));
    EXPECT_EQ(shownText(kEffectsCard), "Sound Blaster 16");
    snapshot("install-main-installed");

    clickButton(kSound);
    EXPECT_EQ(selectedEntry(kMusicList), 17);
    EXPECT_EQ(shownText(kPort.text), "230");
    EXPECT_EQ(shownText(ids::sound::kMidiPort.text), "340");

    dos::faults::failOpen("SOUND.DAT");
    clickButton(kOk);
    EXPECT_EQ(takeMessage(), "Error");
}

TEST_F(SoundSetUp, BothTestsAreHeardAndLeaveTheLoaderAsItWas) {
    using namespace ids::sound;
    const Bytes loader = readFile("SOUND\\MIDPAK.COM");
    clickListRow(kEffectsList, 3);
    clickListRow(kMusicList, 17);
    host::headless::captureAudio();
    for (const int button : {kTestEffects, kTestMusic}) {
        const std::vector<std::int16_t>& audio = host::headless::capturedAudio();
        // The recording goes on growing, so the position before the click separates this test's
        // sound from the earlier one's.
        const auto before = std::ssize(audio);
        clickButton(button);
        EXPECT_EQ(takeMessage(), "");
        ASSERT_GT(std::ssize(audio), before + host::kAudioRate);
        // Length alone would let silence pass, so the new part also needs a sample above 1000.
        EXPECT_GT(*std::max_element(audio.begin() + before, audio.end()), 1000);
    }
    EXPECT_EQ(readFile("SOUND\\MIDPAK.COM"), loader);

    removePath("SOUND\\SBLASTER.COM");
    clickButton(kTestEffects);
    EXPECT_EQ(shownText(common::ids::message::kLines[1]), "Unable to load driver");
}

}  // namespace
}  // namespace installer
