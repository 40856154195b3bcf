// A signal that ends a real program is named on its terminal first; one that asks it to close
// closes it as its close box does.
#include <gmock/gmock.h>

#include <csignal>

#include "platform/base/text.h"
#include "tests/desktop/desktop.h"

namespace {

TEST(Signals, EveryEndIsNamedAndAQuitClosesAsTheCloseBoxDoes) {
    const rig::TemporaryFolder game;
    rig::installInto(game.path());
    rig::Desktop desktop;
    const std::tuple<int, const char*, int> cases[] = {
        {SIGTERM, "Closing on signal SIGTERM (Terminated).\n", 0},
        {SIGHUP, "Closing on signal SIGHUP (Hangup).\n", 0},
        {SIGUSR1, "Ended by signal SIGUSR1 (User defined signal 1).\n", 128 + SIGUSR1},
    };
    for (const auto& [number, line, status] : cases) {
        rig::Process& program = desktop.start({QK_TERRAIN_EDITOR}, game.path());
        program.signal(number);
        EXPECT_EQ(program.finish(), status) << line;
        EXPECT_THAT(program.errors(), testing::HasSubstr(line));
    }
    EXPECT_FALSE(std::filesystem::exists(game.path() / "DEMO.ERR"));

    // The builder keeps it in its error file too.
    rig::Process& builder = desktop.start({QK_BUILDER}, game.path());
    builder.signal(SIGUSR1);
    EXPECT_EQ(builder.finish(), 128 + SIGUSR1);
    EXPECT_EQ(bytesText(rig::readHostFile(game.path() / "DEMO.ERR")),
              "Ended by signal SIGUSR1 (User defined signal 1).\r\n");
}

}  // namespace
