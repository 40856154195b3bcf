// The start-up show, through its real window and audio output.
#include <gmock/gmock.h>

#include "installer/sound_cards.h"
#include "tests/desktop/desktop.h"

namespace {

TEST(ShowWindow, PlaysWithOrWithoutAnAudioDeviceUntilAKeyEndsIt) {
    constexpr Point kSun{372, 312};
    const rig::TemporaryFolder game;
    rig::installInto(game.path());
    // The show needs a sound setup to play anything, and no installer has been run here to write
    // one.
    rig::writeHostFile(game.path() / "SOUND.DAT",
                       textBytes(installer::soundFileText(installer::kUsualSound)));

    // SDL has no driver called "none-such", so the first round has to run without sound. The
    // second writes its sound to a file.
    for (const std::string driver : {"none-such", "disk"}) {
        rig::Desktop desktop;
        rig::Process& show = desktop.start(
            {QK_SHOW}, game.path(),
            {"QK_DRIVES", "SDL_AUDIODRIVER=" + driver, "SDL_DISKAUDIOFILE=HEARD.RAW"});
        EXPECT_TRUE(rig::eventually([&] { return desktop.colourAt(kSun) > 0xF00000; })) << driver;
        desktop.run("xdotool key Escape");
        EXPECT_EQ(show.finish(), 0) << show.errors();
    }
    // Only the disk driver writes this file, and a recording of pure silence would hold nothing
    // but zeros.
    EXPECT_THAT(rig::readHostFile(game.path() / "HEARD.RAW"), testing::Contains(testing::Ne(0)));
}

}  // namespace
