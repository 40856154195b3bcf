/*
 * Runs a small probe program in a real window and checks how the platform layer turns keys, mouse,
 * focus changes, resizing and signals into what a program sees. The fixture writes the probe a
 * resource file with one pad and one menu, and start() opens it on a desktop of a chosen size. The
 * tests then act through xdotool and compare the lines that the probe prints, or look at colours
 * on the screen. Output is read as a stream: each check takes all that is new, so an unwanted
 * event fails the next check even if nothing looked for it at the time.
 */
#include <gmock/gmock.h>

#include <csignal>

#include "content/theme/form.h"
#include "library/core/events.h"
#include "library/core/keys.h"
#include "platform/base/text.h"
#include "tests/desktop/desktop.h"
#include "tests/probe/probe.h"

namespace {

using rig::eventually;
using testing::HasSubstr;

constexpr Rect kPadArea{100, 100, 200, 100};
constexpr int kPadColour = 21;
constexpr int kMenuCode = 5;

// Positions are in the probe's own 640 by 480 screen, not in desktop pixels.
std::string eventLine(xEVENTTYPE what, Point at) {
    return strf("event %d at %d,%d\n", what, at.x, at.y);
}

class RealWindow : public testing::Test {
protected:
    RealWindow() {
        content::Resources resources(probe::kResourceFile, "");
        content::addTheme(resources);
        content::addMenu(resources, probe::kMenu, {{"File", {{kMenuCode, "Save"}}}});
        content::Canvas ground = content::screenGround();
        ground.fill(kPadArea, kPadColour);
        content::Layout layout(resources, common::kMainView, ground);
        layout.add(xPAD{probe::kPad, kPadArea.x, kPadArea.y, kPadArea.w, kPadArea.h});
        layout.finishScreen(common::kMainScreen, probe::kMenu);
        resources.write(content::Medium(game_.path()));
    }

    // Each call replaces the desktop, and probe_ with it. It returns once the pad's corner shows
    // its colour, so that input is not sent to a window that is still empty. On a desktop of 1400
    // by 1100 the window is 1280 wide, the scale 2, and the corner lies 200 pixels into the
    // window.
    void start(int width = 640, int height = 480) {
        desktop_.emplace(width, height);
        probe_ = &desktop_->start({QK_PROBE}, game_.path());
        const Rect window = desktop_->windowArea();
        const int scale = window.w / host::kScreenWidth;
        expectColour(window.origin() + Point{kPadArea.x * scale, kPadArea.y * scale}, kPadColour);
    }

    void xdotool(const std::string& arguments) const { desktop_->run("xdotool " + arguments); }

    void expectColour(Point at, int colour) const {
        ASSERT_TRUE(eventually([&] { return desktop_->colourAt(at) == rig::shownColour(colour); }));
    }

    // What the probe prints next.
    void expectOutput(const std::string& lines) {
        // The result is not needed: if the wait runs out, the comparison below fails and shows
        // what did arrive.
        eventually([&] { return probe_->output().size() >= seen_ + lines.size(); });
        const std::string output = probe_->output();
        // Compares everything printed since the last call and moves seen_ to the end in the same
        // step. After "key 97\n" it goes from 0 to 7, and the next call starts there.
        ASSERT_EQ(output.substr(std::exchange(seen_, output.size())), lines);
    }

    void expectKeys(const std::vector<int>& codes) {
        std::string lines;
        for (const int code : codes) lines += strf("key %d\n", code);
        expectOutput(lines);
    }

    void expectRest() const { EXPECT_TRUE(probe_->rests()); }

    rig::TemporaryFolder game_;
    std::optional<rig::Desktop> desktop_;
    rig::Process* probe_ = nullptr;
    // How much of the output has been checked. start() does not set it back, so a test that starts
    // the probe more than once compares the whole output itself.
    std::size_t seen_ = 0;
};

TEST_F(RealWindow, KeysArriveAsTheBiosReportsThem) {
    // Keys without a character are reported as 128 plus their BIOS code: Alt+X has 45 and gives
    // 173, Ctrl+Left has 115 and gives 243. Ctrl+C arrives as a plain c. In the last row all but
    // the z must report nothing.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"a shift+a 1 at space", {'a', 'A', '1', '@', ' '}},
        {"Return Escape BackSpace Tab shift+Tab",
         {kKeyEnter, kKeyEscape, kKeyBackspace, kKeyTab, kKeyShiftTab}},
        {"F1 F10 alt+F10 shift+F1 ctrl+F1",
         {functionKey(1), functionKey(10), altFunctionKey(10), 212, 222}},
        {"Home Up Prior Delete ctrl+Left", {kKeyHome, kKeyUp, kKeyPageUp, kKeyDelete, 243}},
        {"KP_Left KP_Next KP_Enter KP_Add", {kKeyLeft, kKeyPageDown, kKeyEnter, '+'}},
        {"KP_4 KP_0", {'4', '0'}},
        {"ctrl+s ctrl+c alt+x alt+1", {ctrlKey('S'), 'c', 173, 248}},
        {"shift ctrl alt F12 super+a ctrl+1 z", {'z'}},
    };
    start();
    for (const auto& [keys, codes] : cases) {
        SCOPED_TRACE(keys);
        xdotool(strf("key %s", keys));
        expectKeys(codes);
    }
}

TEST_F(RealWindow, CharactersFollowTheKeyboardLayout) {
    start();
    desktop_->run("setxkbmap de");
    // By their places: the US y, the same with Ctrl, the US ';', and the US '-' with AltGr.
    xdotool("key 29 37+29 47 108+20");
    // The German ö arrives as a plain o.
    expectKeys({'z', ctrlKey('Z'), 'o', '\\'});
}

TEST_F(RealWindow, ABurstOfTypingLosesNothing) {
    const std::string text = "The quick brown fox, 0123456789";
    start();
    xdotool("type --delay 0 '" + text + "'");
    // Each of the 31 characters must give its own line, in order.
    expectKeys({text.begin(), text.end()});
}

TEST_F(RealWindow, OpensAtAWholeMultipleAndKeepsItsAspectWhenResized) {
    start(1400, 1100);
    // Twice 640 by 480 is the largest whole multiple that fits, and it is centred: (1400 - 1280) /
    // 2 = 60 and (1100 - 960) / 2 = 70.
    EXPECT_EQ(desktop_->windowArea(), (Rect{60, 70, 1280, 960}));

    // One and a half times the screen, with 100 pixels to spare on either side.
    desktop_->resizeWindow({0, 0, 1160, 720});
    // The height sets the scale, 720 / 480 = 1.5, so the picture is 960 wide. The pad's corner is
    // at 100 + 100 * 1.5 = 250 across and 150 down, and the pixel to its left must not be pad.
    expectColour({250, 150}, kPadColour);
    EXPECT_NE(desktop_->colourAt({249, 150}), rig::shownColour(kPadColour));
    EXPECT_EQ(desktop_->colourAt({99, 300}), 0U);

    // This click falls in the bar beside the picture and must print nothing. The next one is at
    // (700 - 100) / 1.5 = 400 across and 600 / 1.5 = 400 down.
    desktop_->click({50, 600});
    desktop_->click({700, 600});
    expectOutput(eventLine(kEventLeftDown, {400, 400}) + eventLine(kEventLeftUp, {400, 400}));
}

TEST_F(RealWindow, ADragMayEndOutsideTheWindow) {
    start(840, 680);
    xdotool("mousemove 250 250 mousedown 1");
    expectOutput(eventLine(kEventPadDown, {150, 150}));
    expectRest();
    // The window begins at (100, 100), so this is 730 across on a screen 640 wide. The position is
    // held at the last column, 639.
    xdotool("mousemove 830 250 mouseup 1");
    expectOutput(eventLine(kEventPadDrag, {639, 150}) + eventLine(kEventPadUp, {639, 150}));
}

// A window that opens elsewhere takes the focus during a press: the press on the pad ends as a
// release over nothing, the drag in the menu chooses nothing, and the releases that follow are
// lost.
TEST_F(RealWindow, APressThatLosesTheFocusChoosesNothing) {
    start();
    xdotool("mousemove 150 150 mousedown 1");
    expectOutput(eventLine(kEventPadDown, {150, 150}));
    desktop_->focusElsewhere();
    expectOutput(eventLine(kEventLeftUp, {150, 150}));
    xdotool("mousemove 160 150 mouseup 1");

    desktop_->focusProgram();
    xdotool("mousemove 12 8 mousedown 1 mousemove 12 26");
    // The menu has to be open and the probe idle before the focus goes, or the drag would not be
    // what is interrupted.
    expectRest();
    desktop_->focusElsewhere();
    expectRest();
    xdotool("mouseup 1");

    desktop_->click({150, 150});
    // Also proves that neither the lost releases nor the menu printed anything, since their lines
    // would come before these.
    expectOutput(eventLine(kEventPadDown, {150, 150}) + eventLine(kEventPadUp, {150, 150}));
}

TEST_F(RealWindow, RestsWhenIdleAndInAnOpenMenu) {
    start();
    expectRest();
    xdotool("mousemove 12 8 mousedown 1 mousemove 12 26");
    expectRest();
    xdotool("mouseup 1");
    expectOutput(eventLine(kEventMenu, {12, 26}));
}

TEST_F(RealWindow, LongWorkShowsItsProgressAndIsNotCutShortByASignal) {
    start();
    xdotool("key exclam");
    // Waits until the work is under way, so that the signal arrives in the middle of it.
    expectColour({320, 400}, probe::kWorkColour);
    probe_->signal(SIGTERM);
    rig::writeHostFile(game_.path() / "STOP", {});
    EXPECT_EQ(probe_->finish(), 0);
}

TEST_F(RealWindow, SoundPlaysWithoutADevice) {
    start();
    xdotool("key numbersign");
    expectOutput(strf("key %d\nplayed\n", probe::kPlayKey));
}

TEST_F(RealWindow, EndsCleanlyOnACloseRequestOrASignal) {
    for (const int signal : {0, SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        start();
        // 0 stands for the window's close request, which must end the probe just as the signals
        // do.
        signal == 0 ? desktop_->closeWindow() : probe_->signal(signal);
        EXPECT_EQ(probe_->finish(), 0);
        EXPECT_EQ(probe_->output(), "closed\n");
    }
}

TEST_F(RealWindow, WithoutADisplayItEndsWithErrorOne) {
    // Run without a rig::Desktop, and with the variables that could lead SDL to a display named
    // without a value.
    rig::Process probe({QK_PROBE}, game_.path(),
                       {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"});
    EXPECT_EQ(probe.finish(), 1);
    EXPECT_THAT(probe.output(), HasSubstr("ERROR:1\n"));
}

}  // namespace
