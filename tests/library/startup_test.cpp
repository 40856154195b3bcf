#include "content/toolkit/container.h"
#include "library/core/hooks.h"
#include "library/vexa3.h"
#include "platform/dos/machine.h"
#include "platform/ems/ems.h"
#include "tests/support/rig.h"

namespace {

constexpr int kHookedVectors[] = {dos::kKeyboardVector, dos::kCtrlBreakVector, dos::kCtrlCVector,
                                  dos::kCriticalErrorVector};

std::string l_steps;
bool l_extra = false;

std::vector<dos::Handler> handlers() {
    std::vector<dos::Handler> all;
    for (const int vector : kHookedVectors) all.push_back(dos::getVector(vector));
    return all;
}

int typedWithCtrl(char letter, int scan) {
    dos::keyboard() = {scan, letter, host::kCtrlFlag};
    dos::interrupt(dos::kKeyboardVector);
    dos::Keystroke key;
    return dos::takeKeystroke(key) ? key.ascii : 0;
}

class Startup : public rig::Rig {
protected:
    Startup() {
        writeFile("RESOURCE.FGI", content::resourceContainer({}));
        std::string texts;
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

    const std::vector<dos::Handler> ownHandlers_ = handlers();
    xPROGRAM program_{
        .usage = "usage\n",
        .options = {{{"-n", "/n"}, &l_extra},
                    {.spellings = {"-u"}, .instead = [] { return l_steps += "update ", 0; }}},
        .work = [] { l_steps += l_extra ? "extra " : "work "; },
    };
};

TEST_F(Startup, TheCommandLineDecidesWhatRuns) {
    const std::tuple<Arguments, Outcome, const char*> cases[] = {
        {{}, {0, ""}, "work "},
        {{"/N", "-VeSa"}, {0, ""}, "extra "},
        {{"/?", "-v"}, {0, "usage\n"}, ""},
        {{"-x", "%s"}, {1, "Invalid parameter: -x\n\nInvalid parameter: %s\n\nusage\n"}, ""},
        {{"-u", "-x"}, {0, ""}, "update "},
        {{"-x", "-u"}, {1, "Invalid parameter: -x\n\n"}, "update "},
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
    const rig::FolderContents before = contents("");
    program_.work = [] {
        EXPECT_TRUE(g_vexa3Active && host::headless::windowIsOpen());
        EXPECT_EQ(xPcGraphicsSpeed(), kMaxSpeed);
        xFileSave("_sview1_.tmp", {});
        xFileSave("_svreg1_.tmp", {});
        const xFile unfinished("half.dat", kOpenCreate);
        xWaitKey();
        l_steps = "went on";
    };
    EXPECT_EQ(run(), Outcome(kExitSuccess, ""));
    EXPECT_EQ(l_steps, "");
    EXPECT_EQ(contents(""), before);
    expectClosed();
}

TEST_F(Startup, ATemporaryFileThatCannotBeDeletedDoesNotHoldUpTheEnd) {
    writeText("_SVIEW1_.TMP", "");
    mountDrives("D:cd=.");
    EXPECT_EQ(run(), Outcome(kExitSuccess, ""));
    EXPECT_TRUE(exists("_SVIEW1_.TMP"));
}

TEST_F(Startup, TheHooksKeepBreaksAndCriticalErrorsFromTheProgram) {
    ASSERT_EQ(xMiniInit(), kNoError);
    initKybdInt();
    EXPECT_EQ(typedWithCtrl('c', dos::kScanC), 'c');
    EXPECT_EQ(typedWithCtrl('s', 0x1F), ctrlKey('S'));
    EXPECT_NO_THROW(dos::interrupt(dos::kCtrlBreakVector));
    EXPECT_EQ(dos::interrupt(dos::kCriticalErrorVector, {.ax = 9}).ax, dos::kIgnoreError);

    xClose();
    expectClosed();
    EXPECT_THROW(typedWithCtrl('c', dos::kScanC), host::CloseRequest);
}

TEST_F(Startup, AResidentProgramThatAsksForItHearsOfPaletteChanges) {
    dos::setVector(dos::kMultiplexVector, [](dos::Registers& registers) {
        if (registers.ax == 0x9804) l_steps += "told ";
        if (registers.ax == 0x9800) registers.ax = registers.bx == 0 ? 0x524D : 0x7701;
    });
    program_.work = xNotePaletteChange;
    run();
    EXPECT_THAT(l_steps, testing::HasSubstr("told "));
}

}  // namespace
