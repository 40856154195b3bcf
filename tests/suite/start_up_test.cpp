// What each of the five programs does before it opens its window: its command line, and its claim
// on the game folder.

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "geomorph_editor/geomorph_editor.h"
#include "installer/installer.h"
#include "installer/sound_cards.h"
#include "platform/base/text.h"
#include "scenario_builder/builder.h"
#include "startup_show/show.h"
#include "terrain_editor/terrain_editor.h"
#include "tests/support/rig.h"

namespace {

using testing::EndsWith;
using testing::StartsWith;

struct Subject {
    const char* name;
    int (*run)(const Arguments&);
    const char* option;   // one that does something of its own
    const char* heading;  // of the usage text
    const char* title;
    const char* beforeInvalid = "";
};

const Subject kSubjects[] = {
    {"Installer", installer::run, "-u", "Installer / Librarian", "Installer and Librarian"},
    {"Terrain", terrain::run, "-v", "Terrain Editor", "Terrain Editor"},
    {"Geomorph", geomorph::run, "-v", "Geomorph Editor", "Geomorph Editor"},
    {"Builder", builder::run, "-n", "SCENARIO BUILDER", "Scenario Builder", "\n"},
    {"Show", show::run, "-demo", "Startup Animation", "Start-up Show"},
};

class StartUp : public rig::Rig, public testing::WithParamInterface<Subject> {
protected:
    StartUp() {
        installGame();
        writeText("SOUND.DAT", installer::soundFileText({}));
    }

    // The exit status and what was printed, of a run that must end before it waits. It runs in a
    // process of its own, so that a copy that starts all the same leaves the first one alone, and
    // it ends there and then as soon as it waits for the user, lets a virtual minute pass, or
    // leaves a window open.
    std::pair<int, std::string> runAtOnce(const Arguments& arguments) const {
        const rig::TemporaryFolder logs;
        const std::filesystem::path printed = logs.path() / "printed";
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            dup2(open(printed.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600),
                 STDOUT_FILENO);
            const host::Time limit = host::now() + std::chrono::minutes(1);
            host::headless::setWaitHandler([limit](host::headless::Wait, host::Time deadline) {
                if (deadline > limit) endChild(kWaited);
                host::headless::advanceTo(deadline);
            });
            try {
                const bool wasOpen = host::headless::windowIsOpen();
                const int status = GetParam().run(arguments);
                endChild(!wasOpen && host::headless::windowIsOpen() ? kWindowLeftOpen : status);
            } catch (...) {
                endChild(kWaited);
            }
        }
        int status = 0;
        waitpid(child, &status, 0);
        return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status),
                std::string(bytesText(rig::readHostFile(printed)))};
    }

    static constexpr int kWaited = 90;
    static constexpr int kWindowLeftOpen = 91;

    [[noreturn]] static void endChild(int status) {
        std::fflush(nullptr);
        _exit(status);
    }
};

TEST_P(StartUp, AnInvalidParameterEndsTheProgramWithTheUsageTextWhateverFollows) {
    const Subject& subject = GetParam();
    const rig::FolderContents before = contents("");
    for (const Arguments& arguments : {Arguments{"-x", subject.option}, Arguments{"-x"}}) {
        const auto [status, printed] = runAtOnce(arguments);
        EXPECT_EQ(status, kExitFailure);
        const std::string invalid = strf("%sInvalid parameter: -x\n\n", subject.beforeInvalid);
        EXPECT_THAT(printed, StartsWith(invalid + "\nVURIVIZIV UV PLUREX"));
        EXPECT_THAT(printed, testing::HasSubstr(subject.heading));
        EXPECT_THAT(printed, EndsWith("in the file called DIAG.TXT\n\n"));
    }
    EXPECT_EQ(contents(""), before);
}

TEST_P(StartUp, ASecondCopyInTheSameGameFolderIsRefusedBeforeItTouchesAnything) {
    const Subject& subject = GetParam();
    launch(subject.run);
    advance(2);
    ASSERT_TRUE(running());

    const rig::FolderContents before = contents("");
    for (const Arguments& arguments : {Arguments{}, Arguments{subject.option}}) {
        const auto [status, printed] = runAtOnce(arguments);
        EXPECT_EQ(status, kExitFailure);
        EXPECT_EQ(printed, strf("The %s is already running in this game folder.\n"
                                "Go on in its window, or close it and start again.\n",
                                subject.title));
    }
    EXPECT_EQ(contents(""), before);
    EXPECT_TRUE(running());
    closeWindow();
}

INSTANTIATE_TEST_SUITE_P(Programs, StartUp, testing::ValuesIn(kSubjects),
                         [](const auto& subject) { return subject.param.name; });

}  // namespace
