/*
 * Runs small programs through the library's whole start and end, with options, broken machines,
 * second copies and a killed process. The fixture describes a test program whose work and options
 * write what they do into l_steps; run() returns its exit status and output. expectClosed() then
 * compares vectors, window and memory pages with the state before the start. Claim files named
 * .qk-running- plus the program's name tie a game folder to its programs.
 */
#include <sys/wait.h>

#include <csignal>

#include "content/toolkit/container.h"
#include "library/core/hooks.h"
#include "library/vexa3.h"
#include "platform/dos/machine.h"
#include "platform/dos/places.h"
#include "platform/ems/ems.h"
#include "tests/support/rig.h"

namespace {

constexpr int kHookedVectors[] = {dos::kKeyboardVector, dos::kCtrlBreakVector, dos::kCtrlCVector,
                                  dos::kCriticalErrorVector};

// The steps in the order they ran. These are globals because the programs' work is also given as
// functions without captures.
std::string l_steps;
// Set by the option -n. Nothing in these tests sets it back, so a run that expects "work" must
// come before it.
bool l_extra = false;

std::vector<dos::Handler> handlers() {
    std::vector<dos::Handler> all;
    for (const int vector : kHookedVectors) all.push_back(dos::getVector(vector));
    return all;
}

// Puts the key into the simulated keyboard, raises its interrupt and takes what the handler
// stored; 0 means that no keystroke came through.
int typedWithCtrl(char letter, int scan) {
    dos::keyboard() = {scan, letter, host::kCtrlFlag};
    dos::interrupt(dos::kKeyboardVector);
    dos::Keystroke key;
    return dos::takeKeystroke(key) ? key.ascii : 0;
}

// Copies started while the program works, and a program of another name beside them.
xPROGRAM l_copy;
xPROGRAM l_other;

void startCopies() {
    const std::filesystem::path game = dos::currentHostFolder();
    const rig::FolderContents before = rig::contentsOf(game);
    for (const char* const option : {"", "-u", "-?"}) {
        const Arguments arguments = *option ? Arguments{option} : Arguments{};
        l_steps += strf("copy %s: %d, ", option, xRunProgram(l_copy, arguments));
    }
    // Compared before the other program runs, because that one is not refused.
    EXPECT_EQ(rig::contentsOf(game), before);
    // The program runs before the text is appended, so its own "update " lands in front of
    // "other".
    l_steps += strf("other: %d", xRunProgram(l_other, {"-u"}));
}

class Startup : public rig::Rig {
protected:
    Startup() {
        writeFile("RESOURCE.FGI", content::resourceContainer({}));
        std::string texts;
        // Writes one line for each error number, so that a printed "text 5" proves the lookup of
        // error 5.
        for (int error = 0; error <= kErrNoLinkDriver; ++error) texts += strf("text %d\r\n", error);
        writeText("VEXA3.ERR", texts);
        xSetInitSound(false);
        xSetInitComm(false);
    }

    // The exit status and what was printed.
    using Outcome = std::pair<int, std::string>;
    Outcome run(const Arguments& arguments = {}) const {
        testing::internal::CaptureStdout();
        const int status = xRunProgram(program_, arguments);
        return {status, testing::internal::GetCapturedStdout()};
    }

    void expectClosed() const {
        EXPECT_FALSE(g_vexa3Active);
        EXPECT_FALSE(host::headless::windowIsOpen());
        EXPECT_EQ(handlers(), ownHandlers_);
        EXPECT_EQ(ems::unallocatedPages(), ems::driver().pages);
    }

    // Read while the fixture is being built, before any program can hook the vectors.
    const std::vector<dos::Handler> ownHandlers_ = handlers();
    // The option -u replaces the work: its function adds "update " and, through the comma
    // operator, returns status 0.
    xPROGRAM program_{
        .name = "TEST",
        .tag = 'X',
        .title = "Test Program",
        .usage = "usage\n",
        .options = {{{"-n", "/n"}, &l_extra},
                    {.spellings = {"-u"}, .instead = [] { return l_steps += "update ", 0; }}},
        .work = [] { l_steps += l_extra ? "extra " : "work "; },
    };
};

TEST_F(Startup, TheCommandLineDecidesWhatRuns) {
    // Options ignore case and take either "-" or "/". With -u first, the bad -x behind it is not
    // reported; with a bad option first, all bad ones are listed and -u does not run. The "%s"
    // must be printed as it stands, not used as a format.
    const std::tuple<Arguments, Outcome, const char*> cases[] = {
        {{}, {0, ""}, "work "},
        {{"/N", "-VeSa"}, {0, ""}, "extra "},
        {{"/?", "-v"}, {0, "usage\n"}, ""},
        {{"-x", "%s"}, {1, "Invalid parameter: -x\n\nInvalid parameter: %s\n\nusage\n"}, ""},
        {{"-u", "-x"}, {0, ""}, "update "},
        {{"-x", "-u", "-y"}, {1, "Invalid parameter: -x\n\nInvalid parameter: -y\n\nusage\n"}, ""},
    };
    for (const auto& [arguments, outcome, steps] : cases) {
        l_steps.clear();
        EXPECT_EQ(run(arguments), outcome);
        EXPECT_EQ(l_steps, steps);
    }
}

TEST_F(Startup, AFailedStepIsReportedWithTheMachineAsItWas) {
    const std::pair<int, std::function<void()>> cases[] = {
        {kErrSvga, [] { host::headless::setHasDisplay(false); }},
        {kErrEms, [] { ems::driver().present = false; }},
        {kErrMouse, [] { dos::probes().mouseDriver = false; }},
        {kErrResourceFile, [&] { removePath("RESOURCE.FGI"); }},
        {kErrPicturePages, [] { ems::driver().pages = 3; }},
        {kErrNoLinkReceiver, [] { xSetInitComm(true); }},
        {kErrScreen, [&] { program_.work = [] { xRunScreen([] { return +kErrScreen; }); }; }},
    };
    const Bytes resources = readFile("RESOURCE.FGI");
    for (const auto& [error, spoil] : cases) {
        // Written anew for each case, since one of them removes it.
        writeFile("RESOURCE.FGI", resources);
        separately([&] {
            spoil();
            const auto [status, printed] = run();
            EXPECT_EQ(status, kExitFailure);
            EXPECT_THAT(printed,
                        testing::EndsWith(strf("ERROR:%d\n*** text %d ***\n", error, error)));
            EXPECT_EQ(l_steps, "");
            expectClosed();
        });
    }
}

TEST_F(Startup, VesaIsForcedByItsOptionOrByTheMarkerFile) {
    constexpr int kChipset = 7;
    // The marker file exists in all three cases, so the first one shows that a program which does
    // not obey it keeps its own chipset.
    const std::tuple<Arguments, bool, int> cases[] = {
        {{}, false, kChipset}, {{"/V"}, false, dos::kVesaChipset}, {{}, true, dos::kVesaChipset}};
    dos::probes().chipset = kChipset;
    writeText("INST\\VESA.DAT", "");
    for (const auto& [arguments, obeysMarker, chipset] : cases) {
        separately([&] {
            program_.obeysVesaMarker = obeysMarker;
            run(arguments);
            EXPECT_EQ(xDetectSVGA(), chipset);
        });
    }
}

TEST_F(Startup, ClosingTheWindowUnwindsTheWorkAndLeavesNoFileBehind) {
    writeText("_SVTV1.TMP", "another program's saved view");
    const rig::FolderContents before = contents("");
    program_.work = [] {
        EXPECT_TRUE(g_vexa3Active && host::headless::windowIsOpen());
        EXPECT_EQ(xPcGraphicsSpeed(), kMaxSpeed);
        EXPECT_EQ(xScratchName('V', 1), "_SVXV1.TMP");
        xFileSave(xScratchName('V', 1), {});
        xFileSave(xScratchName('R', 1), {});
        // Goes out of scope while the work is being unwound; a file not finished by then must
        // vanish.
        const xFile unfinished("half.dat", kOpenCreate);
        // No key is typed, so the closing of the window ends this wait and the next line must not
        // be reached.
        xWaitKey();
        l_steps = "went on";
    };
    EXPECT_EQ(run(), Outcome(kExitSuccess, ""));
    EXPECT_EQ(l_steps, "");
    // The claim file is the one thing that may stay. The saved view of tag T survives because this
    // program's tag is X.
    EXPECT_THAT(rig::differences(before, contents("")), testing::ElementsAre(".qk-running-TEST"));
    expectClosed();
}

TEST_F(Startup, ASecondCopyInTheSameFolderIsRefusedBeforeItTouchesAnything) {
    // Copied before the work is replaced, or the copies would start copies themselves.
    l_copy = program_;
    l_other = program_;
    l_other.name = "OTHER";
    program_.work = startCopies;
    const std::string refusal =
        "The Test Program is already running in this game folder.\n"
        "Go on in its window, or close it and start again.\n";
    EXPECT_EQ(run(), Outcome(kExitSuccess, refusal + refusal + "usage\n"));
    // Asking for help is allowed in a second copy and gives status 0; starting or updating is
    // refused with 1.
    EXPECT_EQ(l_steps, "copy : 1, copy -u: 1, copy -?: 0, update other: 0");
}

TEST_F(Startup, AKilledCopyDoesNotBlockTheNext) {
    // Empties the output buffer, or the child would inherit its contents and could print them
    // twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        program_.work = [] {
            xFileSave(xScratchName('V', 1), {});
            // Ends the process without any unwinding, so the claim and the scratch file stay
            // behind as after a crash.
            std::raise(SIGKILL);
        };
        xRunProgram(program_, {});
        // Reached only if the signal failed; leaves without running the parent's test code a
        // second time.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    EXPECT_TRUE(std::filesystem::exists(gameFolder() / ".qk-running-TEST"));
    EXPECT_TRUE(exists("_SVXV1.TMP"));
    // What the killed copy saved of the screen is gone before the next one can take it for its own.
    program_.work = [] { l_steps += xFileExists("_SVXV1.TMP") ? "old view " : "work "; };
    EXPECT_EQ(run(), Outcome(kExitSuccess, ""));
    EXPECT_EQ(l_steps, "work ");

    // Another program removes them too, while the killed one is not running.
    writeText("_SVXV1.TMP", "");
    program_.name = "OTHER";
    program_.tag = 'Y';
    EXPECT_EQ(run(), Outcome(kExitSuccess, ""));
    EXPECT_FALSE(exists("_SVXV1.TMP"));
}

// A claim whose tag is no program's, as a stranger's folder may hold, removes nobody's files.
TEST_F(Startup, AClaimThatNamesNoProgramRemovesNoScratchFile) {
    // Put into a file pattern, "*" and "?" would match any program's tag, here Z, and a backslash
    // would change the path.
    for (const char* tag : {"*", "?", "\\"}) {
        writeText("_SVZV1.TMP", "another program's");
        rig::writeHostFile(gameFolder() / ".qk-running-STRANGER", textBytes(tag));
        EXPECT_EQ(run(), Outcome(kExitSuccess, "")) << tag;
        EXPECT_TRUE(exists("_SVZV1.TMP")) << tag;
    }
}

TEST_F(Startup, ATemporaryFileThatCannotBeDeletedDoesNotHoldUpTheEnd) {
    writeText("_SVXV1.TMP", "");
    mountDrives("D:cd=.");
    EXPECT_EQ(run(), Outcome(kExitSuccess, ""));
    EXPECT_TRUE(exists("_SVXV1.TMP"));
}

TEST_F(Startup, TheHooksKeepBreaksAndCriticalErrorsFromTheProgram) {
    ASSERT_EQ(xMiniInit(), kNoError);
    initKybdInt();
    // With the hooks in place Ctrl-C arrives as the plain letter, while Ctrl-S gives its control
    // code.
    EXPECT_EQ(typedWithCtrl('c', dos::kScanC), 'c');
    EXPECT_EQ(typedWithCtrl('s', 0x1F), ctrlKey('S'));
    EXPECT_NO_THROW(dos::interrupt(dos::kCtrlBreakVector));
    EXPECT_EQ(dos::interrupt(dos::kCriticalErrorVector, {.ax = 9}).ax, dos::kIgnoreError);

    xClose();
    expectClosed();
    // The same key now raises a request to close, which shows that the earlier handler is back.
    EXPECT_THROW(typedWithCtrl('c', dos::kScanC), host::CloseRequest);
}

TEST_F(Startup, AResidentProgramThatAsksForItHearsOfPaletteChanges) {
    // Plays the resident program: it answers the query 0x9800 in ax, depending on bx, and records
    // each notice 0x9804.
    dos::setVector(dos::kMultiplexVector, [](dos::Registers& registers) {
        if (registers.ax == 0x9804) l_steps += "told ";
        if (registers.ax == 0x9800) registers.ax = registers.bx == 0 ? 0x524D : 0x7701;
    });
    program_.work = xNotePaletteChange;
    run();
    EXPECT_THAT(l_steps, testing::HasSubstr("told "));
}

}  // namespace
