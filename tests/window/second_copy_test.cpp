// A second copy of a real program in the same game folder, and one started after the first was
// killed.
#include <gmock/gmock.h>

#include <csignal>

#include "platform/base/text.h"
#include "tests/desktop/desktop.h"

namespace {

namespace fs = std::filesystem;

TEST(SecondCopy, IsRefusedOnTheConsoleWhileAKilledFirstCopyBlocksNothing) {
    const rig::TemporaryFolder game;
    rig::installInto(game.path());
    rig::Desktop desktop;
    rig::Process& first = desktop.start({QK_TERRAIN_EDITOR}, game.path());
    const fs::path work = game.path() / "QKTDATA";
    ASSERT_TRUE(rig::eventually([&] { return fs::is_directory(work); }));
    rig::writeHostFile(work / "MINE.TXT", textBytes("the first copy's work"));

    // A second copy that opened its window all the same is ended at once, and fails the test.
    const std::unique_ptr<rig::Process> second =
        desktop.runWithoutWindow({QK_TERRAIN_EDITOR}, game.path());
    EXPECT_EQ(second->finish(), 1);
    EXPECT_EQ(second->output() + second->errors(),
              "The Terrain Editor is already running in this game folder.\n"
              "Go on in its window, or close it and start again.\n");
    EXPECT_TRUE(fs::exists(work / "MINE.TXT"));

    first.signal(SIGKILL);
    EXPECT_EQ(first.finish(), 128 + SIGKILL);
    rig::Process& next = desktop.start({QK_TERRAIN_EDITOR}, game.path());
    desktop.closeWindow();
    EXPECT_EQ(next.finish(), 0) << next.output() << next.errors();
}

}  // namespace
