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

    desktop.run(strf("cd '%s' && env -u QK_DRIVES '%s' >SECOND.TXT 2>&1; echo $? >STATUS.TXT",
                     game.path().string(), QK_TERRAIN_EDITOR));
    EXPECT_EQ(bytesText(rig::readHostFile(game.path() / "STATUS.TXT")), "1\n");
    EXPECT_EQ(bytesText(rig::readHostFile(game.path() / "SECOND.TXT")),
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
